"""Room 8, the dressing room: item templates, background and layout.

Rotations in the content table turn items counter-clockwise on screen for positive angles. Things that
the table turns to a slant in their end state (the chandelier to -2, the lamp to 5, the pictures to -9
and -3) are drawn pre-tilted by that slant the other way, so that they hang straight once straightened.
"""

import math

import svgkit

from rooms78_lib import (C, E, G, L, P, PG, PL, R, S, blob, cobweb, dark, dirt, doc, f, floor_planks, light, mix,
                         picture, silhouette, stain, svg_size, templates_from, tilted, trash_bin, write_layout)

ROOM = 8
VBY = -193  # viewBox top: the picture is shifted 58 px down in this room

WALL = "#f5dade"
WALL_DOT = "#eec8ce"
WAINSCOT = "#fbf1ef"
FLOOR = "#e6cfb0"
FLOOR_SEAM = "#cdb08a"
RUG = "#a9d8c6"
LILAC = "#c5b1d9"
CREAM = "#fbf4ec"
GOLD = "#d9ac45"
PLUM = "#7a3f78"
PINK = "#f08fb0"
ROSE = "#e2647f"
MINT = "#8fd1bd"
SILVER = "#b9c0ca"


def place(body, cx, cy, w, h, scale=1.0, rot_ccw=0.0):
    """A w x h drawing centred on (cx, cy), scaled and turned like the game turns a placed item."""
    t = "translate(%s %s)" % (f(cx), f(cy))
    if rot_ccw:
        t += " rotate(%s)" % f(-rot_ccw)
    if scale != 1:
        t += " scale(%s)" % f(scale)
    t += " translate(%s %s)" % (f(-w / 2), f(-h / 2))
    return G(body, t)


# ---------------------------------------------------------------- hair things (they go into the cupboard)

def comb():
    w, h = 170, 90
    c = "#f27aa5"
    out = [P("M8 20 C8 12 14 8 22 8 L162 8 L162 34 L22 34 C14 34 8 28 8 20 Z", c, dark(c, 0.4), 4)]
    for i in range(16):
        x = 36 + i * 8
        ln = 76 if i % 2 == 0 else 66
        out.append(R(x - 2.4, 30, 4.8, ln - 30, c, dark(c, 0.4), 2, rx=2))
    out.append(P("M8 20 C8 12 14 8 22 8 L34 8 L34 80 C26 82 18 76 16 62 Z", c, dark(c, 0.4), 4))
    out.append(R(40, 14, 112, 6, light(c, 0.45), "none", 0, rx=3))
    return w, h, out


def hairbrush_round():
    w, h = 190, 90
    c = "#7b6fd6"
    out = []
    out.append(P("M118 38 L180 40 C186 40 188 50 180 52 L118 54 Z", c, dark(c, 0.45), 4))
    out.append(R(96, 34, 26, 24, SILVER, dark(SILVER, 0.45), 3, rx=4))
    out.append(R(12, 30, 88, 32, "#e9e4da", "#9d978b", 3, rx=14))
    for i in range(10):
        x = 18 + i * 8.5
        out.append(L(x, 14, x, 30, "#5a4a3a", 3))
        out.append(L(x + 4, 62, x + 4, 78, "#5a4a3a", 3))
        out.append(C(x, 13, 2.6, "#f0d0dc", "none", 0))
        out.append(C(x + 4, 79, 2.6, "#f0d0dc", "none", 0))
    out.append(L(14, 46, 98, 46, "#c9c2b6", 3))
    out.append(C(176, 46, 3.5, light(c, 0.5), "none", 0))
    return w, h, out


def hairbrush_flat():
    # paddle brush drawn lying, handle to the right; the table stands it up (rot 90)
    w, h = 190, 100
    c = "#3fa9a0"
    out = []
    out.append(P("M108 40 L180 42 C188 43 188 57 180 58 L108 60 Z", c, dark(c, 0.45), 4))
    # bristles poke out all round the cushion, so the brush shows them even side-on
    for i in range(16):
        a = math.radians(i * 360 / 16)
        x0, y0 = 58 + 40 * math.cos(a), 50 + 32 * math.sin(a)
        out.append(L(x0, y0, 58 + 52 * math.cos(a), 50 + 44 * math.sin(a), "#4a4f57", 2.5))
        out.append(C(58 + 52 * math.cos(a), 50 + 44 * math.sin(a), 2.6, "#f3f3f0", "#4a4f57", 1.2))
    out.append(P("M14 22 C40 8 90 12 110 32 L110 68 C90 88 40 92 14 78 C4 66 4 34 14 22 Z", c, dark(c, 0.45), 4))
    out.append(P("M22 28 C44 18 86 22 100 38 L100 62 C86 78 44 82 22 72 C14 62 14 38 22 28 Z", "#2f3b44", "#1c252c", 2.5))
    for i in range(6):
        for j in range(5):
            x = 28 + i * 13 + (j % 2) * 4
            y = 32 + j * 9
            out.append(L(x, y, x + 2, y - 3, "#aeb6bd", 1.5))
            out.append(C(x + 2, y - 3, 2.4, "#f3f3f0", "none", 0))
    # a few hairs caught in the bristles
    out.append(S("M20 40 C40 30 54 52 76 40 C88 34 98 44 106 38", "#c98a3a", 2))
    out.append(S("M26 62 C44 70 62 54 84 64", "#c98a3a", 2))
    out.append(C(176, 50, 3.5, light(c, 0.5), "none", 0))
    return w, h, out


def hair_dryer():
    w, h = 180, 160
    c = "#f48fb1"
    out = []
    out.append(S("M96 150 C110 150 124 146 132 138 C146 124 160 130 168 150", "#6b6f78", 4))
    out.append(P("M84 86 L110 86 L104 150 L86 150 Z", c, dark(c, 0.45), 4))
    out.append(R(88, 98, 14, 26, "#ffffff", dark(c, 0.4), 2, rx=4))
    out.append(P("M30 26 C60 12 110 14 136 28 L168 38 L168 84 L136 94 C110 106 60 106 30 94 C12 84 12 36 30 26 Z", c, dark(c, 0.45), 4))
    out.append(R(160, 34, 16, 54, dark(c, 0.2), dark(c, 0.5), 3.5, rx=5))
    out.append(C(44, 60, 30, light(c, 0.35), dark(c, 0.45), 3.5))
    out.append(C(44, 60, 18, "#ffffff", dark(c, 0.3), 2.5))
    for a in range(0, 360, 60):
        out.append(L(44, 60, 44 + 14 * math.cos(math.radians(a)), 60 + 14 * math.sin(math.radians(a)), dark(c, 0.25), 3))
    out.append(S("M64 30 C90 24 116 26 132 32", light(c, 0.5), 4))
    return w, h, out


def hair_curlers():
    # a little larger than the other hair things: smaller, the rollers read as sausages or tins
    return 174, 128, [G(svgkit.hair_rollers_body(("#f6c34a", "#8fd1bd", "#f08fb0"), "#c98a3a"), "scale(1.16)")]


def hair_straightener():
    """A flat iron lying with its arms open, a lock of hair clamped straight between the hot plates and the
    swivel cord with its plug."""
    w, h = 210, 100
    c = "#3c3f4a"
    hair = "#c98a3a"
    out = []
    out.append(S("M184 56 C198 66 196 84 182 88 C168 92 160 80 148 86", "#6b6f78", 4))
    out.append(R(136, 80, 16, 12, "#d9dce2", "#6b6f78", 2.5, rx=2))
    out.append(L(138, 92, 138, 98, "#8d9299", 2.5))
    out.append(L(148, 92, 148, 98, "#8d9299", 2.5))
    # the lower arm, its plate, the hair lying on it, then the upper arm opened above
    out.append(P("M12 62 L120 56 L186 52 C194 54 194 64 186 66 L120 74 L12 74 Z", dark(c, 0.1), dark(c, 0.45), 4))
    out.append(R(16, 56, 96, 8, "#f0b39a", "#b07a66", 2, rx=3))
    for k in range(5):
        y = 50 + k * 2.6
        out.append(S("M2 %s C30 %s 80 %s 118 %s C126 %s 132 %s 140 %s" % (f(y + 6), f(y + 2), f(y), f(y),
                                                                       f(y - 1), f(y + 4), f(y + 10)), hair, 2.2))
    out.append(S("M0 60 C-0 70 4 80 2 90", hair, 2.2))
    out.append(P("M16 14 L120 30 L186 40 C192 42 192 52 186 52 L118 48 L12 30 Z", c, dark(c, 0.45), 4))
    out.append(P("M20 30 L112 45 L112 50 L18 36 Z", "#f0b39a", "#b07a66", 2))
    out.append(R(128, 36, 40, 9, PINK, dark(PINK), 2, rx=4, extra='transform="rotate(8 148 40)"'))
    out.append(C(160, 62, 4, "#ff6b6b", "none", 0))
    out.append(C(172, 61, 4, "#7cdc8a", "none", 0))
    # heat shimmer over the plates
    for x in (40, 66, 92):
        out.append(S("M%s 10 c-5 -4 5 -8 0 -12" % f(x), "#f08a5a", 2.5, op=0.7))
    return w, h, out


