"""Room 7, the hallway: item templates, background and layout.

Rotations in the content table turn items counter-clockwise on screen for positive angles; the end
states that the table turns (Stool_B by -90, Shirt_B by 90) are drawn pre-turned the other way so that
they stand upright once placed.
"""

import math
import re

from rooms78_lib import (C, E, G, L, P, PG, PL, R, S, apple_bad, banana_peel, blob, broken_plate, cobweb,
                         crumpled_paper, dark, dirt, doc, f, floor_planks, light, mix, picture, silhouette, smooth,
                         stain, svg_size, templates_from, trash_bin)

ROOM = 7
VBY = -95  # viewBox top: the picture is shifted 40 px up in this room

# Palette: sage walls, honey floor, walnut and cream furniture, teal/mustard/coral accents.
WALL = "#cfe2d4"
WALL_STRIPE = "#c4d9ca"
DADO = "#a9c7b5"
FLOOR = "#dcad76"
FLOOR_SEAM = "#bf8f58"
WOOD = "#99693f"
WOOD_LIGHT = "#b88757"
CREAM = "#f0e4cc"
PANEL = "#c99c6c"  # wardrobe back panel
TEAL = "#3f8c96"
MUSTARD = "#e2b13c"
CORAL = "#e2705a"
NAVY = "#3f5a86"
DENIM = "#4f79b5"
BRASS = "#d8a640"
CHROME = "#a7aeb8"

RAIL_Y = 338  # the wardrobe rail; garment hooks rest on it


# ---------------------------------------------------------------- small things

def sock_body(base, cuff, patch, pattern):
    out = []
    outline = ("M24 8 L62 8 L62 64 C62 72 66 77 72 80 L80 84 C92 90 90 110 76 112 C68 114 60 112 50 110 "
               "L36 106 C20 101 17 90 20 78 Z")
    out.append(P(outline, base, dark(base, 0.4), 4))
    out.append(P("M20 80 C19 94 28 104 42 107 L45 92 C37 90 31 86 29 78 Z", patch, "none", 0))
    out.append(P("M74 81 C90 88 92 108 77 112 C72 113 68 112 64 111 C70 102 72 92 74 81 Z", patch, "none", 0))
    out.append(R(21, 6, 44, 22, cuff, dark(cuff, 0.35), 3.5, rx=4))
    for x in range(28, 62, 6):
        out.append(L(x, 10, x, 24, dark(cuff, 0.18), 2))
    if pattern == "stripes":
        for y in (36, 50):
            out.append(R(24, y, 38, 7, "#ffffff", "none", 0))
    elif pattern == "dots":
        for x, y in [(32, 38), (50, 36), (41, 50), (32, 62), (54, 58), (62, 88), (48, 96), (58, 102)]:
            out.append(C(x, y, 3.6, "#ffffff", "none", 0))
    elif pattern == "diamonds":
        for cx, cy in [(34, 44), (52, 44), (43, 60)]:
            out.append(PG([(cx, cy - 8), (cx + 7, cy), (cx, cy + 8), (cx - 7, cy)], light(base, 0.45), "none", 0))
        out.append(PL([(26, 36), (60, 68)], "#ffffff", 1.6))
        out.append(PL([(60, 36), (26, 68)], "#ffffff", 1.6))
    elif pattern == "heel":
        out.append(R(24, 34, 38, 5, patch, "none", 0))
    out.append(S("M24 8 L62 8 L62 64 C62 72 66 77 72 80 L80 84 C92 90 90 110 76 112 C68 114 60 112 50 110 "
                 "L36 106 C20 101 17 90 20 78 Z", dark(base, 0.4), 4))
    return out


SOCKS = {
    "Sock1": ("#d9534a", "#f2f2f2", "#f2f2f2", "stripes"),
    "Sock2": ("#4f79b5", "#dce6f5", "#2f4f82", "dots"),
    "Sock3": ("#e8c13c", "#f7eebc", "#8a8f99", "heel"),
    "Sock4": ("#4f9a63", "#d8ecd9", "#2f6a40", "diamonds"),
}


def shorts_body():
    out = []
    body = "M14 14 L116 14 L124 98 L74 104 L65 52 L56 104 L6 98 Z"
    out.append(P(body, DENIM, dark(DENIM, 0.45), 4))
    out.append(R(12, 8, 106, 16, dark(DENIM, 0.12), dark(DENIM, 0.45), 3.5, rx=3))
    for x in (26, 50, 80, 104):
        out.append(R(x - 3, 6, 6, 20, dark(DENIM, 0.25), "none", 0, rx=2))
    out.append(C(65, 16, 4, BRASS, dark(BRASS), 2))
    out.append(S("M65 24 L65 50", dark(DENIM, 0.4), 2.5))
    out.append(S("M22 26 C30 40 40 42 50 40", light(DENIM, 0.35), 2.5))
    out.append(S("M108 26 C100 40 90 42 80 40", light(DENIM, 0.35), 2.5))
    # rolled-up cuffs
    out.append(P("M7 88 L56 93 L56 104 L6 98 Z", light(DENIM, 0.3), dark(DENIM, 0.45), 3))
    out.append(P("M74 93 L123 88 L124 98 L74 104 Z", light(DENIM, 0.3), dark(DENIM, 0.45), 3))
    return out


def hanger(w, hx=None):
    hx = w / 2 if hx is None else hx
    out = []
    out.append(S("M%s 42 L%s 24 C%s 8 %s 6 %s 18" % (f(hx), f(hx), f(hx), f(hx + 16), f(hx + 16)), "#6f7681", 7))
    out.append(S("M%s 42 L%s 24 C%s 8 %s 6 %s 18" % (f(hx), f(hx), f(hx), f(hx + 16), f(hx + 16)), CHROME, 3.5))
    out.append(P("M%s 38 L%s 66 C%s 70 %s 76 %s 76 L%s 76 C%s 76 %s 70 %s 66 Z" % (
        f(hx), f(hx - 74), f(hx - 80), f(hx - 78), f(hx - 70), f(hx + 70), f(hx + 78), f(hx + 80), f(hx + 74)),
        "#c8955a", "#7d5429", 3.5))
    return out


# ---------------------------------------------------------------- garments on hangers (end states)

def vest_b():
    w, h = 170, 280
    base, rib, pat = MUSTARD, "#f1d27a", NAVY
    out = hanger(w)
    body = ("M42 64 L64 64 L85 130 L106 64 L128 64 C132 98 148 116 150 140 L152 262 C118 270 52 270 18 262 "
            "L20 140 C22 116 38 98 42 64 Z")
    out.append(P(body, base, dark(base, 0.42), 4))
    # argyle diamonds
    for cx, cy in [(52, 176), (85, 176), (118, 176), (68, 212), (102, 212)]:
        out.append(PG([(cx, cy - 16), (cx + 12, cy), (cx, cy + 16), (cx - 12, cy)], pat, "none", 0, fop=0.85))
    out.append(PL([(30, 150), (140, 240)], "#ffffff", 2, op=0.7))
    out.append(PL([(140, 150), (30, 240)], "#ffffff", 2, op=0.7))
    # ribbing: neck, arm holes, hem
    out.append(S("M64 66 L85 130 L106 66", rib, 7))
    out.append(S("M42 66 C40 98 26 114 22 140", rib, 6))
    out.append(S("M128 66 C130 98 144 114 148 140", rib, 6))
    out.append(P("M19 240 L151 240 L152 262 C118 270 52 270 18 262 Z", rib, dark(base, 0.42), 3.5))
    for x in range(28, 150, 10):
        out.append(L(x, 244, x, 262, dark(rib, 0.2), 2))
    out.append(S(body, dark(base, 0.42), 4))
    return w, h, out


