#!/bin/bash
# Window figures for the note: framebench at three window sizes, with Mesa's default rendering threads
# and with two (as on a small device), RUNS times each. usage: tools/framebench/window-figures.sh [BUILD] [RUNS]
BUILD=${1:-build}; RUNS=${2:-3}
for size in 1280x720 1920x1080 2560x1440; do
  for lp in default 2; do
    for run in $(seq "$RUNS"); do
      echo "== $size LP_NUM_THREADS=$lp run $run"
      if [ "$lp" = default ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=$lp; fi
      xvfb-run -a -s "-screen 0 2800x1600x24" "$BUILD/framebench" --size "$size" 2>&1 | grep -v '^window'
    done
  done
done
