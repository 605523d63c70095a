// What the page keeps and asks to keep: progress when local storage is full (the player is told once,
// the saved entry stays as it was), durable storage asked for once a visit, and the wake lock asked
// for again each time the page is shown.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kStoreKey, launch, loadGame, pageState, phone, sleep, state, tapObject, waitForState } from './support.mjs';

const shots = process.env.TR_WEB_SHOTS || '';
const kOld = JSON.stringify({ version: 1, ints: { TUTORIAL: 1, LastLevel: 3 }, strings: {} });

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

// Before the page's own scripts: the saved entry, then local storage filled to the last byte (once per
// tab), and counters on persist() and the wake lock.
async function fullStorage(context) {
  await context.addInitScript(
    ([key, old]) => {
      if (!window.sessionStorage.getItem('tidyrooms-filled')) {
        window.sessionStorage.setItem('tidyrooms-filled', '1');
        localStorage.setItem(key, old);
        let n = 0;
        for (let size = 1 << 20; size >= 1; size >>= 1) {
          const chunk = 'x'.repeat(size);
          try {
            for (;;) localStorage.setItem('filler' + n++, chunk);
          } catch (err) {}
        }
      }
      window.asked = { persist: 0, wake: 0 };
      if (navigator.storage)
        navigator.storage.persist = () => (window.asked.persist++, Promise.resolve(false));
      const lock = { release: () => Promise.resolve() };
      Object.defineProperty(navigator, 'wakeLock', {
        value: { request: () => (window.asked.wake++, Promise.resolve(lock)) },
        configurable: true,
      });
    },
    [kStoreKey, kOld]
  );
}

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('with local storage full the player is told once and the saved progress stays as it was', async () => {
  const t = await phone(web.browser);
  try {
    await fullStorage(t.context);
    await loadGame(t.page, web.url);
    let s = await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
    assert.equal(s.statics.GameData.LastLevel, 3, 'the saved progress is read');
    // two more saves that fail: the sound turned off and on
    for (let i = 0; i < 2; i++) {
      await tapObject(t, 'Canvas/ButtonSound');
      await sleep(300);
    }
    await t.page.waitForFunction(() => window.tidyrooms.page().notSavedShown);
    const notice = await t.page.evaluate(() => {
      const n = document.getElementById('notice');
      return { text: n.textContent, shown: n.classList.contains('shown'), count: TRWeb.noticeCount };
    });
    assert.deepEqual(notice, { text: "Progress can't be saved on this device", shown: true, count: 1 });
    if (shots) await t.page.screenshot({ path: `${shots}/not-saved.png` });
    s = await state(t.page);
    const logged = s.log.filter((l) => l.includes('progress not kept in local storage'));
    assert.equal(logged.length, 1, s.log.join('\n'));
    assert.match(logged[0], /QuotaExceeded/);
    assert.equal(await t.page.evaluate((k) => localStorage.getItem(k), kStoreKey), kOld);
    assert.deepEqual(t.errors, []);
  } finally {
    await t.context.close();
  }
});

test('asks once for durable storage and for the wake lock each time the page is shown', async () => {
  const t = await phone(web.browser);
  try {
    await fullStorage(t.context);
    await loadGame(t.page, web.url);
    await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
    const asked = () => t.page.evaluate(() => window.asked);
    const first = await asked();
    assert.equal(first.persist, 1);
    assert.ok(first.wake >= 1, 'the screen is kept awake while playing');
    for (let i = 1; i <= 2; i++) {
      await setHidden(t.page, true);
      await setHidden(t.page, false);
      await sleep(100);
      assert.deepEqual(await asked(), { persist: 1, wake: first.wake + i });
    }
    assert.equal((await pageState(t.page)).wakeRequests, first.wake + 2);
  } finally {
    await t.context.close();
  }
});
