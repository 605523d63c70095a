#!/bin/bash
# Dumps every scene headless with one build of the game, for comparing two builds' scenes:
#   bash tools/setup/scene-dumps.sh OLD/tidyrooms /tmp/old
#   bash tools/setup/scene-dumps.sh build/tidyrooms /tmp/new
#   diff -r /tmp/old /tmp/new        # nothing printed: both builds build the same scenes
# Splash, Home, Map, every room (tutorial done), room 1 with the tutorial, Home with Settings and Help open,
# room 5 paused and back to the map, room 8 replayed (a second build of the same room).
set -u
GAME=${1:?usage: scene-dumps.sh GAME OUTDIR}
OUT=${2:?usage: scene-dumps.sh GAME OUTDIR}
ASSETS=$(cd "$(dirname "$0")/../.." && pwd)/assets
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
status=0
run() {  # NAME OPTION... ; the script on stdin
    local name=$1
    shift
    if ! "$GAME" --headless --assets "$ASSETS" --script - --log /dev/null --prefs "$TMP/$name.json" --seed 1 \
        --clock 2026-01-01T10:00:00 --dump "$OUT/$name.json" "$@" >/dev/null 2>&1; then
        echo "scene-dumps: $name did not run" >&2
        status=1
    fi
}
PAUSE='wait 2.5\ntap-object Canvas/btnPause\nwait 1\n'
PAUSED=Canvas/PopUps/PopUpPause/AnimationHolder/Body
printf 'frames 1\n' | run splash --start-scene Splash
printf 'wait 3\n' | run home --start-scene Splash
printf 'frames 2\n' | run map --start-scene Map
r=1
while [ -d "$ASSETS/rooms/room$r" ]; do
    printf 'frames 2\n' | run "room$r" --start-scene Room --room "$r" --pref-int TUTORIAL=1
    r=$((r + 1))
done
printf 'frames 2\n' | run room1tutorial --start-scene Room --room 1
printf 'frames 2\ntap-object Canvas/ButtonSettings\nwait 1\n' | run homesettings --start-scene Home --ads off
printf 'frames 2\ntap-object Canvas/ButtonHelp\nwait 1\n' | run homehelp --start-scene Home --ads off
printf "$PAUSE" | run room5pause --start-scene Room --room 5 --pref-int TUTORIAL=1 --ads off
printf "${PAUSE}tap-object $PAUSED/btnHome\nwait 3\n" | run room5home --start-scene Room --room 5 --pref-int TUTORIAL=1 --ads off
printf "${PAUSE}tap-object $PAUSED/btnReplay\nwait 3\n" | run room8replay --start-scene Room --room 8 --pref-int TUTORIAL=1 --ads off
exit $status
