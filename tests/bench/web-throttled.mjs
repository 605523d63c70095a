// Benchmark: the web build on a low-end phone, emulated by Chromium's CPU throttle (4x unless told) at
// 915x412 CSS pixels and 2.6 device pixels each: the first drawn frame after navigation, the longest wait
// between frames while home, the map and room 8 appear, and frames a second in room 8 standing still and
// while an item is dragged. Each run of the game is followed by a bare page drawing the images the
// game's room 8 drew, as many a frame and as large, on a canvas of the same size: the reference for what
// the browser itself can do. Prints figures; asserts nothing.
// node tests/bench/web-throttled.mjs [runs] [throttle] [query]   (make bench-web; query e.g. '&damage=full'
// to draw every changed frame whole, as before frames were redrawn only where they changed)
import { enterHomeMapRoom8, seedRoom8 } from '../web/sceneentry.mjs';
import { kLandscape, launch, phone, screenOf, sleep, state } from '../web/support.mjs';

const runs = Number(process.argv[2] || 3);
const rate = Number(process.argv[3] || 4);
const query = process.argv[4] || '';
const kWatchMs = 3000;

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : 0;
}

// Frames a second the page shows over ms, counted by animation frames.
async function fps(page, ms) {
  return page.evaluate(
    (span) =>
      new Promise((ok) => {
        let n = 0;
        const start = performance.now();
        const step = (now) => {
          n++;
          if (now - start < span) requestAnimationFrame(step);
          else ok((1000 * (n - 1)) / (now - start));
        };
        requestAnimationFrame(step);
      }),
    ms
  );
}

async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
}

async function gameRun(web) {
  const t = await phone(web.browser, kLandscape);
  await t.cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await seedRoom8(t.context);
  const { scenes, waits } = await enterHomeMapRoom8(t, web.url, '?ads=off' + query, 1500);
  const out = { first: await t.page.evaluate(() => window.tidyrooms.firstFrameMs()) };
  // where the first frame's time went: the script running, main(), the fonts loaded
  out.steps = await t.page.evaluate(() => (window.tidyrooms.startup ? window.tidyrooms.startup() : {}));
  for (const [scene, frames] of Object.entries(scenes)) {
    const before = waits[scene] || [];
    out[scene] = Math.max(0, ...frames.slice(0, 30).map((f) => f.gap), ...before.map((f) => f.gap));
  }
  await sleep(1500);  // the room's opening wait is over
  await t.page.evaluate(() => (TRWeb.recordDraws = true));
  out.idle = await fps(t.page, kWatchMs);
  const draws = await t.page.evaluate(() => {
    const list = TRWeb.lastDrawLog || [];
    const svgs = {};
    for (const d of list) if (!svgs[d.path]) svgs[d.path] = FS.readFile(d.path, { encoding: 'utf8' });
    return { list, svgs, width: TRWeb.width, height: TRWeb.height, css: TRWeb.canvas.getBoundingClientRect().width };
  });
  await t.page.evaluate(() => (TRWeb.recordDraws = false));
  // an item picked up and carried slowly around for the whole watch, then put back where it was
  const s = await state(t.page);
  const item = s.objects.find(
    (o) => o.active && o.components.includes('Item') && ['move', 'moveAndChangeSprite'].includes(o.fields.Item.itemActionType)
  );
  const from = await screenOf(t.page, item.path);
  await touch(t.cdp, 'touchStart', from.x, from.y);
  const counting = fps(t.page, kWatchMs);
  const start = Date.now();
  for (let i = 0; Date.now() - start < kWatchMs; i++) {
    const a = (i / 20) * Math.PI;
    await touch(t.cdp, 'touchMove', from.x + 60 * Math.sin(a), from.y + 30 * (1 - Math.cos(a)));
    await sleep(16);
  }
  out.drag = await counting;
  await touch(t.cdp, 'touchEnd', from.x, from.y);
  const drawn = await t.page.evaluate(() => (window.tidyrooms.draws ? window.tidyrooms.draws() : { partial: 0, whole: 1 }));
  out.partial = drawn.partial / Math.max(drawn.partial + drawn.whole, 1);
  const frames = await t.page.evaluate(() => window.tidyrooms.sceneFrames());
  out.frameMs = median(frames.slice(-120).map((f) => f.ms));
  await t.context.close();
  return { out, draws };
}