def sweater_b():
    w, h = 190, 280
    base = TEAL
    out = hanger(w)
    out.append(P("M46 70 L20 86 C10 120 8 190 10 240 L40 242 C42 200 46 150 50 110 Z", dark(base, 0.08), dark(base, 0.45), 4))
    out.append(P("M144 70 L170 86 C180 120 182 190 180 240 L150 242 C148 200 144 150 140 110 Z", dark(base, 0.08), dark(base, 0.45), 4))
    out.append(R(9, 226, 32, 22, light(base, 0.2), dark(base, 0.45), 3.5, rx=4))
    out.append(R(149, 226, 32, 22, light(base, 0.2), dark(base, 0.45), 3.5, rx=4))
    body = "M46 66 L144 66 C148 100 150 140 150 170 L152 262 L38 262 L40 170 C40 140 42 100 46 66 Z"
    out.append(P(body, base, dark(base, 0.45), 4))
    # snowy zigzag band across the chest
    out.append(R(41, 124, 108, 30, light(base, 0.15), "none", 0))
    zig = [(42 + i * 9, 134 if i % 2 == 0 else 146) for i in range(13)]
    out.append(PL(zig, "#ffffff", 3))
    for x in range(52, 146, 18):
        out.append(C(x, 114, 2.5, "#ffffff", "none", 0))
        out.append(C(x + 9, 164, 2.5, "#ffffff", "none", 0))
    out.append(P("M38 240 L152 240 L152 262 L38 262 Z", light(base, 0.2), dark(base, 0.45), 3.5))
    for x in range(46, 150, 9):
        out.append(L(x, 244, x, 259, dark(base, 0.15), 2))
    # crew neck
    out.append(P("M70 64 C76 80 114 80 120 64 C112 70 78 70 70 64 Z", light(base, 0.2), dark(base, 0.45), 3.5))
    out.append(S(body, dark(base, 0.45), 4))
    return w, h, out


def jacket_b():
    w, h = 190, 290
    base = CORAL
    out = hanger(w)
    out.append(P("M46 70 L18 90 C8 130 8 200 10 252 L40 254 C42 210 46 150 50 112 Z", dark(base, 0.1), dark(base, 0.45), 4))
    out.append(P("M144 70 L172 90 C182 130 182 200 180 252 L150 254 C148 210 144 150 140 112 Z", dark(base, 0.1), dark(base, 0.45), 4))
    out.append(R(9, 240, 32, 18, dark(base, 0.25), dark(base, 0.5), 3, rx=4))
    out.append(R(149, 240, 32, 18, dark(base, 0.25), dark(base, 0.5), 3, rx=4))
    body = "M46 66 L144 66 C148 100 150 140 150 170 L152 272 L38 272 L40 170 C40 140 42 100 46 66 Z"
    out.append(P(body, base, dark(base, 0.45), 4))
    # hood lying over the shoulders
    out.append(P("M56 64 C56 92 134 92 134 64 C124 76 66 76 56 64 Z", dark(base, 0.15), dark(base, 0.45), 3.5))
    # zip, collar flaps and pockets
    out.append(L(95, 84, 95, 270, "#7a7f88", 5))
    out.append(L(95, 84, 95, 270, "#c9ced6", 2))
    out.append(R(90, 100, 10, 16, "#c9ced6", "#6f7681", 2, rx=2))
    out.append(P("M62 74 L90 84 L82 130 Z", light(base, 0.15), dark(base, 0.45), 3))
    out.append(P("M128 74 L100 84 L108 130 Z", light(base, 0.15), dark(base, 0.45), 3))
    out.append(S("M52 196 L80 186 L82 226", dark(base, 0.4), 3.5))
    out.append(S("M138 196 L110 186 L108 226", dark(base, 0.4), 3.5))
    out.append(P("M38 254 L152 254 L152 272 L38 272 Z", dark(base, 0.2), dark(base, 0.5), 3))
    out.append(S(body, dark(base, 0.45), 4))
    return w, h, out


def shirt_body():
    """The shirt on its hanger, upright, in a 170 x 280 box."""
    w = 170
    base = "#9cc2e6"
    line = "#5f8fc4"
    out = hanger(w)
    out.append(P("M40 70 L16 88 C8 124 8 190 10 236 L38 238 C40 200 42 150 46 112 Z", dark(base, 0.06), dark(base, 0.45), 4))
    out.append(P("M130 70 L154 88 C162 124 162 190 160 236 L132 238 C130 200 128 150 124 112 Z", dark(base, 0.06), dark(base, 0.45), 4))
    out.append(R(9, 226, 30, 18, "#ffffff", dark(base, 0.45), 3, rx=3))
    out.append(R(131, 226, 30, 18, "#ffffff", dark(base, 0.45), 3, rx=3))
    body = "M40 66 L130 66 C134 100 136 140 136 170 L138 258 C110 268 60 268 32 258 L34 170 C34 140 36 100 40 66 Z"
    out.append(P(body, base, dark(base, 0.45), 4))
    for x in (52, 70, 100, 118):
        out.append(L(x, 80, x, 258, line, 2, op=0.6))
    for y in (110, 150, 190, 230):
        out.append(L(36, y, 134, y, line, 2, op=0.6))
    out.append(R(78, 70, 14, 190, light(base, 0.35), dark(base, 0.4), 2.5))
    for y in (96, 130, 164, 198, 232):
        out.append(C(85, y, 3.6, "#ffffff", dark(base, 0.5), 1.8))
    out.append(R(100, 110, 24, 24, light(base, 0.2), dark(base, 0.45), 2.5, rx=2))
    out.append(P("M56 62 L84 72 L66 92 Z", "#ffffff", dark(base, 0.45), 3))
    out.append(P("M114 62 L86 72 L104 92 Z", "#ffffff", dark(base, 0.45), 3))
    out.append(S(body, dark(base, 0.45), 4))
    return out


def shirt_b():
    # The table turns the placed shirt by +90 (counter-clockwise): draw it turned clockwise.
    return 280, 170, [G(shirt_body(), "translate(280 0) rotate(90)")]


def hat_upright():
    """Bobble hat sitting on a shelf, 150 x 100."""
    base = CORAL
    out = []
    out.append(C(75, 18, 14, "#f6f0e6", "#b8ad9a", 3.5))
    for a in range(0, 360, 45):
        out.append(L(75, 18, 75 + 10 * math.cos(math.radians(a)), 18 + 10 * math.sin(math.radians(a)), "#d8d0c2", 2))
    dome = "M22 74 C20 40 44 24 75 24 C106 24 130 40 128 74 Z"
    out.append(P(dome, base, dark(base, 0.45), 4))
    for x in (48, 62, 75, 88, 102):
        out.append(S("M%s 30 C%s 46 %s 60 %s 74" % (f(75 + (x - 75) * 0.3), f(x), f(x), f(x)), dark(base, 0.2), 2.5))
    out.append(R(16, 66, 118, 28, "#f6f0e6", "#b8ad9a", 3.5, rx=8))
    out.append(R(16, 74, 118, 8, base, "none", 0))
    return out


