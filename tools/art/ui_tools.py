#!/usr/bin/env python3
"""Writes the cleaning tools and their slots into assets/tools/ (python3 tools/art/ui_tools.py).

The tools are drawn upright and centred: the game tilts and moves them while they clean.
"""

import math
import random

from ui_svg import linear, num, radial, svg, write

OUT = "assets/tools"


def duster():
    defs = (linear("handle", [("0%", "#D9A066"), ("100%", "#A8703E")], x1="0%", x2="100%", y1="0%", y2="0%") +
            radial("fluff", [("0%", "#FFE8F1"), ("60%", "#F9B3D1"), ("100%", "#EE86B5")], cx="75", cy="40",
                   r="70", user=True))
    # the plume: broad wispy feathers fanned up from the ferrule, their edges frayed into little tufts;
    # drawn twice (outlined, then again without outline) so the inner edges melt into one fluffy head
    def feather(angle, length, width, tufts):
        r = math.radians(angle - 90)
        ux, uy = math.cos(r), math.sin(r)
        nx, ny = -uy, ux
        pts = []
        steps = 36
        for side in (1, -1):
            rng_ = range(steps + 1) if side == 1 else range(steps, -1, -1)
            for i in rng_:
                s = i / steps
                half = width * math.sin(math.pi * min(1.0, s ** 0.75)) ** 0.8
                half += 5.0 * abs(math.sin(s * math.pi * tufts)) * (s > 0.12)
                droop = angle * 0.004 * (s * length) ** 1.3 / 10
                ax, ay = 75 + ux * s * length + nx * droop, 92 + uy * s * length + ny * droop
                pts.append((ax + nx * half * side, ay + ny * half * side))
        return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + " Z", (ux, uy)

    feathers = [feather(a, l, w, n) for a, l, w, n in
                ((-50, 58, 16, 4), (50, 58, 16, 4), (-30, 74, 19, 5), (30, 74, 19, 5), (-13, 84, 20, 6),
                 (13, 84, 20, 6), (0, 88, 19, 6))]
    plume = "".join(f'<path d="{d}" fill="#EE86B5" stroke="#B8507F" stroke-width="4" stroke-linejoin="round"/>\n'
                    for d, _ in feathers)
    plume += "".join(f'<path d="{d}" fill="url(#fluff)"/>\n' for d, _ in feathers)
    quills = ""
    for (d, (ux, uy)), length in zip(feathers, (58, 58, 74, 74, 84, 84, 88)):
        x2, y2 = 75 + ux * length * 0.78, 92 + uy * length * 0.78
        quills += (f'<path d="M75,92 L{num(x2)},{num(y2)}" stroke="#C8609A" stroke-width="2.2" '
                   f'stroke-linecap="round" opacity="0.7"/>\n')
    handle = ('<circle cx="75" cy="142" r="5.5" fill="none" stroke="#8A5A2B" stroke-width="3.5"/>\n'
              '<rect x="68" y="88" width="14" height="50" rx="7" fill="url(#handle)" stroke="#7A5232" '
              'stroke-width="4"/>\n'
              '<path d="M71,104 L79,104 M71,118 L79,118" stroke="#8A5A2B" stroke-width="2.5" opacity="0.6"/>\n'
              '<path d="M58,82 L92,82 L87,98 L63,98 Z" fill="#5DBE3B" stroke="#3A8A23" stroke-width="4" '
              'stroke-linejoin="round"/>\n'
              '<path d="M62,88 L88,88" stroke="#B2EA78" stroke-width="2.5" opacity="0.8"/>\n')
    body = (plume + quills + handle +
            '<ellipse cx="58" cy="34" rx="11" ry="6" fill="#FFFFFF" opacity="0.55" transform="rotate(-35,58,34)"/>\n')
    return svg(150, 150, body, defs)


def brush():
    defs = (linear("wood", [("0%", "#E8B070"), ("100%", "#B97A3E")]) +
            linear("grip", [("0%", "#6FB7F0"), ("100%", "#2E86D0")]))
    bristles = ""
    for i in range(11):
        x = 24 + i * 10.2
        bristles += (f'<path d="M{num(x)},92 L{num(x - 2 + (i - 5) * 0.6)},130" stroke="#F0E6C8" stroke-width="7" '
                     f'stroke-linecap="round"/>\n')
    body = (  # a handled scrubbing brush: grip on top, wooden back, bristles underneath
        '<path d="M44,62 L44,40 C44,18 106,18 106,40 L106,62" fill="none" stroke="#1F5E98" stroke-width="20" '
        'stroke-linecap="round"/>\n'
        '<path d="M44,62 L44,40 C44,18 106,18 106,40 L106,62" fill="none" stroke="url(#grip)" stroke-width="12" '
        'stroke-linecap="round"/>\n'
        '<path d="M50,34 C58,26 92,26 100,34" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6" '
        'stroke-linecap="round"/>\n'
        '<path d="M18,130 L132,130 L128,96 L22,96 Z" fill="#E9D8AE" stroke="#A89060" stroke-width="4" '
        'stroke-linejoin="round"/>\n' + bristles +
        '<path d="M16,132 L134,132" stroke="#A89060" stroke-width="4" stroke-linecap="round"/>\n'
        '<rect x="12" y="58" width="126" height="40" rx="20" fill="url(#wood)" stroke="#7A5232" stroke-width="5"/>\n'
        '<path d="M30,70 C60,64 90,64 120,70" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.35" '
        'stroke-linecap="round"/>\n'
        '<path d="M36,84 C60,80 88,80 114,84" fill="none" stroke="#9A6332" stroke-width="2.5" opacity="0.7"/>\n')
    return svg(150, 150, body, defs)


