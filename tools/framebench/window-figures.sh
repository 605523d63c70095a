#!/bin/bash
# Window figures for the note: framebench at three window sizes, on SDL's software renderer and on GL (with
# Mesa's default rendering threads and with two, as on a small device), RUNS times each.
# usage: tools/framebench/window-figures.sh [BUILD] [RUNS]
BUILD=${1:-build}; RUNS=${2:-3}
for size in 1280x720 1920x1080 2560x1440; do
  for mode in software gpu gpu:2; do
    renderer=${mode%%:*}
    for run in $(seq "$RUNS"); do
      if [ "$mode" = gpu:2 ]; then export LP_NUM_THREADS=2; else unset LP_NUM_THREADS; fi
      echo "== $size --renderer $renderer${LP_NUM_THREADS:+ LP_NUM_THREADS=$LP_NUM_THREADS} run $run"
      xvfb-run -a -s "-screen 0 2800x1600x24" "$BUILD/framebench" --size "$size" --renderer "$renderer" 2>&1 |
        grep -v '^window\|^info: renderer'
    done
  done
done
# The same room still and dragged in the browser (headless Chromium), still frames skipped and not.
if [ -f build-web/index.html ]; then
  echo "== browser (build-web), room 8 still and dragged"
  NODE_PATH=${NODE_PATH:-/usr/share/nodejs} node tests/bench/web-still.mjs "$RUNS"
else
  echo "== browser: no build-web/index.html (make web) - skipped"
fi
