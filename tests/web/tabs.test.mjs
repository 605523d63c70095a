// Two tabs of the game on one origin share one store: a tab left on the home screen while the other
// wins a room must not take the unlock back when it saves its own change, and shows the room open the
// next time its map opens.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { playRoom } from './roomplay.mjs';
import { kStoreKey, launch, loadGame, object, phone, sleep, tapObject, waitForState } from './support.mjs';

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

async function stored(page) {
  return JSON.parse(await page.evaluate((k) => window.localStorage.getItem(k), kStoreKey));
}

test('two tabs on one store keep every room either unlocked', async () => {
  const a = await phone(web.browser);
  // the first tab finds a player who has been through the tutorial; the second tab shares its storage
  await a.page.addInitScript(
    ([k, v]) => {
      if (window.sessionStorage.getItem('tidyrooms-seeded')) return;
      window.localStorage.setItem(k, v);
      window.sessionStorage.setItem('tidyrooms-seeded', '1');
    },
    [kStoreKey, JSON.stringify({ version: 1, ints: { TUTORIAL: 1 }, strings: {} })]
  );
  try {
    await loadGame(a.page, web.url);
    await waitForState(a.page, (x) => x.scene === 'Home', 'the home screen in tab A');
    await sleep(400);

    const b = { context: a.context, page: await a.context.newPage(), errors: [] };
    b.cdp = await a.context.newCDPSession(b.page);

    await b.page.bringToFront();
    await loadGame(b.page, web.url, '?ads=off&scene=Room&room=1');
    await waitForState(b.page, (x) => x.scene === 'Room', 'room 1 in tab B');
    await sleep(2600);
    await playRoom(b, 1);
    await waitForState(b.page, (x) => x.statics.GameData.LastLevel === 2, 'room 2 unlocked in tab B');
    await sleep(300);
    assert.equal((await stored(b.page)).ints.LastLevel, 2);

    // Tab A still holds the store as it loaded it; switching its sound off saves.
    await a.page.bringToFront();
    await sleep(400);
    const soundBefore = (await stored(a.page)).ints.SoundOn;
    await tapObject(a, 'Canvas/ButtonSound');
    await sleep(500);
    const after = await stored(a.page);
    assert.equal(after.ints.LastLevel, 2, 'the unlock made in tab B is still stored');
    assert.notEqual(after.ints.SoundOn, soundBefore, 'and tab A saved its own change');

    await tapObject(a, 'Canvas/ButtonPlay');
    await waitForState(a.page, (x) => x.scene === 'Map', 'the map in tab A');
    await sleep(400);
    const s = await waitForState(a.page, (x) => !!object(x, 'Canvas/Rooms/ButtonPlayRoom2'), 'the map buttons');
    assert.equal(object(s, 'Canvas/Rooms/ButtonPlayRoom2')['engine.Button'].interactable, true, 'tab A shows room 2 open');
    assert.deepEqual(a.errors, []);
  } finally {
    await a.context.close();
  }
});
