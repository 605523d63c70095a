#!/usr/bin/env python3
"""Writes the UI skin of Tidy Rooms into assets/ui/ (run from anywhere: python3 tools/art/ui_skin.py;
the cleaning tools come from ui_tools.py).

One look for every screen: round, warm, a soft darker outline of the same hue, a light top-down
gradient and a lip underneath so buttons read as pressable. Words are drawn by the game, so nothing
here carries letters.
"""

import math

import ui_scenes
from ui_svg import group, linear, num, sparkle, star_path, svg, write

OUT = "assets/ui"

# light, mid, outline, lip: one hue per kind of button
HUES = {
    "orange": ("#FFD873", "#FFAA2B", "#C0680F", "#9C520B"),
    "green": ("#B2EA78", "#5DBE3B", "#3A8A23", "#2C6D1A"),
    "red": ("#FFA08C", "#EE5A43", "#B03423", "#8C2718"),
    "blue": ("#9ADBFF", "#3DA5EA", "#2369A8", "#1B5488"),
    "purple": ("#D6B0FF", "#9A5FE4", "#6A35AD", "#552A8C"),
    "cream": ("#FFFBF0", "#F6E3BC", "#C49A5E", "#A37D48"),
    "grey": ("#E4E4E4", "#AEB0B3", "#7A7D82", "#63666B"),
}

WHITE = "#FFFFFF"
INK = "#5A3A1E"  # the warm dark brown used for drawn glyph details
GOLD = ("#FFE680", "#FFC21A", "#C98A00")


# ---------------------------------------------------------------- bases

def round_base(hue, gid):
    """A 140x140 round button base, centred at (70, 66)."""
    light, mid, line, lip = HUES[hue]
    defs = linear(gid, [("0%", light), ("100%", mid)])
    body = (f'<circle cx="70" cy="73" r="62" fill="{lip}"/>\n'
            f'<circle cx="70" cy="66" r="61" fill="url(#{gid})" stroke="{line}" stroke-width="5"/>\n'
            f'<ellipse cx="70" cy="36" rx="38" ry="15" fill="#FFFFFF" opacity="0.35"/>\n')
    return defs, body


def wide_base(hue, gid, w=380, h=130):
    light, mid, line, lip = HUES[hue]
    defs = linear(gid, [("0%", light), ("100%", mid)])
    r = (h - 16) / 2
    body = (f'<rect x="4" y="12" width="{w - 8}" height="{h - 16}" rx="{num(r)}" fill="{lip}"/>\n'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="{num(r)}" fill="url(#{gid})" '
            f'stroke="{line}" stroke-width="5"/>\n'
            f'<rect x="{num(r * 0.7)}" y="14" width="{num(w - 2 * r * 0.7)}" height="{num((h - 16) * 0.3)}" '
            f'rx="{num((h - 16) * 0.15)}" fill="#FFFFFF" opacity="0.3"/>\n')
    return defs, body


# ---------------------------------------------------------------- glyphs
# Each glyph is drawn around (0, 0), about 70 px across, as glyph(fill, line). The icon draws it twice:
# once dark and offset as a soft shadow, once in colour.

def g_play(f, s):
    return (f'<path d="M-18,-30 L30,0 L-18,30 Z" fill="{f}" stroke="{s}" stroke-width="6" '
            f'stroke-linejoin="round"/>\n')


def g_pause(f, s):
    return (f'<rect x="-26" y="-30" width="18" height="60" rx="6" fill="{f}" stroke="{s}" stroke-width="5"/>\n'
            f'<rect x="8" y="-30" width="18" height="60" rx="6" fill="{f}" stroke="{s}" stroke-width="5"/>\n')


def g_resume(f, s):
    # play triangle inside a ring: "carry on"
    return (f'<circle cx="0" cy="0" r="36" fill="none" stroke="{s}" stroke-width="13"/>\n'
            f'<circle cx="0" cy="0" r="36" fill="none" stroke="{f}" stroke-width="6"/>\n'
            f'<path d="M-10,-19 L21,0 L-10,19 Z" fill="{f}" stroke="{s}" stroke-width="5" '
            f'stroke-linejoin="round"/>\n')


def g_speaker(f, s):
    return (f'<path d="M-34,-12 L-20,-12 L0,-30 L0,30 L-20,12 L-34,12 Z" fill="{f}" stroke="{s}" '
            f'stroke-width="5" stroke-linejoin="round"/>\n')


