#!/usr/bin/env bash
# Checks a built package: lintian reports no errors; unpacked, its desktop entry and metainfo pass their
# validators, and the game run from / out of the unpacked tree plays room 1 headless with no ad calls.
set -euo pipefail
deb=$1
lintian --fail-on error "$deb"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
for need in usr/games/tidyrooms usr/share/man/man6/tidyrooms.6.gz usr/share/doc/tidyrooms/copyright \
            usr/share/tidyrooms/assets/fonts/LICENSE usr/share/icons/hicolor/scalable/apps; do
  [ -e "$tree/$need" ] || { echo "check-deb: the package has no $need" >&2; exit 1; }
done
printf 'wait 2.5\ntap-object Canvas/btnPause\nwait 1\n' |
  (cd / && "$tree/usr/games/tidyrooms" --headless --start-scene Room --room 1 --script - \
     --prefs "$tree/prefs.json" --out "$tree/out" --dump "$tree/dump.json")
python3 - "$tree/dump.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
room = d["statics"]["RoomScene"]
assert d["scene"] == "Room" and room["selectedRoom"] == 1, (d["scene"], room["selectedRoom"])
assert d["ads"] == [], d["ads"]
print("check-deb: room 1 plays from the unpacked tree, no ad calls")
PY
