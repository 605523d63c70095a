// Packs the staged assets into the one file the page fetches from its start on (index.data): "TRPK", the
// length of the list (4 bytes, little-endian), the list as JSON ([[path under assets/, size], ...], in
// the order the files follow) and every file's bytes one after the other. assets.js unpacks it into the
// game's file system under /assets.
// node tools/web/pack-assets.mjs STAGE/assets OUT/index.data   (the build runs it)
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const kMagic = 'TRPK';

// Every file under dir, as paths relative to it with '/', in a stable order.
function filesUnder(dir, rel = '') {
  const out = [];
  const entries = readdirSync(join(dir, rel), { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1));
  for (const e of entries) {
    const path = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory()) out.push(...filesUnder(dir, path));
    else if (e.isFile()) out.push(path);
  }
  return out;
}

export function pack(dir) {
  const paths = filesUnder(dir);
  const bodies = paths.map((p) => readFileSync(join(dir, p)));
  const list = Buffer.from(JSON.stringify(paths.map((p, i) => [p, bodies[i].length])));
  const head = Buffer.alloc(8);
  head.write(kMagic, 0, 'latin1');
  head.writeUInt32LE(list.length, 4);
  return { bytes: Buffer.concat([head, list, ...bodies]), files: paths.length };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, out] = process.argv.slice(2);
  if (!dir || !out) {
    console.error('usage: node tools/web/pack-assets.mjs STAGE/assets OUT/index.data');
    process.exit(2);
  }
  const { bytes, files } = pack(dir);
  writeFileSync(out, bytes);
  console.log(`packed ${files} files into ${out} (${bytes.length} bytes)`);
}
