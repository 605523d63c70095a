#!/usr/bin/env python3
"""Writes the room menus' own pictures into assets/ui/ (python3 tools/art/ui_room_menus.py):
the hint button once the free hints are used up (a video buys the next one), the arrow of the
more-options button, the tray of the more-options menu, and the clocks of the extra-time offer and of
the failed room. Same look as the rest of the skin: round, warm, a darker outline of the same hue, a
light top-down gradient and a lip underneath. No letters: words are drawn by the game.
"""

import math

from ui_svg import group, linear, num, sparkle, svg, write

OUT = "assets/ui"

# light, mid, outline, lip
BLUE = ("#9ADBFF", "#3DA5EA", "#2369A8", "#1B5488")
PURPLE = ("#D6B0FF", "#9A5FE4", "#6A35AD", "#552A8C")
ORANGE = ("#FFD873", "#FFAA2B", "#C0680F", "#9C520B")
RED = ("#FFA08C", "#EE5A43", "#B03423", "#8C2718")
CREAM_TOP, CREAM_BOTTOM, CREAM_LINE = "#FFFDF7", "#F7E8C8", "#C49A5E"
INK = "#5A3A1E"
GLASS = "#FFE066"


def round_base(hue, gid, cx=70, cy=66, r=61):
    light, mid, line, lip = hue
    defs = linear(gid, [("0%", light), ("100%", mid)])
    body = (f'<circle cx="{cx}" cy="{cy + 7}" r="{r + 1}" fill="{lip}"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})" stroke="{line}" stroke-width="5"/>\n'
            f'<ellipse cx="{cx}" cy="{cy - 30}" rx="{num(r * 0.62)}" ry="{num(r * 0.25)}" fill="#FFFFFF" '
            f'opacity="0.35"/>\n')
    return defs, body


def bulb(line):
    out = ""
    for a in (-150, -115, -65, -30):
        r = math.radians(a)
        x1, y1, x2, y2 = 31 * math.cos(r), -8 + 31 * math.sin(r), 40 * math.cos(r), -8 + 40 * math.sin(r)
        d = f"M{num(x1)},{num(y1)} L{num(x2)},{num(y2)}"
        out += (f'<path d="{d}" stroke="{line}" stroke-width="10" stroke-linecap="round"/>\n'
                f'<path d="{d}" stroke="{GLASS}" stroke-width="4.5" stroke-linecap="round"/>\n')
    shape = "M-11,14 C-12,6 -23,0 -23,-12 C-23,-26 -12,-34 0,-34 C12,-34 23,-26 23,-12 C23,0 12,6 11,14 Z"
    out += (f'<path d="{shape}" fill="{GLASS}" stroke="{line}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'<rect x="-13" y="14" width="26" height="16" rx="5" fill="#FFFFFF" stroke="{line}" stroke-width="4.5"/>\n'
            f'<path d="M-12,22 L12,22" stroke="{line}" stroke-width="3"/>\n'
            f'<path d="M-6,33 L6,33" stroke="{line}" stroke-width="6" stroke-linecap="round"/>\n'
            '<path d="M-13,-16 C-13,-22 -8,-26 -3,-26" fill="none" stroke="#FFFFFF" stroke-width="4.5" '
            'stroke-linecap="round" opacity="0.8"/>\n')
    return out


def play_badge(cx, cy, r):
    """A small purple disc with a white play triangle: "watch a video"."""
    light, mid, line, _ = PURPLE
    t = r * 0.42
    tri = (f"M{num(cx - t * 0.7)},{num(cy - t)} L{num(cx + t * 1.05)},{num(cy)} "
           f"L{num(cx - t * 0.7)},{num(cy + t)} Z")
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#badge)" stroke="#FFFFFF" stroke-width="5"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r + 2.5}" fill="none" stroke="{line}" stroke-width="2"/>\n'
            f'<path d="{tri}" fill="#FFFFFF" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>\n')


def make_hint_video():
    defs, base = round_base(BLUE, "base")
    defs += linear("badge", [("0%", PURPLE[0]), ("100%", PURPLE[1])])
    art = (base + group(bulb(BLUE[3]), "translate(66,71)", opacity=0.45) +
           group(bulb(BLUE[2]), "translate(66,66)") + play_badge(108, 104, 24))
    write(OUT, "iconHintVideo.svg", svg(140, 140, art, defs))


def make_menu_arrow():
    """A round tab with a chevron pointing right; the game mirrors it while the menu is out."""
    light, mid, line, lip = ORANGE
    defs = linear("tab", [("0%", "#FFFFFF"), ("100%", "#FFF1D2")])
    chevron = "M-7,-14 L9,0 L-7,14"
    art = (f'<circle cx="30" cy="33" r="26" fill="{lip}"/>\n'
           f'<circle cx="30" cy="30" r="25" fill="url(#tab)" stroke="{line}" stroke-width="4"/>\n' +
           group(f'<path d="{chevron}" fill="none" stroke="{line}" stroke-width="8" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>\n', "translate(31,30)"))
    write(OUT, "menuArrow.svg", svg(60, 60, art, defs))


