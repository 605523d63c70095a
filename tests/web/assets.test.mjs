// The packed assets the page fetches from its start on: one that cannot be had or is damaged stops the start
// with a message on the loading screen; the game's code never runs on half its files.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startServer } from '../../tools/web/serve.mjs';
import { launch, loadGame, phone, waitForScene, webDir } from './support.mjs';

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

// A package whose list says listBytes long, holding entries, then body.
function packed(list, body = Buffer.alloc(0), listBytes = null) {
  const json = Buffer.from(typeof list === 'string' ? list : JSON.stringify(list));
  const head = Buffer.alloc(8);
  head.write('TRPK', 0, 'latin1');
  head.writeUInt32LE(listBytes ?? json.length, 4);
  return Buffer.concat([head, json, body]);
}

test('a package that cannot be had or is damaged is said on the loading screen, and main() never runs', async () => {
  const good = readFileSync(join(webDir, 'index.data'));
  // [name, the package served (null: none), the message, the page's query]
  const cases = [
    ['missing', null, /index\.data could not be fetched \(404\)/],
    ['missing, fetched by the page itself', null, /index\.data could not be fetched \(404\)/, '&workers=off'],
    ['cut short, fetched by the page itself', good.subarray(0, good.length - 1000), /damaged: its files are cut short/, '&workers=off'],
    ['cut short', good.subarray(0, good.length - 1000), /damaged: its files are cut short/],
    ['not a package', Buffer.from('<!doctype html><title>not here</title>'), /damaged: not a package/],
    ['list cut', packed([['a.json', 2]], Buffer.from('{}'), 5000), /damaged: its list is cut short/],
    ['list unreadable', packed('[["a.json", 2', Buffer.from('{}')), /damaged: its list is unreadable/],
    ['bytes beyond', packed([['a.json', 2]], Buffer.from('{}xx')), /damaged: it has bytes beyond its files/],
    ['outside its folder', packed([['../prefs/prefs.json', 2]], Buffer.from('{}')), /damaged: entry 0 is not a file/],
    ['twice', packed([['a.json', 1], ['a.json', 1]], Buffer.from('{}')), /damaged: entry 1 is not a file/],
  ];
  const served = mkdtempSync(join(tmpdir(), 'tidyrooms-package-'));
  cpSync(webDir, served, { recursive: true, filter: (p) => !p.includes('/cmake') });
  try {
    for (const [name, bytes, message, query = ''] of cases) {
      rmSync(join(served, 'index.data'), { force: true });
      if (bytes) writeFileSync(join(served, 'index.data'), bytes);
      const server = await startServer(served, 0);  // (a fresh one: it keeps no copy of the package before)
      const t = await phone(web.browser);
      try {
        await t.page.goto(server.url + '?ads=off' + query);
        await t.page.waitForFunction(() => document.getElementById('loaderror').textContent !== '', null, { timeout: 30000 });
        const shown = await t.page.evaluate(() => ({
          error: document.getElementById('loaderror').textContent,
          loading: getComputedStyle(document.getElementById('loading')).display,
          marks: Object.keys(window.tidyrooms.startup()),
        }));
        assert.match(shown.error, /^The game could not start: /, name);
        assert.match(shown.error, message, name);
        assert.notEqual(shown.loading, 'none', name);
        assert.ok(!shown.marks.includes('main') && !shown.marks.includes('assetsUnpacked'), `${name}: ${shown.marks}`);
        assert.deepEqual(t.errors, [], name);
      } finally {
        await t.context.close();
        await new Promise((ok) => server.server.close(ok));
      }
    }
  } finally {
    rmSync(served, { recursive: true, force: true });
  }
});

test('without workers the page fetches its code and assets itself, and the game starts', async () => {
  const t = await phone(web.browser);
  try {
    await loadGame(t.page, web.url, '?ads=off&workers=off');
    await waitForScene(t.page, 'Home');
    const marks = await t.page.evaluate(() => window.tidyrooms.startup());
    for (const step of ['wasmCompiled', 'dataFetched', 'assetsUnpacked', 'main', 'firstFrame']) assert.ok(step in marks, step);
    assert.deepEqual(t.errors, []);
  } finally {
    await t.context.close();
  }
});

test('the loading bar follows the packed assets as they arrive, by a worker or by the page itself', async () => {
  for (const query of ['', '&workers=off']) {
    const t = await phone(web.browser);
    try {
      // every width the bar is given, from the page's start on
      await t.context.addInitScript(() => {
        window.barWidths = [];
        new MutationObserver((changes) => {
          for (const c of changes) if (c.target.id === 'loadfill') window.barWidths.push(parseFloat(c.target.style.width));
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ['style'] });
      });
      // a slow link: the package takes about a second to come
      await t.cdp.send('Network.enable');
      await t.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8 });
      await loadGame(t.page, web.url, '?ads=off' + query);
      const widths = await t.page.evaluate(() => window.barWidths);
      assert.ok(widths.some((w) => w > 0 && w < 100), `${query}: ${widths}`);
      assert.deepEqual([...widths].sort((a, b) => a - b), widths, `${query}: the bar went back`);
      assert.equal(widths[widths.length - 1], 100, query);
    } finally {
      await t.context.close();
    }
  }
});
