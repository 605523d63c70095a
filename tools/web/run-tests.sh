#!/usr/bin/env bash
# The web build's checks for CTest: its transferred size, then the browser tests. Without a web build or
# playwright-core they are skipped (exit 77) unless TR_WEB_REQUIRED=1, as make test sets.
set -euo pipefail
cd "$(dirname "$0")/../.."
what=${1:-browser}
dir=${TR_WEB_DIR:-build-web}
if [ ! -f "$dir/index.html" ] || [ ! -f node_modules/playwright-core/package.json ]; then
  if [ "${TR_WEB_REQUIRED:-0}" = 1 ]; then
    echo "no web build in $dir or no playwright-core (make web; bash tools/setup/install-web-deps.sh)" >&2
    exit 1
  fi
  echo "skipped: no web build in $dir (make web) or no playwright-core"
  exit 77
fi
case "$what" in
  size) exec node tools/web/size-check.mjs "$dir" ;;
  browser) exec node --test --test-concurrency=2 tests/web/ ;;
  *) echo "usage: run-tests.sh size|browser" >&2; exit 2 ;;
esac
