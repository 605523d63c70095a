// A large picture loaded as parts: which pictures are cut and how, and that the parts drawn one over the
// other in the browser make the picture drawn whole.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import vm from 'node:vm';

import { launch, phone } from './support.mjs';

const repo = join(import.meta.dirname, '..', '..');
const code = readFileSync(join(repo, 'src/platform/backend/web/svgparts.js'), 'utf8');
const page = { TRWeb: {} };
vm.createContext(page);
vm.runInContext(code, page);
// (copied out of the script's own realm, so that arrays compare as arrays)
const parts = (text, maxBytes) => [...page.TRWeb.svgParts(text, maxBytes)];

const kRoot = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">';
const kDefs = '<defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/></linearGradient></defs>';
const rects = (n) =>
  Array.from({ length: n }, (_, i) => `\n<rect x="${i}" y="0" width="1" height="20" fill="url(#g)"/>`).join('');
const svg = (body, root = kRoot) => `<?xml version="1.0"?>\n${root}\n${body}\n</svg>\n`;

describe('a picture cut into parts', () => {
  test('keeps the root and the definitions in every part and shares the drawn elements out in order', () => {
    const body = kDefs + rects(12) + '\n<g opacity="0.5"><!-- a > in a note --><text x="1">a &lt; b</text></g>';
    const text = svg(body);
    const cut = parts(text, 200);
    assert.ok(cut.length >= 3, `${cut.length} parts`);
    const head = text.slice(0, text.indexOf(kRoot) + kRoot.length);
    let drawn = '';
    const sizes = [];
    for (const p of cut) {
      assert.ok(p.startsWith(head) && p.endsWith('</svg>\n'), p);
      const inside = p.slice(head.length, p.length - '</svg>\n'.length).trimStart();
      assert.ok(inside.startsWith(kDefs), p);
      drawn += inside.slice(kDefs.length);
      sizes.push(inside.length - kDefs.length);
    }
    assert.equal(drawn.trim(), body.slice(kDefs.length).trim());
    // (at most about maxBytes of drawn elements each, none tiny)
    assert.ok(Math.max(...sizes) <= 260 && Math.min(...sizes) >= 100, sizes.join(' '));
  });

  const whole = [
    ['small enough', svg(kDefs + rects(3))],
    ['one drawn element', svg(kDefs + `<g>${rects(40)}</g>`)],
    ['a drawn element others may refer to', svg(`${rects(20)}<g id="tree">${rects(1)}</g><use href="#tree"/>`)],
    ['a root drawn half transparent', svg(rects(40), kRoot.replace('<svg', '<svg opacity="0.5"'))],
    ['a root with a filter', svg(rects(40), kRoot.replace('<svg', '<svg filter="url(#f)"'))],
    ['a style sheet, whose rules may count the elements', svg(`<defs><style>rect:nth-child(2n){fill:red}</style></defs>${rects(40)}`)],
    ['text between the elements', svg(rects(20) + 'loose words' + rects(20))],
    ['an element left open', svg(rects(20) + '<g>' + rects(20))],
    ['a closing tag too many', svg(rects(20) + '</g>' + rects(20))],
    ['a quote left open', svg(rects(20) + '<rect fill="red/>' + rects(20))],
    ['no root at all', rects(40)],
    ['a root that closes itself', `${kRoot.replace('>', '/>')}${rects(40)}`],
    ['a DOCTYPE inside', svg(rects(20) + '<!DOCTYPE svg>' + rects(20))],
  ];
  for (const [name, text] of whole) {
    test(`leaves it whole: ${name}`, () => {
      assert.deepEqual(parts(text, 200), [text]);
    });
  }
});

describe('the parts drawn in the browser', { concurrency: false }, () => {
  let web;
  before(async () => {
    web = await launch();
  });
  after(async () => {
    if (web) await web.close();
  });

  // The game's largest pictures, at the size a phone's screen draws them.
  for (const name of ['ui/mapBackground.svg', 'rooms/room8/background.svg']) {
    test(`make the picture drawn whole: ${name}`, async () => {
      const text = readFileSync(join(repo, 'assets', name), 'utf8');
      const cut = parts(text, 16 * 1024);
      assert.ok(cut.length > 2, `${cut.length} parts`);
      const t = await phone(web.browser);
      try {
        await t.page.goto(web.url + 'manifest.webmanifest');
        const diff = await t.page.evaluate(async ([whole, cut]) => {
          const load = (svg) =>
            new Promise((ok, fail) => {
              const img = new Image();
              img.onload = () => ok(img);
              img.onerror = fail;
              img.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
            });
          const draw = async (svgs) => {
            const c = document.createElement('canvas');
            c.width = 1200;
            c.height = Math.round((1200 * whole.height) / whole.width);
            const g = c.getContext('2d');
            for (const svg of svgs) g.drawImage(await load(svg), 0, 0, c.width, c.height);
            return g.getImageData(0, 0, c.width, c.height).data;
          };
          const a = await draw([whole.text]);
          const b = await draw(cut);
          let most = 0, off = 0;
          for (let i = 0; i < a.length; i++) {
            const d = Math.abs(a[i] - b[i]);
            most = Math.max(most, d);
            if (d > 2) off++;
          }
          return { most, off: off / a.length };
        }, [{ text, width: 2400, height: /height="(\d+)"/.exec(text)[1] }, cut]);
        // (the same pixels here; where parts overlap an edge may blend in two steps, a level or so off)
        assert.ok(diff.most <= 3 && diff.off < 1e-4, JSON.stringify(diff));
        assert.deepEqual(t.errors, []);
      } finally {
        await t.context.close();
      }
    });
  }
});
