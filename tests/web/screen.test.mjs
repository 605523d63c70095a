// The game on a phone's screen however it is held: upright it waits behind the "turn your phone" screen
// and resumes where it was; sideways every button is big enough for a thumb; no text is cut off at four
// common sizes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  kLandscape,
  kPortrait,
  kSmallLandscape,
  kTablet,
  launch,
  loadGame,
  object,
  pageState,
  phone,
  seedStore,
  sleep,
  state,
  tap,
  tapObject,
  waitForState,
} from './support.mjs';

const shots = process.env.TR_WEB_SHOTS || '';
const kThumb = 44;  // CSS pixels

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

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('held upright the room waits behind the turn screen, and goes on where it was when turned', async () => {
  const t = await phone(web.browser, kLandscape);
  try {
    await seedStore(t.context, JSON.stringify({ version: 1, ints: { TUTORIAL: 1 }, strings: {} }));
    await loadGame(t.page, web.url, '?ads=off&scene=Room&room=1');
    await waitForState(t.page, (x) => x.scene === 'Room' && x.time > 3, 'room 1 running');
    const timer = (s) => JSON.stringify(object(s, 'Main Camera').fields.GameTimer);
    // [viewport, page hidden, paused]: upright and hidden each pause, and play goes on only when neither holds
    const steps = [
      [kPortrait, false, true],
      [kPortrait, true, true],
      [kPortrait, false, true],
      [kLandscape, false, false],
      [kLandscape, true, true],
      [kLandscape, false, false],
    ];
    for (const [viewport, hidden, paused] of steps) {
      const what = `${viewport.width}x${viewport.height}${hidden ? ' hidden' : ''}`;
      await t.page.setViewportSize(viewport);
      await setHidden(t.page, hidden);
      await sleep(150);
      const p = await pageState(t.page);
      assert.equal(p.upright, viewport === kPortrait, what);
      const a = await state(t.page);
      assert.equal(a.paused, paused, what);
      await sleep(400);
      const b = await state(t.page);
      if (paused) {
        assert.equal(b.time, a.time, `${what}: game time stands still`);
        assert.equal(timer(b), timer(a), `${what}: the countdown stands still`);
      } else {
        assert.ok(b.time > a.time, `${what}: game time runs`);
      }
      // nothing opened meanwhile: the room goes on as it was
      assert.equal(b.statics.MenuManager.activeMenu, '', what);
      if (viewport === kPortrait && !hidden) {
        const turn = await t.page.evaluate(() => {
          const el = document.getElementById('turn');
          const say = document.getElementById('turntext');
          const r = say.getBoundingClientRect();
          return {
            shown: getComputedStyle(el).display !== 'none',
            text: say.textContent,
            fits: say.scrollWidth <= say.clientWidth && r.left >= 0 && r.right <= window.innerWidth,
            logo: document.querySelector('#turn .logo').naturalWidth > 0,
          };
        });
        assert.deepEqual(turn, { shown: true, text: turn.text, fits: true, logo: true }, what);
        assert.ok(turn.text.length > 0);
        await shot(t.page, 'turn-upright');
      }
    }
    assert.deepEqual(t.errors, []);
  } finally {
    await t.context.close();
  }
});

// The simulated ad network's state: {card: {closable, closeBox, learnMoreBox, ...} or null, banner, ...}.
function ads(s) {
  const o = s.objects.find((x) => x.components.includes('AdTicker'));
  return (o && (o['engine.AdTicker'] || (o.fields && o.fields.AdTicker))) || {};
}

// Every button a player can press now, with its CSS size: [path, w, h].
async function pressable(page) {
  const s = await state(page);
  const f = (await pageState(page)).pixelsPerCss;
  const out = [];
  for (const o of s.objects) {
    const b = o['engine.Button'], r = o['engine.RectTransform'];
    if (!o.active || !b || !b.interactable || !r) continue;
    const [, , w, h] = r.screenRect;
    if (w < 1 || h < 1) continue;  // folded away: it takes no press
    out.push([o.path, w / f, h / f]);
  }
  const card = ads(s).card;
  if (card) {
    if (card.closable) out.push(['ad card close', card.closeBox[2] / f, card.closeBox[3] / f]);
    out.push(['ad card Learn more', card.learnMoreBox[2] / f, card.learnMoreBox[3] / f]);
  }
  return { s, out, f };
}

