#!/usr/bin/env bash
# Builds the Debian package in OUT (default build-deb/) from a copy of the source tree, so the tree itself
# gets no debhelper files, then checks it (check-deb.sh). Installs nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-build-deb}" && cd "${1:-build-deb}" && pwd)
version=$(sed -n 's/^project(tidyrooms VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
src="$out/tidyrooms-$version"
rm -rf "$src"
mkdir -p "$src"
# The tracked files and new ones not ignored, as they are in the working tree.
(cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$src")
# debhelper builds on one core unless told otherwise.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$src" && dpkg-buildpackage -b -us -uc)
deb=$(ls "$out"/tidyrooms_"$version"-*_"$(dpkg --print-architecture)".deb)
bash "$root/tools/setup/check-deb.sh" "$deb"
echo "package: $deb"
