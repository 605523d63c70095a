// Shared by the browser tests and the benchmarks: the web build served as a host would, Debian's
// Chromium through playwright-core at a phone's viewport with touch, and touch input.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { startServer } from '../../tools/web/serve.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.TR_WEB_DIR || join(repo, 'build-web');
export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export const kPortrait = { width: 412, height: 915 };
export const kLandscape = { width: 915, height: 412 };
// a small phone held sideways and a tablet
export const kSmallLandscape = { width: 740, height: 360 };
export const kTablet = { width: 1024, height: 768 };
// the shape the scenes' picture list is recorded at
export const k16by9 = { width: 800, height: 450 };
export const kScale = 2.6;
export const kStoreKey = 'tidyrooms/prefs.json';

export async function launch() {
  if (!existsSync(join(webDir, 'index.html'))) throw new Error(`no web build in ${webDir} (run make web)`);
  const served = await startServer(webDir, 0);
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // The tests listen for sound starting before any touch as well.
    args: ['--autoplay-policy=no-user-gesture-required', '--no-sandbox'],
  });
  return {
    browser,
    url: served.url,
    async close() {
      await browser.close();
      await new Promise((ok) => served.server.close(ok));
    },
  };
}

// A phone held sideways: its own storage, touch, 915x412 CSS pixels at 2.6 device pixels each (unless told).
export async function phone(browser, viewport = kLandscape, deviceScaleFactor = kScale) {
  const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors };
}

// A phone with a profile of its own on disk (not incognito), as a browser that can install the page:
// landscape, touch, 2.6 device pixels. close() removes the profile.
export async function installablePhone(viewport = kLandscape) {
  const dir = mkdtempSync(join(tmpdir(), 'tidyrooms-profile-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox'],
    viewport,
    deviceScaleFactor: kScale,
    hasTouch: true,
    isMobile: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  return {
    context,
    page,
    cdp,
    errors,
    async close() {
      await context.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// What the page around the game reports (see window.tidyrooms.page in tidyrooms.js).
export async function pageState(page) {
  return page.evaluate(() => window.tidyrooms.page());
}

export function sleep(ms) {
  return new Promise((ok) => setTimeout(ok, ms));
}

export async function state(page) {
  return page.evaluate(() => window.tidyrooms.state());
}

// Polls the page's state until pred(state) holds; the last state is in the error otherwise.
export async function waitForState(page, pred, what, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    try {
      last = await state(page);
      if (pred(last)) return last;
    } catch (err) {
      // the page is still loading
    }
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}; scene ${last && last.scene}, frame ${last && last.frame}`);
}

// Waits for the scene of that name without asking for the whole state each time (building it costs a
// slow phone's page tens of milliseconds, which would show as gaps between its frames).
export async function waitForScene(page, name, timeoutMs = 15000) {
  await page.waitForFunction((n) => window.tidyrooms && window.tidyrooms.scene() === n, name, {
    timeout: timeoutMs,
    polling: 100,
  });
}

export async function loadGame(page, url, query = '?ads=off') {
  await page.goto(url + query, { waitUntil: 'commit' });
  await waitForFirstFrame(page);
}

// Waits until the page has drawn its first frame. The page itself watches (a timer of its own), asked once
// through the DevTools protocol: playwright's own page helpers are injected on their first use, which
// costs a slow phone's page some 40 ms and would land in the middle of its start.
export async function waitForFirstFrame(page, timeoutMs = 30000) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const expression = `new Promise((ok, fail) => {
      const end = performance.now() + ${timeoutMs};
      const look = () => {
        if (window.tidyrooms && window.tidyrooms.frames() > 0) ok(true);
        else if (performance.now() > end) fail(new Error('no frame drawn in ${timeoutMs} ms'));
        else setTimeout(look, 50);
      };
      look();
    })`;
    let r;
    for (let tries = 0; ; tries++) {
      try {
        r = await cdp.send('Runtime.evaluate', { expression, awaitPromise: true });
        break;
      } catch (err) {
        // (asked while the page before it went away: ask the new one)
        if (tries > 5 || !/context|collected/i.test(String(err))) throw err;
        await sleep(50);
      }
    }
    if (r.exceptionDetails) throw new Error(`waiting for the first frame: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  } finally {
    await cdp.detach();
  }
}

export function object(s, path) {
  return s.objects.find((o) => o.path === path) || null;
}

export async function screenOf(page, path) {
  const p = await page.evaluate((q) => window.tidyrooms.screenOf(q), path);
  if (!p) throw new Error(`no active object ${path}`);
  return p;
}

// Real touches through the browser's input pipeline (they arrive as pointer events of type touch).
async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
}

export async function tap(t, x, y) {
  await touch(t.cdp, 'touchStart', x, y);
  await sleep(60);
  await touch(t.cdp, 'touchEnd', x, y);
}

// A drag starts once the finger has crept past the engine's threshold (10 reference pixels of the
// screen's shorter side); what is picked up then follows the finger from where it went down.
export async function drag(t, from, to, steps = 16) {
  const threshold = await t.page.evaluate(
    () => (10 * Math.min(TRWeb.width, TRWeb.height)) / 1080 / TRWeb.dpr);
  const len = Math.hypot(to.x - from.x, to.y - from.y) || 1;
  const ux = (to.x - from.x) / len, uy = (to.y - from.y) / len;
  const creep = Math.ceil(threshold) + 1;
  await touch(t.cdp, 'touchStart', from.x, from.y);
  await sleep(40);
  for (let i = 1; i <= creep; i++) {
    await touch(t.cdp, 'touchMove', from.x + ux * i, from.y + uy * i);
    await sleep(16);
  }
  const start = { x: from.x + ux * creep, y: from.y + uy * creep };
  for (let i = 1; i <= steps; i++) {
    const f = i / steps;
    await touch(t.cdp, 'touchMove', start.x + (to.x - start.x) * f, start.y + (to.y - start.y) * f);
    await sleep(20);
  }
  await sleep(40);
  await touch(t.cdp, 'touchEnd', to.x, to.y);
}

export async function tapObject(t, path) {
  const p = await screenOf(t.page, path);
  await tap(t, p.x, p.y);
}

export async function dragObject(t, from, to) {
  await drag(t, await screenOf(t.page, from), await screenOf(t.page, to));
}

// Puts text in the store's local storage entry before the page's first script runs, once per tab.
export async function seedStore(context, text) {
  await context.addInitScript(
    ([k, v]) => {
      if (window.sessionStorage.getItem('tidyrooms-seeded')) return;
      window.localStorage.setItem(k, v);
      window.sessionStorage.setItem('tidyrooms-seeded', '1');
    },
    [kStoreKey, text]
  );
}
