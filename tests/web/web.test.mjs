// The web build in a real browser: Debian's Chromium, headless, at a phone's viewport with touch.
// Every input is a real touch computed from the state the page exposes (the same dump as the headless
// driver's), and every check reads that state, the page's sound or its local storage.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { playRoom } from './roomplay.mjs';
import { enterHomeMapRoom8, seedRoom8 } from './sceneentry.mjs';
import {
  kLandscape,
  kStoreKey,
  kTablet,
  launch,
  loadGame,
  object,
  phone,
  seedStore,
  sleep,
  state,
  tapObject,
  waitForState,
} from './support.mjs';

const shots = process.env.TR_WEB_SHOTS || '';

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

async function shot(page, name) {
  if (shots) await page.screenshot({ path: `${shots}/${name}.png` });
}

async function storeText(page) {
  return page.evaluate((k) => window.localStorage.getItem(k), kStoreKey);
}

describe('a player on a phone', { concurrency: false }, () => {
  let t;
  before(async () => {
    t = await phone(web.browser);
    // a player who has been through the first-play tutorial once (its own tests drive it headless)
    await seedStore(t.context, JSON.stringify({ version: 1, ints: { TUTORIAL: 1 }, strings: {} }));
  });
  after(async () => {
    await t.context.close();
  });

  test('sees the splash, the home screen, the map and room 1, and wins room 1 by touch', async () => {
    // Every frame drawn only where it changed is checked against the whole frame drawn aside, here and
    // in the tests after this one (the page keeps its address).
    await loadGame(t.page, web.url, '?ads=off&damage=verify');
    let s = await waitForState(t.page, (x) => x.scene === 'Splash', 'the splash');
    assert.ok(object(s, 'Canvas/ProgressBar'), 'the splash has its loading bar');
    await shot(t.page, 'splash-landscape');

    s = await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
    await sleep(400);
    await shot(t.page, 'home-landscape');
    await tapObject(t, 'Canvas/ButtonPlay');
    await waitForState(t.page, (x) => x.scene === 'Map', 'the map');
    await sleep(400);
    s = await state(t.page);
    const card = (x, n) => object(x, `Canvas/Rooms/ButtonPlayRoom${n}`)['engine.Button'];
    assert.equal(card(s, 1).interactable, true);
    assert.equal(card(s, 2).interactable, false, 'a fresh store opens room 1 only');
    await shot(t.page, 'map-landscape');

    await tapObject(t, 'Canvas/Rooms/ButtonPlayRoom1');
    s = await waitForState(t.page, (x) => x.scene === 'Room', 'room 1');
    // the room starts taking input once its opening wait is over
    await sleep(2600);
    await shot(t.page, 'room1-landscape');
    s = await playRoom(t, 1);
    const gd = s.statics.GameData;
    assert.equal(gd.CompletedTasks, gd.TotalTasks, 'every task of room 1 done by touch');
    assert.ok(gd.TotalTasks >= 20);

    s = await waitForState(t.page, (x) => x.statics.MenuManager.activeMenu === 'PopUpLevelCompleted', 'the won pop-up');
    assert.equal(s.statics.GameData.LastLevel, 2);
    assert.equal(s.sounds.filter((x) => x === 'taskCompleted').length, gd.TotalTasks);
    await sleep(600);
    await shot(t.page, 'room1-won-landscape');

    // most changed frames were drawn in part, and each came out as the whole frame does
    const draws = await t.page.evaluate(() => window.tidyrooms.draws());
    assert.ok(draws.partial > draws.whole && draws.checked > 0, JSON.stringify(draws));
    assert.equal(draws.missedRedraws, 0);
    assert.equal(s.backend.draws.missedRedraws, 0);

    // the unlock is in local storage at once, in the store's own format
    const saved = JSON.parse(await storeText(t.page));
    assert.equal(saved.version, 1);
    assert.equal(saved.ints.LastLevel, 2);
  });

  test('hears the music loop without a gap and effects on their own voices', async () => {
    const sound = await t.page.evaluate(() => window.tidyrooms.sound());
    assert.equal(sound.context, 'running');
    const music = sound.voices.filter((v) => v.loop);
    assert.equal(music.length, 1, JSON.stringify(sound.voices));
    const m = music[0];
    assert.equal(m.clip, 'gameplayMusic');
    assert.ok(m.started && m.playing);
    // the loop is the clip's own length, so it repeats without a gap
    assert.ok(m.decodedSeconds > 5, `music decoded to ${m.decodedSeconds} s`);
    assert.ok(Math.abs(m.loopEnd - m.decodedSeconds) < 0.03, `loop end ${m.loopEnd} of ${m.decodedSeconds} s`);
    assert.ok(m.gain > 0);
  });

  test('keeps the unlocked room after a reload', async () => {
    await t.page.reload();
    await t.page.waitForFunction(() => window.tidyrooms && window.tidyrooms.frames() > 0);
    let s = await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
    assert.equal(s.statics.GameData.LastLevel, 2);
    await sleep(400);
    await tapObject(t, 'Canvas/ButtonPlay');
    await waitForState(t.page, (x) => x.scene === 'Map', 'the map');
    await sleep(400);
    s = await state(t.page);
    assert.equal(object(s, 'Canvas/Rooms/ButtonPlayRoom2')['engine.Button'].interactable, true);
    assert.equal(object(s, 'Canvas/Rooms/ButtonPlayRoom3')['engine.Button'].interactable, false);
  });

  test('the back gesture and Escape are the back key', async () => {
    // on the map the back key asks before going home; a second press closes the question
    let s = await state(t.page);
    assert.equal(s.scene, 'Map');
    await t.page.goBack();
    s = await waitForState(t.page, (x) => x.statics.MenuManager.activeMenu === 'PopUpAreYouSure', 'the question');
    assert.ok(t.page.url().startsWith(web.url), 'the back gesture stays in the game');
    await sleep(2300);  // the back key rests for 2 s after a handled press
    await t.page.keyboard.press('Escape');
    await waitForState(t.page, (x) => !x.statics.MenuManager.activeMenu, 'the question closed');
  });

  test('hiding the page pauses the game and its sound; showing it resumes', async () => {
    const setVisible = (visible) =>
      t.page.evaluate((v) => {
        Object.defineProperty(document, 'visibilityState', { value: v ? 'visible' : 'hidden', configurable: true });
        Object.defineProperty(document, 'hidden', { value: !v, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, visible);
    await setVisible(false);
    const hidden = await state(t.page);
    await sleep(500);
    const still = await state(t.page);
    assert.equal(still.time, hidden.time, 'game time stands still while hidden');
    assert.equal((await t.page.evaluate(() => window.tidyrooms.sound())).context, 'suspended');
    await setVisible(true);
    await waitForState(t.page, (x) => x.time > still.time + 0.2, 'time running again');
    assert.equal((await t.page.evaluate(() => window.tidyrooms.sound())).context, 'running');
  });

  test('fills a tablet too, at two canvas pixels a CSS pixel', async () => {
    await t.page.setViewportSize(kTablet);
    await sleep(500);
    await shot(t.page, 'map-tablet');
    const size = await t.page.evaluate(() => [TRWeb.width, TRWeb.height]);
    assert.deepEqual(size, [1024 * 2, 768 * 2]);
    // a card can still be hit where it is drawn
    await tapObject(t, 'Canvas/Rooms/ButtonPlayRoom2');
    await waitForState(t.page, (x) => x.scene === 'Room' && x.statics.GameData.CurrentLevel === 2, 'room 2');
    await sleep(2600);
    await shot(t.page, 'room2-tablet');
  });

  test('the back gesture in a room pauses play', async () => {
    const before = await state(t.page);
    assert.equal(before.statics.RoomScene.bPause, false);
    await t.page.goBack();
    const s = await waitForState(
      t.page,
      (x) => x.statics.RoomScene.bPause && x.statics.MenuManager.activeMenu === 'PopUpPause',
      'the pause pop-up'
    );
    const timer = object(s, 'Main Camera').fields.GameTimer;
    await sleep(1500);
    assert.deepEqual(object(await state(t.page), 'Main Camera').fields.GameTimer, timer, 'the countdown stands still');
    await shot(t.page, 'room2-paused-tablet');
    assert.equal((await state(t.page)).backend.draws.missedRedraws, 0, 'the partly drawn frames since the win');
  });
});

describe('a scene entered from the one before it', { concurrency: false }, () => {
  // neither is the 16:9 shape the scenes' picture list is recorded at: the room shows its pictures smaller
  // on the first and larger on the second. At 1.5 device pixels a CSS pixel, so the rasters fit the
  // map's short wait with room to spare while other tests load the machine.
  for (const [name, viewport] of [['tablet', kTablet], ['landscape', kLandscape]]) {
    test(`shows every picture from its first frame and rasterises none while drawing: ${name}`, async () => {
      const t = await phone(web.browser, viewport, 1.5);
      try {
        await seedRoom8(t.context);
        const { scenes, waits } = await enterHomeMapRoom8(t, web.url);
        for (const [scene, frames] of Object.entries(waits)) {
          const ahead = frames.reduce((n, f) => n + f.rastersAhead, 0);
          assert.ok(ahead > 0, `${scene}: no raster made ahead between the tap and its load`);
        }
        for (const [scene, frames] of Object.entries(scenes)) {
          const first = frames.slice(0, 30);
          assert.ok(first.length >= 10, `${scene}: only ${first.length} frames seen`);
          // How much of the work fits the map's short wait depends on the machine: when all of it was
          // done before the load, the scene must find every picture ready; when a loaded machine left some
          // undone, the scene may make those, and only those, itself.
          const left = first[0].aheadLeftAtLoad;
          if (left === 0) {
            const bad = first.filter((f) => f.missing > 0 || f.rastersMadeInFrame > 0);
            assert.deepEqual(bad, [], `${scene}: frames with a picture missing or rasterised while drawing`);
          } else {
            const made = first.reduce((n, f) => n + f.rastersMadeInFrame, 0);
            assert.ok(made <= left, `${scene}: ${made} rasters made while drawing, ${left} were left undone`);
            console.log(`# ${scene}: a slow machine left ${left} rasters to the scene's first frames`);
          }
        }
        assert.deepEqual(t.errors, []);
      } finally {
        await t.context.close();
      }
    });
  }
});

describe('a stored value the game cannot read', { concurrency: false }, () => {
  const cases = [
    ['cut off', '{"version":1,"ints":{"LastLevel":5,"Sound'],
    ['a word for a number', '{"version":1,"ints":{"LastLevel":"five"},"strings":{}}'],
    // kept byte for byte, though no UTF-8 reader takes it
    ['a NUL in it', '{"version":1,"ints":{"LastLevel":5\u0000}}'],
    ['a lone surrogate', '{"version":1,"ints":{},"strings":{"Name":"\uD800"}}'],
  ];
  for (const [name, bad] of cases) {
    test(`is set aside and the game starts with defaults: ${name}`, async () => {
      const t = await phone(web.browser);
      try {
        await seedStore(t.context, bad);
        await loadGame(t.page, web.url);
        const s = await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
        assert.equal(s.statics.GameData.LastLevel, 1);
        assert.ok(
          s.log.some((l) => l.includes('could not be read') && l.includes('prefs.json.corrupt-1')),
          s.log.join('\n')
        );
        assert.deepEqual(t.errors, []);
        // the unreadable text is kept beside the new store, which is whole again
        assert.equal(await t.page.evaluate((k) => window.localStorage.getItem(k + '.corrupt-1'), kStoreKey), bad);
        const again = await waitForState(t.page, () => true, 'state');
        assert.equal(again.scene, 'Home');
        const text = await storeText(t.page);
        if (text !== null) assert.equal(JSON.parse(text).version, 1);
      } finally {
        await t.context.close();
      }
    });
  }
});
