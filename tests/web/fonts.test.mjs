// The page's faces are cut down (tools/web/page-fonts.sh): every character of the game's texts, in every
// language, that the whole face draws is still drawn by the page's.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { webDir } from './support.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// The characters a TrueType face maps to a glyph (its Windows Unicode BMP table, format 4).
function charsOf(path) {
  const f = readFileSync(path);
  const tables = f.readUInt16BE(4);
  let cmap = -1;
  for (let i = 0; i < tables; i++) if (f.toString('latin1', 12 + 16 * i, 16 + 16 * i) === 'cmap') cmap = f.readUInt32BE(20 + 16 * i);
  assert.ok(cmap >= 0, `${path} has no character map`);
  let sub = -1;
  for (let i = 0; i < f.readUInt16BE(cmap + 2); i++) {
    const at = cmap + 4 + 8 * i;
    if (f.readUInt16BE(at) === 3 && f.readUInt16BE(at + 2) === 1) sub = cmap + f.readUInt32BE(at + 4);
  }
  assert.ok(sub >= 0 && f.readUInt16BE(sub) === 4, `${path} has no Unicode map of format 4`);
  const segs = f.readUInt16BE(sub + 6) / 2;
  const ends = sub + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
  const out = new Set();
  for (let s = 0; s < segs; s++) {
    const start = f.readUInt16BE(starts + 2 * s), end = f.readUInt16BE(ends + 2 * s);
    const delta = f.readUInt16BE(deltas + 2 * s), range = f.readUInt16BE(ranges + 2 * s);
    for (let c = start; c <= end && c !== 0xffff; c++) {
      let glyph = range === 0 ? c : f.readUInt16BE(ranges + 2 * s + range + 2 * (c - start));
      if (range !== 0 && glyph === 0) continue;
      glyph = (glyph + delta) & 0xffff;
      if (glyph !== 0) out.add(String.fromCodePoint(c));
    }
  }
  return out;
}

// Every character of every string in the game's string tables.
function gameChars() {
  const out = new Set();
  const walk = (v) => {
    if (typeof v === 'string') for (const c of v) out.add(c);
    else if (v && typeof v === 'object') Object.values(v).forEach(walk);
  };
  const dir = join(repo, 'assets/locale');
  for (const f of readdirSync(dir).filter((n) => n.endsWith('.json'))) walk(JSON.parse(readFileSync(join(dir, f), 'utf8')));
  return out;
}

test("the page's faces draw every character of the game's texts that the whole faces draw", () => {
  const wanted = gameChars();
  // (Cyrillic and accented letters among them: the tables are not all ASCII)
  assert.ok([...wanted].some((c) => c.codePointAt(0) > 0x400), 'no Cyrillic in the string tables');
  for (const face of ['DejaVuSans', 'DejaVuSans-Bold']) {
    const whole = charsOf(join(repo, 'assets/fonts', face + '.ttf'));
    const page = charsOf(join(webDir, 'fonts', face + '.ttf'));
    const missing = [...wanted].filter((c) => whole.has(c) && !page.has(c));
    assert.deepEqual(missing, [], face);
    assert.ok(page.size < whole.size, `${face}: the page's face is not cut down`);
  }
});