def benka_b():
    return 150, 100, hat_upright()


def benka_a():
    # the same bobble hat dropped on the floor, tipped on its side: dome, ribs, cuff and bobble all show
    w, h = 170, 130
    out = [E(88, 116, 70, 9, "#000000", "none", 0, fop=0.12)]
    out.append(G(hat_upright(), "rotate(-24 75 60) translate(6 18)"))
    return w, h, out


# ---------------------------------------------------------------- dropped garments (start states)
# Each lies flat on the floor with its whole outline showing (body, sleeves, neck, hem), one sleeve bent
# back: a heap with no outline reads as a blob, a flat garment reads at a glance.

GARMENT_K = 0.85  # the flat garments are drawn in 200 x 150 and shown smaller so they do not pile up
GARMENT = (round(200 * GARMENT_K), round(150 * GARMENT_K))


def sleeve(out, d, base, cuff, width=26):
    """A sleeve as an outlined tube along d, with a ribbed cuff at its end."""
    out.append(S(d, dark(base, 0.45), width + 8))
    out.append(S(d, dark(base, 0.06), width))
    end = [float(v) for v in re.findall(r"-?[\d.]+", d)[-2:]]
    out.append(C(end[0], end[1], width / 2 + 2, cuff, dark(base, 0.45), 3.5))
    out.append(C(end[0], end[1], width / 2 - 5, dark(cuff, 0.12), "none", 0))


def flat_top(base, cuff, neck, sleeves=True, hem=True):
    """A top lying flat in a 200 x 150 box: shoulders at y 24, hem at y 136; returns the outline too."""
    out = []
    if sleeves:
        sleeve(out, "M62 36 Q34 70 22 118", base, cuff)
        sleeve(out, "M138 36 Q190 66 162 122", base, cuff)
    body = "M58 24 L142 24 C148 60 146 100 148 136 C116 142 84 142 52 136 C54 100 52 60 58 24 Z"
    if not sleeves:
        body = ("M58 24 L142 24 C140 44 150 56 156 64 C150 90 150 112 150 136 C116 142 84 142 50 136 "
                "C50 112 50 90 44 64 C50 56 60 44 58 24 Z")
    out.append(P(body, base, dark(base, 0.45), 4))
    if hem:
        out.append(P("M52 118 C84 124 116 124 148 118 L148 136 C116 142 84 142 52 136 Z", cuff, dark(base, 0.45),
                     3.5))
        for x in range(60, 146, 9):
            out.append(L(x, 124, x, 136, dark(cuff, 0.2), 2))
    if neck == "crew":
        out.append(P("M76 22 C82 40 118 40 124 22 C114 30 86 30 76 22 Z", cuff, dark(base, 0.45), 3.5))
    elif neck == "v":
        out.append(S("M76 24 L100 62 L124 24", cuff, 7))
        out.append(S("M72 24 L100 68 L128 24", dark(base, 0.45), 2.5))
    return out, body


def vest_a():
    w, h = GARMENT
    base, rib = MUSTARD, "#f1d27a"
    out, body = flat_top(base, rib, "v", sleeves=False)
    for cx, cy in [(74, 88), (100, 88), (126, 88), (87, 110), (113, 110), (100, 66)]:
        out.append(PG([(cx, cy - 11), (cx + 9, cy), (cx, cy + 11), (cx - 9, cy)], NAVY, "none", 0, fop=0.85))
    out.append(S("M58 26 C60 46 50 58 44 64", rib, 6))
    out.append(S("M142 26 C140 46 150 58 156 64", rib, 6))
    out.append(S(body, dark(base, 0.45), 4))
    return w, h, [G(out, "scale(%g) rotate(-6 100 75)" % GARMENT_K)]


def sweater_a():
    w, h = GARMENT
    out, body = flat_top(TEAL, light(TEAL, 0.2), "crew")
    # the same snowy band across the chest as on the hanger
    out.append(R(54, 58, 92, 24, light(TEAL, 0.15), "none", 0))
    out.append(PL([(56 + i * 8, 66 if i % 2 == 0 else 74) for i in range(12)], "#ffffff", 3))
    for x in range(62, 142, 16):
        out.append(C(x, 50, 2.5, "#ffffff", "none", 0))
        out.append(C(x + 8, 92, 2.5, "#ffffff", "none", 0))
    out.append(S(body, dark(TEAL, 0.45), 4))
    return w, h, [G(out, "scale(%g) rotate(5 100 75)" % GARMENT_K)]


def jacket_a():
    w, h = GARMENT
    base = CORAL
    out, body = flat_top(base, dark(base, 0.25), None)
    # the hood spread out above the shoulders, the zip, collar flaps and pockets
    out.insert(0, P("M66 30 C60 -2 140 -2 134 30 Z", dark(base, 0.15), dark(base, 0.45), 4))
    out.append(P("M72 24 C80 36 120 36 128 24 C118 30 82 30 72 24 Z", dark(base, 0.3), dark(base, 0.5), 3))
    out.append(L(100, 32, 100, 136, "#7a7f88", 5))
    out.append(L(100, 32, 100, 136, "#c9ced6", 2))
    out.append(R(95, 44, 10, 14, "#c9ced6", "#6f7681", 2, rx=2))
    out.append(S("M62 96 L86 88 L88 116", dark(base, 0.4), 3.5))
    out.append(S("M138 96 L114 88 L112 116", dark(base, 0.4), 3.5))
    out.append(S(body, dark(base, 0.45), 4))
    return w, h, [G(out, "scale(%g) rotate(-4 100 75)" % GARMENT_K)]


def shirt_a():
    w, h = GARMENT
    base, line = "#9cc2e6", "#5f8fc4"
    out, body = flat_top(base, "#ffffff", None, hem=False)
    for x in (68, 84, 116, 132):
        out.append(L(x, 28, x, 134, line, 2, op=0.6))
    for y in (50, 74, 98):
        out.append(L(54, y, 146, y, line, 2, op=0.6))
    out.append(R(93, 26, 14, 110, light(base, 0.35), dark(base, 0.4), 2.5))
    for y in (46, 70, 94, 116):
        out.append(C(100, y, 3.4, "#ffffff", dark(base, 0.5), 1.6))
    out.append(R(114, 52, 20, 20, light(base, 0.2), dark(base, 0.45), 2.5, rx=2))
    out.append(P("M70 20 L98 30 L80 50 Z", "#ffffff", dark(base, 0.45), 3))
    out.append(P("M130 20 L102 30 L120 50 Z", "#ffffff", dark(base, 0.45), 3))
    out.append(S(body, dark(base, 0.45), 4))
    return w, h, [G(out, "scale(%g) rotate(4 100 75)" % GARMENT_K)]


# ---------------------------------------------------------------- shoes

