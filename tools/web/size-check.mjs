// The page's transferred size: every file index.html loads and its offline worker keeps,
// gzip-compressed as tools/web/serve.mjs sends it. Prints the figure per file and in all; exit 1 when it is over the limit (5 MB).
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { kPageFiles } from './finish-page.mjs';

const kLimit = 5 * 1000 * 1000;
const dir = process.argv[2] || 'build-web';
const files = ['index.html', 'sw.js', ...kPageFiles.map((f) => f[0])];
let total = 0;
for (const f of files) {
  const path = join(dir, f);
  let raw;
  try {
    raw = readFileSync(path);
  } catch (err) {
    console.error(`size check: ${path} is missing (run make web)`);
    process.exit(1);
  }
  const gz = gzipSync(raw, { level: 9 }).length;
  total += gz;
  console.log(`${f.padEnd(21)} ${String(statSync(path).size).padStart(9)} bytes, ${String(gz).padStart(9)} gzip`);
}
const mb = (total / 1e6).toFixed(2);
console.log(`transferred: ${total} bytes (${mb} MB) of at most ${kLimit / 1e6} MB`);
if (total > kLimit) {
  console.error(`size check: the page is ${mb} MB as transferred, over the ${kLimit / 1e6} MB limit`);
  process.exit(1);
}
