// Completes the page after the build: copies the manifest, icons, the logo and the fonts' licence beside index.js, names the
// build by the hash of its files, writes that name and the packed assets' size (the loading bar's whole) into
// index.html (every file it loads carries the name) and writes sw.js, the offline copy's worker, with each file's integrity hash.
// node tools/web/finish-page.mjs OUT   (the build runs it; OUT is build-web)
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const web = join(repo, 'src/platform/backend/web');
const out = resolve(process.argv[2] || join(repo, 'build-web'));

// [name in OUT, where it comes from (null: the build made it)]
export const kPageFiles = [
  ['index.js', null],
  ['index.wasm', null],
  ['index.data', null],
  ['manifest.webmanifest', join(web, 'manifest.webmanifest')],
  ['icon-192.png', join(web, 'icons/icon-192.png')],
  ['icon-512.png', join(web, 'icons/icon-512.png')],
  ['icon-maskable-512.png', join(web, 'icons/icon-maskable-512.png')],
  ['favicon-32.png', join(web, 'icons/favicon-32.png')],
  ['logo.svg', join(repo, 'assets/ui/logo.svg')],
  // the two faces the page draws with, fetched from the page's start on (index.html), cut down to what the
  // game writes (page-fonts.sh)
  ['fonts/DejaVuSans.ttf', null],
  ['fonts/DejaVuSans-Bold.ttf', null],
];
// Copied beside them but never loaded, so neither kept offline nor counted: the fonts' licence.
const kBesideFiles = [['fonts/LICENSE', join(repo, 'assets/fonts/LICENSE')]];

function integrity(bytes) {
  return 'sha256-' + createHash('sha256').update(bytes).digest('base64');
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const page = readFileSync(join(web, 'index.html'), 'utf8');
  const worker = readFileSync(join(web, 'sw.js'), 'utf8');
  const build = createHash('sha256');
  build.update(page).update(worker);
  const files = [];
  mkdirSync(join(out, 'fonts'), { recursive: true });
  for (const [name, from] of kBesideFiles) copyFileSync(from, join(out, name));
  for (const [name, from] of kPageFiles) {
    if (from) copyFileSync(from, join(out, name));
    const bytes = readFileSync(join(out, name));
    build.update(name).update(bytes);
    files.push([name, integrity(bytes)]);
  }
  const id = build.digest('hex').substring(0, 16);
  const html = page.replaceAll('@BUILD@', id).replace('@DATASIZE@', String(statSync(join(out, 'index.data')).size));
  writeFileSync(join(out, 'index.html'), html);
  files.unshift(['index.html', integrity(Buffer.from(html))]);
  writeFileSync(join(out, 'sw.js'), worker.replace('@BUILD@', id).replace('@FILES@', JSON.stringify(files)));
  console.log(`page build ${id}: ${files.length} files kept for offline play`);
}
