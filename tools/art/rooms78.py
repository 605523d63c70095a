#!/usr/bin/env python3
"""Writes the art of rooms 7 and 8: item templates, background.svg and layout.json.

    python3 tools/art/rooms78.py [7] [8]      (both rooms when no room is named)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rooms78_lib import write  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def build(room):
    if room == 7:
        import rooms78_room7 as mod
    else:
        import rooms78_room8 as mod
    base = os.path.join(REPO, "assets", "rooms", "room%d" % room)
    items = mod.templates()
    for name, text in items.items():
        write(os.path.join(base, "items", name + ".svg"), text)
    if hasattr(mod, "background"):
        write(os.path.join(base, "background.svg"), mod.background())
        mod.layout(os.path.join(base, "layout.json"))
    print("room%d: %d templates written to %s" % (room, len(items), base))


def main(argv):
    rooms = [int(a) for a in argv] or [7, 8]
    for room in rooms:
        build(room)


if __name__ == "__main__":
    main(sys.argv[1:])
