#!/usr/bin/env bash
# playwright-core for the browser tests, from the committed package-lock.json (npm ci), when the installed
# one is not the locked one. The Debian packages of the web build are in install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! node -e "const l = require('./package-lock.json').packages['node_modules/playwright-core'].version;
  process.exit(require('./node_modules/playwright-core/package.json').version === l ? 0 : 1)" 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
fi
