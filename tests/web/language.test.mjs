// The web build speaks the browser's language: a French browser starts in French and the page says so;
// the settings pop-up's choice wins over the browser's and is still there after a reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kLandscape, kScale, launch, loadGame, object, sleep, state, tapObject, waitForState } from './support.mjs';

let web;
before(async () => {
  web = await launch();
});
after(async () => {
  if (web) await web.close();
});

const settings = 'Canvas/PopUps/PopUpSettings/AnimationHolder/Body/';
const label = (s, path) => (object(s, path) || { text: `<no ${path}>` }).text;

test('a French browser starts in French; the settings choice overrides it and survives a reload', async () => {
  const context = await web.browser.newContext({
    viewport: kLandscape,
    deviceScaleFactor: kScale,
    hasTouch: true,
    isMobile: true,
    locale: 'fr-FR',
  });
  const page = await context.newPage();
  const t = { context, page, cdp: await context.newCDPSession(page) };
  try {
    assert.deepEqual(await page.evaluate(() => Array.from(navigator.languages)), ['fr-FR']);
    await loadGame(page, web.url);
    let s = await waitForState(page, (x) => x.scene === 'Home', 'the home screen');
    assert.equal(s.language.current, 'fr');
    assert.deepEqual(s.language.device, ['fr-FR']);
    assert.equal(label(s, 'Canvas/ButtonPlay/Label'), 'JOUER');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    // the page's own texts follow: the turn screen a phone held upright shows
    assert.equal(await page.evaluate(() => document.getElementById('turntext').textContent), "Tourne ton téléphone à l'horizontale pour jouer");

    await sleep(400);
    await tapObject(t, 'Canvas/ButtonSettings');
    await waitForState(page, (x) => x.statics.MenuManager.activeMenu === 'PopUpSettings', 'the settings');
    await sleep(500);
    // Automatic, then English: the open screen changes at once.
    await tapObject(t, settings + 'btnLanguageNext');
    s = await waitForState(page, (x) => x.language.current === 'en', 'English');
    assert.equal(label(s, settings + 'btnLanguage/Label'), 'English');
    assert.equal(label(s, 'Canvas/ButtonPlay/Label'), 'PLAY');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');

    await page.reload();
    await page.waitForFunction(() => window.tidyrooms && window.tidyrooms.frames() > 0);
    s = await waitForState(page, (x) => x.scene === 'Home', 'the home screen after the reload');
    assert.equal(s.language.current, 'en');
    assert.equal(s.prefs.strings.Language, 'en');
    assert.equal(label(s, 'Canvas/ButtonPlay/Label'), 'PLAY');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  } finally {
    await context.close();
  }
});