def powder():
    """An open powder compact: the lid stands up with its round mirror, the pan of powder and the puff."""
    w, h = 120, 120
    out = []
    # the lid, hinged at the back, standing open with its mirror
    out.append(E(60, 44, 46, 40, GOLD, dark(GOLD, 0.45), 4))
    out.append(E(60, 44, 37, 32, "#d5ecf3", "#8fb1bc", 3))
    out.append(P("M38 34 C42 24 50 18 60 16 L56 24 C50 26 44 30 42 38 Z", "#ffffff", "none", 0, fop=0.85))
    out.append(L(74, 30, 80, 40, "#ffffff", 3, op=0.8))
    out.append(R(48, 80, 24, 8, dark(GOLD, 0.2), dark(GOLD, 0.45), 2.5, rx=3))
    # the case with its pan of pressed powder
    out.append(E(60, 100, 52, 16, dark(GOLD, 0.15), dark(GOLD, 0.45), 4))
    out.append(R(8, 88, 104, 12, dark(GOLD, 0.15), "none", 0))
    out.append(E(60, 88, 52, 16, GOLD, dark(GOLD, 0.45), 4))
    out.append(E(60, 88, 42, 11, "#f5cfae", dark("#f5cfae", 0.3), 3))
    out.append(E(46, 86, 10, 3.5, light("#f5cfae", 0.4), "none", 0))
    # the puff resting on the rim
    out.append(P(blob(88, 86, [16, 15, 17, 14, 16, 15, 16, 14], 1.0, 0.6), "#fde5ee", "#d9a9bb", 3))
    out.append(R(82, 78, 12, 7, PINK, dark(PINK), 2, rx=3))
    return w, h, out


def wig(colour, kind):
    """A wig as a hairdo seen from the front: crown, fringe, the hair falling down both sides and, in the
    middle, the pale featureless face of the stand it is shaped for (the same head as on the cupboard
    shelf), with nothing under the chin, so it reads as hair and not as a cake or a helmet."""
    w, h = 170, 150
    out = []
    c = colour
    lt, dk = light(c, 0.3), dark(c, 0.3)
    skin = "#efe3d8"
    if kind == "curly":
        mass = ("M14 146 C4 100 8 60 26 36 C44 12 70 6 85 6 C100 6 126 12 144 36 C162 60 166 100 156 146 "
                "L120 146 C120 128 116 114 110 106 L60 106 C54 114 50 128 50 146 Z")
        out.append(P(mass, c, dark(c, 0.42), 4))
        for i in range(15):
            a = math.radians(200 + i * 140 / 14)
            out.append(C(85 + 74 * math.cos(a) * 1.02, 78 + 72 * math.sin(a), 11, c, dark(c, 0.42), 3))
        out.append(P("M22 80 C26 40 50 16 85 16 C120 16 144 40 148 80 L148 140 L122 140 L110 100 L60 100 "
                     "L48 140 L22 140 Z", c, "none", 0))
        out.append(E(85, 78, 28, 38, skin, "#b5a595", 3))
        for x, y in [(60, 48), (73, 40), (86, 37), (99, 40), (112, 48)]:
            out.append(C(x, y, 10, c, dark(c, 0.38), 2.5))
            out.append(S("M%s %s c4 -4 8 0 4 4" % (f(x - 3), f(y)), dk, 2))
        for x, y in [(40, 40), (62, 24), (86, 18), (110, 24), (132, 40), (32, 64), (138, 64)]:
            out.append(S("M%s %s c-6 -8 8 -12 9 -2 c1 8 -10 9 -10 2" % (f(x - 4), f(y + 4)), dk, 2.5))
            out.append(S("M%s %s c2 -4 6 -5 8 -3" % (f(x - 6), f(y - 6)), lt, 2))
        # ringlets falling past the chin on both sides
        for x in (24, 40, 130, 146):
            for k in range(3):
                y = 92 + k * 16
                out.append(S("M%s %s c-8 2 -8 12 0 12 c8 0 8 10 0 12" % (f(x), f(y - 6)), dk, 2.5))
        out.append(S("M48 20 C62 12 80 10 96 12", lt, 4))
        out.append(P("M126 20 L140 12 L142 28 Z M126 20 L112 12 L110 28 Z", "#ee7fb4", dark("#ee7fb4", 0.4), 2.5))
        out.append(C(126, 20, 4, "#ee7fb4", dark("#ee7fb4", 0.4), 2))
    else:
        # a glossy bob: straight fringe, sides curving in to points at the chin
        out.append(P("M22 128 C6 70 30 12 85 12 C140 12 164 70 148 128 C142 134 130 136 120 130 "
                     "C118 118 116 110 110 104 L60 104 C54 110 52 118 50 130 C40 136 28 134 22 128 Z",
                     c, dark(c, 0.42), 4))
        out.append(E(85, 80, 28, 36, skin, "#b5a595", 3))
        out.append(P("M44 70 C46 40 64 30 85 30 C106 30 124 40 126 70 C114 62 100 60 85 60 C70 60 56 62 44 70 Z",
                     c, dark(c, 0.42), 3))
        for x in (60, 74, 88, 102, 114):
            out.append(L(x, 40, x - 2, 62, dark(c, 0.22), 2))
        for x0, x1 in ((34, 50), (136, 120)):
            out.append(S("M%s 56 C%s 80 %s 104 %s 124" % (f(x0), f(x0), f(x1), f(x1)), dark(c, 0.22), 2.5))
        out.append(S("M46 26 C66 16 104 16 124 26", light(c, 0.5), 5))
        out.append(S("M30 70 C30 56 34 46 40 38", light(c, 0.4), 4))
    return w, h, out


def wig1():
    return wig("#f2cf6b", "curly")


def wig2():
    return wig("#ee7fb4", "bob")


# ---------------------------------------------------------------- jewellery (it goes into the drawer)

def bracelet():
    w, h = 150, 110
    out = []
    out.append(E(75, 58, 62, 40, "none", dark(GOLD, 0.45), 18))
    out.append(E(75, 58, 62, 40, "none", GOLD, 12))
    out.append(S("M24 44 C40 26 110 26 126 44", light(GOLD, 0.5), 4))
    for k in range(7):
        a = math.radians(20 + k * 23.5)
        x, y = 75 + math.cos(a) * 62, 58 + math.sin(a) * 40
        c = ["#e2506a", "#5ab0e8", "#7cdc8a"][k % 3]
        out.append(C(x, y, 7, c, dark(c, 0.4), 2.5))
        out.append(C(x - 2, y - 2, 2.2, "#ffffff", "none", 0))
    return w, h, out


def necklace():
    w, h = 150, 150
    out = []
    out.append(S("M14 14 C14 96 56 128 75 128 C94 128 136 96 136 14", "#b9a98e", 2))
    for k in range(19):
        t = k / 18.0
        a = math.pi * t
        x = 75 - math.cos(a) * 61
        y = 14 + (math.sin(a) ** 0.8) * 106
        out.append(C(x, y, 7.5, "#fbf7f0", "#b8ad9a", 2.5))
        out.append(C(x - 2, y - 2.5, 2.2, "#ffffff", "none", 0))
    out.append(S("M75 124 L75 132", GOLD, 3))
    out.append(P("M75 130 L90 142 L75 148 L60 142 Z", "#e2506a", dark("#e2506a", 0.4), 3))
    out.append(C(71, 139, 2.5, "#ffffff", "none", 0))
    return w, h, out


def tiara():
    w, h = 180, 110
    out = []
    band = "M10 92 C40 72 140 72 170 92 L166 104 C136 86 44 86 14 104 Z"
    out.append(P(band, SILVER, dark(SILVER, 0.45), 4))
    peaks = "M18 88 L30 56 L46 76 L62 36 L78 70 L90 10 L102 70 L118 36 L134 76 L150 56 L162 88 C130 76 50 76 18 88 Z"
    out.append(P(peaks, light(SILVER, 0.2), dark(SILVER, 0.45), 4))
    for x, y, c, r in [(90, 30, "#e2506a", 9), (62, 54, "#5ab0e8", 6.5), (118, 54, "#5ab0e8", 6.5),
                       (30, 70, "#b48ad6", 5), (150, 70, "#b48ad6", 5)]:
        out.append(C(x, y, r, c, dark(c, 0.4), 2.5))
        out.append(C(x - r * 0.3, y - r * 0.3, r * 0.3, "#ffffff", "none", 0))
    for x in range(30, 160, 14):
        out.append(C(x, 88 - 10 * math.sin(math.pi * (x - 10) / 160), 2.6, "#ffffff", "none", 0))
    return w, h, out