// The same images at the same sizes, each frame, on a canvas of the same size: nothing else.
async function bareRun(web, draws) {
  const t = await phone(web.browser, kLandscape);
  await t.cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await t.page.goto(web.url + 'manifest.webmanifest');  // same origin, no game
  await t.page.setContent(`<!doctype html><body style="margin:0;background:#000">
    <canvas id="c" style="position:fixed;left:0;top:0"></canvas></body>`);
  await t.page.evaluate(async (d) => {
    const c = document.getElementById('c');
    c.width = d.width;
    c.height = d.height;
    c.style.width = d.css + 'px';
    const ctx = c.getContext('2d', { alpha: false });
    const rasters = {};
    for (const x of d.list) {
      const key = `${x.path} ${x.rw}x${x.rh}`;
      if (rasters[key]) continue;
      const img = new Image();
      img.src = URL.createObjectURL(new Blob([d.svgs[x.path]], { type: 'image/svg+xml' }));
      await img.decode();
      const r = document.createElement('canvas');
      r.width = x.rw;
      r.height = x.rh;
      r.getContext('2d').drawImage(img, 0, 0, x.rw, x.rh);
      rasters[key] = r;
    }
    const frame = () => {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillRect(0, 0, c.width, c.height);
      for (const x of d.list) {
        ctx.setTransform(1, 0, 0, 1, x.cx, x.cy);
        if (x.angle) ctx.rotate((-x.angle * Math.PI) / 180);
        if (x.w < 0 || x.h < 0) ctx.scale(x.w < 0 ? -1 : 1, x.h < 0 ? -1 : 1);
        ctx.globalAlpha = Math.min(Math.max(x.a, 0), 1);
        ctx.drawImage(rasters[`${x.path} ${x.rw}x${x.rh}`], -Math.abs(x.w) / 2, -Math.abs(x.h) / 2, Math.abs(x.w), Math.abs(x.h));
      }
      ctx.globalAlpha = 1;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, draws);
  await sleep(500);
  const bare = await fps(t.page, kWatchMs);
  await t.context.close();
  return bare;
}

const web = await launch();
try {
  const rows = [];
  const bares = [];
  for (let i = 0; i < runs; i++) {
    const { out, draws } = await gameRun(web);
    rows.push(out);
    bares.push(await bareRun(web, draws));
    console.log(
      `run ${i + 1}: first frame ${out.first.toFixed(0)} ms (` +
        Object.entries(out.steps)
          .sort((a, b) => a[1] - b[1])
          .map(([k, v]) => `${k} ${v.toFixed(0)}`)
          .join(', ') +
        `); longest gap home ${out.Home.toFixed(0)}, map ` +
        `${out.Map.toFixed(0)}, room 8 ${out.Room8.toFixed(0)} ms; room 8 ${out.idle.toFixed(1)} fps still, ` +
        `${out.drag.toFixed(1)} dragging (frame ${out.frameMs.toFixed(1)} ms, ` +
        `${(100 * out.partial).toFixed(0)} % of drawn frames in part); bare page ` +
        `${bares[i].toFixed(1)} fps with ${draws.list.length} images on ${draws.width}x${draws.height}`
    );
  }
  const m = (k) => median(rows.map((r) => r[k]));
  console.log(
    `${rate}x CPU throttle, 915x412 at 2.6 device px${query ? ', ' + query : ''}, median of ${runs}: first frame ${m('first').toFixed(0)} ms; ` +
      `longest gap home ${m('Home').toFixed(0)} / map ${m('Map').toFixed(0)} / room 8 ${m('Room8').toFixed(0)} ms; ` +
      `room 8 ${m('idle').toFixed(1)} fps still, ${m('drag').toFixed(1)} fps dragging; bare page ` +
      `${median(bares).toFixed(1)} fps (game/bare still ${(m('idle') / median(bares)).toFixed(2)}, ` +
      `dragging ${(m('drag') / median(bares)).toFixed(2)})`
  );
} finally {
  await web.close();
}
