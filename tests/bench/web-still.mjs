// Benchmark: room 8 in the web build held still for 5 s (the clock ticking, no input) and with a thing
// dragged about, with still frames skipped and with every frame drawn (?damage=off): the main thread's
// busy time per frame (Chrome's task time over the stretch), the canvas time per drawn frame and the
// share of frames skipped. Prints figures; asserts nothing.  node tests/bench/web-still.mjs [runs]
import { enterHomeMapRoom8, seedRoom8 } from '../web/sceneentry.mjs';
import { drag, k16by9, launch, phone, screenOf, sleep } from '../web/support.mjs';

const runs = Number(process.argv[2] || 3);

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : 0;
}

async function taskMs(t) {
  const { metrics } = await t.cdp.send('Performance.getMetrics');
  return 1000 * metrics.find((m) => m.name === 'TaskDuration').value;
}

// The main thread's busy time per frame over what `act` does, the frames skipped and the canvas time
// of the drawn ones.
async function measure(t, act) {
  const frame0 = await t.page.evaluate(() => window.tidyrooms.frameNo());
  const task0 = await taskMs(t);
  await act();
  const task1 = await taskMs(t);
  const log = await t.page.evaluate((f) => TRWeb.frameLog.filter((s) => s.frame > f), frame0);
  const drawn = log.filter((s) => !s.skipped);
  return {
    perFrame: (task1 - task0) / Math.max(log.length, 1),
    skipped: (log.length - drawn.length) / Math.max(log.length, 1),
    canvas: median(drawn.map((s) => s.ms)),
    frames: log.length,
  };
}

const web = await launch();
try {
  for (const [mode, query] of [['still frames skipped', '?ads=off'], ['every frame drawn', '?ads=off&damage=off']]) {
    const rows = { still: [], drag: [] };
    for (let i = 0; i < runs; i++) {
      const t = await phone(web.browser, k16by9);
      await seedRoom8(t.context);
      await enterHomeMapRoom8(t, web.url, '' + query, 600);
      await t.cdp.send('Performance.enable');
      await sleep(1500);
      rows.still.push(await measure(t, () => sleep(5000)));
      const comb = await screenOf(t.page, 'BackgroundCanvas/ImageBG/Room8/A36/Comb');
      rows.drag.push(await measure(t, () => drag(t, comb, { x: comb.x + 300, y: comb.y - 150 }, 120)));
      await t.context.close();
    }
    for (const [what, r] of Object.entries(rows)) {
      console.log(
        `room 8 ${what}, ${mode}: main thread ${median(r.map((x) => x.perFrame)).toFixed(3)} ms a frame ` +
          `(${r.map((x) => x.perFrame.toFixed(3)).join('/')}), canvas per drawn frame ` +
          `${median(r.map((x) => x.canvas)).toFixed(2)} ms, skipped ${(100 * median(r.map((x) => x.skipped))).toFixed(1)} % ` +
          `of ${median(r.map((x) => x.frames))} frames  [${runs} runs]`
      );
    }
  }
} finally {
  await web.close();
}