# ---------------------------------------------------------------- the drawer and the cupboard

DRAWER_W, DRAWER_H = 460, 180
DRAWER_SLOTS = {"Bracelete": (90, 82), "Necklace": (230, 82), "Tiara": (370, 82)}
JEWEL_SCALE = 0.45


def drawer():
    w, h = DRAWER_W, DRAWER_H
    lining = "#ecc9dc"
    wood = CREAM
    out = []
    # the drawer box: its sides and back show, lined with satin, seen from the front and above
    out.append(PG([(28, 6), (432, 6), (456, 132), (4, 132)], wood, dark(wood, 0.35), 4))
    out.append(PG([(42, 16), (418, 16), (438, 128), (22, 128)], lining, dark(lining, 0.35), 3))
    out.append(PG([(42, 16), (418, 16), (414, 34), (46, 34)], dark(lining, 0.12), "none", 0))
    out.append(PG([(42, 16), (46, 34), (30, 128), (22, 128)], dark(lining, 0.08), "none", 0))
    out.append(PG([(418, 16), (414, 34), (430, 128), (438, 128)], dark(lining, 0.08), "none", 0))
    for x in (160, 300):
        out.append(PG([(x - 3, 20), (x + 3, 20), (x + 6, 128), (x - 6, 128)], GOLD, dark(GOLD, 0.4), 2))
    bodies = {"Bracelete": bracelet(), "Necklace": necklace(), "Tiara": tiara()}
    for name, (cx, cy) in DRAWER_SLOTS.items():
        bw, bh, body = bodies[name]
        out.append(E(cx, cy, 58, 40, dark(lining, 0.1), "none", 0))
        out.append(place([silhouette(body, dark(lining, 0.32))], cx, cy + 2, bw, bh, JEWEL_SCALE * 1.04))
    # the front board, like the vanity's other drawers, with its gold pull
    out.append(R(2, 124, 456, 54, wood, dark(wood, 0.35), 4, rx=8))
    out.append(R(14, 132, 432, 38, light(wood, 0.3), dark(wood, 0.2), 2.5, rx=5))
    out.append(R(190, 142, 80, 16, GOLD, dark(GOLD, 0.45), 3, rx=8))
    out.append(R(200, 146, 40, 4, light(GOLD, 0.5), "none", 0, rx=2))
    return w, h, out


# Cupboard: screen box of the open cupboard (Door_A) and of its closed door (Door_B).
DOOR_A_BOX = (80, 172, 620, 600)      # x, y, w, h
DOOR_B_BOX = (74, 180, 472, 582)
INTERIOR = (84, 196, 536, 748)        # x0, y0, x1, y1 on screen
SHELF_TOPS = (362, 528, 730)
CUPBOARD_COLS = (160, 310, 460)
# cell of each hair thing: column, row; the end scale of the content table
CUPBOARD = {
    "Wig1": (0, 0, 0.8), "Wig2": (1, 0, 0.8), "HairDryer": (2, 0, 0.6),
    "HairCurlers": (0, 1, 0.7), "HairStraightener": (1, 1, 0.7), "Powder": (2, 1, 0.8),
    "Comb": (0, 2, 0.8), "HairBrushFlat": (1, 2, 0.7), "HairBrushRound": (2, 2, 0.7),
}
CUPBOARD_ROT = {"HairBrushFlat": 90}  # the flat brush keeps its start rotation when placed


def hair_item(name):
    return {"Comb": comb, "HairBrushRound": hairbrush_round, "HairBrushFlat": hairbrush_flat,
            "HairDryer": hair_dryer, "HairCurlers": hair_curlers, "HairStraightener": hair_straightener,
            "Powder": powder, "Wig1": wig1, "Wig2": wig2}[name]()


def cupboard_places():
    places = {}
    for name, (col, row, s) in CUPBOARD.items():
        w, h, _ = hair_item(name)
        if CUPBOARD_ROT.get(name):
            w, h = h, w
        places[name] = (CUPBOARD_COLS[col], SHELF_TOPS[row] - h * s / 2 - 2)
    return places


def wig_head(cx, base_y):
    skin = "#efe3d8"
    out = [R(cx - 8, base_y - 30, 16, 30, "#d8cabb", "#a8988a", 3)]
    out.append(E(cx, base_y - 2, 30, 7, "#d8cabb", "#a8988a", 3))
    out.append(E(cx, base_y - 72, 38, 44, skin, "#b5a595", 3.5))
    out.append(E(cx, base_y - 34, 20, 11, skin, "none", 0))
    return out


def door_a():
    x0, y0, w, h = DOOR_A_BOX
    ix0, iy0, ix1, iy1 = INTERIOR
    back = "#efe6f2"
    out = []
    # interior: back wall and shelves
    out.append(R(ix0 - x0, iy0 - y0, ix1 - ix0, iy1 - iy0, back, dark(back, 0.3), 3))
    for k in range(1, 8):
        xx = ix0 - x0 + k * (ix1 - ix0) / 8
        out.append(L(xx, iy0 - y0 + 4, xx, iy1 - y0 - 4, dark(back, 0.05), 2.5))
    out.append(R(ix0 - x0, iy0 - y0, ix1 - ix0, 20, dark(back, 0.12), "none", 0))
    for sy in SHELF_TOPS:
        out.append(R(ix0 - x0, sy - y0, ix1 - ix0, 16, LILAC, dark(LILAC, 0.4), 3))
        out.append(R(ix0 - x0, sy - y0 + 16, ix1 - ix0, 8, dark(back, 0.12), "none", 0))
    # marked places: stands for the wigs, a faint print for everything else
    places = cupboard_places()
    sil = mix(back, PLUM, 0.22)
    for name, (cx, cy) in places.items():
        col, row, s = CUPBOARD[name]
        bw, bh, body = hair_item(name)
        if name.startswith("Wig"):
            out.append(G(wig_head(cx - x0, SHELF_TOPS[row] - y0)))
            continue
        out.append(place([silhouette(body, sil)], cx - x0, cy - y0, bw, bh, s * 1.03, CUPBOARD_ROT.get(name, 0)))
    # the open door, seen from its inside, with a long mirror
    dx = ix1 - x0 + 6
    out.append(PG([(dx, 2), (w - 4, 26), (w - 4, h - 26), (dx, h - 4)], LILAC, dark(LILAC, 0.45), 4))
    out.append(PG([(dx + 22, 44), (w - 26, 60), (w - 26, h - 62), (dx + 22, h - 44)], "#d9eef3", "#8fb1bc", 3.5))
    out.append(PG([(dx + 34, 70), (dx + 54, 73), (dx + 54, 200), (dx + 34, 196)], "#ffffff", "none", 0, fop=0.7))
    out.append(PG([(dx + 70, 90), (dx + 80, 92), (dx + 80, 160), (dx + 70, 158)], "#ffffff", "none", 0, fop=0.6))
    out.append(C(w - 16, h / 2, 8, GOLD, dark(GOLD, 0.45), 3))
    # edges of the cupboard body in front of the interior
    out.append(R(0, 0, ix0 - x0 + 2, h, LILAC, dark(LILAC, 0.45), 3.5))
    out.append(R(0, 0, ix1 - x0 + 4, iy0 - y0 + 1, LILAC, dark(LILAC, 0.45), 3.5))
    out.append(R(0, iy1 - y0 - 1, ix1 - x0 + 4, h - (iy1 - y0) + 1, LILAC, dark(LILAC, 0.45), 3.5))
    return w, h, out


