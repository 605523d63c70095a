#!/usr/bin/env bash
# Fails when a layer includes a header from a layer above it. The build enforces the engine's side too
# (its include root holds nothing but platform/); this also catches relative paths and the inner layers.
set -euo pipefail
cd "$(dirname "$0")/../.."
status=0
check() {  # check DESCRIPTION FILES... -- PATTERN
    local what=$1 pattern=$2
    shift 2
    local hits
    hits=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$@" 2>/dev/null || true)
    if [ -n "$hits" ]; then
        echo "layer-check: $what"
        echo "$hits"
        status=1
    fi
}
game='(\.\./)*(state|room|ui|audio|ads|engagement|diagnostics|scenes)/|(\.\./)+'
mapfile -t platform < <(git ls-files 'src/platform/*.h' 'src/platform/*.cpp')
mapfile -t core < <(printf '%s\n' "${platform[@]}" | grep -vE '^src/platform/(backend|ads|driver)/')
mapfile -t backends < <(printf '%s\n' "${platform[@]}" | grep -E '^src/platform/backend/')
mapfile -t ads < <(printf '%s\n' "${platform[@]}" | grep -E '^src/platform/ads/')
mapfile -t gamefiles < <(git ls-files 'src/*.h' 'src/*.cpp' | grep -vE '^src/(platform/|main(_web)?\.cpp$)')
check "the engine layer includes game code" "$game" "${platform[@]}"
# The game is started by the driver and never reaches back into it: what it needs to know of a run
# (options, hooks) is an engine header.
check "the game includes the driver" 'platform/driver/' "${gamefiles[@]}"
# The screens (scene builders and one screen's controllers) sit on top of the game; its generic UI knows no
# room.
mapfile -t belowscreens < <(printf '%s\n' "${gamefiles[@]}" | grep -vE '^src/scenes/')
mapfile -t gameui < <(printf '%s\n' "${gamefiles[@]}" | grep -E '^src/ui/')
check "a game subsystem includes a screen" '(\.\./)*scenes/' "${belowscreens[@]}"
check "the game's UI includes a room" '(\.\./)*room/' "${gameui[@]}"
check "the engine core includes a backend, the ad networks or the driver" 'platform/(backend|ads|driver)/' "${core[@]}"
# The bottom pieces (clock, log, strings, preferences ...) know nothing of the facade or the parts above them.
mapfile -t bottom < <(printf '%s\n' "${platform[@]}" | grep -E '^src/platform/core/')
above=$(find src/platform -mindepth 1 -maxdepth 1 -type d ! -name core -printf '%f\n' | sort | paste -sd '|')
check "the engine's bottom pieces include a part above them" "platform/($above)/" "${bottom[@]}"
check "a backend includes the ad networks or the driver" 'platform/(ads|driver)/' "${backends[@]}"
check "the ad networks include a backend or the driver" 'platform/(backend|driver)/' "${ads[@]}"
[ $status -eq 0 ] && echo "layer-check: the layers include one way only"
exit $status