def g_sound_on(f, s):
    waves = ""
    for r in (14, 28):
        a = math.radians(48)
        x, y = r * math.cos(a), r * math.sin(a)
        d = f"M{num(6 + x)},{num(-y)} A{r},{r} 0 0 1 {num(6 + x)},{num(y)}"
        waves += (f'<path d="{d}" fill="none" stroke="{s}" stroke-width="12" stroke-linecap="round"/>\n'
                  f'<path d="{d}" fill="none" stroke="{f}" stroke-width="5" stroke-linecap="round"/>\n')
    return group(g_speaker(f, s) + waves, "translate(-2,0)")


def cross(x, y, r, f, s, w=6):
    d = f"M{x - r},{y - r} L{x + r},{y + r} M{x + r},{y - r} L{x - r},{y + r}"
    return (f'<path d="{d}" stroke="{s}" stroke-width="{w + 7}" stroke-linecap="round"/>\n'
            f'<path d="{d}" stroke="{f}" stroke-width="{w}" stroke-linecap="round"/>\n')


def g_sound_off(f, s, red=True):
    x = "#FF6B57" if red and f != s else f
    return group(g_speaker(f, s), "translate(-6,0)") + cross(22, 0, 11, x, s)


def g_note(f, s):
    # two beamed quavers
    return (f'<path d="M-14,18 L-14,-22 L26,-32 L26,10" fill="none" stroke="{s}" stroke-width="13" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n'
            f'<path d="M-14,-22 L26,-32 L26,-20 L-14,-10 Z" fill="{s}" stroke="{s}" stroke-width="8" '
            f'stroke-linejoin="round"/>\n'
            f'<ellipse cx="-22" cy="20" rx="12" ry="9" fill="{f}" stroke="{s}" stroke-width="4"/>\n'
            f'<ellipse cx="18" cy="12" rx="12" ry="9" fill="{f}" stroke="{s}" stroke-width="4"/>\n'
            f'<path d="M-14,18 L-14,-22 L26,-32 L26,10" fill="none" stroke="{f}" stroke-width="5" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n'
            f'<path d="M-14,-20 L26,-30 L26,-22 L-14,-12 Z" fill="{f}"/>\n')


def g_music_on(f, s):
    return g_note(f, s)


def g_music_off(f, s):
    x = "#FF6B57" if f != s else f
    slash = "M-30,-30 L30,30"
    return (g_note(f, s) +
            f'<path d="{slash}" stroke="{s}" stroke-width="16" stroke-linecap="round"/>\n'
            f'<path d="{slash}" stroke="{x}" stroke-width="8" stroke-linecap="round"/>\n')


def g_help(f, s):
    d = "M-16,-14 C-16,-34 16,-36 18,-16 C19,-2 2,0 0,10 L0,14"
    return (f'<path d="{d}" fill="none" stroke="{s}" stroke-width="20" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{f}" stroke-width="11" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="0" cy="30" r="8" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n')


def g_grid4(f, s):
    out = ""
    for x in (-29, 3):
        for y in (-29, 3):
            out += (f'<rect x="{x}" y="{y}" width="26" height="26" rx="7" fill="{f}" stroke="{s}" '
                    f'stroke-width="4.5"/>\n')
    return out


def g_dots(f, s):
    return "".join(f'<circle cx="{x}" cy="0" r="9.5" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
                   for x in (-25, 0, 25))


def g_gear(f, s):
    # eight teeth round a wheel with a hole: the settings
    teeth = "".join(f'<rect x="-9" y="-40" width="18" height="18" rx="4" fill="{f}" stroke="{s}" stroke-width="4" '
                    f'transform="rotate({a})"/>\n' for a in range(0, 360, 45))
    return (teeth + f'<circle cx="0" cy="0" r="27" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
            f'<circle cx="0" cy="0" r="10" fill="{s}" opacity="0.55"/>\n')


def g_apps(f, s):
    # a back tile and a front tile with a plus: "more apps"
    return (f'<rect x="-32" y="-32" width="38" height="38" rx="10" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
            f'<rect x="-12" y="-12" width="44" height="44" rx="11" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
            f'<path d="M10,-1 L10,21 M-1,10 L21,10" stroke="{s}" stroke-width="6.5" stroke-linecap="round"/>\n')