def door_b():
    x0, y0, w, h = DOOR_B_BOX
    out = []
    out.append(R(2, 2, w - 4, h - 4, LILAC, dark(LILAC, 0.45), 4, rx=4))
    out.append(L(w / 2, 6, w / 2, h - 6, dark(LILAC, 0.45), 4))
    for (px, py, pw, ph) in [(24, 26, w / 2 - 44, 200), (w / 2 + 20, 26, w / 2 - 44, 200),
                             (24, 250, w / 2 - 44, h - 276), (w / 2 + 20, 250, w / 2 - 44, h - 276)]:
        out.append(R(px, py, pw, ph, light(LILAC, 0.12), dark(LILAC, 0.35), 3, rx=6))
        out.append(R(px + 12, py + 12, pw - 24, ph - 24, "none", light(LILAC, 0.45), 3, rx=4))
    for kx in (w / 2 - 16, w / 2 + 16):
        out.append(C(kx, h / 2 + 10, 9, GOLD, dark(GOLD, 0.45), 3))
        out.append(C(kx - 3, h / 2 + 7, 3, light(GOLD, 0.6), "none", 0))
    return w, h, out


# ---------------------------------------------------------------- vanity things

def perfume_bottle(c=PINK, bulb=True):
    """Faceted bottle in a 90 x 130 box, standing."""
    out = []
    if bulb:
        out.append(S("M52 26 C66 22 74 16 78 8", "#c9a24a", 3))
        out.append(C(80, 10, 8, "#e2506a", dark("#e2506a", 0.4), 2.5))
    out.append(R(34, 16, 22, 22, GOLD, dark(GOLD, 0.45), 3, rx=3))
    out.append(R(38, 34, 14, 10, light(GOLD, 0.2), dark(GOLD, 0.45), 2.5))
    out.append(PG([(20, 46), (70, 46), (84, 70), (80, 118), (10, 118), (6, 70)], c, dark(c, 0.4), 4, fop=0.9))
    out.append(PG([(22, 60), (68, 60), (74, 74), (72, 106), (18, 106), (16, 74)], light(c, 0.25), "none", 0))
    out.append(PG([(24, 64), (34, 64), (28, 100), (22, 100)], "#ffffff", "none", 0, fop=0.6))
    out.append(R(8, 116, 74, 10, dark(c, 0.2), dark(c, 0.45), 3, rx=3))
    return out


def perfume_b():
    return 90, 130, perfume_bottle()


def perfume_a():
    # the bottle knocked over on its side, its spray bulb still on, scent puffing out of the nozzle
    w, h = 170, 100
    out = []
    out.append(E(100, 92, 66, 6, "#000000", "none", 0, fop=0.12))
    out.append(G(perfume_bottle(), "translate(46 90) rotate(-90) scale(0.84)"))
    for x, y, r in [(40, 52, 5), (28, 44, 4), (30, 62, 3.5), (16, 52, 3), (20, 36, 2.5), (18, 70, 2.5)]:
        out.append(C(x, y, r, "#fbe3ee", "#e6a9c4", 1.5, fop=0.85))
    out.append(S("M12 40 C6 34 12 28 6 22", "#e6a9c4", 2))
    out.append(S("M10 66 C4 72 10 78 4 84", "#e6a9c4", 2))
    return w, h, out


def perfume2():
    w, h = 90, 130
    c = "#7ec8e3"
    out = [R(33, 8, 24, 22, GOLD, dark(GOLD, 0.45), 3, rx=6)]
    out.append(R(38, 28, 14, 14, light(GOLD, 0.2), dark(GOLD, 0.45), 2.5))
    out.append(C(45, 86, 40, c, dark(c, 0.42), 4, fop=0.92))
    out.append(C(45, 88, 28, light(c, 0.3), "none", 0))
    out.append(E(32, 72, 8, 14, "#ffffff", "none", 0, fop=0.6))
    out.append(R(14, 118, 62, 8, dark(c, 0.2), dark(c, 0.45), 3, rx=3))
    return w, h, out


def makeup_brush(handle, ferrule, tip, fluffy=True, powder="#f08fb0"):
    """A make-up brush lying, bristles to the left, in a 180 x 90 box; its tip is dusted with powder."""
    out = []
    out.append(P("M74 38 L168 41 C176 42 176 50 168 51 L74 54 Z", handle, dark(handle, 0.45), 4))
    out.append(P("M50 32 L80 36 L80 56 L50 60 Z", ferrule, dark(ferrule, 0.45), 3.5))
    out.append(L(58, 34, 58, 58, dark(ferrule, 0.3), 2))
    out.append(L(66, 35, 66, 57, dark(ferrule, 0.3), 2))
    if fluffy:
        # a big round powder brush: a dome of soft bristles
        out.append(P("M52 28 C26 12 2 26 4 46 C2 66 26 80 52 64 Z", tip, dark(tip, 0.35), 4))
        for y in (30, 38, 46, 54, 62):
            out.append(S("M50 %s C38 %s 24 %s 12 %s" % (f(46 + (y - 46) * 0.5), f(y), f(y + (y - 46) * 0.3),
                                                         f(46 + (y - 46) * 1.3)), dark(tip, 0.18), 1.8))
        out.append(P("M16 30 C6 38 6 54 16 62 C10 52 10 40 16 30 Z", powder, "none", 0, fop=0.8))
        for x, y in [(2, 30), (0, 58), (8, 70), (10, 20)]:
            out.append(C(x + 4, y, 2.2, powder, "none", 0, fop=0.8))
    else:
        # a soft slanted blush brush, far wider than its handle, its cut edge dusted with colour
        out.append(P("M52 34 C44 18 26 12 14 18 C4 34 2 58 10 72 C26 76 44 68 52 58 Z", tip, dark(tip, 0.35), 4))
        for y in (32, 40, 48, 56):
            out.append(S("M50 %s C40 %s 28 %s 14 %s" % (f(46 + (y - 46) * 0.5), f(y), f(y + (y - 46) * 0.4),
                                                         f(46 + (y - 46) * 1.4)), dark(tip, 0.18), 1.8))
        out.append(P("M14 18 C4 34 2 58 10 72 C14 60 14 36 22 16 Z", powder, "none", 0, fop=0.9))
        for x, y in [(0, 26), (-2, 48), (4, 74), (8, 10), (-4, 62)]:
            out.append(C(x + 2, y, 2.4, powder, "none", 0, fop=0.8))
    out.append(C(166, 46, 3, light(handle, 0.5), "none", 0))
    return out


BLUSH, BLUSH_TIP = "#f38fae", "#9a7264"  # rosy blush on soft taupe bristles (purple on dark read as paint)


def brush_a():
    return 180, 90, makeup_brush("#2e2e3a", GOLD, "#caa07e")


def brush2_a():
    return 180, 90, makeup_brush("#e2647f", SILVER, BLUSH_TIP, fluffy=False, powder=BLUSH)


def brush_cup(c):
    """Small ceramic cup in a 110 x 190 box; the same cup is painted into the background."""
    return [P("M26 120 L84 120 L80 184 C80 188 30 188 30 184 Z", c, dark(c, 0.42), 4),
            E(55, 120, 29, 8, light(c, 0.2), dark(c, 0.42), 3.5),
            S("M36 132 L38 176", light(c, 0.45), 4)]


def brush_cup_inside(c):
    return [E(55, 120, 29, 8, light(c, 0.2), dark(c, 0.42), 3.5), E(55, 121, 22, 4.5, dark(c, 0.45), "none", 0)]


def brush_standing(handle, ferrule, tip, fluffy, lean, powder="#f08fb0"):
    body = makeup_brush(handle, ferrule, tip, fluffy, powder)
    return G(body, "translate(55 122) rotate(%s) scale(0.82) translate(-170 -46)" % f(lean))


CUP_HEADROOM = 18  # room above the 110 x 190 cup drawing so the tips of the standing brushes are not cut off


def brush_b():
    c = "#f6b5c8"
    out = brush_cup_inside(c)
    out.append(brush_standing("#2e2e3a", GOLD, "#caa07e", True, 80))
    out += brush_cup(c)
    return 110, 190 + CUP_HEADROOM, [G(out, "translate(0 %d)" % CUP_HEADROOM)]


def brush2_b():
    c = "#b9a7e0"
    out = brush_cup_inside(c)
    out.append(brush_standing("#e2647f", SILVER, BLUSH_TIP, False, 100, BLUSH))
    out += brush_cup(c)
    return 110, 190 + CUP_HEADROOM, [G(out, "translate(0 %d)" % CUP_HEADROOM)]