// Texts the last frame drew that are cut off: partly outside the canvas or their clip, or too wide for
// their box even shrunk. A text wholly outside (a carousel's far page) is not shown at all, so not cut.
async function cutTexts(page) {
  const { w, h, texts } = await page.evaluate(() => ({
    w: TRWeb.width,
    h: TRWeb.height,
    texts: window.tidyrooms.textsDrawn(),
  }));
  assert.ok(texts.length > 0, 'the last frame drew no text');
  return texts.filter((d) => {
    if (!d.shrunkToFit) return true;
    if (d.angle !== 0) return false;
    const v = d.clip ? [Math.max(d.clip[0], 0), Math.max(d.clip[1], 0), Math.min(d.clip[0] + d.clip[2], w), Math.min(d.clip[1] + d.clip[3], h)] : [0, 0, w, h];
    const [x, y, rw, rh] = d.rect;
    const inside = x >= v[0] - 1 && y >= v[1] - 1 && x + rw <= v[2] + 1 && y + rh <= v[3] + 1;
    const apart = x >= v[2] || y >= v[3] || x + rw <= v[0] || y + rh <= v[1];
    return !inside && !apart;
  });
}

describe('sideways and at four sizes', { concurrency: false }, () => {
  let t;
  before(async () => {
    t = await phone(web.browser, kLandscape);
    await seedStore(t.context, JSON.stringify({ version: 1, ints: { TUTORIAL: 1, LastLevel: 2 }, strings: {} }));
  });
  after(async () => {
    await t.context.close();
  });

  const sizes = [kLandscape, kSmallLandscape, kTablet, kPortrait];
  const problems = [];
  // Looks at what shows now: buttons sideways at 915x412, cut texts at every size (back to 915x412 after).
  async function check(name) {
    await sleep(700);
    const { out } = await pressable(t.page);
    assert.ok(out.length > 0, `${name}: no buttons`);
    for (const [path, w, h] of out)
      if (Math.min(w, h) < kThumb) problems.push(`${name}: ${path} is ${w.toFixed(0)}x${h.toFixed(0)} CSS px`);
    await shot(t.page, `${name}-landscape`);
    for (const size of sizes) {
      await t.page.setViewportSize(size);
      await sleep(250);
      for (const d of await cutTexts(t.page))
        problems.push(`${name} at ${size.width}x${size.height}: "${d.text}" cut off at ${d.rect.map(Math.round)}`);
    }
    await t.page.setViewportSize(kLandscape);
    await sleep(250);
  }

  test('home, settings, the ad before the map, the room with its banner and menus', async () => {
    await loadGame(t.page, web.url, '?ads=fill');
    await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
    await check('home');
    await tapObject(t, 'Canvas/ButtonSettings');
    await waitForState(t.page, (s) => s.statics.MenuManager.activeMenu !== '', 'the settings');
    assert.ok(await t.page.evaluate(() => !!document.fullscreenElement), 'the first tap asks for the whole screen');
    await check('settings');
    await t.page.keyboard.press('Escape');
    await waitForState(t.page, (s) => s.statics.MenuManager.activeMenu === '', 'the settings closed');
    await sleep(2200);  // the back key rests after a handled press
    // the map comes after an ad, which closes by its own button
    await tapObject(t, 'Canvas/ButtonPlay');
    const card = await waitForState(t.page, (x) => ads(x).card && ads(x).card.closable, 'the ad', 30000);
    await check('ad card');
    const p = await pageState(t.page);
    const [x, y, w, h] = ads(card).card.closeBox;
    await tap(t, p.canvasBox[0] + (x + w / 2) / p.pixelsPerCss, p.canvasBox[1] + (y + h / 2) / p.pixelsPerCss);
    await waitForState(t.page, (s) => s.scene === 'Map' && !ads(s).card, 'the map');
    await check('map');
    await tapObject(t, 'Canvas/Rooms/ButtonPlayRoom1');
    await waitForState(t.page, (s) => s.scene === 'Room' && ads(s).banner, 'room 1 with the banner');
    await sleep(2600);
    await check('room');
    await tapObject(t, 'Canvas/btnMoreOptions');
    await check('room more options');
    await tapObject(t, 'Canvas/btnPause');
    await waitForState(t.page, (s) => s.statics.MenuManager.activeMenu === 'PopUpPause', 'the pause pop-up');
    await check('pause');
    assert.deepEqual(problems, []);
    assert.deepEqual(t.errors, []);
  });
});
