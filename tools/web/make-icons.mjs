// Draws the page's icons from the game's logo art with Debian's Chromium: the home-screen icons (192 and
// 512 px, transparent corners), a maskable one (the art inside the middle 80%, the colour to the edges)
// and a 32 px favicon. Writes src/platform/backend/web/icons/; run it again when the logo changes.
// node tools/web/make-icons.mjs   (make web-icons)
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const out = join(repo, 'src/platform/backend/web/icons');
const logo = readFileSync(join(repo, 'assets/ui/logo.svg'), 'utf8');
const sky = readFileSync(join(repo, 'assets/ui/splashBackground.svg'), 'utf8');
const kBack = '#2b3a55';

// inset: how much of the side the art may use; round: corner radius as a share of the side
function page(size, inset, round, title) {
  const uri = (svg) => 'data:image/svg+xml;base64,' + Buffer.from(svg).toString('base64');
  return `<!doctype html><html><body style="margin:0;background:transparent">
<div style="position:relative;width:${size}px;height:${size}px;overflow:hidden;border-radius:${round * size}px;
  background:${kBack} url('${uri(sky)}') center/cover">
<img src="${uri(logo)}" style="position:absolute;left:50%;top:50%;width:${inset * size * 1.2}px;
  transform:translate(-50%,-50%)">
${title ? `<div style="position:absolute;left:0;right:0;top:50%;transform:translateY(-58%);text-align:center;
  font:bold ${inset * size * 0.122}px 'DejaVu Sans';color:#fff;-webkit-text-stroke:${size / 160}px #9c3522;
  paint-order:stroke fill">Tidy Rooms</div>` : ''}</div></body></html>`;
}

const icons = [
  ['icon-192.png', 192, 0.82, 0.18, true],
  ['icon-512.png', 512, 0.82, 0.18, true],
  ['icon-maskable-512.png', 512, 0.66, 0, true],
  ['favicon-32.png', 32, 0.95, 0.2, false],
];

mkdirSync(out, { recursive: true });
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  for (const [name, size, inset, round, title] of icons) {
    const p = await browser.newPage({ viewport: { width: size, height: size } });
    await p.setContent(page(size, inset, round, title), { waitUntil: 'load' });
    await p.screenshot({ path: join(out, name), omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
    await p.close();
    console.log(`${name}: ${size}x${size}`);
  }
} finally {
  await browser.close();
}