def eyeshadow_a():
    # open palette with cracked pans and spilt powder
    w, h = 160, 120
    out = []
    for x, y, r, c in [(16, 104, 7, "#b48ad6"), (34, 112, 5, "#f08fb0"), (142, 108, 6, "#7ec8e3"), (126, 116, 4, "#b48ad6"),
                       (60, 114, 4, "#f6c34a")]:
        out.append(C(x, y, r, c, "none", 0, fop=0.8))
    out.append(PG([(20, 10), (140, 10), (144, 50), (16, 50)], "#3a3340", "#1f1b24", 4))
    out.append(PG([(28, 16), (132, 16), (135, 44), (25, 44)], "#cfe7ee", "#8fb1bc", 2.5))
    out.append(R(14, 54, 132, 56, "#3a3340", "#1f1b24", 4, rx=6))
    cols = ["#b48ad6", "#f08fb0", "#f6c34a", "#7ec8e3", "#c98a62", "#e2506a", "#7cdc8a", "#f3e0c8"]
    for i, c in enumerate(cols):
        cx = 32 + (i % 4) * 32
        cy = 70 + (i // 4) * 24
        out.append(R(cx - 12, cy - 9, 24, 18, c, dark(c, 0.4), 2, rx=3))
    out.append(PL([(56, 62), (62, 70), (58, 78)], "#1f1b24", 2))
    out.append(PL([(118, 84), (124, 92), (120, 100)], "#1f1b24", 2))
    return w, h, out


def eyeshadow_b():
    # the palette shut: a neat compact with a heart on its lid
    w, h = 140, 70
    out = [R(6, 20, 128, 44, "#3a3340", "#1f1b24", 4, rx=8), R(6, 12, 128, 20, "#4a4252", "#1f1b24", 4, rx=6)]
    out.append(P("M70 30 C66 22 56 24 58 32 C60 38 70 42 70 42 C70 42 80 38 82 32 C84 24 74 22 70 30 Z", PINK, dark(PINK), 2.5))
    out.append(R(62, 54, 16, 8, GOLD, dark(GOLD, 0.45), 2, rx=2))
    return w, h, out


def flower_stem(petal):
    """A single rose on a long stem, upright, in a 90 x 200 box (bloom at the top)."""
    out = []
    out.append(S("M45 200 C44 150 46 110 45 60", "#3f7a3a", 5))
    out.append(P("M45 130 C30 120 20 112 20 100 C34 102 42 112 45 130 Z", "#5a9a4a", "#3f7a3a", 2.5))
    out.append(P("M46 100 C62 92 70 82 68 72 C56 76 48 86 46 100 Z", "#5a9a4a", "#3f7a3a", 2.5))
    out.append(P(blob(45, 40, [28, 24, 30, 25, 28, 23, 30, 24], 1.0, 0.95), petal, dark(petal, 0.4), 4))
    out.append(S("M34 38 C38 28 52 28 56 38 C52 48 40 48 40 40", dark(petal, 0.3), 3))
    out.append(S("M26 48 C30 60 60 60 64 48", dark(petal, 0.25), 3))
    return out


def flower_a():
    # the rose dropped on the floor, lying
    w, h = 200, 90
    return w, h, [G(flower_stem(ROSE), "translate(10 90) rotate(-90) scale(1,0.95)")]


def bud_vase(c):
    """Slim vase at the bottom of a 90 x 200 box; the background paints the same vase."""
    return [P("M36 110 L54 110 L54 126 C72 136 76 160 72 180 C70 194 20 194 18 180 C14 160 18 136 36 126 Z", c,
              dark(c, 0.4), 4, fop=0.9),
            R(32, 104, 26, 10, light(c, 0.2), dark(c, 0.4), 3, rx=4),
            S("M28 150 C26 160 27 172 30 180", "#ffffff", 4, op=0.7)]


def flower_b():
    w, h = 90, 200
    c = "#9fd6e6"
    out = [G(flower_stem(ROSE), "translate(0 -6) scale(1 0.82)")]
    out += bud_vase(c)
    return w, h, out


def book_lying(cover, pages="#fbf6e9"):
    """A book dropped open, lying face up with its pages spread, 160 x 110."""
    out = []
    out.append(P("M8 24 C40 14 66 18 80 28 C94 18 120 14 152 24 L156 96 C122 88 96 92 80 102 C64 92 38 88 4 96 Z",
                 cover, dark(cover, 0.45), 4))
    out.append(P("M16 22 C44 12 66 16 80 26 L80 94 C64 84 40 80 12 86 Z", pages, "#b9ae98", 3))
    out.append(P("M144 22 C116 12 94 16 80 26 L80 94 C96 84 120 80 148 86 Z", dark(pages, 0.04), "#b9ae98", 3))
    for k in range(5):
        y = 34 + k * 10
        out.append(S("M26 %s C40 %s 56 %s 70 %s" % (f(y), f(y - 5), f(y - 3), f(y + 4)), "#c9c0ac", 3))
        out.append(S("M134 %s C120 %s 104 %s 90 %s" % (f(y), f(y - 5), f(y - 3), f(y + 4)), "#c9c0ac", 3))
    out.append(L(80, 26, 80, 96, "#a89c84", 2.5))
    out.append(R(74, 92, 12, 16, cover, dark(cover, 0.45), 2.5, rx=2))
    return out


def book_spine(cover):
    """The same book standing on a shelf, seen by its spine, 90 x 150."""
    out = [R(8, 6, 74, 140, cover, dark(cover, 0.45), 4, rx=6)]
    for y in (22, 120):
        out.append(R(8, y, 74, 8, GOLD, dark(GOLD, 0.4), 2))
    out.append(R(22, 52, 46, 36, light(cover, 0.35), dark(cover, 0.35), 2.5, rx=4))
    out.append(L(30, 64, 60, 64, dark(cover, 0.3), 3))
    out.append(L(30, 74, 54, 74, dark(cover, 0.3), 3))
    out.append(L(20, 10, 20, 140, light(cover, 0.25), 3))
    return out


GREEN_BOOK = "#5fae6e"
PINK_BOOK = "#ea7fa8"


def stiletto(c):
    """High-heeled shoe standing, toe to the right, in a 140 x 100 box."""
    out = []
    out.append(P("M18 46 L32 48 L28 94 L20 94 Z", dark(c, 0.25), dark(c, 0.5), 3.5))
    out.append(P("M12 40 C12 28 24 26 30 32 C48 50 68 60 96 64 C116 66 132 72 134 84 C134 92 124 94 112 92 "
                 "L72 88 C54 86 42 76 34 64 C28 56 22 50 12 48 Z", c, dark(c, 0.45), 4))
    out.append(P("M28 36 C44 52 66 64 92 68 C78 72 58 70 40 58 C34 52 30 44 28 36 Z", dark(c, 0.35), "none", 0))
    out.append(S("M40 44 C44 30 56 26 64 40", dark(c, 0.4), 3.5))
    out.append(C(64, 40, 4, GOLD, dark(GOLD), 2))
    out.append(P("M34 64 C44 80 58 88 74 90 L112 94 C120 94 128 94 132 88", "none", dark(c, 0.55), 4))
    return out


SHOE = "#7a5ad1"


def shoe_a():
    # kicked off and tipped forward onto its toe, heel in the air; the table turns it a quarter clockwise,
    # so it is drawn turned back by that quarter (stood on its heel's back it read as a figure 7)
    return 170, 170, [G(stiletto(SHOE), "translate(85 85) rotate(-65) translate(-70 -50)")]


def shoe_b():
    return 140, 100, stiletto(SHOE)


def candle(c, h=150):
    w = 90
    out = [E(45, h - 12, 40, 9, "#d9ac45", dark(GOLD, 0.45), 3.5)]
    out.append(R(20, 36, 50, h - 50, c, dark(c, 0.35), 4, rx=8))
    out.append(P("M20 46 C30 54 34 44 40 52 C46 60 52 46 60 54 C64 58 68 52 70 48 L70 42 C60 36 30 36 20 42 Z",
                 light(c, 0.35), "none", 0))
    out.append(E(45, 38, 25, 7, light(c, 0.3), dark(c, 0.35), 3))
    out.append(L(45, 36, 45, 26, "#3a3030", 3))
    out.append(S("M28 60 L28 %s" % f(h - 30), light(c, 0.45), 4))
    return w, h, out


def candle_pink():
    return candle("#f4a3c3")


def candle_white():
    return candle("#f7f3ea")


def chandelier_body():
    """Upright chandelier in a 240 x 170 box, hung from the middle of its top edge."""
    out = []
    out.append(L(120, 0, 120, 30, dark(GOLD, 0.3), 4))
    out.append(E(120, 36, 16, 10, GOLD, dark(GOLD, 0.45), 3.5))
    for side in (-1, 1):
        for k, (dx, dy) in enumerate([(96, 76), (52, 90)]):
            out.append(S("M120 70 C%s 110 %s 90 %s %s" % (f(120 + side * dx * 0.4), f(120 + side * dx), f(120 + side * dx), f(dy)), dark(GOLD, 0.45), 8))
            out.append(S("M120 70 C%s 110 %s 90 %s %s" % (f(120 + side * dx * 0.4), f(120 + side * dx), f(120 + side * dx), f(dy)), GOLD, 4.5))
    out.append(P("M108 40 L132 40 L138 96 C138 110 102 110 102 96 Z", GOLD, dark(GOLD, 0.45), 4))
    for x, y in [(24, 76), (68, 90), (172, 90), (216, 76)]:
        out.append(E(x, y, 14, 5, GOLD, dark(GOLD, 0.45), 3))
        out.append(R(x - 5, y - 24, 10, 22, "#fbf6ea", "#c9bfa6", 2.5, rx=2))
        out.append(P("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(x), f(y - 40), f(x + 6), f(y - 32), f(x + 5), f(y - 26), f(x), f(y - 25), f(x - 5), f(y - 26),
            f(x - 6), f(y - 32), f(x), f(y - 40)), "#ffd45c", "#e0a020", 2))
    for x, y in [(24, 96), (68, 110), (120, 126), (172, 110), (216, 96), (96, 140), (144, 140)]:
        out.append(L(x, y - 14, x, y - 4, "#c9d6e6", 2))
        out.append(PG([(x, y - 6), (x + 6, y + 4), (x, y + 16), (x - 6, y + 4)], "#e6f2fb", "#8fa6bf", 2.5))
    out.append(C(120, 118, 6, "#e6f2fb", "#8fa6bf", 2.5))
    return out


