#!/usr/bin/env bash
# What the web build and its browser tests need: Debian's Emscripten (with node-acorn for its optimiser),
# Chromium for the tests, vorbis-tools for the compressed music, node with npm, and playwright-core from
# the committed package-lock.json. As root it installs what is missing; otherwise it prints the line.
set -euo pipefail
cd "$(dirname "$0")/../.."
pkgs=(emscripten node-acorn chromium vorbis-tools)
# node and npm may come from elsewhere than Debian (a newer node); any working one will do.
command -v node >/dev/null 2>&1 || pkgs+=(nodejs)
command -v npm >/dev/null 2>&1 || pkgs+=(npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages for the web build. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
# npm ci only when the installed playwright-core is not the locked one.
if ! node -e "const l = require('./package-lock.json').packages['node_modules/playwright-core'].version;
  process.exit(require('./node_modules/playwright-core/package.json').version === l ? 0 : 1)" 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
fi