def make_menu_tray():
    """The more-options menu's tray: a cream pill with room for two round buttons."""
    w, h = 330, 150
    defs = linear("tray", [("0%", CREAM_TOP), ("100%", CREAM_BOTTOM)])
    r = (h - 16) / 2
    art = (f'<rect x="4" y="12" width="{w - 8}" height="{h - 16}" rx="{num(r)}" fill="{INK}" opacity="0.25"/>\n'
           f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="{num(r)}" fill="url(#tray)" '
           f'stroke="{CREAM_LINE}" stroke-width="5"/>\n'
           f'<rect x="{num(r * 0.8)}" y="14" width="{num(w - 1.6 * r)}" height="20" rx="10" fill="#FFFFFF" '
           f'opacity="0.6"/>\n')
    write(OUT, "moreOptionsPanel.svg", svg(w, h, art, defs))


def clock(face_hue, hands, extra=""):
    """An alarm clock about 230 px across: bells, feet, a cream face with twelve ticks."""
    light, mid, line, lip = face_hue
    out = ""
    for side in (-1, 1):
        bell = group(f'<path d="M-30,8 C-30,-18 30,-18 30,8 Z" fill="url(#rim)" stroke="{line}" '
                     f'stroke-width="6" stroke-linejoin="round"/>\n',
                     f"translate({115 + side * 62},58) rotate({side * 35})")
        out += bell
        out += (f'<path d="M{115 + side * 48},196 L{115 + side * 66},218" stroke="{line}" stroke-width="12" '
                f'stroke-linecap="round"/>\n')
    out += (f'<circle cx="115" cy="130" r="86" fill="{lip}"/>\n'
            f'<circle cx="115" cy="124" r="86" fill="url(#rim)" stroke="{line}" stroke-width="6"/>\n'
            f'<circle cx="115" cy="124" r="68" fill="url(#face)" stroke="{line}" stroke-width="4"/>\n'
            f'<ellipse cx="100" cy="78" rx="36" ry="12" fill="#FFFFFF" opacity="0.55"/>\n')
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2 = (50, 60) if i % 3 else (44, 60)
        out += (f'<path d="M{num(115 + r1 * math.sin(a))},{num(124 - r1 * math.cos(a))} '
                f'L{num(115 + r2 * math.sin(a))},{num(124 - r2 * math.cos(a))}" stroke="{INK}" '
                f'stroke-width="{6 if i % 3 == 0 else 4}" stroke-linecap="round"/>\n')
    for length, angle, width in hands:
        a = math.radians(angle)
        out += (f'<path d="M115,124 L{num(115 + length * math.sin(a))},{num(124 - length * math.cos(a))}" '
                f'stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>\n')
    out += f'<circle cx="115" cy="124" r="8" fill="{line}" stroke="{INK}" stroke-width="3"/>\n'
    defs = (linear("rim", [("0%", light), ("100%", mid)]) +
            linear("face", [("0%", "#FFFFFF"), ("100%", "#FBEBCB")]))
    return defs, out + extra


def make_offer_clock():
    # One more minute on the clock, for a video: the play badge sits on the face's lower right.
    defs, art = clock(BLUE, [(40, 0, 9), (54, 90, 6)])
    defs += linear("badge", [("0%", PURPLE[0]), ("100%", PURPLE[1])])
    art += play_badge(178, 180, 38)
    art += sparkle(30, 150, 14, "#FFFFFF", 0.9, PURPLE[2]) + sparkle(205, 30, 10, "#FFFFFF", 0.9, PURPLE[2])
    write(OUT, "clockVideo.svg", svg(230, 230, art, defs))


def make_time_up_clock():
    # The time is up: both hands at twelve and the bells ringing.
    rings = ""
    for side in (-1, 1):
        for k, r in enumerate((98, 112)):
            a0, a1 = math.radians(-60 * side - 12), math.radians(-60 * side + 12)
            x0, y0 = 115 + r * math.sin(a0), 124 - r * math.cos(a0)
            x1, y1 = 115 + r * math.sin(a1), 124 - r * math.cos(a1)
            sweep = 1 if side > 0 else 0
            rings += (f'<path d="M{num(x0)},{num(y0)} A{r},{r} 0 0 {sweep} {num(x1)},{num(y1)}" fill="none" '
                      f'stroke="{RED[2]}" stroke-width="{7 - 2 * k}" stroke-linecap="round"/>\n')
    defs, art = clock(RED, [(40, 0, 9), (56, 0, 6)], rings)
    write(OUT, "clockTimeUp.svg", svg(230, 230, art, defs, view_box="0 -6 230 236"))


def main():
    make_hint_video()
    make_menu_arrow()
    make_menu_tray()
    make_offer_clock()
    make_time_up_clock()


if __name__ == "__main__":
    main()