def chandelier():
    # the table straightens it to -2: drawn tilted 2 degrees the other way
    return tilted(240, 170, chandelier_body(), -2)


def lamp_body():
    """Table lamp upright in a 150 x 240 box."""
    out = []
    out.append(E(75, 228, 44, 10, GOLD, dark(GOLD, 0.45), 4))
    out.append(R(69, 110, 12, 116, GOLD, dark(GOLD, 0.45), 3.5, rx=4))
    out.append(E(75, 170, 26, 34, "#f7e7ee", "#c99aaa", 4))
    out.append(E(68, 160, 8, 14, "#ffffff", "none", 0, fop=0.7))
    out.append(P("M40 14 L110 14 L142 112 L8 112 Z", MINT, dark(MINT, 0.42), 4))
    for k in range(1, 8):
        t = k / 8
        out.append(L(40 + 70 * t, 16, 8 + 134 * t, 110, dark(MINT, 0.12), 2.5))
    out.append(R(4, 106, 142, 12, light(MINT, 0.2), dark(MINT, 0.42), 3.5, rx=5))
    out.append(R(36, 8, 78, 10, light(MINT, 0.2), dark(MINT, 0.42), 3.5, rx=5))
    return out


def lamp():
    # straightened to 5 degrees: drawn leaning 5 degrees the other way
    return tilted(150, 240, lamp_body(), 5)


def scene_face(x, y, w, h):
    o = [R(x, y, w, h, "#fde8ef", "none", 0)]
    cx, cy = x + w * 0.5, y + h * 0.55
    o.append(P("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(cx - w * 0.32), f(cy + h * 0.1), f(cx - w * 0.4), f(cy - h * 0.5), f(cx + w * 0.4), f(cy - h * 0.5),
        f(cx + w * 0.32), f(cy + h * 0.1), f(cx + w * 0.36), f(cy + h * 0.4), f(cx - w * 0.36), f(cy + h * 0.4),
        f(cx - w * 0.32), f(cy + h * 0.1)), "#5a3a5e", "none", 0))
    o.append(E(cx, cy - h * 0.02, w * 0.2, h * 0.26, "#f7d7c4", "#c9a08a", 1.5))
    o.append(E(cx, cy + h * 0.12, w * 0.06, h * 0.03, ROSE, "none", 0))
    o.append(L(cx - w * 0.1, cy - h * 0.06, cx - w * 0.04, cy - h * 0.06, "#5a3a5e", 2))
    o.append(L(cx + w * 0.04, cy - h * 0.06, cx + w * 0.1, cy - h * 0.06, "#5a3a5e", 2))
    return G(o)


def scene_roses(x, y, w, h):
    o = [R(x, y, w, h, "#e9f4ef", "none", 0)]
    for cx, cy, c in [(0.35, 0.4, ROSE), (0.62, 0.34, PINK), (0.5, 0.6, "#f6c34a")]:
        o.append(C(x + w * cx, y + h * cy, w * 0.15, c, dark(c, 0.35), 2))
        o.append(C(x + w * cx, y + h * cy, w * 0.06, dark(c, 0.2), "none", 0))
    o.append(P("M%s %s L%s %s L%s %s Z" % (f(x + w * 0.3), f(y + h * 0.78), f(x + w * 0.7), f(y + h * 0.78),
                                           f(x + w * 0.5), f(y + h * 0.95)), "#5a9a4a", "none", 0))
    return G(o)


def picture1():
    # straightened to -9 degrees: drawn tilted 9 degrees the other way
    return picture(150, 124, GOLD, "#fffaf2", scene_face, tilt_cw=-9)


def picture2():
    # straightened to -3 degrees
    return picture(134, 164, "#f7f2ea", "#f3e6ea", scene_roses, tilt_cw=-3)


def poster_art(w, h):
    """The poster: a dress on a star-dotted lilac ground, without any lettering."""
    o = [R(6, 6, w - 12, h - 12, "#d9c8ee", "#9f89bd", 3)]
    for x, y in [(30, 30), (120, 40), (36, 150), (124, 170), (80, 24), (26, 90), (130, 100)]:
        o.append(P("M%s %s l3 7 l7 0 l-5 5 l2 8 l-7 -4 l-7 4 l2 -8 l-5 -5 l7 0 z" % (f(x), f(y - 10)), "#ffffff", "none", 0))
    cx = w / 2
    o.append(P("M%s 54 L%s 54 L%s 92 L%s 172 L%s 172 L%s 92 Z" % (f(cx - 14), f(cx + 14), f(cx + 18), f(cx + 46),
                                                               f(cx - 46), f(cx - 18)), ROSE, dark(ROSE, 0.4), 3))
    o.append(P("M%s 92 L%s 92 L%s 100 L%s 100 Z" % (f(cx - 18), f(cx + 18), f(cx + 19), f(cx - 19)), GOLD, "none", 0))
    o.append(S("M%s 54 C%s 44 %s 40 %s 38" % (f(cx - 10), f(cx - 10), f(cx - 4), f(cx)), dark(ROSE, 0.3), 2.5))
    o.append(S("M%s 54 C%s 44 %s 40 %s 38" % (f(cx + 10), f(cx + 10), f(cx + 4), f(cx)), dark(ROSE, 0.3), 2.5))
    o.append(R(28, h - 34, w - 56, 10, "#9f89bd", "none", 0, rx=4))
    return o


def pin(x, y, c="#e2506a"):
    return [C(x, y, 6, c, dark(c, 0.45), 2.5), C(x - 2, y - 2, 2, "#ffffff", "none", 0)]


def poster_b():
    w, h = 160, 210
    out = poster_art(w, h)
    for x, y in [(14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)]:
        out += pin(x, y)
    return w, h, out


POSTER_W, POSTER_H = 160, 210
POSTER_SWING = 14  # degrees the loose poster has swung about its one pin


def poster_a_frame():
    """Size of the loose poster's box and where its pin lies in it."""
    a = math.radians(POSTER_SWING)
    px, py = 14, 14
    xs, ys = [], []
    for x, y in [(0, 0), (POSTER_W, 0), (0, POSTER_H), (POSTER_W, POSTER_H)]:
        dx, dy = x - px, y - py
        xs.append(px + dx * math.cos(a) - dy * math.sin(a))
        ys.append(py + dx * math.sin(a) + dy * math.cos(a))
    m = 6
    w = math.ceil(max(xs) - min(xs)) + 2 * m
    h = math.ceil(max(ys) - min(ys)) + 2 * m
    ox, oy = m - min(xs), m - min(ys)
    return w, h, ox, oy


def poster_a():
    # the same poster hanging from one pin: it has swung crooked and a corner has curled up
    w, h, ox, oy = poster_a_frame()
    art = poster_art(POSTER_W, POSTER_H)
    art.append(P("M%s %s C%s %s %s %s %s %s Z" % (f(POSTER_W - 56), f(POSTER_H - 6), f(POSTER_W - 40),
                                                  f(POSTER_H - 34), f(POSTER_W - 24), f(POSTER_H - 44),
                                                  f(POSTER_W - 6), f(POSTER_H - 56)), "#f4eefb", "#9f89bd", 3))
    out = [G(art, "translate(%s %s) rotate(%s 14 14)" % (f(ox), f(oy), f(POSTER_SWING)))]
    out += pin(ox + 14, oy + 14)
    return w, h, out


