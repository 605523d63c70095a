// Where the long waits between frames go while the map and room 8 appear: a Chromium trace of the two
// entries on a low-end phone (CPU throttle, 4x unless told), and for each wait between two animation
// frames over minMs, the page's tasks in it by kind (svg: a picture parsed; frame: the game's frame;
// event, timer, js, other) with their ms, and the garbage collection and pixel read-backs inside them.
// Prints figures; asserts nothing. The trace itself costs the page time: compare runs with each other.
// node tests/bench/web-entry-trace.mjs [runs] [minMs] [throttle] [query]
import { seedRoom8 } from '../web/sceneentry.mjs';
import { kLandscape, launch, loadGame, phone, sleep, tapObject, waitForScene } from '../web/support.mjs';

const runs = Number(process.argv[2] || 1);
const minMs = Number(process.argv[3] || 70);
const rate = Number(process.argv[4] || 4);
const query = process.argv[5] || '';

async function traced(web) {
  const t = await phone(web.browser, kLandscape);
  await t.cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await seedRoom8(t.context);
  await loadGame(t.page, web.url, '?ads=off' + query);
  await waitForScene(t.page, 'Home');
  await sleep(1500);
  const events = [];
  t.cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const done = new Promise((ok) => t.cdp.once('Tracing.tracingComplete', ok));
  const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'v8', 'toplevel', 'blink.user_timing'];
  await t.cdp.send('Tracing.start', { traceConfig: { includedCategories: categories }, transferMode: 'ReportEvents' });
  for (const [path, scene, mark] of [['Canvas/ButtonPlay', 'Map', 'map'], ['Canvas/Rooms/ButtonPlayRoom8', 'Room', 'room 8']]) {
    await t.page.evaluate((m) => performance.mark(m), mark);
    await tapObject(t, path);
    await waitForScene(t.page, scene);
    await sleep(1500);
  }
  await t.cdp.send('Tracing.end');
  await done;
  await t.context.close();
  return events;
}

function report(events) {
  const raf = events.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X').sort((a, b) => a.ts - b.ts);
  if (!raf.length) return ['no animation frames traced'];
  const main = events.filter((e) => e.tid === raf[0].tid && e.pid === raf[0].pid && e.ph === 'X').sort((a, b) => a.ts - b.ts);
  const tasks = main.filter((e) => e.name === 'ThreadControllerImpl::RunTask');
  const marks = events.filter((e) => e.name === 'map' || e.name === 'room 8');
  const kind = (task) => {
    const inner = main.filter((e) => e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur);
    const has = (n) => inner.some((e) => e.name === n);
    const k = has('FireAnimationFrame') ? 'frame' : has('SVGImage::DataChanged') ? 'svg' : has('EventDispatch') ? 'event'
      : has('TimerFire') ? 'timer' : has('FunctionCall') ? 'js' : 'other';
    const ms = (names) => inner.filter((e) => names.includes(e.name)).reduce((s, e) => s + e.dur, 0) / 1000;
    const gc = ms(['MajorGC', 'MinorGC']), read = ms(['GetImageData']);
    return `${k} ${(task.dur / 1000).toFixed(0)}${gc >= 1 ? ` (gc ${gc.toFixed(0)})` : ''}${read >= 1 ? ` (getImageData ${read.toFixed(0)})` : ''}`;
  };
  const out = [];
  for (let i = 1; i < raf.length; i++) {
    const gap = (raf[i].ts - raf[i - 1].ts) / 1000;
    if (gap < minMs) continue;
    const entering = marks.filter((m) => m.ts < raf[i - 1].ts).map((m) => m.name).pop() || 'home';
    const inside = tasks.filter((e) => e.ts >= raf[i - 1].ts && e.ts < raf[i].ts && e.dur > 1500);
    out.push(`  ${gap.toFixed(0)} ms (entering ${entering}): ${inside.map(kind).join(', ')}`);
  }
  return out.length ? out : [`  no wait over ${minMs} ms`];
}

const web = await launch();
try {
  for (let r = 0; r < runs; r++) {
    console.log(`run ${r + 1}, ${rate}x CPU throttle${query ? ', ' + query : ''}: waits between frames over ${minMs} ms`);
    console.log(report(await traced(web)).join('\n'));
  }
} finally {
  await web.close();
}
