#!/usr/bin/env python3
"""Writes the art of room 1 (child's bedroom) and room 2 (bathroom): item templates, background.svg
and layout.json under assets/rooms/room1 and assets/rooms/room2.

    python3 tools/art/rooms12.py            # both rooms
    python3 tools/art/rooms12.py 2          # room 2 only
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rooms12_draw import svg_root  # noqa: E402
import rooms12_items  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_items(room, items):
    folder = os.path.join(ROOT, "assets", "rooms", f"room{room}", "items")
    os.makedirs(folder, exist_ok=True)
    for name, draw in items.items():
        picture = draw()
        # a shared piece comes as a finished document, the rest as (width, height, body)
        text = picture if isinstance(picture, str) else svg_root(*picture)
        write(os.path.join(folder, name + ".svg"), text)


def write_room(room, items, module_name):
    write_items(room, items)
    try:
        rooms = __import__(module_name)
    except ModuleNotFoundError:
        return
    base = os.path.join(ROOT, "assets", "rooms", f"room{room}")
    write(os.path.join(base, "background.svg"), rooms.background())
    write(os.path.join(base, "layout.json"), json.dumps(rooms.layout(), indent=2) + "\n")


def main(argv):
    wanted = {int(a) for a in argv[1:]} or {1, 2}
    if 1 in wanted:
        write_room(1, rooms12_items.ROOM1_ITEMS, "rooms12_room1")
    if 2 in wanted and hasattr(rooms12_items, "ROOM2_ITEMS"):
        write_room(2, rooms12_items.ROOM2_ITEMS, "rooms12_room2")


if __name__ == "__main__":
    main(sys.argv)