def g_bulb(f, s, glass="#FFE066", rays=True):
    out = ""
    if rays:
        for a in (-150, -115, -65, -30):
            r = math.radians(a)
            x1, y1 = 31 * math.cos(r), -8 + 31 * math.sin(r)
            x2, y2 = 40 * math.cos(r), -8 + 40 * math.sin(r)
            out += (f'<path d="M{num(x1)},{num(y1)} L{num(x2)},{num(y2)}" stroke="{s}" stroke-width="10" '
                    f'stroke-linecap="round"/>\n'
                    f'<path d="M{num(x1)},{num(y1)} L{num(x2)},{num(y2)}" stroke="{glass}" stroke-width="4.5" '
                    f'stroke-linecap="round"/>\n')
    bulb = "M-11,14 C-12,6 -23,0 -23,-12 C-23,-26 -12,-34 0,-34 C12,-34 23,-26 23,-12 C23,0 12,6 11,14 Z"
    out += (f'<path d="{bulb}" fill="{glass}" stroke="{s}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'<rect x="-13" y="14" width="26" height="16" rx="5" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
            f'<path d="M-12,22 L12,22" stroke="{s}" stroke-width="3"/>\n'
            f'<path d="M-6,33 L6,33" stroke="{s}" stroke-width="6" stroke-linecap="round"/>\n')
    if glass != s:
        out += '<path d="M-13,-16 C-13,-22 -8,-26 -3,-26" fill="none" stroke="#FFFFFF" stroke-width="4.5" ' \
               'stroke-linecap="round" opacity="0.8"/>\n'
    return out


def g_hint(f, s):
    return g_bulb(f, s, glass="#FFE066" if f != s else s)


def g_hint_off(f, s):
    return g_bulb(f, s, glass="#D8D8D8" if f != s else s, rays=False)


def g_home(f, s):
    d = "M-32,-2 L0,-31 L32,-2 L24,-2 L24,30 L-24,30 L-24,-2 Z"
    door = "M-8,30 L-8,10 C-8,4 8,4 8,10 L8,30 Z"
    return (f'<path d="{d}" fill="{f}" stroke="{s}" stroke-width="5.5" stroke-linejoin="round"/>\n'
            f'<path d="{door}" fill="{s}"/>\n'
            f'<rect x="12" y="-30" width="9" height="16" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
            f'<path d="M-32,-2 L0,-31 L32,-2" fill="none" stroke="{s}" stroke-width="5.5" stroke-linejoin="round" '
            f'stroke-linecap="round"/>\n')


def arrow_ring(f, s):
    """A ring running clockwise from the upper right round to the top, ending in an arrow head."""
    r, cy = 26, 3
    a0 = math.radians(-15)
    a1 = math.radians(-15 + 280)
    x0, y0 = r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = r * math.cos(a1), cy + r * math.sin(a1)
    d = f"M{num(x0)},{num(y0)} A{r},{r} 0 1 1 {num(x1)},{num(y1)}"
    tx, ty = -math.sin(a1), math.cos(a1)  # clockwise tangent at the end
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (x1 + tx * 15, y1 + ty * 15)
    c1 = (x1 + nx * 14 - tx * 2, y1 + ny * 14 - ty * 2)
    c2 = (x1 - nx * 14 - tx * 2, y1 - ny * 14 - ty * 2)
    head = (f"M{num(tip[0])},{num(tip[1])} L{num(c1[0])},{num(c1[1])} L{num(c2[0])},{num(c2[1])} Z")
    return (f'<path d="{d}" fill="none" stroke="{s}" stroke-width="20" stroke-linecap="round"/>\n'
            f'<path d="{head}" fill="{s}" stroke="{s}" stroke-width="10" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{f}" stroke-width="10" stroke-linecap="round"/>\n'
            f'<path d="{head}" fill="{f}" stroke="{f}" stroke-width="2" stroke-linejoin="round"/>\n')


def g_replay(f, s):
    return arrow_ring(f, s)