def sneaker(dx=0, dy=0, base=DENIM, shade=0.0):
    b = dark(base, shade) if shade else base
    sole_c = "#f4f4f2" if not shade else "#d6d6d2"
    g = []
    g.append(P("M10 60 C8 40 14 26 28 22 L58 20 C70 32 88 36 110 40 C134 44 148 52 148 62 Z", b, dark(base, 0.45), 4))
    g.append(P("M6 62 L150 62 C158 62 158 76 148 78 L14 78 C4 78 2 64 6 62 Z", sole_c, "#8d9096", 4))
    g.append(L(10, 70, 150, 70, "#c9ccd2", 2.5))
    g.append(P("M110 40 C134 44 148 52 148 62 L116 62 C116 52 114 46 110 40 Z", sole_c, "#8d9096", 3))
    g.append(P("M26 24 C34 30 48 30 58 22", "none", dark(base, 0.5), 3))
    for i in range(4):
        x = 64 + i * 11
        g.append(L(x, 30 + i * 2.5, x + 8, 40 + i * 2.5, "#ffffff", 3))
    g.append(S("M30 56 C50 44 70 50 96 52", "#ffffff", 4))
    g.append(P("M12 30 C10 22 20 18 26 22 L22 40 Z", dark(base, 0.2), dark(base, 0.5), 2.5))
    return G(g, "translate(%s %s)" % (f(dx), f(dy)))


def shoes1():
    w, h = 170, 100
    return w, h, [sneaker(4, 4, shade=0.22), sneaker(16, 18)]


def shoe2():
    # red high heel
    w, h = 120, 96
    c = "#d23b4a"
    out = []
    out.append(P("M16 46 L28 48 L26 90 L18 90 Z", dark(c, 0.25), dark(c, 0.5), 3.5))
    out.append(P("M12 40 C12 30 22 28 28 34 C44 50 62 58 86 62 C102 64 114 70 114 80 C114 88 106 90 94 88 "
                 "L62 84 C46 82 36 74 30 62 C26 56 20 50 12 48 Z", c, dark(c, 0.45), 4))
    out.append(P("M26 38 C40 52 58 62 80 66 C68 70 50 66 36 56 C30 50 28 44 26 38 Z", dark(c, 0.35), "none", 0))
    out.append(P("M30 62 C38 76 50 84 64 86 L94 90 C100 90 108 90 112 86", "none", dark(c, 0.55), 4))
    out.append(C(24, 40, 4, "#f3d17a", dark("#f3d17a"), 2))
    return w, h, out


def shoe3():
    # yellow rubber boot
    w, h = 100, 116
    c = "#f0c232"
    out = []
    out.append(P("M20 12 L62 12 L62 70 C76 72 90 80 92 94 L92 100 L16 100 L18 60 Z", c, dark(c, 0.45), 4))
    out.append(R(14, 96, 82, 14, "#5a5a5a", "#333333", 3.5, rx=4))
    out.append(R(16, 8, 50, 14, light(c, 0.3), dark(c, 0.45), 3.5, rx=4))
    out.append(S("M26 28 L26 84", light(c, 0.5), 5))
    out.append(C(46, 80, 8, "#e46b4f", dark("#e46b4f"), 2.5))
    return w, h, out


def shoe4():
    # brown lace-up ankle boot
    w, h = 120, 100
    c = "#8a5a36"
    out = []
    out.append(P("M18 14 L56 12 L60 52 C80 56 104 62 110 74 C112 82 108 86 100 86 L20 86 C14 70 14 40 18 14 Z", c, dark(c, 0.45), 4))
    out.append(R(12, 84, 102, 12, "#3e2a1a", "#24170c", 3.5, rx=4))
    out.append(R(14, 86, 22, 10, "#3e2a1a", "#24170c", 3, rx=2))
    out.append(S("M56 14 L62 56", dark(c, 0.4), 3))
    for i in range(4):
        y = 22 + i * 9
        out.append(L(48, y, 64, y + 4, "#f0dcb0", 3))
    out.append(S("M18 16 L56 14", light(c, 0.3), 4))
    out.append(S("M24 78 C50 72 80 74 106 78", light(c, 0.2), 3))
    return w, h, out


def shoe5():
    # pink slipper with a pompom
    w, h = 120, 92
    c = "#f29bbd"
    out = []
    out.append(P("M10 72 C8 56 16 50 30 50 L70 46 C92 44 112 54 114 68 C114 78 104 80 90 80 L18 80 C12 80 10 78 10 72 Z", "#f8e3ea", "#c98ba3", 3.5))
    out.append(P("M56 68 C54 46 66 32 84 32 C102 32 114 48 114 68 Z", c, dark(c, 0.4), 4))
    out.append(P("M8 74 L116 70 C118 80 112 84 104 84 L16 86 C8 86 6 80 8 74 Z", dark(c, 0.25), dark(c, 0.5), 3))
    out.append(C(80, 30, 17, "#fff4f8", "#d7a9ba", 3.5))
    for a in (0, 60, 120):
        out.append(L(80 - 10 * math.cos(math.radians(a)), 30 - 10 * math.sin(math.radians(a)),
                     80 + 10 * math.cos(math.radians(a)), 30 + 10 * math.sin(math.radians(a)), "#f1d3de", 2))
    return w, h, out


# ---------------------------------------------------------------- furniture-like items

def stool_upright():
    """Three-legged stool in a 150 x 180 box."""
    wood = "#c98a4b"
    out = []
    out.append(P("M30 44 L20 176 L34 176 L44 46 Z", wood, dark(wood, 0.45), 4))
    out.append(P("M120 44 L130 176 L116 176 L106 46 Z", wood, dark(wood, 0.45), 4))
    out.append(E(75, 124, 50, 10, "none", dark(wood, 0.2), 0))
    out.append(S("M27 124 C40 134 110 134 123 124", dark(wood, 0.45), 9))
    out.append(S("M27 124 C40 134 110 134 123 124", wood, 5))
    out.append(P("M68 50 L66 178 L84 178 L82 50 Z", light(wood, 0.1), dark(wood, 0.45), 4))
    out.append(P("M8 30 L142 30 L142 44 C142 54 8 54 8 44 Z", wood, dark(wood, 0.45), 4))
    out.append(E(75, 30, 67, 18, MUSTARD, dark(MUSTARD, 0.45), 4))
    out.append(E(66, 26, 34, 7, light(MUSTARD, 0.35), "none", 0))
    return out


def stool_a():
    # knocked over: the stool lies on its side, its round seat on the left seen from above and the three legs
    # fanning out to the right (drawn lying rather than turned, so the legs do not line up like ladder rails)
    w, h = 200, 164
    wood = "#c98a4b"
    out = [E(110, 150, 86, 9, "#000000", "none", 0, fop=0.12)]

    def leg(d, shade):
        out.append(S(d, dark(wood, 0.45), 17))
        out.append(S(d, shade, 10))

    leg("M52 82 L188 70", dark(wood, 0.15))
    out.append(S("M104 34 Q124 82 110 138", dark(wood, 0.45), 10))
    out.append(S("M104 34 Q124 82 110 138", wood, 5))
    leg("M50 46 L176 18", wood)
    leg("M50 120 L172 146", wood)
    for x, y in [(176, 18), (188, 70), (172, 146)]:
        out.append(C(x, y, 6, dark(wood, 0.2), dark(wood, 0.45), 3))
    out.append(P("M36 14 C58 14 64 150 36 150 L28 150 C6 150 6 14 28 14 Z", wood, dark(wood, 0.45), 4))
    # the seat's wooden rim round a buttoned cushion (a plain gold disc read as a gong)
    out.append(E(30, 82, 24, 66, light(wood, 0.1), dark(wood, 0.45), 4))
    out.append(E(30, 82, 17, 56, MUSTARD, dark(MUSTARD, 0.45), 3))
    out.append(E(27, 70, 6, 28, light(MUSTARD, 0.35), "none", 0))
    for dy in (-30, 0, 30):
        out.append(C(30, 82 + dy, 3, dark(MUSTARD, 0.3), "none", 0))
    return w, h, out