def poster_a_offset():
    """Where the loose poster's centre lies relative to the pinned poster's centre (same top-left pin)."""
    w, h, ox, oy = poster_a_frame()
    pin_a = (ox + 14 - w / 2, oy + 14 - h / 2)
    pin_b = (14 - POSTER_W / 2, 14 - POSTER_H / 2)
    return pin_b[0] - pin_a[0], pin_b[1] - pin_a[1]


# ---------------------------------------------------------------- table of templates

ITEMS = {
    "Comb": comb, "HairBrushRound": hairbrush_round, "HairBrushFlat": hairbrush_flat, "HairDryer": hair_dryer,
    "HairCurlers": hair_curlers, "HairStraightener": hair_straightener, "Powder": powder, "Wig1": wig1, "Wig2": wig2,
    "Bracelete": bracelet, "Necklace": necklace, "Tiara": tiara,
    "Drawer": drawer, "Door_A": door_a, "Door_B": door_b,
    "Perfume_A": perfume_a, "Perfume_B": perfume_b, "Perfume2": perfume2,
    "Brush_A": brush_a, "Brush_B": brush_b, "Brush2_A": brush2_a, "Brush2_B": brush2_b,
    "EyeShadow_A": eyeshadow_a, "EyeShadow_B": eyeshadow_b,
    "Flower_A": flower_a, "Flower_B": flower_b,
    "GreenBook_A": lambda: (160, 110, book_lying(GREEN_BOOK)), "GreenBook_B": lambda: (90, 150, book_spine(GREEN_BOOK)),
    "PinkBook_A": lambda: (160, 110, book_lying(PINK_BOOK)), "PinkBook_B": lambda: (90, 150, book_spine(PINK_BOOK)),
    "Shoe_A": shoe_a, "Shoe_B": shoe_b,
    "CandlePink": candle_pink, "CandleWhite": candle_white,
    "Chandelier": chandelier, "Lamp": lamp,
    "Poster_A": poster_a, "Poster_B": poster_b,
}

READY = {
    "Cobweb": lambda: cobweb(150, 150),
    "Stain": lambda: stain(136, 104, "#f79a1e"),
    "Dirt": lambda: dirt(124, 94, "#8a5a2c"),
    "Picture1": picture1,
    "Picture2": picture2,
}


def templates():
    return templates_from(ITEMS, READY)


# ---------------------------------------------------------------- places (screen reference px)

TABLE_TOP = 588        # vanity top surface
SIDEBOARD_TOP = 566    # sideboard top surface
CUBBY_FLOOR = 782
DRAWER_AT = (1010, 700)
MIRROR = (1010, 432, 110, 100)
TRASH = (1785, 936, 82)
CUP_COLOURS = {"E7": "#f6b5c8", "E10": "#b9a7e0"}
VASE_COLOUR = "#9fd6e6"
BOOK_SCALE = 0.7


def size(name):
    w, h, _ = ITEMS[name]() if name in ITEMS else (None, None, None)
    if w is None:
        return svg_size(READY[name]())
    return w, h


def end_places():
    e = {}
    x0, y0, w, h = DOOR_B_BOX
    e["E1"] = (x0 + w / 2, y0 + h / 2)
    e["E2"] = (762, TABLE_TOP - size("Perfume_B")[1] / 2)
    e["E3"] = (1640, 302)
    e["E4"] = (1452, CUBBY_FLOOR - size("GreenBook_B")[1] * BOOK_SCALE / 2)
    e["E5"] = (1582, CUBBY_FLOOR - size("PinkBook_B")[1] * BOOK_SCALE / 2)
    e["E6"] = (1806, CUBBY_FLOOR - size("Shoe_B")[1] / 2)
    e["E7"] = (886, TABLE_TOP - size("Brush_B")[1] / 2 + 4)
    e["E8"] = (1526, SIDEBOARD_TOP - size("Flower_B")[1] / 2 + 4)
    e["E9"] = (1012, TABLE_TOP - size("EyeShadow_B")[1] / 2 + 4)
    e["E10"] = (1140, TABLE_TOP - size("Brush2_B")[1] / 2 + 4)
    e["E11"] = (1400, SIDEBOARD_TOP - size("CandlePink")[1] / 2 + 4)
    e["E12"] = (1652, SIDEBOARD_TOP - size("CandleWhite")[1] / 2 + 4)
    cp = cupboard_places()
    for a, n in [("E13", "Powder"), ("E15", "HairBrushRound"), ("E16", "HairBrushFlat"), ("E17", "HairDryer"),
                 ("E18", "HairCurlers"), ("E19", "HairStraightener"), ("E20", "Wig1"), ("E21", "Wig2"), ("E22", "Comb")]:
        e[a] = cp[n]
    e["E14"] = (1266, TABLE_TOP - size("Perfume2")[1] / 2 + 3)
    dx0, dy0 = DRAWER_AT[0] - DRAWER_W / 2, DRAWER_AT[1] - DRAWER_H / 2
    for a, n in [("E23", "Bracelete"), ("E24", "Necklace"), ("E25", "Tiara")]:
        sx, sy = DRAWER_SLOTS[n]
        e[a] = (dx0 + sx, dy0 + sy)
    return e


def start_places():
    e = end_places()
    ax, ay = DOOR_A_BOX[0] + DOOR_A_BOX[2] / 2, DOOR_A_BOX[1] + DOOR_A_BOX[3] / 2
    px, py = poster_a_offset()
    w, h = size("Chandelier")
    s = {
        # cobwebs, stains, dirt
        "A1": (1836, 292), "A2": (790, 246), "A3": (1172, 268),
        "A4": (1062, 826), "A5": (1108, 1004), "A6": (790, 430),
        "A7": (668, 818), "A8": (1398, 836), "A9": (1372, 922),
        # holders and the things that change in place
        "A10": DRAWER_AT, "A11": (ax, ay),
        "A12": (776, TABLE_TOP - size("Perfume_A")[1] / 2 + 2),
        "A13": (e["E3"][0] + px, e["E3"][1] + py),
        # books, shoe, vanity things
        "A14": (700, 918), "A15": (700, 1010), "A16": (1282, 812), "A17": (1512, 918), "A18": (800, 816),
        "A19": (964, 918), "A20": (944, 1010),
        # the crooked ones
        "A21": (1010, 150 + h / 2), "A22": (1800, SIDEBOARD_TOP - size("Lamp")[1] / 2 + 4),
        "A23": (1452, 300), "A24": (1252, 404),
        # candles, powder, perfume
        "A25": (1172, 812), "A26": (1686, 806), "A27": (1242, 918), "A28": (1634, 918),
        # hair things
        "A29": (250, 818), "A30": (832, 914), "A31": (532, 806), "A32": (1420, 1010), "A33": (1546, 824),
        "A34": (390, 810), "A35": (1102, 912), "A36": (108, 818),
        # jewellery
        "A37": (930, 810), "A38": (902, 372), "A39": (1262, 1006),
    }
    return s


def layout(path):
    anchors = dict(start_places())
    anchors.update(end_places())
    # The cabinet's door reaches up under the HUD's top row: it is pressed below that.
    write_layout(path, anchors, TRASH, {"Door_A": {"collider": {"box": [620, 552], "offset": [0, 24]}}})


# ---------------------------------------------------------------- background

def cabriole_leg(x, top, bottom, side):
    d = "M%s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(x - 13), f(top), f(x + 13), f(top), f(x + 10), f(top + 50), f(x + 4 + side * 6), f(bottom - 30),
        f(x + 6 + side * 12), f(bottom), f(x - 6 + side * 12), f(bottom), f(x - 8 + side * 4), f(bottom - 30),
        f(x - 10), f(top + 50), f(x - 13), f(top))
    return P(d, CREAM, dark(CREAM, 0.35), 4)


