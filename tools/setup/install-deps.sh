#!/usr/bin/env bash
# Installs the Debian packages the game needs; with --web also what the browser build and its tests need,
# with --package what `make deb` and its checks need (debhelper, lintian, the desktop-file and AppStream
# validators), with --clang the second compiler CI builds with and its sanitizers. As root it installs what is
# missing; otherwise, or with --check, it prints the exact apt-get line and stops (exit 1).
set -euo pipefail
pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
      libx11-dev nlohmann-json3-dev clang-format libgtest-dev libbenchmark-dev librsvg2-bin
      xvfb xauth)
web=0 check=0 package=0 clang=0
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    --package) package=1 ;;
    --clang) clang=1 ;;
    --check) check=1 ;;
    *) echo "install-deps.sh: unknown argument $arg" >&2; exit 2 ;;
  esac
done
if [ $package -eq 1 ]; then
  # The package's build: debian/control's Build-Depends, and the tools that check what it made.
  pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
        libx11-dev nlohmann-json3-dev librsvg2-bin dpkg-dev debhelper lintian desktop-file-utils appstream)
fi
# Clang with its sanitizer runtimes (CI builds the AddressSanitizer run with it).
[ $clang -eq 1 ] && pkgs+=(clang libclang-rt-14-dev)
if [ $web -eq 1 ]; then
  # The browser build: Debian's Emscripten (node-acorn for its optimiser), Chromium for its tests,
  # vorbis-tools for the compressed music, fonttools to cut the page's fonts down to what the game writes;
  # node and npm may come from elsewhere, any working one will do.
  pkgs+=(emscripten node-acorn chromium vorbis-tools fonttools)
  command -v node >/dev/null 2>&1 || pkgs+=(nodejs)
  command -v npm >/dev/null 2>&1 || pkgs+=(npm)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && [ $check -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
# The browser tests' playwright-core.
[ $web -eq 1 ] && bash "$(dirname "$0")/install-web-deps.sh"
exit 0