def stool_b():
    # The table turns the end state by -90 (clockwise): draw it turned counter-clockwise.
    return 180, 150, [G(stool_upright(), "translate(0 150) rotate(-90)")]


def vase_shape(c):
    out = []
    body = "M44 10 L76 10 L74 24 C74 34 104 52 106 100 C108 146 90 176 60 178 C30 176 12 146 14 100 C16 52 46 34 46 24 Z"
    out.append(P(body, c, dark(c, 0.45), 4))
    out.append(R(40, 4, 40, 12, light(c, 0.25), dark(c, 0.45), 3.5, rx=5))
    out.append(S("M18 104 C40 114 80 114 102 104", "#ffffff", 5))
    for x in (30, 46, 60, 74, 90):
        out.append(C(x, 128 + (4 if x in (46, 74) else 0), 4, "#ffffff", "none", 0))
    out.append(P("M28 70 C24 90 24 120 30 140", "none", light(c, 0.4), 5))
    return out


def vase_b():
    # upright vase with fresh flowers; the vase foot rests on the bottom edge
    w, h = 140, 210
    out = []
    stems = ["M70 96 C64 70 46 52 30 40", "M70 96 C70 66 72 44 72 20", "M70 96 C76 70 94 54 110 42",
             "M70 96 C60 80 50 76 40 78", "M70 96 C82 82 94 80 104 84"]
    for d in stems:
        out.append(S(d, "#3f7a3a", 4.5))
    out.append(P("M62 78 C44 70 36 58 40 48 C52 52 60 62 62 78 Z", "#5a9a4a", "#3f7a3a", 2.5))
    out.append(P("M78 74 C96 68 104 56 100 46 C88 50 80 60 78 74 Z", "#5a9a4a", "#3f7a3a", 2.5))
    for (cx, cy, c, r) in [(30, 38, CORAL, 12), (72, 20, "#f4c64a", 13), (110, 40, "#e98ab0", 12),
                           (40, 78, "#f7f3ea", 9), (104, 84, "#b48ad6", 9)]:
        for k in range(6):
            a = math.radians(k * 60 + 15)
            out.append(C(cx + math.cos(a) * r, cy + math.sin(a) * r, r * 0.78, c, dark(c, 0.4), 2.5))
        out.append(C(cx, cy, r * 0.6, "#fff3c0", dark("#f4c64a", 0.3), 2))
    out.append(G(vase_shape(TEAL), "translate(22 66) scale(0.8)"))
    return w, h, out


def vase_a():
    # the same vase, drawn upright; the table lays it on its side. The flowers of the tidy vase gone limp and
    # faded (heads hanging, a petal fallen) and spilt water at the mouth.
    w, h = 140, 210
    out = []
    out.append(P(blob(70, 52, [30, 36, 26, 34, 38, 28, 36, 30], 1.5, 0.8), "#6aa6e0", "#3f78b4", 3, fop=0.55))
    for cx, cy, r in [(16, 40, 6), (124, 46, 7), (34, 20, 5), (108, 18, 4.5), (70, 12, 4)]:
        out.append(C(cx, cy, r, "#6aa6e0", "#3f78b4", 2, fop=0.55))
    stems = ["M66 84 C56 50 34 34 20 52", "M74 84 C84 50 108 36 120 56", "M70 84 C70 50 62 30 50 30"]
    for d in stems:
        out.append(S(d, "#7d8a3a", 4.5))
    out.append(P("M68 70 C56 64 50 54 52 46 C62 50 68 58 68 70 Z", "#8f9a4a", "#5f6a2a", 2.5))
    faded = [mix(CORAL, "#b09a88", 0.45), mix("#f4c64a", "#b09a88", 0.45), mix("#e98ab0", "#b09a88", 0.45)]
    for (cx, cy), c in zip([(20, 62), (120, 66), (46, 36)], faded):
        for k in range(6):
            a = math.radians(k * 60 + 30)
            out.append(E(cx + math.cos(a) * 9, cy + math.sin(a) * 9 + 3, 7, 8.5, c, dark(c, 0.4), 2.5))
        out.append(C(cx, cy + 2, 6, "#d8c49a", "#8a7a4a", 2))
    out.append(E(96, 22, 7, 5, faded[2], dark(faded[2], 0.4), 2, extra='transform="rotate(30 96 22)"'))
    out.append(G(vase_shape(TEAL), "translate(22 66) scale(0.8)"))
    return w, h, out


def knob_a():
    # the door knob lying on the floor: ball, neck, the round rose plate with its two screws and the
    # square spindle that goes through the door
    w, h = 132, 96
    out = []
    out.append(E(66, 84, 56, 8, "#000000", "none", 0, fop=0.12))
    out.append(R(80, 42, 46, 12, "#8d9299", "#5d6168", 3, rx=2))
    out.append(L(86, 45, 120, 45, "#c3c8ce", 2))
    out.append(E(76, 48, 18, 36, dark(BRASS, 0.1), dark(BRASS, 0.45), 4))
    out.append(C(78, 24, 3.5, dark(BRASS, 0.35), "none", 0))
    out.append(C(78, 72, 3.5, dark(BRASS, 0.35), "none", 0))
    out.append(P("M40 36 L68 40 L68 56 L40 60 Z", BRASS, dark(BRASS, 0.45), 3.5))
    out.append(C(34, 48, 28, BRASS, dark(BRASS, 0.45), 4))
    out.append(C(26, 38, 9, light(BRASS, 0.55), "none", 0))
    out.append(S("M18 60 C26 68 40 70 50 64", dark(BRASS, 0.25), 3))
    return w, h, out


def knob_b():
    # front view of the mounted knob with its rose plate
    w, h = 92, 92
    out = []
    out.append(C(46, 46, 40, dark(BRASS, 0.12), dark(BRASS, 0.45), 4))
    out.append(C(46, 46, 30, BRASS, dark(BRASS, 0.45), 4))
    out.append(C(38, 38, 11, light(BRASS, 0.55), "none", 0))
    out.append(S("M24 58 C32 70 52 74 64 64", dark(BRASS, 0.2), 3))
    return w, h, out


# ---------------------------------------------------------------- the drawer

# Compartment centres inside the open drawer (item coordinates): which clothes go where.
DRAWER_W, DRAWER_H = 540, 300
DRAWER_SLOTS = {
    "Sock1": (110, 62), "Sock2": (270, 62), "Sock3": (430, 62),
    "Shorts": (145, 190), "Sock4": (395, 190),
}