def background():
    out = []
    e = end_places()
    # wall with a small diamond pattern, ceiling band and cornice
    out.append(R(-240, VBY, 2400, 730 - VBY, WALL, "none", 0))
    for row, y in enumerate(range(176, 560, 44)):
        for x in range(-240 + (row % 2) * 40, 2160, 80):
            out.append(PG([(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)], WALL_DOT, "none", 0))
    out.append(R(-240, VBY, 2400, 120 - VBY, "#fbeef0", "none", 0))
    out.append(R(-240, 116, 2400, 30, "#fffaf6", "#d9c3c6", 3))
    out.append(L(-240, 146, 2160, 146, "#d0b6ba", 3))
    # wainscot
    out.append(R(-240, 566, 2400, 150, WAINSCOT, "none", 0))
    for x in range(-220, 2160, 170):
        out.append(R(x, 588, 140, 104, "none", "#e6d3d0", 3, rx=5))
    out.append(R(-240, 554, 2400, 16, "#fffaf6", "#d9c3c6", 3))
    out += floor_planks(716, VBY + 1350, FLOOR, FLOOR_SEAM, 0.07, 211, 380, 24)
    out.append(R(-240, 700, 2400, 22, "#fffaf6", "#d9c3c6", 3))
    out.append(E(1150, 934, 520, 118, RUG, dark(RUG, 0.3), 4))
    out.append(E(1150, 934, 492, 100, "none", "#f2fbf7", 5))
    out.append(E(1150, 934, 440, 80, mix(RUG, "#ffffff", 0.1), "none", 0))

    # cupboard body behind the door (the open or closed door is an item)
    out.append(E(310, 790, 270, 14, "#000000", "none", 0, fop=0.10))
    out.append(R(56, 160, 508, 624, LILAC, dark(LILAC, 0.45), 4, rx=4))
    out.append(R(44, 148, 532, 24, light(LILAC, 0.25), dark(LILAC, 0.45), 4, rx=5))
    out.append(R(84, 196, 452, 552, dark(LILAC, 0.3), "none", 0))
    out.append(R(50, 770, 520, 18, dark(LILAC, 0.12), dark(LILAC, 0.45), 3.5, rx=4))

    # chandelier chain from the ceiling rose
    out.append(E(1010, 146, 34, 8, "#fffaf6", "#d0b6ba", 3))
    out.append(L(1010, 146, 1010, 160, dark(GOLD, 0.3), 4))

    # mirror above the vanity, framed with bulbs
    mx, my, mrx, mry = MIRROR
    out.append(E(mx, my, mrx + 22, mry + 22, GOLD, dark(GOLD, 0.45), 4))
    out.append(E(mx, my, mrx, mry, "#d6eef4", "#8fb1bc", 3.5))
    out.append(P("M%s %s C%s %s %s %s %s %s" % (f(mx - 70), f(my + 30), f(mx - 80), f(my - 30), f(mx - 40), f(my - 80),
                                               f(mx + 10), f(my - 90)), "none", "#ffffff", 12, op=0.6))
    out.append(L(mx - 40, my + 40, mx + 10, my - 40, "#ffffff", 8, op=0.5))
    for k in range(12):
        a = math.radians(-90 + k * 30)
        out.append(C(mx + math.cos(a) * (mrx + 22), my + math.sin(a) * (mry + 22), 9, "#fff6d8", "#d9b45a", 2.5))

    # nails for the pictures and the poster's second pin hole
    for a, hh in [("A23", 124), ("A24", 164)]:
        x, y = start_places()[a]
        out.append(C(x, y - hh / 2 - 8, 4, "#9a8a8a", "#6a5a5a", 2))

    # vanity table with the closed jewellery drawer
    out.append(E(1010, 806, 320, 14, "#000000", "none", 0, fop=0.10))
    for x, side in [(724, -1), (1296, 1), (790, -1), (1230, 1)]:
        out.append(cabriole_leg(x, 690, 804 if x in (724, 1296) else 772, side))
    out.append(R(708, 606, 604, 92, CREAM, dark(CREAM, 0.35), 4, rx=6))
    out.append(R(790, 620, 440, 62, light(CREAM, 0.3), dark(CREAM, 0.3), 3, rx=6))
    out.append(R(976, 642, 68, 14, GOLD, dark(GOLD, 0.45), 3, rx=7))
    for x in (730, 1250):
        out.append(R(x, 624, 40, 56, "none", dark(CREAM, 0.15), 2.5, rx=5))
    out.append(R(696, TABLE_TOP, 628, 22, CREAM, dark(CREAM, 0.35), 4, rx=8))
    out.append(L(706, TABLE_TOP + 18, 1314, TABLE_TOP + 18, GOLD, 3))
    # places on the vanity: trays, the two brush cups, faint prints on the wall
    for x in (762, 1266):
        out.append(E(x, TABLE_TOP + 1, 48, 7, light(GOLD, 0.2), dark(GOLD, 0.45), 3))
    out.append(E(1012, TABLE_TOP + 1, 80, 8, "#ffffff", "#d9c3c6", 2.5))
    wall_sil = mix(WALL, PLUM, 0.16)
    for a, n in [("E14", "Perfume2")]:
        w, h, body = ITEMS[n]()
        out.append(place([silhouette(body, wall_sil)], e[a][0], e[a][1] - 2, w, h, 1.0))
    for a in ("E7", "E10"):
        cx, cy = e[a]
        cup = CUP_COLOURS[a]
        out.append(place(brush_cup_inside(cup) + brush_cup(cup), cx, cy + CUP_HEADROOM / 2, 110, 190))

    # sideboard with the books' cubby and the shoes' cubby
    out.append(E(1620, 808, 300, 12, "#000000", "none", 0, fop=0.10))
    out.append(R(1350, SIDEBOARD_TOP + 10, 540, 226, CREAM, dark(CREAM, 0.35), 4, rx=4))
    cub = "#eadbd8"
    out.append(R(1372, 604, 250, CUBBY_FLOOR - 604, cub, dark(cub, 0.3), 3))
    out.append(R(1644, 604, 224, CUBBY_FLOOR - 604, cub, dark(cub, 0.3), 3))
    out.append(R(1372, 604, 250, 14, dark(cub, 0.12), "none", 0))
    out.append(R(1644, 604, 224, 14, dark(cub, 0.12), "none", 0))
    # the shelf's own books and the marked gaps for the green and the pink book
    shelf_sil = mix(cub, "#000000", 0.1)
    for x, hh, c in [(1392, 118, "#7ec8e3"), (1418, 104, "#f6c34a"), (1504, 112, "#b48ad6"), (1530, 98, "#f4a3c3"),
                     (1612 - 8, 0, "")]:
        if hh:
            out.append(R(x - 12, CUBBY_FLOOR - hh, 24, hh, c, dark(c, 0.4), 3, rx=3))
            out.append(R(x - 12, CUBBY_FLOOR - hh + 12, 24, 6, light(c, 0.45), "none", 0))
    for a, n, c in [("E4", "GreenBook_B", GREEN_BOOK), ("E5", "PinkBook_B", PINK_BOOK)]:
        w, h, body = ITEMS[n]()
        out.append(place([silhouette(body, mix(shelf_sil, c, 0.25))], e[a][0], e[a][1], w, h, BOOK_SCALE))
    # the shoe waits for its pair
    w, h, body = ITEMS["Shoe_B"]()
    out.append(place(body, 1700, e["E6"][1], w, h))
    out.append(place([silhouette(body, mix(shelf_sil, SHOE, 0.25))], e["E6"][0], e["E6"][1], w, h))
    out.append(R(1338, SIDEBOARD_TOP - 2, 564, 22, CREAM, dark(CREAM, 0.35), 4, rx=7))
    out.append(L(1348, SIDEBOARD_TOP + 16, 1892, SIDEBOARD_TOP + 16, GOLD, 3))
    for x in (1360, 1878):
        out.append(R(x - 10, 800, 20, 12, dark(CREAM, 0.2), dark(CREAM, 0.45), 3, rx=3))
    # places on the sideboard: candle coasters and the empty bud vase
    for a in ("E11", "E12"):
        out.append(E(e[a][0], SIDEBOARD_TOP + 1, 46, 7, "#ffffff", "#d9c3c6", 2.5))
        w, h, body = ITEMS["CandlePink"]()
        out.append(place([silhouette(body, mix(WALL, PLUM, 0.1))], e[a][0], e[a][1] - 2, w, h))
    out.append(place(bud_vase(VASE_COLOUR), e["E8"][0], e["E8"][1], 90, 200))

    # potted plants for wide screens
    for x in (-130, 2040):
        out.append(P("M%s 712 L%s 712 L%s 612 L%s 612 Z" % (f(x - 40), f(x + 40), f(x + 52), f(x - 52)), "#e9a0b4", dark("#e9a0b4"), 4))
        for k, (dx, dy) in enumerate([(-40, -120), (0, -170), (40, -120), (-60, -70), (60, -70)]):
            out.append(P(blob(x + dx * 0.7, 612 + dy * 0.6, [30, 22, 30, 22, 30, 22], 0.6, 1.2, k * 30), "#6aa85a", "#3f7a3a", 3))
    tx, ty, tr = TRASH
    out += trash_bin(tx, ty - 78, 150, 154, "#b48ab8")
    return doc(2400, 1350, out, viewbox="-240 %d 2400 1350" % VBY)
