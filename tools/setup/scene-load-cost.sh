#!/bin/bash
# Instructions spent building scenes (SceneTree::Load: the old scene's end and the builder) and in the first
# frame's OnStart calls, counted by callgrind (repeatable, unlike wall time). Needs valgrind.
#   bash tools/setup/scene-load-cost.sh build/tidyrooms
# "room8 warm" is the second build of room 8 in one run (replay): pictures' sizes and layouts already read.
set -u
GAME=${1:?usage: scene-load-cost.sh GAME}
ASSETS=$(cd "$(dirname "$0")/../.." && pwd)/assets
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
count() {  # TOGGLE SCRIPT OPTION... -> instructions
    local toggle=$1 script=$2
    shift 2
    rm -f "$TMP/prefs.json"
    printf "$script" >"$TMP/script"
    valgrind --tool=callgrind --callgrind-out-file="$TMP/cg" --toggle-collect="$toggle" "$GAME" --headless \
        --assets "$ASSETS" --script "$TMP/script" --log /dev/null --prefs "$TMP/prefs.json" --ads off "$@" \
        >/dev/null 2>&1
    callgrind_annotate "$TMP/cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}'
}
LOAD='tr::SceneTree::Load*'
START='*::OnStart()'
REPLAY='wait 2.5\ntap-object Canvas/btnPause\nwait 1\ntap-object Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnReplay\nwait 1\n'
ROOM8=(--start-scene Room --room 8 --pref-int TUTORIAL=1)
echo "load home (after splash)  $(count "$LOAD" 'wait 3\n' --start-scene Splash)"
echo "load map                  $(count "$LOAD" 'wait 3\n' --start-scene Map)"
cold=$(count "$LOAD" 'wait 3\n' "${ROOM8[@]}")
both=$(count "$LOAD" "$REPLAY" "${ROOM8[@]}")
echo "load room8 cold           $cold"
echo "load room8 warm           $((both - cold))"
echo "onstart home              $(count "$START" 'frames 3\n' --start-scene Home)"
echo "onstart map               $(count "$START" 'frames 3\n' --start-scene Map)"
scold=$(count "$START" 'frames 3\n' "${ROOM8[@]}")
sboth=$(count "$START" "$REPLAY" "${ROOM8[@]}")
echo "onstart room8 cold        $scold"
echo "onstart room8 warm        $((sboth - scold))"