def drawer():
    w, h = DRAWER_W, DRAWER_H
    wood = WOOD
    inner = "#6e4a2c"
    out = []
    # drawer box: rim, sides and the dark floor inside
    out.append(PG([(36, 8), (504, 8), (534, 236), (6, 236)], light(wood, 0.12), dark(wood, 0.45), 4))
    out.append(PG([(52, 20), (488, 20), (514, 232), (26, 232)], inner, dark(wood, 0.5), 3))
    out.append(PG([(52, 20), (488, 20), (484, 34), (56, 34)], dark(inner, 0.25), "none", 0))
    # organiser: cross divider and the walls between compartments
    div = "#d9b48a"
    out.append(PG([(38, 124), (502, 124), (505, 134), (35, 134)], div, dark(div, 0.4), 2.5))
    out.append(PG([(186, 20), (196, 20), (194, 126), (183, 126)], div, dark(div, 0.4), 2.5))
    out.append(PG([(344, 20), (354, 20), (357, 126), (346, 126)], div, dark(div, 0.4), 2.5))
    out.append(PG([(265, 132), (276, 132), (277, 232), (264, 232)], div, dark(div, 0.4), 2.5))
    # marked places: a faint print of each piece in its own compartment
    bodies = {k: sock_body(*v) for k, v in SOCKS.items()}
    bodies["Shorts"] = shorts_body()
    sizes = {"Shorts": (130, 110)}
    tints = {k: v[0] for k, v in SOCKS.items()}
    tints["Shorts"] = DENIM
    for name, (cx, cy) in DRAWER_SLOTS.items():
        bw, bh = sizes.get(name, (90, 120))
        s = 0.72 if name != "Shorts" else 0.7
        col = mix(inner, tints[name], 0.45)
        out.append(G(silhouette(bodies[name], col),
                     "translate(%s %s) scale(%s) translate(%s %s)" % (f(cx), f(cy), f(s), f(-bw / 2), f(-bh / 2))))
    # front panel with its brass pull
    out.append(R(4, 232, 532, 64, wood, dark(wood, 0.45), 4, rx=8))
    out.append(R(14, 240, 512, 48, light(wood, 0.08), dark(wood, 0.3), 2.5, rx=5))
    out.append(R(222, 256, 96, 16, BRASS, dark(BRASS, 0.45), 3.5, rx=8))
    out.append(R(232, 259, 40, 5, light(BRASS, 0.5), "none", 0, rx=2))
    return w, h, out


# ---------------------------------------------------------------- pictures

def scene_hills(x, y, w, h):
    o = [R(x, y, w, h, "#bfe0f2", "none", 0)]
    o.append(C(x + w * 0.75, y + h * 0.3, h * 0.15, "#f6d55c", "#d9a640", 2))
    o.append(P("M%s %s C%s %s %s %s %s %s L%s %s Z" % (f(x), f(y + h * 0.7), f(x + w * 0.3), f(y + h * 0.35),
                                                       f(x + w * 0.6), f(y + h * 0.8), f(x + w), f(y + h * 0.55),
                                                       f(x + w), f(y + h)) + " L%s %s Z" % (f(x), f(y + h)),
               "#7fbf6a", "none", 0))
    o.append(P("M%s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % (f(x), f(y + h * 0.9), f(x + w * 0.4), f(y + h * 0.6),
                                                              f(x + w * 0.7), f(y + h * 0.85), f(x + w), f(y + h * 0.8),
                                                              f(x + w), f(y + h), f(x), f(y + h)), "#4f9a52", "none", 0))
    o.append(R(x + w * 0.2, y + h * 0.56, 6, 12, "#7a5530", "none", 0))
    o.append(C(x + w * 0.2 + 3, y + h * 0.52, 9, "#3f7a3a", "none", 0))
    return G(o)


def scene_boat(x, y, w, h):
    o = [R(x, y, w, h * 0.62, "#ffe3c4", "none", 0), R(x, y + h * 0.62, w, h * 0.38, "#5a9ad0", "none", 0)]
    o.append(C(x + w * 0.25, y + h * 0.45, h * 0.16, "#f39a5c", "none", 0))
    cx = x + w * 0.55
    o.append(PG([(cx, y + h * 0.12), (cx, y + h * 0.6), (cx + w * 0.26, y + h * 0.6)], "#ffffff", "#9aa3ad", 2))
    o.append(PG([(cx - 3, y + h * 0.2), (cx - 3, y + h * 0.6), (cx - w * 0.18, y + h * 0.6)], "#f7f1e0", "#9aa3ad", 2))
    o.append(P("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - w * 0.24), f(y + h * 0.62), f(cx + w * 0.3), f(y + h * 0.62),
                                                 f(cx + w * 0.22), f(y + h * 0.76), f(cx - w * 0.16), f(y + h * 0.76)),
               CORAL, dark(CORAL), 2))
    for k in range(3):
        yy = y + h * (0.82 + k * 0.06)
        o.append(S("M%s %s q8 -4 16 0 t16 0" % (f(x + 8 + k * 20), f(yy)), "#e6f2fb", 2))
    return G(o)


def scene_tulip(x, y, w, h):
    o = [R(x, y, w, h, "#f7ecd9", "none", 0)]
    cx = x + w / 2
    o.append(S("M%s %s C%s %s %s %s %s %s" % (f(cx), f(y + h * 0.75), f(cx - 4), f(y + h * 0.5), f(cx + 4),
                                             f(y + h * 0.4), f(cx), f(y + h * 0.3)), "#3f7a3a", 3))
    o.append(P("M%s %s C%s %s %s %s %s %s Z" % (f(cx), f(y + h * 0.62), f(cx - 18), f(y + h * 0.56), f(cx - 20),
                                               f(y + h * 0.44), f(cx - 16), f(y + h * 0.42)), "#5a9a4a", "none", 0))
    o.append(P("M%s %s L%s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 14), f(y + h * 0.14), f(cx - 7), f(y + h * 0.2), f(cx), f(y + h * 0.1), f(cx + 7), f(y + h * 0.2),
        f(cx + 14), f(y + h * 0.14), f(cx + 16), f(y + h * 0.3), f(cx - 16), f(y + h * 0.3), f(cx - 14),
        f(y + h * 0.14)), "#e2506a", dark("#e2506a"), 2))
    o.append(P("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - 16), f(y + h * 0.74), f(cx + 16), f(y + h * 0.74),
                                                 f(cx + 12), f(y + h * 0.92), f(cx - 12), f(y + h * 0.92)),
               "#c96f43", dark("#c96f43"), 2))
    return G(o)


def picture1():
    return picture(170, 140, "#c99a3c", "#f7f0e0", scene_hills)


def picture2():
    return picture(160, 130, "#7a4f2c", "#fbf6ea", scene_boat)


def picture3():
    return picture(120, 150, "#f5f2ea", "#e9e2d2", scene_tulip)


# ---------------------------------------------------------------- table of templates

def _sock(name):
    return lambda: (90, 120, sock_body(*SOCKS[name]))


ITEMS = {
    "Vest_A": vest_a, "Vest_B": vest_b,
    "Sweater_A": sweater_a, "Sweater_B": sweater_b,
    "Jacket_A": jacket_a, "Jacket_B": jacket_b,
    "Shirt_A": shirt_a, "Shirt_B": shirt_b,
    "Benka_A": benka_a, "Benka_B": benka_b,
    "Shoes1": shoes1, "Shoe2": shoe2, "Shoe3": shoe3, "Shoe4": shoe4, "Shoe5": shoe5,
    "Stool_A": stool_a, "Stool_B": stool_b,
    "Vase_A": vase_a, "Vase_B": vase_b,
    "Knob_A": knob_a, "Knob_B": knob_b,
    "Drawer": drawer,
    "Shorts": lambda: (130, 110, shorts_body()),
    "Sock1": _sock("Sock1"), "Sock2": _sock("Sock2"), "Sock3": _sock("Sock3"), "Sock4": _sock("Sock4"),
}

