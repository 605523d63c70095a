#!/usr/bin/env python3
"""Writes the reward art of Tidy Rooms into assets/ui/ (python3 tools/art/ui_rewards.py): the stars a won
room earns (lit and dark), the finished tick of a room played without the clock, the map icon of the
in-room buttons that lead to the map, and the on/off switch of the settings' rows
and the plate of the map's star total.

Same house look as ui_skin.py: warm colours, a soft darker outline of the same hue, a light top-down
gradient and a lip underneath.
"""

import ui_skin
from ui_skin import GOLD, HUES, WHITE, make_icon, pill
from ui_svg import group, linear, num, sparkle, star_path, svg, write

OUT = "assets/ui"


def star(lit):
    """A 120x120 star standing on its own (no button base), for pop-ups and the map."""
    if lit:
        defs = linear("fill", [("0%", GOLD[0]), ("100%", GOLD[1])])
        line, lip, shine = GOLD[2], "#A86F00", 0.6
    else:
        defs = linear("fill", [("0%", "#D9CFC0"), ("100%", "#B9AC99")])
        line, lip, shine = "#8C7E6A", "#766a58", 0.25
    outer, inner = 54, 24
    body = (f'<path d="{star_path(60, 68, outer, inner)}" fill="{lip}" stroke="{lip}" stroke-width="7" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{star_path(60, 62, outer, inner)}" fill="url(#fill)" stroke="{line}" stroke-width="7" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{star_path(55, 52, 22, 10)}" fill="#FFFFFF" opacity="{num(shine)}"/>\n')
    if lit:
        body += sparkle(98, 20, 11, WHITE, 0.95, stroke=line)
    return svg(120, 120, body, defs)


def tick():
    """A 120x120 round green badge with a white tick: the room was finished."""
    light, mid, line, lip = HUES["green"]
    defs = linear("fill", [("0%", light), ("100%", mid)])
    d = "M34,62 L52,80 L88,40"
    body = (f'<circle cx="60" cy="66" r="52" fill="{lip}"/>\n'
            f'<circle cx="60" cy="60" r="51" fill="url(#fill)" stroke="{line}" stroke-width="6"/>\n'
            f'<ellipse cx="60" cy="30" rx="32" ry="12" fill="#FFFFFF" opacity="0.35"/>\n'
            f'<path d="{d}" fill="none" stroke="{lip}" stroke-width="22" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')
    return svg(120, 120, body, defs)


def g_map(f, s):
    """A map folded in three panels with a pin on it."""
    panels = "M-34,-22 L-12,-30 L12,-22 L34,-30 L34,24 L12,32 L-12,24 L-34,32 Z"
    folds = "M-12,-30 L-12,24 M12,-22 L12,32"
    route = "M-24,18 C-18,4 -6,14 2,2"
    pin = "M16,-2 C6,-12 6,-26 16,-26 C26,-26 26,-12 16,-2 Z"
    shade = f'<path d="M-12,-30 L12,-22 L12,32 L-12,24 Z" fill="{s}" opacity="0.18"/>\n' if f != s else ""
    return (f'<path d="{panels}" fill="{f}" stroke="{s}" stroke-width="5.5" stroke-linejoin="round"/>\n'
            + shade +
            f'<path d="{folds}" stroke="{s}" stroke-width="4"/>\n'
            f'<path d="{route}" fill="none" stroke="{s}" stroke-width="4.5" stroke-linecap="round" '
            f'stroke-dasharray="6 6"/>\n'
            f'<path d="{pin}" fill="{"#EE5A43" if f != s else s}" stroke="{s}" stroke-width="4.5" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="16" cy="-17" r="4" fill="{f}"/>\n')


def switch(on):
    """A 160x90 slide switch: green with the knob at the right when on, grey with it at the left when off."""
    light, mid, line, lip = HUES["green" if on else "grey"]
    defs = linear("track", [("0%", mid), ("100%", light)]) + linear("knob", [("0%", "#FFFFFF"), ("100%", "#EDE6DA")])
    knob_x = 114 if on else 46
    body = (f'<rect x="6" y="14" width="148" height="70" rx="35" fill="{lip}"/>\n'
            f'<rect x="6" y="8" width="148" height="70" rx="35" fill="url(#track)" stroke="{line}" '
            f'stroke-width="5"/>\n'
            f'<circle cx="{knob_x}" cy="47" r="30" fill="#5A3A1E" opacity="0.25"/>\n'
            f'<circle cx="{knob_x}" cy="43" r="29" fill="url(#knob)" stroke="{line}" stroke-width="5"/>\n'
            f'<ellipse cx="{knob_x}" cy="31" rx="16" ry="7" fill="#FFFFFF" opacity="0.8"/>\n')
    return svg(160, 90, body, defs)


def main():
    write(OUT, "star.svg", star(True))
    write(OUT, "starDark.svg", star(False))
    write(OUT, "tick.svg", tick())
    make_icon("iconMap", "orange", g_map, WHITE, None)
    write(OUT, "switchOn.svg", switch(True))
    write(OUT, "switchOff.svg", switch(False))
    write(OUT, "panelTall.svg", ui_skin.panel(1000, 900, 130))  # the settings, with their rows
    defs, body = pill(300, 110, "pill")  # the map's star total sits on it
    write(OUT, "starTotal.svg", svg(300, 110, body, defs))


if __name__ == "__main__":
    main()
