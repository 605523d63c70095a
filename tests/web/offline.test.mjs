// The page as an app: its manifest and icons, Chromium's installability check, the offline copy the
// worker keeps, and a game that starts and plays from that copy with the network gone.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startServer } from '../../tools/web/serve.mjs';
import {
  installablePhone,
  launch,
  loadGame,
  phone,
  seedStore,
  sleep,
  tapObject,
  waitForState,
  webDir,
} from './support.mjs';

const shots = process.env.TR_WEB_SHOTS || '';

// The page's two faces, as the browser holds them: [weight, status].
const faces = (page) =>
  page.evaluate(() =>
    [...document.fonts].filter((f) => f.family.includes('TR DejaVu Sans')).map((f) => [f.weight, f.status]).sort()
  );
const kFacesLoaded = [
  ['bold', 'loaded'],
  ['normal', 'loaded'],
];

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

test('installs, and plays from its offline copy after the network is gone', async () => {
  const t = await installablePhone();
  try {
    await seedStore(t.context, JSON.stringify({ version: 1, ints: { TUTORIAL: 1 }, strings: {} }));
    await loadGame(t.page, web.url);
    await t.page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 30000 });
    assert.deepEqual(await faces(t.page), kFacesLoaded);

    const manifest = await t.cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const m = JSON.parse(manifest.data);
    assert.equal(m.display, 'fullscreen');
    assert.equal(m.orientation, 'landscape');
    assert.ok(m.name && m.short_name && m.theme_color && m.background_color);
    const icons = m.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
    assert.deepEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
    // each icon is a picture of the size it says (and the favicon one too)
    const sizes = await t.page.evaluate(async (srcs) => {
      const size = (src) =>
        new Promise((ok) => {
          const img = new Image();
          img.onload = () => ok(`${img.naturalWidth}x${img.naturalHeight}`);
          img.onerror = () => ok('unreadable');
          img.src = src;
        });
      return Promise.all(srcs.map(size));
    }, [...m.icons.map((i) => i.src), 'favicon-32.png']);
    assert.deepEqual(sizes, [...m.icons.map((i) => i.sizes), '32x32']);
    assert.deepEqual((await t.cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);

    // the build's files are kept under the build's own name
    const kept = await t.page.evaluate(async () => {
      const c = await caches.open('tidyrooms-' + kBuild);
      return { build: kBuild, names: await caches.keys(), files: (await c.keys()).length };
    });
    assert.ok(kept.names.includes('tidyrooms-' + kept.build), JSON.stringify(kept));
    assert.ok(kept.files >= 10, JSON.stringify(kept));

    await t.context.setOffline(true);
    const served = [];
    t.page.on('response', (r) => served.push([new URL(r.url()).pathname + new URL(r.url()).search, r.fromServiceWorker()]));
    await t.page.reload();
    await t.page.waitForFunction(() => window.tidyrooms && window.tidyrooms.frames() > 0, null, { timeout: 30000 });
    // every file of the page came from the one build's copy
    const game = served.filter(([p]) => /\/index\.(html|js|wasm|data)|\/fonts\/.*\.ttf|\/$/.test(p.split('?')[0]));
    assert.ok(game.length >= 6, JSON.stringify(served));
    for (const [path, fromWorker] of game) {
      assert.ok(fromWorker, `${path} did not come from the offline copy`);
      if (!/\/(index\.html)?$/.test(path.split('?')[0])) assert.ok(path.endsWith('?b=' + kept.build), path);
    }

    await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen offline');
    assert.deepEqual(await faces(t.page), kFacesLoaded);
    await sleep(400);
    await tapObject(t, 'Canvas/ButtonPlay');
    await waitForState(t.page, (x) => x.scene === 'Map', 'the map offline');
    await sleep(400);
    await tapObject(t, 'Canvas/Rooms/ButtonPlayRoom1');
    const s = await waitForState(t.page, (x) => x.scene === 'Room' && x.statics.GameData.CurrentLevel === 1, 'room 1');
    assert.ok(s.statics.GameData.TotalTasks > 0);
    await waitForState(t.page, (x) => x.time > s.time + 1, 'room 1 running');
    if (shots) await t.page.screenshot({ path: `${shots}/room1-offline.png` });
    assert.deepEqual(t.errors, []);
  } finally {
    await t.close();
  }
});

// The served folder becomes another build: the same files under a new build name (index.html and sw.js
// say it, and the worker's list has index.html's new hash).
function newBuild(dir, from, to) {
  const html = readFileSync(join(dir, 'index.html'), 'utf8').replaceAll(from, to);
  writeFileSync(join(dir, 'index.html'), html);
  const hash = 'sha256-' + createHash('sha256').update(html).digest('base64');
  const sw = readFileSync(join(dir, 'sw.js'), 'utf8')
    .replaceAll(from, to)
    .replace(/\["index\.html","[^"]*"\]/, `["index.html","${hash}"]`);
  writeFileSync(join(dir, 'sw.js'), sw);
}

test('a new build is fetched while the page plays and starts only on the next load', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'tidyrooms-served-'));
  cpSync(webDir, dir, { recursive: true, filter: (p) => !p.includes('/cmake') });
  const served = await startServer(dir, 0);
  const t = await phone(web.browser);
  try {
    await loadGame(t.page, served.url);
    await t.page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 30000 });
    const first = await t.page.evaluate(() => kBuild);
    const second = first.split('').reverse().join('');
    newBuild(dir, first, second);
    // the new worker takes over once it has fetched and checked every file of the new build
    await t.page.evaluate(() => {
      window.workerChanged = new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok));
      return navigator.serviceWorker.getRegistration().then((r) => r.update());
    });
    await t.page.evaluate(() => window.workerChanged);
    assert.ok(await t.page.evaluate((b) => caches.has('tidyrooms-' + b), second));
    // the open page goes on with its own build; its files are still there under its name
    assert.equal(await t.page.evaluate(() => kBuild), first);
    const old = await t.page.evaluate((b) => fetch('index.js?b=' + b).then((r) => r.ok), first);
    assert.ok(old, 'the running build keeps its files');
    const frames = await t.page.evaluate(() => window.tidyrooms.frames());
    await waitForState(t.page, (x) => x.frame > frames + 30, 'the old build still playing');

    const responses = [];
    t.page.on('response', (r) => responses.push(new URL(r.url()).pathname + new URL(r.url()).search));
    await t.page.reload();
    await t.page.waitForFunction(() => window.tidyrooms && window.tidyrooms.frames() > 0, null, { timeout: 30000 });
    assert.equal(await t.page.evaluate(() => kBuild), second);
    const loaded = responses.filter((p) => /\/index\.(js|wasm|data)/.test(p));
    assert.ok(loaded.length >= 3 && loaded.every((p) => p.endsWith('?b=' + second)), JSON.stringify(loaded));
    await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen of the new build');
    assert.deepEqual(t.errors, []);
  } finally {
    await t.context.close();
    await new Promise((ok) => served.server.close(ok));
    rmSync(dir, { recursive: true, force: true });
  }
});