READY = {
    "Cobweb": lambda: cobweb(150, 150),
    "Stain": lambda: stain(136, 104, "#6a4fc9"),
    "Dirt": lambda: dirt(124, 94, "#8a5a2c"),
    "CrumpledPaper": lambda: crumpled_paper(104, 98),
    "AppleBad": lambda: apple_bad(104, 110),
    "BananaBad": lambda: banana_peel(144, 104),
    "BrokenPlate": lambda: broken_plate(154, 112),
    "Picture1": picture1,
    "Picture2": picture2,
    "Picture3": picture3,
}


def templates():
    return templates_from(ITEMS, READY)


# ---------------------------------------------------------------- places (screen reference px)

# End places drawn into the background.
HANG_X = {"Vest_B": 1300, "Sweater_B": 1455, "Jacket_B": 1610, "Shirt_B": 1765}
SHELF_Y = 742  # the wardrobe floor the shoes stand on
SHOE_X = {"Shoes1": 1290, "Shoe2": 1430, "Shoe3": 1555, "Shoe4": 1680, "Shoe5": 1805}
HAT_SHELF_Y = 300
DRAWER_AT = (910, 560)
DOOR_KNOB = (340, 470)
TRASH = (1765, 936, 82)


def item_size(name):
    if name in ITEMS:
        w, h, _ = ITEMS[name]()
        return w, h
    return svg_size(READY[name]())


def end_places():
    e = {}
    for i, n in enumerate(["Shoes1", "Shoe2", "Shoe3", "Shoe4", "Shoe5"]):
        w, h = item_size(n)
        e["E%d" % (i + 1)] = (SHOE_X[n], SHELF_Y - h / 2)
    e["E6"] = (530, 705 - 75)           # the stool stands by the wall (its upright height is 150 drawn turned)
    e["E7"] = (745, 388 - 105)          # vase on the dresser
    e["E8"] = DOOR_KNOB
    for a, n in [("E9", "Vest_B"), ("E10", "Sweater_B"), ("E12", "Jacket_B"), ("E13", "Shirt_B")]:
        h = 280 if n == "Shirt_B" else item_size(n)[1]
        e[a] = (HANG_X[n], RAIL_Y - 14 + h / 2)
    e["E11"] = (1705, HAT_SHELF_Y - 50)
    x0, y0 = DRAWER_AT[0] - DRAWER_W / 2, DRAWER_AT[1] - DRAWER_H / 2
    for a, n in [("E14", "Shorts"), ("E15", "Sock1"), ("E16", "Sock2"), ("E17", "Sock3"), ("E18", "Sock4")]:
        sx, sy = DRAWER_SLOTS[n]
        e[a] = (x0 + sx, y0 + sy)
    return e


START = {
    # cobwebs, stains, dirt
    "A1": (1812, 292), "A2": (124, 326), "A3": (462, 640),
    "A4": (1060, 818), "A5": (1362, 1000), "A6": (540, 470),
    "A7": (690, 802), "A8": (1228, 1000), "A9": (1522, 808),
    # the open drawer and the crooked pictures
    "A10": DRAWER_AT,
    "A11": (520, 300), "A12": (905, 262), "A13": (1082, 250),
    # rubbish
    "A14": (992, 906), "A15": (1620, 1002), "A16": (1112, 340), "A17": (108, 810),
    "A18": (690, 1002), "A19": (1492, 1006), "A20": (1562, 906),
    # shoes
    "A21": (932, 800), "A22": (1422, 908), "A23": (196, 722), "A24": (1402, 794), "A25": (682, 910),
    "A26": (1288, 800), "A27": (1632, 808), "A28": (1098, 1008),
    # stool, knob, vase
    "A29": (540, 792), "A30": (988, 342), "A31": (222, 812), "A32": (800, 333),
    # clothes
    "A33": (1282, 906), "A34": (834, 906), "A35": (1812, 806), "A36": (354, 790), "A37": (836, 1002),
    "A38": (1134, 906), "A39": (802, 796), "A40": (976, 1002), "A41": (1172, 796), "A42": (1700, 806),
}


def layout(path):
    from rooms78_lib import write_layout
    anchors = dict(START)
    anchors.update(end_places())
    write_layout(path, anchors, TRASH)


# ---------------------------------------------------------------- background

