#!/usr/bin/env python3
"""Writes the art of room 5 (the study) and room 6 (the playroom): item templates, background.svg and
layout.json under assets/rooms/room5 and room6.

    python3 tools/art/rooms56.py          both rooms
    python3 tools/art/rooms56.py 5        one room
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rooms56_lib import write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'rooms')


def build(room_no, module):
    folder = os.path.normpath(os.path.join(ASSETS, 'room%d' % room_no))
    files = module.build_items()
    for name, text in sorted(files.items()):
        write(os.path.join(folder, 'items', name + '.svg'), text)
    extra = getattr(module, 'build_room', None)
    if extra:
        for name, text in extra().items():
            write(os.path.join(folder, name), text)
    print('room%d: %d item templates written to %s' % (room_no, len(files), folder))


def main():
    rooms = [int(a) for a in sys.argv[1:]] or [5, 6]
    for room_no in rooms:
        if room_no == 5:
            import rooms56_room5 as module
        elif room_no == 6:
            import rooms56_room6 as module
        else:
            sys.exit('rooms56.py draws rooms 5 and 6 only')
        build(room_no, module)


if __name__ == '__main__':
    main()