def sponge():
    rng = random.Random(5)
    defs = (linear("body", [("0%", "#FFE873"), ("100%", "#F4C430")]) +
            linear("pad", [("0%", "#8EDB62"), ("100%", "#4EAE35")]))
    pores = ""
    for _ in range(16):
        x, y = rng.uniform(26, 124), rng.uniform(80, 122)
        pores += (f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(2.5, 5))}" ry="{num(rng.uniform(2, 3.5))}" '
                  f'fill="#D9A414" opacity="0.75"/>\n')
    foam = ""
    for x, y, r in ((40, 50, 14), (58, 40, 17), (82, 44, 15), (100, 52, 12), (70, 30, 12), (116, 56, 9),
                    (28, 60, 9)):
        foam += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="#9FCFE8" stroke-width="3"/>\n')
    foam += ('<circle cx="54" cy="34" r="4" fill="#D8EEF9"/><circle cx="78" cy="38" r="3.5" fill="#D8EEF9"/>\n'
             '<circle cx="120" cy="24" r="7" fill="#FFFFFF" stroke="#9FCFE8" stroke-width="2.5"/>\n'
             '<circle cx="132" cy="40" r="4.5" fill="#FFFFFF" stroke="#9FCFE8" stroke-width="2"/>\n'
             '<circle cx="22" cy="34" r="5" fill="#FFFFFF" stroke="#9FCFE8" stroke-width="2"/>\n')
    body = ('<rect x="16" y="70" width="118" height="60" rx="16" fill="url(#body)" stroke="#B8860B" stroke-width="5"/>\n'
            + pores +
            '<path d="M20,64 C20,56 26,52 34,52 L116,52 C124,52 130,56 130,64 L130,78 L20,78 Z" fill="url(#pad)" '
            'stroke="#3A8A23" stroke-width="5" stroke-linejoin="round"/>\n'
            '<path d="M30,62 L120,62" stroke="#B2EA78" stroke-width="3" opacity="0.7" stroke-linecap="round"/>\n'
            + foam)
    return svg(150, 150, body, defs)


def tool_slot():
    defs = (linear("rim", [("0%", "#FFF6E2"), ("100%", "#EBCB95")]) +
            radial("well", [("0%", "#E7C28C"), ("80%", "#D2A46A"), ("100%", "#B88650")], cy="40%", r="60%"))
    body = ('<circle cx="85" cy="90" r="80" fill="#5A3A1E" opacity="0.25"/>\n'
            '<circle cx="85" cy="85" r="79" fill="url(#rim)" stroke="#B07A4E" stroke-width="5"/>\n'
            '<circle cx="85" cy="87" r="62" fill="url(#well)" stroke="#A06E43" stroke-width="4"/>\n'
            '<path d="M33,70 A56,56 0 0 1 137,70" fill="none" stroke="#9A6A40" stroke-width="6" opacity="0.4" '
            'stroke-linecap="round"/>\n'
            '<path d="M40,34 A70,70 0 0 1 130,34" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.6" '
            'stroke-linecap="round"/>\n')
    return svg(170, 170, body, defs)


def tool_inactive():
    body = ('<circle cx="85" cy="85" r="80" fill="#6E7378" fill-opacity="0.72" stroke="#4E5358" stroke-width="5"/>\n'
            '<circle cx="85" cy="85" r="44" fill="#5DBE3B" stroke="#FFFFFF" stroke-width="7"/>\n'
            '<circle cx="85" cy="85" r="48" fill="none" stroke="#2C6D1A" stroke-width="3"/>\n'
            '<path d="M63,86 L79,102 L108,70" fill="none" stroke="#2C6D1A" stroke-width="17" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n'
            '<path d="M63,86 L79,102 L108,70" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n')
    return svg(170, 170, body)


def main():
    write(OUT, "Duster.svg", duster())
    write(OUT, "Brush.svg", brush())
    write(OUT, "Sponge.svg", sponge())
    write(OUT, "ToolSlot.svg", tool_slot())
    write(OUT, "ToolInactive.svg", tool_inactive())


if __name__ == "__main__":
    main()