def background():
    out = []
    # wall, stripes and ceiling
    out.append(R(-240, VBY, 2400, 800 - VBY, WALL, "none", 0))
    for x in range(-240, 2160, 90):
        out.append(R(x + 30, 146, 34, 410, WALL_STRIPE, "none", 0))
    out.append(R(-240, VBY, 2400, 220 - VBY - 92, "#eaf2ea", "none", 0))
    out.append(R(-240, 118, 2400, 28, "#f6f3e8", "#c8c3b0", 3))
    out.append(L(-240, 146, 2160, 146, "#b9b49f", 3))
    # dado rail and panelled lower wall
    out.append(R(-240, 566, 2400, 130, DADO, "none", 0))
    for x in range(-220, 2160, 180):
        out.append(R(x, 584, 150, 96, mix(DADO, "#ffffff", 0.12), dark(DADO, 0.18), 3, rx=4))
    out.append(R(-240, 552, 2400, 16, "#eee6d0", "#b9b19a", 3))
    out += floor_planks(706, 1255, FLOOR, FLOOR_SEAM, 0.06, 173, 420, 20, top_seam=True)
    out.append(R(-240, 686, 2400, 24, "#efe6d2", "#b9b19a", 3))
    rug = "#93a9b8"
    out.append(PG([(706, 772), (1616, 772), (1672, 1062), (650, 1062)], rug, dark(rug, 0.35), 4))
    out.append(PG([(726, 786), (1596, 786), (1646, 1046), (676, 1046)], "none", "#eef0e6", 5))
    out.append(PG([(746, 802), (1576, 802), (1620, 1030), (702, 1030)], mix(rug, "#ffffff", 0.1), "none", 0))
    for k in range(9):
        t = (k + 0.5) / 9
        xa, xb = 746 + (1576 - 746) * t, 702 + (1620 - 702) * t
        out.append(L(xa, 806, xb, 1026, dark(rug, 0.08), 3))
    for x in range(660, 1672, 26):
        out.append(L(x, 1062, x - 3, 1074, "#eef0e6", 3))

    # front door with its frame; the knob is missing, only the rose plate and keyhole are left
    out.append(R(60, 192, 340, 518, "#f3eee2", "#b3ab96", 4, rx=4))
    out.append(R(84, 214, 292, 490, "#3d7486", dark("#3d7486", 0.45), 4))
    for (x, y, w, h) in [(108, 238, 106, 190), (246, 238, 106, 190), (108, 458, 106, 220), (246, 458, 106, 220)]:
        out.append(R(x, y, w, h, dark("#3d7486", 0.12), dark("#3d7486", 0.45), 3, rx=3))
        out.append(R(x + 10, y + 10, w - 20, h - 20, light("#3d7486", 0.08), "none", 0, rx=2))
    for y in (262, 640):
        out.append(R(78, y, 14, 40, "#b0b6be", "#6f7681", 2.5, rx=3))
    kx, ky = DOOR_KNOB
    out.append(C(kx, ky, 30, dark(BRASS, 0.25), dark(BRASS, 0.5), 3.5))
    out.append(C(kx, ky, 10, "#3a2c18", "none", 0))
    out.append(R(kx - 14, ky + 40, 28, 46, BRASS, dark(BRASS, 0.45), 3, rx=10))
    out.append(P("M%s %s a6 6 0 1 1 0.1 0 l4 14 l-8 0 z" % (f(kx - 0.05), f(ky + 56)), "#3a2c18", "none", 0))
    out.append(R(96, 716, 272, 52, "#b07a45", "#7c532b", 3.5, rx=10))
    out.append(R(108, 726, 248, 32, "#c28a52", "none", 0, rx=6))
    # light switch
    out.append(R(424, 410, 34, 52, "#f7f4ec", "#b8b2a2", 3, rx=5))
    out.append(R(434, 424, 14, 24, "#e6e1d4", "#b8b2a2", 2, rx=3))

    # nails for the pictures
    for a, hh in [("A11", 140), ("A12", 130), ("A13", 150)]:
        x, y = START[a]
        out.append(C(x, y - hh / 2 - 4, 4, "#8d8577", "#5d574c", 2))

    # chest of drawers (the open drawer is an item laid over its front)
    out.append(E(910, 712, 270, 14, "#000000", "none", 0, fop=0.10))
    for x in (686, 1120):
        out.append(P("M%s 684 L%s 712 L%s 712 L%s 684 Z" % (f(x), f(x + 4), f(x + 22), f(x + 26)), dark(WOOD, 0.2), dark(WOOD, 0.5), 3))
    out.append(R(668, 404, 484, 284, WOOD, dark(WOOD, 0.45), 4, rx=4))
    for y in (418, 508, 598):
        out.append(R(684, y, 452, 80, light(WOOD, 0.08), dark(WOOD, 0.4), 3.5, rx=4))
        out.append(R(862, y + 32, 96, 16, BRASS, dark(BRASS, 0.45), 3, rx=8))
    out.append(R(652, 386, 516, 24, WOOD_LIGHT, dark(WOOD, 0.45), 4, rx=6))
    out.append(E(745, 388, 70, 9, "#f7f1e3", "#c9bfa6", 2.5))

    # open wardrobe: shelf for the hat, rail for the hangers, shoe floor below
    out.append(E(1548, 764, 380, 14, "#000000", "none", 0, fop=0.10))
    out.append(R(1190, 170, 716, 594, CREAM, dark(CREAM, 0.35), 4, rx=6))
    out.append(R(1178, 160, 740, 22, light(CREAM, 0.3), dark(CREAM, 0.35), 4, rx=5))
    out.append(R(1214, 194, 668, 550, PANEL, dark(PANEL, 0.4), 3.5))
    for x in range(1214 + 56, 1882, 74):
        out.append(L(x, 196, x, 742, dark(PANEL, 0.08), 2.5))
    out.append(R(1214, 194, 668, 18, dark(PANEL, 0.18), "none", 0))
    # marked places on the back panel: a faint print of each garment on its hanger
    places = end_places()
    sil = mix(PANEL, "#000000", 0.1)  # shade of the back panel the prints are tinted from
    for a, name, fn in [("E9", "Vest_B", vest_b), ("E10", "Sweater_B", sweater_b), ("E12", "Jacket_B", jacket_b)]:
        w, h, body = fn()
        cx, cy = places[a]
        out.append(G(silhouette(body[3:], mix(sil, {"Vest_B": MUSTARD, "Sweater_B": TEAL, "Jacket_B": CORAL}[name], 0.16)),
                     "translate(%s %s) scale(0.9) translate(%s %s)" % (f(cx), f(cy + 6), f(-w / 2), f(-h / 2))))
    cx, cy = places["E13"]
    out.append(G(silhouette(shirt_body()[3:], mix(sil, "#9cc2e6", 0.16)),
                 "translate(%s %s) scale(0.9) translate(-85 -140)" % (f(cx), f(cy + 6))))
    # top shelf with a hat box and the hat's place
    out.append(R(1300 - 62, 232, 124, 68, "#e9c9cf", "#b08a92", 3.5, rx=6))
    out.append(E(1300, 232, 62, 12, "#f3dde1", "#b08a92", 3.5))
    out.append(R(1300 - 62, 262, 124, 10, "#c98a96", "none", 0))
    out.append(R(1420, 262, 150, 18, "#e6eef5", "#9aa7b3", 3, rx=4))
    out.append(R(1426, 242, 138, 20, "#f2d9a8", "#b89c64", 3, rx=4))
    out.append(R(1432, 226, 126, 16, "#cfe3d4", "#8fa898", 3, rx=4))
    hx, hy = places["E11"]
    out.append(G(silhouette(hat_upright(), mix(mix(PANEL, "#000000", 0.1), CORAL, 0.18)), "translate(%s %s) scale(0.92) translate(-75 -50)" % (f(hx), f(hy + 4))))
    out.append(R(1214, HAT_SHELF_Y, 668, 16, light(CREAM, 0.1), dark(CREAM, 0.35), 3.5))
    # rail
    for x in (1226, 1870):
        out.append(R(x - 6, RAIL_Y - 14, 12, 24, "#8d949e", "#5d636c", 2.5, rx=3))
    out.append(R(1220, RAIL_Y - 5, 656, 10, CHROME, "#6f7681", 3, rx=5))
    out.append(L(1226, RAIL_Y - 2, 1870, RAIL_Y - 2, "#e4e8ee", 2))
    # shoe floor with the marked place of each shoe
    out.append(R(1214, SHELF_Y - 6, 668, 28, light(CREAM, 0.05), dark(CREAM, 0.35), 3.5))
    tints = {"Shoes1": DENIM, "Shoe2": "#d23b4a", "Shoe3": "#f0c232", "Shoe4": "#8a5a36", "Shoe5": "#f29bbd"}
    for i, n in enumerate(["Shoes1", "Shoe2", "Shoe3", "Shoe4", "Shoe5"]):
        w, h, body = ITEMS[n]()
        cx, cy = places["E%d" % (i + 1)]
        out.append(G(silhouette(body, mix(mix(PANEL, "#000000", 0.1), tints[n], 0.2)),
                     "translate(%s %s) scale(0.92) translate(%s %s)" % (f(cx), f(cy + 3), f(-w / 2), f(-h / 2))))
        out.append(R(cx - 16, SHELF_Y + 2, 32, 10, tints[n], dark(tints[n], 0.4), 2, rx=3))
    # sides of the wardrobe in front of the back panel
    out.append(R(1190, 170, 26, 594, CREAM, dark(CREAM, 0.35), 4))
    out.append(R(1880, 170, 26, 594, CREAM, dark(CREAM, 0.35), 4))
    out.append(R(1180, 758, 736, 12, dark(CREAM, 0.12), dark(CREAM, 0.4), 3, rx=3))

    # potted plants for wide screens
    for x in (-120, 2040):
        out.append(P("M%s 700 L%s 700 L%s 600 L%s 600 Z" % (f(x - 40), f(x + 40), f(x + 52), f(x - 52)), "#c96f43", dark("#c96f43"), 4))
        for k, (dx, dy) in enumerate([(-40, -120), (0, -170), (40, -120), (-60, -70), (60, -70)]):
            out.append(P(blob(x + dx * 0.7, 600 + dy * 0.6, [30, 22, 30, 22, 30, 22], 0.6, 1.2, k * 30), "#5a9a4a", "#3f7a3a", 3))
    # trash bin
    tx, ty, tr = TRASH
    out += trash_bin(tx, ty - 78, 150, 154, "#5f8a8e")
    return doc(2400, 1350, out, viewbox="-240 %d 2400 1350" % VBY)
