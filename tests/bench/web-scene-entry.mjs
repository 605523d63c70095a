// Benchmark: the frames with which the home screen, the map and room 8 appear in the web build, with
// pictures rasterised ahead of each scene and without (?prefetch=off): the worst frame (beginFrame to
// endFrame) and the longest wait between frames, the median frame once settled, draws skipped for a picture still decoding and rasters made
// while drawing. Prints figures; asserts nothing.  node tests/bench/web-scene-entry.mjs [runs]
import { enterHomeMapRoom8, seedRoom8 } from '../web/sceneentry.mjs';
import { k16by9, kLandscape, launch, phone } from '../web/support.mjs';

const runs = Number(process.argv[2] || 3);
const kFirst = 30;  // the frames counted as the scene appearing

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : 0;
}

const web = await launch();
try {
  for (const [view, viewport] of [['16:9', k16by9], ['landscape', kLandscape]])
  for (const [mode, query] of [['ahead', '?ads=off'], ['not ahead (prefetch=off)', '?ads=off&prefetch=off']]) {
    const name = `${view}, ${mode}`;
    const rows = {};
    for (let i = 0; i < runs; i++) {
      const t = await phone(web.browser, viewport);
      await seedRoom8(t.context);
      const { scenes, waits } = await enterHomeMapRoom8(t, web.url, query);
      for (const [scene, frames] of Object.entries(scenes)) {
        const first = frames.slice(0, kFirst);
        const r = (rows[scene] = rows[scene] || { worst: [], gap: [], idle: [], missing: [], rasters: [], firstMissing: [] });
        r.worst.push(Math.max(...first.map((f) => f.ms)));
        r.gap.push(Math.max(...first.map((f) => f.gap)));
        // from the tap that asked for it to its load: its pictures decode and rasterise meanwhile
        r.wait = r.wait || [];
        r.wait.push(waits[scene] ? Math.max(...waits[scene].map((f) => f.gap)) : 0);
        r.idle.push(median(frames.slice(kFirst).map((f) => f.ms)));
        r.missing.push(first.reduce((n, f) => n + f.missing, 0));
        r.rasters.push(first.reduce((n, f) => n + f.rastersMadeInFrame, 0));
        r.firstMissing.push(first.length ? first[0].missing : 0);
      }
      await t.context.close();
    }
    for (const [scene, r] of Object.entries(rows)) {
      console.log(
        `${name}, ${scene}: worst of first ${kFirst} frames median ${median(r.worst).toFixed(1)} ms ` +
          `(max ${Math.max(...r.worst).toFixed(1)}), longest gap ${median(r.gap).toFixed(0)} ms ` +
          `(before it, from the tap: ${median(r.wait).toFixed(0)} ms), settled frame ${median(r.idle).toFixed(2)} ms, ` +
          `missing draws ${r.missing.join('/')} (first frame ${r.firstMissing.join('/')}), ` +
          `rasters while drawing ${r.rasters.join('/')}  [${runs} runs]`
      );
    }
  }
} finally {
  await web.close();
}
