// The game's data as the page starts: a broken room file stops the game with its reason on the page and
// in the console, whether the rooms are read just after the first frame (the splash's start) or at once
// (a scene asked for by name), and nothing throws.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, phone, sleep } from './support.mjs';

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

// Room 3's tasks replaced, in the page's own copy of the assets, before the game's code starts.
async function breakRoom3(context) {
  await context.addInitScript(() => {
    Object.defineProperty(window, 'Module', {
      configurable: true,
      set(m) {
        m.onRuntimeInitialized = () => FS.writeFile('/assets/rooms/room3/tasks.json', '[{"key": "Sock1", "ACTION": "fly"}]');
        Object.defineProperty(window, 'Module', { value: m, writable: true, configurable: true });
      },
    });
  });
}

const kFault = '/assets/rooms/room3/tasks.json: record 1 "Sock1": ACTION: "fly" is no action';

for (const [when, query] of [
  ['after the first frame', '?ads=off'],
  ['at once', '?ads=off&scene=Map'],
]) {
  test(`a broken room file read ${when} is named on the page and the game goes no further`, async () => {
    const t = await phone(web.browser);
    try {
      await breakRoom3(t.context);
      const console = [];
      t.page.on('console', (m) => console.push(m.text()));
      await t.page.goto(web.url + query);
      await t.page.waitForFunction(() => document.getElementById('loaderror').textContent !== '', null, {
        timeout: 30000,
      });
      const shown = await t.page.evaluate(() => ({
        error: document.getElementById('loaderror').textContent,
        loading: getComputedStyle(document.getElementById('loading')).display,
        frames: window.tidyrooms.frames(),
      }));
      assert.ok(shown.error.startsWith('The game could not start: ' + kFault), shown.error);
      assert.notEqual(shown.loading, 'none', 'the loading screen is back over the game');
      assert.ok(console.some((line) => line.includes(kFault)), console.join('\n'));
      await sleep(300);
      assert.equal(await t.page.evaluate(() => window.tidyrooms.frames()), shown.frames, 'no frame after the fault');
      assert.deepEqual(t.errors, []);
      if (process.env.TR_WEB_SHOTS) await t.page.screenshot({ path: `${process.env.TR_WEB_SHOTS}/broken-room-${shown.frames}.png` });
    } finally {
      await t.context.close();
    }
  });
}