def g_arrow(f, s):
    d = "M-28,0 L26,0 M4,-22 L27,0 L4,22"
    return (f'<path d="{d}" fill="none" stroke="{s}" stroke-width="22" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{f}" stroke-width="12" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def g_next(f, s):
    d = "M-30,-24 L-6,0 L-30,24 M2,-24 L26,0 L2,24"
    return (f'<path d="{d}" fill="none" stroke="{s}" stroke-width="21" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{f}" stroke-width="11" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def g_back(f, s):
    return group(g_arrow(f, s), "scale(-1,1)")


def g_close(f, s):
    return cross(0, 0, 20, f, s, 13)


def g_video(f, s):
    lens = "M14,-8 L34,-20 L34,20 L14,8 Z"
    return (f'<rect x="-34" y="-22" width="50" height="44" rx="9" fill="{f}" stroke="{s}" stroke-width="5"/>\n'
            f'<path d="{lens}" fill="{f}" stroke="{s}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'<path d="M-17,-11 L4,0 L-17,11 Z" fill="{s}" stroke="{s}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'<circle cx="-22" cy="-32" r="9" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n'
            f'<circle cx="2" cy="-32" r="9" fill="{f}" stroke="{s}" stroke-width="4.5"/>\n')


def g_lock(f, s, body=GOLD[1], shackle="#D5D9DE"):
    if f == s:
        body = shackle = s
    return (f'<path d="M-17,-4 L-17,-16 C-17,-40 17,-40 17,-16 L17,-4" fill="none" stroke="{s}" '
            f'stroke-width="17" stroke-linecap="round"/>\n'
            f'<path d="M-17,-4 L-17,-16 C-17,-40 17,-40 17,-16 L17,-4" fill="none" stroke="{shackle}" '
            f'stroke-width="8" stroke-linecap="round"/>\n'
            f'<rect x="-29" y="-6" width="58" height="42" rx="10" fill="{body}" stroke="{s}" stroke-width="5"/>\n'
            f'<circle cx="0" cy="11" r="6" fill="{s}"/>\n'
            f'<path d="M0,12 L0,24" stroke="{s}" stroke-width="6" stroke-linecap="round"/>\n')


def g_lock_icon(f, s):
    return g_lock(f, s)


def g_star(f, s, fill=None):
    fill = fill or (GOLD[1] if f != s else s)
    return (f'<path d="{star_path(0, 2, 38, 17)}" fill="{fill}" stroke="{s}" stroke-width="5.5" '
            f'stroke-linejoin="round"/>\n' +
            ('' if f == s else f'<path d="{star_path(-2, -4, 17, 8)}" fill="#FFF3B0" opacity="0.55"/>\n'))


def g_star_empty(f, s):
    return (f'<path d="{star_path(0, 2, 38, 17)}" fill="{"#DCD6CC" if f != s else s}" stroke="{s}" '
            f'stroke-width="5.5" stroke-linejoin="round"/>\n')


ICONS = [
    # name, base hue, glyph, glyph fill, glyph line (None = the base's outline colour)
    ("iconPlay", "green", g_play, WHITE, None),
    ("iconPause", "orange", g_pause, WHITE, None),
    ("iconResume", "green", g_resume, WHITE, None),
    ("iconSoundOn", "blue", g_sound_on, WHITE, None),
    ("iconSoundOff", "blue", g_sound_off, WHITE, None),
    ("iconMusicOn", "blue", g_music_on, WHITE, None),
    ("iconMusicOff", "blue", g_music_off, WHITE, None),
    ("iconHelp", "blue", g_help, WHITE, None),
    ("iconMoreGames", "orange", g_grid4, WHITE, None),
    ("iconMoreOptions", "orange", g_dots, WHITE, None),
    ("iconSettings", "orange", g_gear, WHITE, None),
    ("iconMoreApps", "orange", g_apps, WHITE, None),
    ("iconHint", "blue", g_hint, WHITE, None),
    ("iconHintOff", "grey", g_hint_off, "#F2F2F2", None),
    ("iconHome", "orange", g_home, WHITE, None),
    ("iconReplay", "orange", g_replay, WHITE, None),
    ("iconNext", "green", g_next, WHITE, None),
    ("iconClose", "red", g_close, WHITE, None),
    ("iconVideo", "purple", g_video, WHITE, None),
    ("iconLock", "grey", g_lock_icon, WHITE, None),
    ("iconStar", "cream", g_star, WHITE, "#B8860B"),
    ("iconStarEmpty", "cream", g_star_empty, WHITE, "#A69A88"),
    ("iconBack", "orange", g_back, WHITE, None),
]

ICON_SIZE = {"iconClose": 120}


def make_icon(name, hue, glyph, fill, line):
    line = line or HUES[hue][2]
    defs, base = round_base(hue, "base")
    art = (base +
           group(glyph(HUES[hue][3], HUES[hue][3]), "translate(70,71)", opacity=0.45) +
           group(glyph(fill, line), "translate(70,66)"))
    size = ICON_SIZE.get(name, 140)
    if size != 140:
        art = group(art, f"scale({num(size / 140)})")
    write(OUT, f"{name}.svg", svg(size, size, art, defs))


def make_buttons():
    defs, body = round_base("orange", "base")
    write(OUT, "btnRound.svg", svg(140, 140, body, defs))
    for name, hue in (("btnWide", "orange"), ("btnWideGreen", "green"), ("btnWideRed", "red")):
        defs, body = wide_base(hue, "base")
        write(OUT, f"{name}.svg", svg(380, 130, body, defs))


# ---------------------------------------------------------------- badges and HUD

DIGITS = {
    0: '<ellipse cx="30" cy="30" rx="9" ry="13" fill="none" stroke="{c}" stroke-width="{w}"/>',
    1: '<path d="M23,21 L31,16 L31,44" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" '
       'stroke-linejoin="round"/>',
    2: '<path d="M21,22 C21,13 39,12 39,22 C39,30 28,34 21,44 L40,44" fill="none" stroke="{c}" '
       'stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    3: '<path d="M21,19 C23,12 38,12 38,21 C38,27 33,29 28,29 C34,29 39,32 39,37 C39,47 24,47 21,41" '
       'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
}


def make_badges():
    light, mid, line, _ = HUES["red"]
    defs = linear("badge", [("0%", light), ("100%", mid)])
    for n, digit in DIGITS.items():
        body = (f'<circle cx="30" cy="30" r="26.5" fill="url(#badge)" stroke="#FFFFFF" stroke-width="5"/>\n'
                f'<circle cx="30" cy="30" r="29" fill="none" stroke="{line}" stroke-width="2"/>\n'
                + digit.format(c=line, w=10) + "\n" + digit.format(c="#FFFFFF", w=5.5) + "\n")
        write(OUT, f"hintBadge{n}.svg", svg(60, 60, body, defs))


def pill(w, h, gid):
    light, mid, line, lip = HUES["cream"]
    defs = linear(gid, [("0%", "#FFFDF7"), ("100%", "#F7E8C8")])
    r = (h - 14) / 2
    body = (f'<rect x="4" y="10" width="{w - 8}" height="{h - 14}" rx="{num(r)}" fill="{lip}" opacity="0.55"/>\n'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 14}" rx="{num(r)}" fill="url(#{gid})" '
            f'stroke="{line}" stroke-width="5"/>\n')
    return defs, body


COUNTER_W = 340  # room for the widest count of any room ("39/39") with a margin inside the rim


def make_task_counter():
    defs, body = pill(COUNTER_W, 110, "pill")
    gl, gm, gline, glip = HUES["green"]
    defs += linear("disc", [("0%", gl), ("100%", gm)])
    basket = ('<path d="M-24,-4 L24,-4 L18,22 L-18,22 Z" fill="#F4C27A" stroke="#9C6A2E" stroke-width="4" '
              'stroke-linejoin="round"/>\n'
              '<path d="M-21,6 L21,6 M-19,14 L19,14" stroke="#C8924E" stroke-width="3"/>\n'
              '<path d="M-7,-4 L-7,22 M7,-4 L7,22" stroke="#C8924E" stroke-width="3"/>\n'
              '<path d="M-16,-4 C-16,-26 16,-26 16,-4" fill="none" stroke="#9C6A2E" stroke-width="5" '
              'stroke-linecap="round"/>\n'
              '<path d="M-11,-14 L-2,-5 L17,-27" fill="none" stroke="#2C6D1A" stroke-width="13" '
              'stroke-linecap="round" stroke-linejoin="round"/>\n'
              '<path d="M-11,-14 L-2,-5 L17,-27" fill="none" stroke="#FFFFFF" stroke-width="6" '
              'stroke-linecap="round" stroke-linejoin="round"/>\n')
    body += (f'<circle cx="52" cy="53" r="44" fill="url(#disc)" stroke="{gline}" stroke-width="5"/>\n'
             f'<ellipse cx="52" cy="30" rx="26" ry="10" fill="#FFFFFF" opacity="0.3"/>\n'
             + group(basket, "translate(52,57)"))
    write(OUT, "taskCounter.svg", svg(COUNTER_W, 110, body, defs))


def make_timer_bg():
    defs, body = pill(260, 110, "pill")
    bl, bm, bline, _ = HUES["blue"]
    defs += linear("disc", [("0%", bl), ("100%", bm)])
    ticks = ""
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 24 if i % 3 == 0 else 27
        ticks += (f'<path d="M{num(r0 * math.sin(a))},{num(-r0 * math.cos(a))} L{num(31 * math.sin(a))},'
                  f'{num(-31 * math.cos(a))}" stroke="{bline}" stroke-width="{4 if i % 3 == 0 else 2.5}" '
                  f'stroke-linecap="round"/>\n')
    clock = (f'<circle cx="0" cy="0" r="36" fill="#FFFFFF" stroke="{bline}" stroke-width="5"/>\n' + ticks +
             f'<path d="M0,0 L0,-20 M0,0 L14,8" stroke="{INK}" stroke-width="5.5" stroke-linecap="round"/>\n'
             f'<circle cx="0" cy="0" r="4.5" fill="#EE5A43"/>\n')
    body += (f'<circle cx="52" cy="53" r="44" fill="url(#disc)" stroke="{bline}" stroke-width="5"/>\n'
             + f'<rect x="44" y="2" width="16" height="12" rx="4" fill="{bm}" stroke="{bline}" stroke-width="4"/>\n'
             + group(clock, "translate(52,55)"))
    write(OUT, "timerBg.svg", svg(260, 110, body, defs))


# ---------------------------------------------------------------- panels

def panel(w, h, header):
    light, mid, line, lip = HUES["orange"]
    cl, cm, cline, _ = HUES["cream"]
    defs = (linear("card", [("0%", "#FFFDF6"), ("100%", "#FBEBCB")]) +
            linear("band", [("0%", light), ("100%", mid)]))
    r = 44
    inset = 10
    body = (f'<rect x="{inset}" y="{inset + 12}" width="{w - 2 * inset}" height="{h - 2 * inset - 12}" rx="{r}" '
            f'fill="#5A3A1E" opacity="0.28"/>\n'
            f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset - 12}" rx="{r}" '
            f'fill="url(#card)" stroke="{line}" stroke-width="6"/>\n')
    # header band: a rounded top cap that follows the card's corners, then a straight lower edge
    x0, x1, y0, y1 = inset + 3, w - inset - 3, inset + 3, inset + header
    rr = r - 3
    band = (f"M{x0},{y1} L{x0},{y0 + rr} A{rr},{rr} 0 0 1 {x0 + rr},{y0} L{x1 - rr},{y0} "
            f"A{rr},{rr} 0 0 1 {x1},{y0 + rr} L{x1},{y1} Z")
    body += (f'<path d="{band}" fill="url(#band)"/>\n'
             f'<path d="M{x0},{y1} L{x1},{y1}" stroke="{line}" stroke-width="5"/>\n'
             f'<rect x="{x0 + 40}" y="{y0 + 12}" width="{x1 - x0 - 80}" height="{num(header * 0.22)}" '
             f'rx="{num(header * 0.11)}" fill="#FFFFFF" opacity="0.3"/>\n')
    # a faint inner frame keeps the body from looking empty behind the game's text
    body += (f'<rect x="{inset + 26}" y="{y1 + 22}" width="{w - 2 * inset - 52}" '
             f'height="{h - 2 * inset - 12 - header - 48}" rx="26" fill="none" stroke="{cm}" '
             f'stroke-width="4"/>\n')
    # little sparkles on the band's corners
    body += sparkle(x0 + 50, y0 + header * 0.55, 14, "#FFFFFF", 0.85)
    body += sparkle(x1 - 50, y0 + header * 0.55, 14, "#FFFFFF", 0.85)
    body += sparkle(x0 + 78, y0 + header * 0.32, 7, "#FFFFFF", 0.7)
    body += sparkle(x1 - 78, y0 + header * 0.32, 7, "#FFFFFF", 0.7)
    return svg(w, h, body, defs)


def make_panels():
    write(OUT, "panel.svg", panel(1000, 700, 130))
    write(OUT, "panelSmall.svg", panel(800, 500, 110))
    write(OUT, "dim.svg", svg(100, 100, '<rect x="0" y="0" width="100" height="100" fill="#1E140C" '
                                        'fill-opacity="0.6"/>\n'))


def main():
    make_buttons()
    for icon in ICONS:
        make_icon(*icon)
    make_badges()
    make_task_counter()
    make_timer_bg()
    make_panels()
    ui_scenes.main()


if __name__ == "__main__":
    main()
