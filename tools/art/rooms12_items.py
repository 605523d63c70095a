"""Item pictures of room 1 (the child's bedroom) and room 2 (the bathroom).

Every function returns (width, height, body): the item's on-screen size in reference pixels and its
drawing in the box 0..width x 0..height, centred on the item's pivot.
"""

import math
import random

import svgkit
from svgkit import cobweb, dirt, lerp_polyline, stain
from rooms12_draw import (circle, dark, ellipse, g, light, line, mix, n, path, poly, rect, round_poly,
                          smooth_blob, star_points, stroke_path, turned_ccw, turned_cw)

# ---------------------------------------------------------------- clothes, shared by both rooms


def sweater():
    w, h = 170, 150
    c = "#e8694f"
    body = [(48, 18), (70, 12), (100, 12), (122, 18), (158, 62), (150, 84), (128, 70), (128, 138), (42, 138),
            (42, 70), (20, 84), (12, 62)]
    parts = [path(round_poly(body, 9), c, sw=4)]
    # ribbed cuffs and hem, a collar and a knitted band across the chest
    parts.append(path(round_poly([(12, 62), (20, 84), (28, 79), (19, 57)], 3), light(c, 0.3), sw=3.5))
    parts.append(path(round_poly([(158, 62), (150, 84), (142, 79), (151, 57)], 3), light(c, 0.3), sw=3.5))
    parts.append(rect(42, 124, 86, 14, light(c, 0.3), rx=4, sw=3.5))
    parts.append(path("M70,12 Q85,30 100,12 Z", light(c, 0.35), stroke=dark(c), sw=3.5))
    parts.append(rect(42, 64, 86, 22, "#fbe9c8", sw=0))
    for i in range(6):
        x = 50 + i * 14
        parts.append(poly([(x, 80), (x + 7, 70), (x + 14, 80)], "#5aa4d8", stroke="none"))
    parts.append(line(42, 64, 128, 64, dark(c), sw=3))
    parts.append(line(42, 86, 128, 86, dark(c), sw=3))
    for x in range(48, 128, 10):
        parts.append(line(x, 127, x, 135, dark(c, 0.8), sw=2))
    return w, h, parts


def benkica():
    """A baby bodysuit: short sleeves, a narrow snap flap, a little duck on the front."""
    w, h = 140, 152
    c = "#fff0a8"
    body = [(42, 12), (56, 8), (84, 8), (98, 12), (128, 34), (118, 56), (104, 48), (102, 96), (86, 128),
            (86, 144), (54, 144), (54, 128), (38, 96), (36, 48), (22, 56), (12, 34)]
    parts = [path(round_poly(body, 8), c, stroke="#c9a94a", sw=4)]
    parts.append(path("M56,8 Q70,28 84,8", "#ffffff", stroke="#c9a94a", sw=3.5))
    parts.append(rect(54, 132, 32, 12, "#f6d870", rx=3, stroke="#c9a94a", sw=3))
    for x in (62, 70, 78):
        parts.append(circle(x, 138, 2.4, "#ffffff", stroke="#b59233", sw=1.5))
    # the duck
    parts.append(ellipse(72, 82, 18, 13, "#ffc93c", stroke="#c98f17", sw=3))
    parts.append(circle(62, 68, 9, "#ffc93c", stroke="#c98f17", sw=3))
    parts.append(poly([(52, 68), (45, 71), (53, 73)], "#f08a24", stroke="#c0651a", sw=2))
    parts.append(circle(60, 66, 1.8, "#3b2b1a", stroke="none"))
    parts.append(path("M72,80 Q80,74 86,80", "none", stroke="#c98f17", sw=2.5))
    return w, h, parts


def sock(c, stripe, mirrored=False, dots=False):
    w, h = 92, 126
    outline = [(26, 8), (62, 8), (62, 74), (82, 94), (76, 116), (52, 118), (22, 90), (26, 60)]
    parts = [path(round_poly(outline, 12), c, sw=4)]
    parts.append(rect(24, 8, 40, 18, light(c, 0.45), rx=5, sw=3.5))
    for x in (32, 40, 48, 56):
        parts.append(line(x, 12, x, 22, dark(c, 0.85), sw=2))
    if dots:
        for x, y in [(36, 40), (52, 50), (38, 64), (56, 70), (48, 86), (64, 98), (38, 84)]:
            parts.append(circle(x, y, 4.5, stripe, stroke="none"))
    else:
        for y in (38, 56):
            parts.append(rect(24.5, y, 37, 9, stripe, stroke="none"))
    parts.append(path("M54,104 Q64,96 80,100 L76,116 L58,117 Z", light(c, 0.4), stroke="none"))
    parts.append(path("M22,90 Q30,80 40,84", "none", stroke=dark(c), sw=3))
    body = [path(round_poly(outline, 12), "none", stroke=dark(c), sw=4)]
    parts += body
    if mirrored:
        parts = [g(parts, f"translate({w},0) scale(-1,1)")]
    return w, h, parts


def sock1():
    return sock("#e84a5f", "#ffffff")


def sock2():
    return sock("#63b96a", "#fff7c2", mirrored=True, dots=True)


def shorts():
    w, h = 142, 122
    c = "#4f86c6"
    outline = [(14, 12), (128, 12), (134, 108), (84, 112), (71, 58), (58, 112), (8, 108)]
    parts = [path(round_poly(outline, 7), c, sw=4)]
    parts.append(rect(12, 10, 118, 20, dark(c, 0.9), rx=4, sw=3.5))
    parts.append(line(71, 30, 71, 56, dark(c), sw=3))
    parts.append(path("M24,32 Q36,50 54,34", "none", stroke=dark(c), sw=3))
    parts.append(path("M118,32 Q106,50 88,34", "none", stroke=dark(c), sw=3))
    for x in (30, 58, 84, 112):
        parts.append(rect(x - 3, 8, 6, 24, light(c, 0.25), rx=2, stroke=dark(c), sw=2))
    # turned-up hems
    parts.append(path("M9,96 L59,100 L58,112 L8,108 Z", light(c, 0.25), stroke=dark(c), sw=3))
    parts.append(path("M83,100 L133,96 L134,108 L84,112 Z", light(c, 0.25), stroke=dark(c), sw=3))
    parts.append(circle(71, 20, 3.5, "#f2c14e", stroke="#b48a26", sw=2))
    return w, h, parts


# ---------------------------------------------------------------- room 1: the child's bedroom


def pillow_a():
    """The pillow thrown down: squashed, dented and creased, lying askew; still a plump pillow."""
    w, h = 204, 136
    c = "#e9e2fb"
    d = "M22,30 Q102,14 182,28 Q196,68 184,108 Q102,124 22,110 Q8,70 22,30 Z"
    parts = [ellipse(102, 120, 86, 9, "#000000", stroke="none", op=0.12),
             path(d, c, stroke="#9d8fc9", sw=4.5),
             path("M34,40 Q102,27 170,38 Q181,70 171,98 Q102,111 34,100 Q23,70 34,40 Z", "none", stroke="#c3b6ee",
                  sw=3)]
    # the dent where a head lay and the creases of being thrown
    parts.append(ellipse(96, 70, 40, 20, "#d9d0f3", stroke="none"))
    for dd in ["M64,64 Q80,54 98,58", "M112,84 Q128,82 140,72", "M150,44 Q146,56 156,64", "M46,86 Q56,94 70,92"]:
        parts.append(stroke_path(dd, "#a294cf", sw=3))
    for x, y in [(22, 30), (182, 28), (184, 108), (22, 110)]:
        parts.append(circle(x, y, 5, c, stroke="#9d8fc9", sw=3))
    for x, y in [(58, 46), (150, 92), (146, 44), (60, 98)]:
        parts.append(poly(star_points(x, y, 7, 3), "#ffd36e", stroke="#d9a93a", sw=1.5))
    return w, h, [g(parts, "rotate(-10 102 68)")]


def pillow_b():
    """The pillow put back: plump, square to the bed, with piping and little stars."""
    w, h = 212, 122
    c = "#efe9ff"
    d = ("M18,22 Q106,6 194,22 Q206,61 194,100 Q106,116 18,100 Q6,61 18,22 Z")
    parts = [path(d, c, stroke="#9d8fc9", sw=4)]
    parts.append(path("M30,32 Q106,20 182,32 Q190,61 182,90 Q106,102 30,90 Q22,61 30,32 Z", "none",
                      stroke="#c3b6ee", sw=3))
    for x, y in [(62, 48), (106, 70), (150, 48), (84, 82), (132, 84)]:
        parts.append(poly(star_points(x, y, 9, 4), "#ffd36e", stroke="#d9a93a", sw=2))
    for x, y in [(18, 22), (194, 22), (194, 100), (18, 100)]:
        parts.append(circle(x, y, 5, c, stroke="#9d8fc9", sw=3))
    return w, h, parts


DOOR_BRASS = "#e2b04a"


def door_handle(c=DOOR_BRASS):
    """A lever door handle on its long plate with the keyhole, front view, in a 150 x 140 box.

    The plate's middle is the box's middle; the lever turns on its rose 22 px above and points left."""
    o = dark(c, 0.62)
    parts = [rect(56, 8, 38, 124, dark(c, 0.9), rx=19, stroke=o, sw=4),
             rect(62, 14, 26, 112, c, rx=13, stroke="none"),
             circle(75, 22, 2.6, o, stroke="none"), circle(75, 118, 2.6, o, stroke="none"),
             # keyhole
             circle(75, 94, 6, "#3d2a1a", stroke="none"), poly([(71, 96), (79, 96), (81, 110), (69, 110)], "#3d2a1a",
                                                              stroke="none"),
             # the lever, pointing away from the door's edge
             path("M78,40 L20,38 Q8,38 8,48 Q8,58 20,58 L78,56 Z", c, stroke=o, sw=4),
             line(20, 43, 70, 44, light(c, 0.55), sw=3),
             circle(75, 48, 15, light(c, 0.15), stroke=o, sw=4),
             circle(71, 44, 4.5, light(c, 0.7), stroke="none")]
    return parts


def knob_a():
    """The door handle fallen off: lying tilted on the floor, its square spindle showing."""
    w, h = 160, 150
    parts = [ellipse(82, 138, 66, 9, "#000000", stroke="none", op=0.15)]
    # only a little askew, so it still looks like the handle on the door (turned far it read as a key)
    body = [rect(68, 42, 14, 14, "#9aa3ad", stroke="#5f6770", sw=3)] + door_handle()
    parts.append(g(body, "translate(8,2) rotate(-16 75 70)"))
    return w, h, parts


def knob_b():
    """The handle back on the door."""
    return 150, 140, door_handle()


BLANKET = "#5e9fe0"


def _blanket_stars(coords, r=8):
    return [poly(star_points(x, y, r, r * 0.45), "#fff4b8", stroke="#d8c46a", sw=1.5) for x, y in coords]


BLANKET_BAND = "#f3d36b"


def _fringe(x0, y0, x1, y1, side, count=7, length=14):
    """Tassels along the edge (x0, y0)-(x1, y1), hanging out to one side."""
    parts = []
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * side, dx / ln * side
    for i in range(count):
        t = (i + 0.5) / count
        x, y = x0 + dx * t, y0 + dy * t
        parts.append(line(x, y, x + nx * length, y + ny * length, "#e9eef8", sw=4))
        parts.append(line(x, y, x + nx * length, y + ny * length, "#3e6fa3", sw=1.2, op=0.6))
    return parts


def blanket_a():
    """The blanket kicked into a rumpled heap on the bed: a big striped throw with fringed ends, one corner
    turned over and hanging down."""
    w, h = 340, 176
    c = BLANKET
    o = dark(c)
    # the cloth's two long edges, from its left end to its right end; the heap is bumpy along them
    top = [(30, 62), (90, 40), (150, 54), (210, 32), (270, 50), (318, 58)]
    bottom = [(16, 140), (84, 154), (150, 140), (214, 156), (268, 138), (326, 128)]
    outline = top + bottom[::-1]
    parts = [ellipse(172, 160, 150, 10, "#000000", stroke="none", op=0.12),
             path(round_poly(outline, 16), c, stroke=o, sw=4.5)]
    # stripes run from one long edge to the other, close to each end
    for k0, k1, colour in [(0.07, 0.13, BLANKET_BAND), (0.17, 0.2, "#ffffff"), (0.8, 0.83, "#ffffff"),
                           (0.87, 0.93, BLANKET_BAND)]:
        a0 = lerp_polyline(top, k0)
        a1 = lerp_polyline(top, k1)
        b0 = lerp_polyline(bottom, k0)
        b1 = lerp_polyline(bottom, k1)
        parts.append(poly([a0, a1, b1, b0], colour, stroke="none", op=0.9))
    for d in ["M96,62 Q120,92 112,128", "M196,52 Q178,90 200,134", "M150,66 Q160,96 150,120",
              "M250,64 Q262,96 250,122"]:
        parts.append(stroke_path(d, dark(c, 0.74), sw=4))
    parts += _blanket_stars([(136, 96), (226, 100), (176, 72)], 7)
    # fringes on both short ends
    parts += _fringe(30, 62, 16, 140, 1)
    parts += _fringe(318, 58, 326, 128, -1)
    # the turned-over corner hanging off the bed, showing its lighter underside
    parts.append(path("M214,156 Q238,146 268,138 L274,170 Q246,176 222,168 Z", light(c, 0.35), stroke=o, sw=3.5))
    parts += _fringe(222, 168, 274, 170, 1, 5, 10)
    return w, h, parts


def blanket_b():
    """The blanket folded into a neat stack at the foot of the bed: the same stripes and fringes."""
    w, h = 284, 108
    c = BLANKET
    parts = [path("M24,26 Q24,10 40,10 L244,10 Q260,10 260,26 L262,88 Q262,102 246,102 L38,102 Q22,102 22,88 Z",
                  c, sw=4.5)]
    for x0, x1, colour in [(44, 60, BLANKET_BAND), (70, 78, "#ffffff"), (206, 214, "#ffffff"),
                           (224, 240, BLANKET_BAND)]:
        parts.append(rect(x0, 12, x1 - x0, 88, colour, stroke="none", op=0.9))
    for y in (40, 62, 84):
        parts.append(line(26, y, 258, y, dark(c, 0.78), sw=3))
    parts.append(rect(24, 10, 236, 22, light(c, 0.18), rx=10, stroke=dark(c), sw=3.5))
    parts += _fringe(22, 30, 22, 98, 1, 5, 14)
    parts += _fringe(262, 30, 262, 98, -1, 5, 14)
    parts += _blanket_stars([(110, 52), (170, 74), (140, 88), (140, 21)], 7.5)
    return w, h, parts


SHADE = "#ffcf5c"


def _shade(w, h, dots=True, inside=False):
    """A pleated lamp shade with a bobble trim along its lower rim; inside: its open bottom shows, with the
    bulb in it (knocked askew, the shade alone read as a skirt or a wedge of cheese)."""
    c = SHADE
    top, bottom = 0.36 * w, 0.9 * w
    cx = w / 2
    ty, by = h * 0.12, h * 0.8
    d = (f"M{n(cx - top / 2)},{n(ty)} L{n(cx + top / 2)},{n(ty)} L{n(cx + bottom / 2)},{n(by)} "
         f"Q{n(cx)},{n(by + h * 0.1)} {n(cx - bottom / 2)},{n(by)} Z")
    parts = []
    if dots:
        # the bobbles of the trim hang below the rim
        for i in range(9):
            t = i / 8
            x = cx - bottom / 2 + bottom * t
            y = by + h * 0.1 * (1 - (2 * t - 1) ** 2) + h * 0.07
            parts.append(line(x, y - h * 0.07, x, y, "#e07a2c", sw=2))
            parts.append(circle(x, y, w * 0.03, "#f29e4c", stroke="#c4622a", sw=1.5))
    parts.append(path(d, c, sw=4.5))
    # pleats fan out from the top ring to the bottom rim
    for i in range(1, 8):
        t = i / 8
        x0 = cx - top / 2 + top * t
        x1 = cx - bottom / 2 + bottom * t
        y1 = by + h * 0.1 * (1 - (2 * t - 1) ** 2) - 3
        parts.append(line(x0, ty + 3, x1, y1, dark(c, 0.86), sw=2.5))
    parts.append(path(f"M{n(cx - bottom / 2)},{n(by)} Q{n(cx)},{n(by + h * 0.1)} {n(cx + bottom / 2)},{n(by)} "
                      f"L{n(cx + bottom / 2 - 3)},{n(by - h * 0.08)} Q{n(cx)},{n(by + h * 0.02)} "
                      f"{n(cx - bottom / 2 + 3)},{n(by - h * 0.08)} Z", "#f29e4c", stroke=dark(c), sw=3))
    if inside:
        # seen a little from below: the open bottom with the bulb glowing in it
        parts.append(ellipse(cx, by + h * 0.06, bottom / 2 - 1, h * 0.12, dark(c, 0.72), stroke="#f29e4c", sw=4))
        parts.append(ellipse(cx, by + h * 0.06, bottom * 0.2, h * 0.08, "#fff2a8", stroke="none", op=0.8))
        parts.append(circle(cx, by + h * 0.05, w * 0.065, "#fffbe0", stroke="#d9b24a", sw=2))
    parts.append(ellipse(cx, ty, top / 2, h * 0.04, light(c, 0.3), stroke=dark(c), sw=3))
    return parts


def lampshade_a():
    """The shade knocked askew on its lamp."""
    w, h = 160, 148
    inner = _shade(136, 106, inside=True)
    return w, h, [g(inner, "translate(12,21) rotate(28 68 53)")]


def lampshade_b():
    """The shade sitting straight; the game turns this picture a quarter clockwise."""
    fw, fh = 152, 118
    inner = _shade(fw, fh)
    # a warm glow under the straight shade: the lamp works again
    inner = [ellipse(fw / 2, fh * 0.97, fw * 0.42, 9, "#fff2a8", stroke="none", op=0.7)] + inner
    return turned_ccw(fw, fh, inner)


def drawer():
    """The top drawer pulled right out, empty: the clothes go in here.

    Seen from the front and a little from above; the game turns this picture a quarter
    counter-clockwise, so it is drawn turned a quarter clockwise."""
    fw, fh = 524, 252
    wood, inner = "#f6e7c8", "#d9b98a"
    parts = []
    # inside: back board, side boards, floor
    parts.append(poly([(24, 18), (500, 18), (516, 176), (8, 176)], dark(inner, 0.82), stroke=dark(inner, 0.6),
                      sw=4))
    parts.append(poly([(44, 30), (480, 30), (470, 72), (54, 72)], dark(inner, 0.7), stroke="none"))
    parts.append(poly([(54, 72), (470, 72), (500, 166), (24, 166)], inner, stroke=dark(inner, 0.7), sw=3))
    for i in range(1, 5):
        t = i / 5
        parts.append(line(54 + (470 - 54) * t, 72, 24 + (500 - 24) * t, 166, dark(inner, 0.86), sw=2.5))
    parts.append(poly([(24, 18), (44, 30), (54, 72), (24, 166), (8, 176)], mix(wood, inner, 0.45),
                      stroke=dark(inner, 0.6), sw=3.5))
    parts.append(poly([(500, 18), (480, 30), (470, 72), (500, 166), (516, 176)], mix(wood, inner, 0.45),
                      stroke=dark(inner, 0.6), sw=3.5))
    parts.append(rect(20, 12, 484, 12, wood, rx=4, stroke=dark(wood, 0.62), sw=3.5))
    # the front board with its knob, pulled towards the player
    parts.append(rect(4, 166, 516, 82, wood, rx=10, stroke=dark(wood, 0.62), sw=4.5))
    parts.append(rect(18, 178, 488, 58, light(wood, 0.3), rx=7, stroke=dark(wood, 0.75), sw=3))
    parts.append(ellipse(262, 207, 30, 13, "#8fc7e8", stroke="#5a91b3", sw=4))
    parts.append(ellipse(256, 203, 12, 4, "#d5ecf8", stroke="none"))
    return turned_cw(fw, fh, parts)


def candle():
    w, h = 96, 142
    wax = "#fbd5dc"
    parts = [ellipse(48, 128, 40, 10, "#b9c6d4", stroke="#7d8a99", sw=4),  # holder dish
             path("M14,126 Q48,142 82,126 L80,120 Q48,132 16,120 Z", "#cfd9e4", stroke="#7d8a99", sw=3),
             rect(26, 56, 44, 70, wax, rx=6, stroke="#c48a97", sw=4),
             ellipse(48, 57, 22, 6, light(wax, 0.4), stroke="#c48a97", sw=3),
             path("M40,58 Q38,78 42,84 Q46,78 44,60", light(wax, 0.3), stroke="#c48a97", sw=2.5),
             line(48, 56, 48, 44, "#4b3b32", sw=3),
             path("M48,8 Q64,30 56,42 Q48,52 40,42 Q32,30 48,8 Z", "#ffb638", stroke="#e07a1f", sw=3),
             path("M48,22 Q56,34 52,40 Q48,46 44,40 Q40,34 48,22 Z", "#fff1a0", stroke="none")]
    for x, y in [(34, 96), (58, 80), (52, 108)]:
        parts.append(poly(star_points(x, y, 5.5, 2.5), "#ffffff", stroke="none"))
    return w, h, parts


def _frame(w, h, c, picture, inset=14):
    parts = [rect(3, 3, w - 6, h - 6, c, rx=6, stroke=dark(c, 0.6), sw=4),
             rect(inset, inset, w - 2 * inset, h - 2 * inset, "#fdf8ee", rx=2, stroke=dark(c, 0.7), sw=3)]
    parts.append(g(picture, f"translate({inset + 4},{inset + 4})"))
    parts.append(line(8, 8, w - 8, 8, light(c, 0.35), sw=2.5))
    return parts


def picture1():
    """Green hills, a sun and a little house."""
    w, h = 172, 142
    pw, ph = w - 36, h - 36
    pic = [rect(0, 0, pw, ph, "#cdeefa", stroke="none"),
           circle(pw - 26, 24, 14, "#ffd23f", stroke="#e0a91d", sw=2.5),
           path(f"M0,{ph - 30} Q{pw * 0.3},{ph - 62} {pw * 0.6},{ph - 34} Q{pw * 0.8},{ph - 50} {pw},{ph - 36} "
                f"L{pw},{ph} L0,{ph} Z", "#7cc66a", stroke="#4f9640", sw=2.5),
           path(f"M0,{ph - 10} Q{pw * 0.5},{ph - 30} {pw},{ph - 8} L{pw},{ph} L0,{ph} Z", "#5fae55",
                stroke="none"),
           rect(30, ph - 54, 26, 22, "#f48a6a", stroke="#b85a40", sw=2.5),
           poly([(26, ph - 54), (43, ph - 70), (60, ph - 54)], "#c9503c", stroke="#8e3326", sw=2.5),
           rect(39, ph - 44, 8, 12, "#fff1c4", stroke="none")]
    return w, h, _frame(w, h, "#c58b55", pic, 14)


def picture2():
    """A hot-air balloon over clouds, in a tall frame."""
    w, h = 142, 176
    pw, ph = w - 36, h - 36
    cx = pw / 2
    pic = [rect(0, 0, pw, ph, "#ffe8d2", stroke="none"),
           path(smooth_blob(22, ph - 18, [(20, 9), (24, 12), (20, 9), (24, 11)], 0), "#ffffff", stroke="#d7c7b8",
                sw=2),
           path(smooth_blob(pw - 20, ph - 30, [(18, 8), (22, 11), (18, 8), (22, 10)], 0), "#ffffff",
                stroke="#d7c7b8", sw=2),
           path(f"M{cx},{12} Q{cx + 38},{14} {cx + 34},{50} Q{cx + 26},{72} {cx + 10},{84} L{cx - 10},{84} "
                f"Q{cx - 26},{72} {cx - 34},{50} Q{cx - 38},{14} {cx},{12} Z", "#ff6f91", stroke="#c5456a", sw=3),
           path(f"M{cx},{12} Q{cx + 14},{40} {cx + 6},{84} L{cx - 6},{84} Q{cx - 14},{40} {cx},{12} Z", "#ffd166",
                stroke="#c5456a", sw=2.5),
           line(cx - 9, 85, cx - 7, 100, "#8a6a4e", sw=2),
           line(cx + 9, 85, cx + 7, 100, "#8a6a4e", sw=2),
           rect(cx - 10, 100, 20, 14, "#b9804d", rx=2, stroke="#7d5230", sw=2.5)]
    return w, h, _frame(w, h, "#7fb7e0", pic, 14)


def picture3():
    """A sailing boat on waves."""
    w, h = 192, 142
    pw, ph = w - 36, h - 36
    pic = [rect(0, 0, pw, ph, "#d9f1ff", stroke="none"),
           path(f"M0,{ph - 28} Q{pw * 0.25},{ph - 38} {pw * 0.5},{ph - 28} T{pw},{ph - 28} L{pw},{ph} L0,{ph} Z",
                "#4aa3df", stroke="#2f77ab", sw=2.5),
           path(f"M{pw * 0.3},{ph - 36} L{pw * 0.72},{ph - 36} L{pw * 0.64},{ph - 22} L{pw * 0.38},{ph - 22} Z",
                "#e9584f", stroke="#a8352e", sw=2.5),
           line(pw * 0.5, ph - 36, pw * 0.5, 10, "#7d5230", sw=3),
           poly([(pw * 0.5 + 3, 12), (pw * 0.5 + 3, ph - 42), (pw * 0.72, ph - 42)], "#ffffff", stroke="#a9b8c7",
                sw=2.5),
           poly([(pw * 0.5 - 3, 22), (pw * 0.5 - 3, ph - 42), (pw * 0.32, ph - 42)], "#fff3b0", stroke="#c9b45f",
                sw=2.5),
           poly([(pw * 0.5, 10), (pw * 0.5 + 14, 14), (pw * 0.5, 18)], "#e9584f", stroke="none"),
           path(f"M0,{ph - 10} Q{pw * 0.25},{ph - 18} {pw * 0.5},{ph - 10} T{pw},{ph - 10}", "none",
                stroke="#bfe4ff", sw=2.5),
           circle(24, 22, 10, "#ffd23f", stroke="#e0a91d", sw=2)]
    return w, h, _frame(w, h, "#8fcf8a", pic, 14)


def rocket():
    """A toy rocket standing on its fins; the game turns it a quarter counter-clockwise, so it is
    drawn turned a quarter clockwise."""
    fw, fh = 100, 176
    red, white = "#ef5a4c", "#f5f7fb"
    parts = [poly([(30, 110), (8, 150), (10, 166), (32, 150)], red, sw=4),
             poly([(70, 110), (92, 150), (90, 166), (68, 150)], red, sw=4),
             path("M50,8 Q82,40 76,112 Q74,148 64,156 L36,156 Q26,148 24,112 Q18,40 50,8 Z", white, stroke="#8b97a8",
                  sw=4.5),
             path("M50,8 Q66,24 72,46 L28,46 Q34,24 50,8 Z", red, sw=4),
             rect(44, 118, 12, 46, red, rx=5, sw=3.5),
             circle(50, 82, 15, "#6cc3f0", stroke="#4f6b84", sw=4),
             circle(45, 77, 5, "#d9f2ff", stroke="none"),
             path("M40,156 L60,156 L57,166 L43,166 Z", "#b6c0cc", stroke="#6f7b89", sw=3)]
    return turned_cw(fw, fh, parts)


def palm_tree():
    w, h = 156, 214
    pot = "#d9774a"
    parts = [path("M78,64 Q70,110 76,156", "none", stroke="#8a6239", sw=16),
             path("M78,64 Q70,110 76,156", "none", stroke="#b48756", sw=10)]
    for y in range(80, 156, 13):
        parts.append(line(70, y, 82, y - 4, "#8a6239", sw=2.5))
    leaf, vein = "#5cbf62", "#3c8a45"
    fronds = [(-172, 76, 1), (-140, 78, 1), (-104, 60, 1), (-72, 62, -1), (-38, 78, -1), (-6, 76, -1),
              (-122, 52, 1), (-56, 54, -1)]
    for ang, L, side in fronds:
        a = math.radians(ang)
        tx, ty = 78 + L * math.cos(a), 62 + L * math.sin(a) + 0.45 * L * abs(math.cos(a))
        bx, by = 78 + L * 0.5 * math.cos(a), 62 + L * 0.5 * math.sin(a) - 8
        px, py = -math.sin(a) * 20, math.cos(a) * 20
        d = (f"M78,62 Q{n(bx + px)},{n(by + py)} {n(tx)},{n(ty)} Q{n(bx - px * 0.6)},{n(by - py * 0.6)} 78,62 Z")
        parts.append(path(d, leaf, stroke=vein, sw=3.5))
        parts.append(stroke_path(f"M78,62 Q{n(bx)},{n(by)} {n(tx)},{n(ty)}", vein, sw=2.5))
        # notches along the frond read as palm leaflets
        for t in (0.35, 0.55, 0.75):
            mx = (1 - t) ** 2 * 78 + 2 * (1 - t) * t * bx + t * t * tx
            my = (1 - t) ** 2 * 62 + 2 * (1 - t) * t * by + t * t * ty
            parts.append(line(mx, my, mx + px * 0.45, my + py * 0.45, vein, sw=2))
    parts.append(circle(72, 66, 7, "#7a5531", stroke="#4f361d", sw=2.5))
    parts.append(circle(84, 68, 6.5, "#7a5531", stroke="#4f361d", sw=2.5))
    parts.append(path("M38,154 L118,154 L108,208 L48,208 Z", pot, sw=4.5))
    parts.append(rect(32, 146, 92, 18, light(pot, 0.15), rx=5, sw=4))
    parts.append(path("M58,178 Q78,188 98,178", "none", stroke=dark(pot, 0.8), sw=3))
    return w, h, parts


def baby_monitor():
    """The parent unit of a baby monitor: a screen showing the sleeping baby, an antenna sending waves."""
    w, h = 104, 144
    c = "#f4f7fb"
    wave = "#7fb6e6"
    parts = [stroke_path("M88,10 Q96,18 88,26", wave, sw=3), stroke_path("M94,4 Q106,18 94,32", wave, sw=3),
             line(74, 44, 80, 14, "#8b97a8", sw=6), circle(80, 14, 5, "#8b97a8", stroke="#5d6878", sw=2),
             rect(8, 38, 88, 100, c, rx=20, stroke="#8b97a8", sw=4.5),
             rect(16, 48, 72, 56, "#bfe6f5", rx=8, stroke="#5a93b0", sw=3.5),
             # the baby asleep under a blanket, with a dummy
             path("M22,100 Q30,82 52,84 Q74,82 82,100 Z", "#ffb3c1", stroke="#d07f92", sw=2),
             circle(52, 72, 14, "#ffe0c2", stroke="#c89a74", sw=2.5),
             path("M38,70 Q52,52 66,70 Q60,62 52,62 Q44,62 38,70 Z", "#ffb3c1", stroke="#c89a74", sw=2),
             stroke_path("M44,72 Q47,75 50,72", "#5a4030", sw=1.8), stroke_path("M54,72 Q57,75 60,72", "#5a4030", sw=1.8),
             circle(52, 80, 3.5, "#7fb6e6", stroke="#4f86b8", sw=1.5)]
    for x in (30, 40, 50, 60, 70):
        parts.append(circle(x, 116, 2.6, "#b6c0cc", stroke="none"))
        parts.append(circle(x + 5, 124, 2.6, "#b6c0cc", stroke="none"))
    parts.append(circle(84, 128, 3.5, "#5ed07a", stroke="#3c9d57", sw=1.5))
    # a moon and a star over the cot on the screen: this is the baby's room watched from afar
    parts.append(path("M78,54 Q70,58 72,66 Q76,72 84,68 Q76,68 76,61 Q76,56 78,54 Z", "#ffe27a", stroke="#d4a93a", sw=1.5))
    parts.append(poly(star_points(26, 58, 5, 2.2), "#ffe27a", stroke="none"))
    # it stands on its foot on the chest of drawers
    parts.insert(4, poly([(30, 132), (74, 132), (84, 142), (20, 142)], "#d9e0ea", stroke="#8b97a8", sw=3.5))
    return w, h, parts


def picture_frame():
    """A little photo frame that stands on furniture: a round-cornered pastel frame on a foot."""
    w, h = 124, 144
    c = "#ff9fb5"
    parts = [path("M48,126 L76,126 L86,140 L38,140 Z", "#d4768f", stroke=dark(c, 0.6), sw=3.5),
             rect(6, 6, 112, 122, c, rx=16, stroke=dark(c, 0.6), sw=4.5),
             rect(20, 20, 84, 94, "#fffaf0", rx=6, stroke=dark(c, 0.7), sw=3),
             rect(24, 24, 76, 86, "#bfe3ff", rx=4, stroke="none"),
             rect(24, 88, 76, 22, "#9ed67f", rx=3, stroke="none"),
             circle(50, 62, 12, "#ffd8b8", stroke="#c99a76", sw=2.5),
             circle(76, 66, 9, "#ffd8b8", stroke="#c99a76", sw=2.5),
             path("M36,98 Q50,72 64,98 Z", "#f6a04d", stroke="#c26f23", sw=2.5),
             path("M66,98 Q76,78 86,98 Z", "#6fb0e8", stroke="#3f7fb8", sw=2.5),
             path("M38,58 Q50,40 62,58", "#8a5a36", stroke="#5e3b20", sw=2)]
    for x, y in [(16, 16), (108, 16), (16, 118), (108, 118)]:
        parts.append(poly(star_points(x, y, 7, 3), "#fff4b8", stroke="#d8b23a", sw=1.5))
    return w, h, parts


ROOM1_ITEMS = {
    "Cobweb": lambda: cobweb(150, 150),
    "Dirt": lambda: dirt(132, 96, "#6E462B"),
    "Stain": lambda: stain(140, 106, "#7D6EE0"),
    "Pillow_A": pillow_a, "Pillow_B": pillow_b,
    "Knob_A": knob_a, "Knob_B": knob_b,
    "Blanket_A": blanket_a, "Blanket_B": blanket_b,
    "LampShade_A": lampshade_a, "LampShade_B": lampshade_b,
    "Drawer": drawer,
    "Candle": candle,
    "Sweater": sweater, "Benkica": benkica, "Sock1": sock1, "Sock2": sock2, "Shorts": shorts,
    "Picture1": picture1, "Picture2": picture2, "Picture3": picture3,
    "Rocket": rocket,
    "PalmTree": palm_tree,
    "BabyMonitor": baby_monitor,
    "PictureFrame": picture_frame,
}


# ---------------------------------------------------------------- room 2: the bathroom

CABINET_W, CABINET_H = 340, 232  # the wall cabinet's front, drawn in the background when closed
CABINET_SWING = 80               # how far the open door reaches out to the right


def cabinet_open():
    """The wall cabinet standing open, shelves empty: the hair things go in here.

    Once it is full it is tapped shut: it fades and the closed cabinet of the background shows."""
    w, h = CABINET_W + CABINET_SWING + 10, CABINET_H + 16
    x0, y0, x1, y1 = 4, 8, 4 + CABINET_W, 8 + CABINET_H
    body = "#ffffff"
    inside = "#d3ecef"
    parts = [rect(x0, y0, CABINET_W, CABINET_H, body, rx=10, stroke="#8fb3bd", sw=4.5),
             rect(x0 + 16, y0 + 16, CABINET_W - 32, CABINET_H - 32, inside, rx=4, stroke="#8fb3bd", sw=3.5),
             # shadow along the top and left of the inside
             path(f"M{x0 + 18},{y0 + 18} L{x1 - 18},{y0 + 18} L{x1 - 30},{y0 + 32} L{x0 + 32},{y0 + 32} L{x0 + 32},"
                  f"{y1 - 18} L{x0 + 18},{y1 - 18} Z", "#b5d9de", stroke="none")]
    mid = y0 + CABINET_H / 2 + 4
    parts.append(rect(x0 + 16, mid - 6, CABINET_W - 32, 12, "#ffffff", rx=3, stroke="#8fb3bd", sw=3))
    # a few things of its own on the shelves, pushed to the sides
    parts += [rect(x0 + 40, mid - 44, 46, 38, "#ffc6d3", rx=6, stroke="#d1849a", sw=3),
              line(x0 + 40, mid - 30, x0 + 86, mid - 30, "#d1849a", sw=2.5),
              rect(x1 - 70, y1 - 66, 30, 48, "#b9e4c9", rx=6, stroke="#6fae88", sw=3),
              rect(x1 - 64, y1 - 78, 18, 14, "#6fae88", rx=3, stroke="#4f8a66", sw=2.5)]
    # the door swung open towards the room, hinged on the right
    d = (f"M{x1 - 2},{y0 + 2} L{x1 + CABINET_SWING},{y0 - 4} Q{x1 + CABINET_SWING + 6},{y0 - 4} "
         f"{x1 + CABINET_SWING + 6},{y0 + 4} L{x1 + CABINET_SWING + 6},{y1 - 4} Q{x1 + CABINET_SWING + 6},"
         f"{y1 + 4} {x1 + CABINET_SWING},{y1 + 4} L{x1 - 2},{y1 - 2} Z")
    parts.append(path(d, "#f4fbfc", stroke="#8fb3bd", sw=4.5))
    parts.append(path(f"M{x1 + 12},{y0 + 16} L{x1 + CABINET_SWING - 8},{y0 + 12} L{x1 + CABINET_SWING - 8},"
                      f"{y1 - 12} L{x1 + 12},{y1 - 16} Z", "#bfe6f0", stroke="#8fb3bd", sw=3))  # its mirror
    parts.append(line(x1 + 30, y0 + 40, x1 + 56, y0 + 70, "#ffffff", sw=5))
    parts.append(rect(x1 + CABINET_SWING - 22, y0 + CABINET_H / 2 - 22, 8, 44, "#9fb7c2", rx=4,
                      stroke="#6d8692", sw=2.5))
    return w, h, parts


def hair_curlers():
    """Spiky rollers with a lock of hair still wound on one (stood up, they read as toilet rolls)."""
    return 150, 110, svgkit.hair_rollers_body(("#ff8fb1", "#7cc8f0", "#b48cf0"), "#c98a3a")


def hair_brush_round():
    """A round brush left lying on its side."""
    return turned_ccw(*_hair_brush_round_upright())


def _hair_brush_round_upright():
    w, h = 98, 198
    handle = "#f17a9b"
    parts = [rect(38, 112, 22, 80, handle, rx=11, stroke=dark(handle, 0.62), sw=4),
             circle(49, 180, 4, light(handle, 0.5), stroke="none")]
    # bristles stick out on both sides of the barrel
    for y in range(20, 108, 11):
        parts.append(line(14, y, 84, y, "#5c5f6e", sw=3.5))
    parts.append(rect(30, 12, 38, 102, "#c9ced8", rx=10, stroke="#7d8594", sw=4))
    for y in range(22, 108, 14):
        parts.append(line(36, y, 62, y, "#a8afbd", sw=2))
    parts.append(rect(34, 104, 30, 14, dark(handle, 0.85), rx=4, stroke=dark(handle, 0.6), sw=3))
    return w, h, parts


def hair_gel():
    """An open jar of hair gel: clear glass full of bright green gel, a glossy curl of gel standing up out
    of it, the lid propped against its side, and a wave-topped label with a black comb on it (a round tub
    with a drop on the label read as face cream)."""
    w, h = 124, 122
    jar, gel, lid = "#e6f7f2", "#4fd08e", "#2b8fd6"
    edge, gel_d = "#6fa99a", dark("#4fd08e", 0.62)
    parts = [ellipse(60, 114, 50, 6, "#000000", op=0.12, stroke="none"),
             # the lid leaning on the jar, seen edge on
             path("M92,58 L114,50 L122,106 L100,112 Z", lid, stroke=dark(lid, 0.6), sw=3.5),
             line(104, 58, 112, 104, light(lid, 0.45), sw=3),
             # the jar, its gel and the curl on top
             path("M12,46 L100,46 L100,100 Q100,114 56,114 Q12,114 12,100 Z", jar, stroke=edge, sw=4),
             path("M18,56 L94,56 L94,100 Q94,108 56,108 Q18,108 18,100 Z", gel, stroke="none", op=0.85),
             ellipse(56, 46, 44, 9, light(gel, 0.2), stroke=edge, sw=3.5),
             path("M28,46 Q30,28 50,26 Q66,24 70,12 Q80,26 70,36 Q84,38 84,46 Z", gel, stroke=gel_d, sw=3),
             stroke_path("M40,38 Q50,32 60,34", light(gel, 0.6), sw=3),
             circle(72, 16, 3, "#ffffff", op=0.8, stroke="none")]
    for x, y, r in [(26, 64, 3), (86, 66, 2.5), (30, 100, 2.5), (84, 98, 3)]:
        parts.append(circle(x, y, r, "#ffffff", op=0.75, stroke="none"))
    # the label: a white band whose top is a wave of hair, with a comb across it
    parts += [path("M22,70 Q34,60 46,68 Q58,76 70,66 Q82,58 90,68 L90,98 L22,98 Z", "#ffffff",
                   stroke="#5f7f8f", sw=2.5),
              stroke_path("M28,76 Q38,70 48,76 Q58,82 68,74 Q78,68 84,74", "#3a3d46", sw=2.5),
              rect(30, 82, 52, 6, "#2f3038", rx=2)]
    for x in range(33, 81, 6):
        parts.append(line(x, 88, x, 96, "#2f3038", sw=2.5))
    parts.append(line(16, 58, 16, 98, "#ffffff", sw=4, op=0.7))
    return w, h, parts

def hair_dryer():
    w, h = 178, 154
    c = "#ff9fbf"
    parts = [stroke_path("M118,134 Q140,150 160,136 Q176,120 160,110 Q146,104 150,122", "#6b6f7c", sw=4),
             path("M96,76 L126,76 L138,138 Q138,146 128,146 L112,146 Q104,146 102,138 Z", c, stroke=dark(c, 0.6),
                  sw=4),
             rect(110, 96, 12, 22, "#ffffff", rx=4, stroke=dark(c, 0.6), sw=2.5),
             rect(14, 30, 46, 44, dark(c, 0.9), rx=8, stroke=dark(c, 0.6), sw=4),  # nozzle
             rect(8, 26, 14, 52, "#6b6f7c", rx=5, stroke="#45484f", sw=3),
             path("M48,24 L130,16 Q168,16 168,52 Q168,88 130,88 L48,80 Z", c, stroke=dark(c, 0.6), sw=4.5),
             circle(130, 52, 24, light(c, 0.3), stroke=dark(c, 0.6), sw=3.5)]
    for a in range(0, 360, 45):
        r = math.radians(a)
        parts.append(line(130 + 8 * math.cos(r), 52 + 8 * math.sin(r), 130 + 18 * math.cos(r), 52 + 18 * math.sin(r),
                          dark(c, 0.7), sw=2.5))
    parts.append(line(62, 32, 116, 26, light(c, 0.55), sw=4))
    return w, h, parts


def hair_brush_flat():
    """A paddle brush: an oval cushion of bristles on a long handle, bristles poking out all round."""
    w, h = 98, 198
    c = "#7cc8a8"
    parts = [rect(37, 104, 24, 88, c, rx=12, stroke=dark(c, 0.6), sw=4)]
    for i in range(14):
        a = math.radians(i * 360 / 14)
        x1, y1 = 49 + 46 * math.cos(a), 58 + 60 * math.sin(a)
        parts.append(line(49 + 36 * math.cos(a), 58 + 48 * math.sin(a), x1, y1, "#4a4f57", sw=2.5))
        parts.append(circle(x1, y1, 2.6, "#f0f3f6", stroke="#4a4f57", sw=1.2))
    parts += [ellipse(49, 58, 40, 54, c, stroke=dark(c, 0.6), sw=4.5),
              ellipse(49, 58, 30, 43, "#3f4a54", stroke="none")]
    for row in range(-3, 4):
        for col in range(-2, 3):
            x, y = 49 + col * 11 + (5 if row % 2 else 0), 58 + row * 11
            if ((x - 49) / 26) ** 2 + ((y - 58) / 38) ** 2 < 1:
                parts.append(line(x, y, x + 2, y - 3, "#aeb6bd", sw=1.5))
                parts.append(circle(x + 2, y - 3, 2.6, "#f0f3f6", stroke="none"))
    # a few hairs caught in the bristles
    parts.append(stroke_path("M28,40 C40,30 50,52 64,40 C70,34 72,44 76,40", "#c98a3a", sw=2))
    parts.append(stroke_path("M26,74 C40,82 54,66 70,76", "#c98a3a", sw=2))
    parts.append(circle(49, 178, 4, light(c, 0.5), stroke="none"))
    return w, h, parts


WASHER_R = 170  # radius of the closed washing-machine door


def _washer_door(r):
    """The round door seen from the front, hinged on the right, handle on the left."""
    c = r + 4
    ring = "#e6ebf0"
    # only a ring is solid: the laundry shows through the glass whether it is drawn over or under the door
    parts = [circle(c, c, r - 17, "none", stroke=ring, sw=34),
             circle(c, c, r - 28, "none", stroke="#c5d0db", sw=12),
             circle(c, c, r, "none", stroke="#8794a3", sw=5),
             circle(c, c, r - 34, "#8fc6e6", stroke="#5f8fae", sw=3.5, op=0.3),
             path(f"M{c - (r - 60)},{c - 20} Q{c - (r - 70)},{c - (r - 70)} {c - 20},{c - (r - 60)}", "none",
                  stroke="#ffffff", sw=8, op=0.6),
             rect(c - r - 6, c - 34, 24, 68, "#b8c2cd", rx=10, stroke="#6e7b8a", sw=4)]
    return parts


def washer_door_b():
    """The washing-machine door shut over the laundry; the game turns it a quarter
    counter-clockwise, so it is drawn turned a quarter clockwise."""
    s = 2 * WASHER_R + 14
    return turned_cw(s, s, _washer_door(WASHER_R))


def washer_door_a():
    """The washing-machine door swung open on its hinge at the right of the porthole, turned enough towards
    us that its thick round rim, the bulging glass bowl, the latch handle and the chunky hinge show; a wet
    sock still clings inside the glass and water drips (drawn narrow it read as an oval mirror; with suds in
    the glass, as a bath full of foam)."""
    r = WASHER_R
    w, h = 272, 2 * r + 30
    cx, cy = 146, r + 7
    ring = "#e6ebf0"
    parts = [rect(0, cy - 30, 40, 60, "#b8c2cd", rx=7, stroke="#6e7b8a", sw=4),  # the hinge
             line(12, cy - 18, 12, cy + 18, "#8794a3", sw=3), line(26, cy - 18, 26, cy + 18, "#8794a3", sw=3),
             ellipse(cx, cy, 120, r, ring, stroke="#8794a3", sw=5),
             ellipse(cx, cy, 100, r - 22, "#c5d0db", stroke="#8794a3", sw=3.5),
             # the glass bowl bulges out of the door: its side shows as a darker crescent
             ellipse(cx - 18, cy, 80, r - 40, "#6fa8c8", stroke="#4f7f9e", sw=3),
             ellipse(cx - 4, cy, 72, r - 46, "#a8d4ec", stroke="#5f8fae", sw=2.5)]
    # a pale sock stuck to the inside of the glass, dimmed by it (no colour of a sock there is to pick up)
    sock = "#f4f1ea"
    parts.append(path(f"M{cx - 10},{cy + 34} L{cx + 18},{cy + 30} L{cx + 22},{cy + 78} Q{cx + 24},{cy + 102} "
                      f"{cx + 2},{cy + 104} L{cx - 28},{cy + 106} Q{cx - 42},{cy + 100} {cx - 34},{cy + 88} "
                      f"L{cx - 8},{cy + 80} Z", sock, stroke="#8aa0b4", sw=3, op=0.7))
    for dy in (44, 58):
        parts.append(line(cx - 9, cy + dy, cx + 19, cy + dy - 3, "#8fb6d6", sw=5, op=0.7))
    parts.append(path(f"M{cx - 40},{cy - r + 70} Q{cx - 36},{cy - 60} {cx - 48},{cy - 10}", "none", stroke="#ffffff",
                      sw=7, op=0.7))
    for x, y in [(cx - 10, cy + r + 10), (cx + 24, cy + r + 4), (cx + 56, cy + r - 8)]:
        parts.append(path(f"M{x},{y - 12} Q{x + 6},{y} {x},{y + 4} Q{x - 6},{y} {x},{y - 12} Z", "#a9d6f0",
                          stroke="#5f8fae", sw=2))
    # the latch handle on the far side
    parts.append(rect(cx + 100, cy - 40, 24, 80, "#b8c2cd", rx=10, stroke="#6e7b8a", sw=3.5))
    parts.append(line(cx + 112, cy - 26, cx + 112, cy + 26, "#8794a3", sw=3))
    return w, h, parts


def apple(c, leaf_side=1):
    w, h = 96, 102
    parts = [path("M48,30 Q20,14 10,40 Q2,70 22,90 Q36,102 48,94 Q60,102 74,90 Q94,70 86,40 Q76,14 48,30 Z", c,
                  stroke=dark(c, 0.62), sw=4.5),
             path("M28,40 Q22,50 24,62", "none", stroke=light(c, 0.55), sw=6),
             line(48, 30, 52, 10, "#7a5531", sw=5)]
    lx = 52 + 16 * leaf_side
    parts.append(path(f"M52,16 Q{lx},2 {lx + 10 * leaf_side},10 Q{lx},22 52,16 Z", "#6cc15a", stroke="#3f8a37", sw=3))
    return w, h, parts


def shampoo():
    w, h = 90, 156
    c = "#a877e0"
    parts = [rect(30, 8, 30, 22, "#f4f0fa", rx=5, stroke="#8e7cab", sw=3.5),
             rect(24, 24, 42, 14, "#e2d8f2", rx=4, stroke="#8e7cab", sw=3.5),
             path("M20,40 Q45,30 70,40 Q84,48 82,70 L80,138 Q80,150 66,150 L24,150 Q10,150 10,138 L8,70 "
                  "Q6,48 20,40 Z", c, stroke=dark(c, 0.6), sw=4.5),
             rect(18, 72, 54, 52, "#ffffff", rx=8, stroke=dark(c, 0.7), sw=3),
             path("M45,80 Q56,94 52,102 Q45,112 38,102 Q34,94 45,80 Z", c, stroke=dark(c, 0.6), sw=2.5),
             circle(32, 114, 3, light(c, 0.3), stroke="none"), circle(58, 114, 3, light(c, 0.3), stroke="none"),
             line(20, 52, 20, 64, light(c, 0.5), sw=5)]
    return w, h, parts


def bath_sponge():
    """A bath sponge: a soft block seen from above at an angle, so its top, front and side show, with round
    pores all over and its corners squashed round (a pink blob with bubbles read as a soapy stain)."""
    w, h = 138, 104
    top, front, side = "#9fdcf0", "#74c6e4", "#4fa9cc"
    out = dark(front, 0.55)
    parts = [ellipse(70, 98, 60, 6, "#000000", op=0.12, stroke="none"),
             path("M14,40 Q14,34 22,32 L104,26 Q114,26 120,32 L128,40 Q132,46 124,48 L34,54 Q20,54 14,46 Z",
                  top, stroke=out, sw=3.5),
             path("M14,46 Q20,54 34,54 L124,48 L124,86 Q124,92 116,92 L30,96 Q16,96 14,88 Z", front,
                  stroke=out, sw=3.5),
             path("M124,48 Q132,46 128,40 L132,78 Q132,86 124,86 Z", side, stroke=out, sw=3)]
    rnd = random.Random(7)
    for _ in range(40):  # fine pores on the top, squashed by the angle
        x, y = rnd.uniform(24, 118), rnd.uniform(34, 48)
        parts.append(ellipse(x, y - (x - 26) * 0.05, rnd.uniform(1.2, 2.2), rnd.uniform(0.7, 1.1), dark(top, 0.8), stroke="none"))
    for _ in range(70):  # and many small ones on the front: a sponge, not a cheese
        x, y = rnd.uniform(20, 118), rnd.uniform(58, 90)
        parts.append(circle(x, y, rnd.uniform(0.9, 2), dark(front, 0.78), stroke="none"))
    parts.append(stroke_path("M26,38 Q60,32 96,30", light(top, 0.55), sw=4))
    return w, h, parts

def soap_bottle():
    w, h = 92, 158
    c = "#5cc7b9"
    parts = [path("M40,30 L40,14 L72,14 Q80,14 80,20 L80,24 L52,24 L52,30 Z", "#eef3f6", stroke="#7d8a99", sw=3.5),
             rect(34, 28, 24, 18, "#eef3f6", rx=4, stroke="#7d8a99", sw=3.5),
             rect(12, 44, 68, 108, light(c, 0.55), rx=16, stroke=dark(c, 0.6), sw=4.5, op=1),
             rect(18, 70, 56, 76, c, rx=12, stroke="none", op=0.85),
             ellipse(46, 70, 28, 6, light(c, 0.25), stroke="none"),
             circle(36, 100, 7, "#ffffff", stroke="none", op=0.8), circle(54, 118, 5, "#ffffff", stroke="none",
                                                                        op=0.8),
             circle(48, 90, 3.5, "#ffffff", stroke="none", op=0.8),
             line(22, 54, 22, 70, "#ffffff", sw=5)]
    return w, h, parts


TOWEL = "#f58fa8"


def towel_a():
    """The towel dropped on the floor in a loose heap: the same white bands and fringed hem as on the rail."""
    w, h = 212, 122
    c = TOWEL
    o = dark(c, 0.62)
    top = [(22, 34), (70, 24), (120, 32), (162, 22), (196, 30)]
    bottom = [(12, 104), (60, 110), (110, 104), (156, 112), (200, 100)]
    parts = [ellipse(106, 112, 96, 8, "#000000", stroke="none", op=0.12),
             path(round_poly(top + bottom[::-1], 14), c, stroke=o, sw=4.5)]
    for k0, k1 in [(0.74, 0.8), (0.84, 0.9)]:
        a0, a1 = lerp_polyline(top, k0), lerp_polyline(top, k1)
        b0, b1 = lerp_polyline(bottom, k0), lerp_polyline(bottom, k1)
        parts.append(poly([a0, a1, b1, b0], "#ffffff", stroke="none"))
    for d in ["M70,30 Q80,66 64,108", "M120,42 Q112,70 122,98"]:
        parts.append(stroke_path(d, dark(c, 0.72), sw=4))
    # one corner turned over, showing the paler back
    parts.append(path("M22,34 L70,24 L40,70 Z", light(c, 0.3), stroke=o, sw=3.5))
    # the soft loops of the terry cloth
    for x, y in [(40, 60), (52, 84), (92, 56), (96, 84), (140, 60), (134, 88), (30, 80), (108, 70)]:
        parts.append(circle(x, y, 2.2, light(c, 0.35), stroke="none"))
    for i in range(6):
        t = (i + 0.5) / 6
        x, y = 196 + (200 - 196) * t, 30 + (100 - 30) * t
        parts.append(line(x, y, x + 12, y + 1, dark(c, 0.8), sw=2.5))
    return w, h, parts


def towel_b():
    """The towel hung neatly over the rail: the fold over the bar at the top, the hem below."""
    w, h = 178, 240
    c = TOWEL
    parts = [rect(14, 12, 150, 222, c, rx=10, stroke=dark(c, 0.62), sw=4.5),
             path("M10,8 Q10,2 18,2 L160,2 Q168,2 168,8 L168,46 Q89,56 10,46 Z", light(c, 0.15), stroke=dark(c, 0.62),
                  sw=4.5)]
    for y in (176, 192):
        parts.append(rect(14, y, 150, 8, "#ffffff", stroke="none"))
    parts.append(line(14, 214, 164, 214, dark(c, 0.75), sw=3))
    for x in range(22, 164, 12):
        parts.append(line(x, 222, x, 232, dark(c, 0.8), sw=2.5))
    parts.append(stroke_path("M40,70 L40,160", light(c, 0.35), sw=6))
    return w, h, parts


HEART = "#ff6f91"


def _heart_bottle(w, h):
    c = HEART
    cx = w / 2
    parts = [rect(cx - 14, 6, 28, 22, "#ffd166", rx=6, stroke="#c99a2b", sw=3.5),
             rect(cx - 9, 24, 18, 12, "#f3e6f0", stroke="#b98aa3", sw=3),
             path(f"M{cx},{h - 8} Q{cx - 46},{h - 40} {cx - 44},{h - 72} Q{cx - 40},{h - 98} {cx - 18},{h - 96} "
                  f"Q{cx - 4},{h - 94} {cx},{h - 80} Q{cx + 4},{h - 94} {cx + 18},{h - 96} Q{cx + 40},{h - 98} "
                  f"{cx + 44},{h - 72} Q{cx + 46},{h - 40} {cx},{h - 8} Z", c, stroke=dark(c, 0.62), sw=4.5),
             path(f"M{cx - 34},{h - 52} Q{cx - 20},{h - 44} {cx},{h - 50} Q{cx + 20},{h - 56} {cx + 34},{h - 50} "
                  f"Q{cx + 30},{h - 30} {cx},{h - 14} Q{cx - 30},{h - 30} {cx - 34},{h - 52} Z", dark(c, 0.82),
                  stroke="none"),
             path(f"M{cx - 30},{h - 72} Q{cx - 28},{h - 86} {cx - 16},{h - 86}", "none", stroke="#ffffff", sw=5,
                  op=0.8),
             circle(cx + 18, h - 60, 5, light(c, 0.5), stroke="none")]
    return parts


def heart_bottle_a():
    """The heart-shaped perfume bottle knocked over onto its side."""
    w, h = 140, 122
    return w, h, [g(_heart_bottle(100, 132), "translate(4,104) rotate(-78)")]


def heart_bottle_b():
    return 100, 132, _heart_bottle(100, 132)


def _toothbrush(c):
    return [rect(-8, 0, 16, 150, c, rx=8, stroke=dark(c, 0.6), sw=4),
            rect(-4, 118, 8, 20, light(c, 0.5), rx=4, stroke="none"),
            rect(-9, -6, 18, 40, "#ffffff", rx=5, stroke="#98a6b6", sw=3.5),
            line(-3, -2, -3, 30, "#7cc8f0", sw=3), line(3, -2, 3, 30, "#7cc8f0", sw=3)]


TOOTHBRUSH = "#49b3e8"


def toothbrush_a():
    """The toothbrush left lying about, with a dab of paste still on it."""
    w, h = 200, 94
    brush = _toothbrush(TOOTHBRUSH) + [path("M-16,8 Q-22,0 -16,-8 Q-10,-16 -12,-4 Q-6,0 -14,8 Z", "#ffffff",
                                            stroke="#98a6b6", sw=2.5)]
    return w, h, [g(brush, "translate(20,40) rotate(-72)")]


CUP_W, CUP_H = 84, 92  # the tooth mug on the sink, drawn in the background and again under the brush


def tooth_cup(x, y):
    """The tooth mug with its bottom centre at (x, y)."""
    c = "#ffd166"
    return [path(f"M{x - CUP_W / 2},{y - CUP_H} L{x + CUP_W / 2},{y - CUP_H} L{x + CUP_W / 2 - 8},{y - 8} "
                 f"Q{x + CUP_W / 2 - 10},{y} {x + CUP_W / 2 - 20},{y} L{x - CUP_W / 2 + 20},{y} "
                 f"Q{x - CUP_W / 2 + 10},{y} {x - CUP_W / 2 + 8},{y - 8} Z", c, stroke=dark(c, 0.62), sw=4.5),
            ellipse(x, y - CUP_H, CUP_W / 2, 7, dark(c, 0.8), stroke=dark(c, 0.62), sw=3.5),
            path(f"M{x - 22},{y - 60} Q{x - 14},{y - 44} {x},{y - 54} Q{x + 14},{y - 64} {x + 22},{y - 48}", "none",
                 stroke="#ffffff", sw=5)]


def toothbrush_b():
    """The toothbrush back in its mug on the sink; the mug covers the one drawn on the background."""
    w, h = 100, 206
    cx, bottom = w / 2, h - 6
    parts = [g(_toothbrush(TOOTHBRUSH), f"translate({cx + 8},{14}) rotate(8)")]
    # the handle disappears into the mug: only the front of the mug is drawn over it
    parts += tooth_cup(cx, bottom)
    return w, h, parts


PASTE = "#ffffff"


def _paste_tube(w, h, squeezed):
    cx = w / 2
    c, band = PASTE, "#3f8fe0"
    if squeezed:
        body = (f"M{cx - 22},{h - 40} L{cx - 30},{36} L{cx - 34},{14} L{cx + 34},{14} L{cx + 24},{40} Q{cx + 8},{70} "
                f"{cx + 26},{96} L{cx + 18},{h - 40} Z")
    else:
        body = f"M{cx - 22},{h - 38} L{cx - 32},{30} L{cx - 34},{14} L{cx + 34},{14} L{cx + 32},{30} L{cx + 22},{h - 38} Z"
    parts = [path(body, c, stroke="#8c98a8", sw=4.5),
             rect(cx - 34, 8, 68, 12, band, rx=3, stroke=dark(band, 0.62), sw=3),
             path(f"M{cx - 22},{h - 38} L{cx + 22},{h - 38} L{cx + 16},{h - 30} L{cx - 16},{h - 30} Z", band,
                  stroke=dark(band, 0.62), sw=3),
             rect(cx - 26, 52, 52, 44 if not squeezed else 34, band, rx=6, stroke="none", op=0.9),
             path(f"M{cx - 16},{62} L{cx + 16},{62}", "none", stroke="#ffffff", sw=5)]
    if squeezed:
        # cap off, a worm of paste squeezed out on the floor
        parts += [rect(cx - 10, h - 32, 20, 12, "#e7ecf1", stroke="#8c98a8", sw=3),
                  path(f"M{cx},{h - 20} Q{cx - 20},{h - 10} {cx - 6},{h - 4} Q{cx + 16},{h + 2} {cx + 22},{h - 10}",
                       "none", stroke="#8fd0f5", sw=9),
                  path(f"M{cx},{h - 20} Q{cx - 20},{h - 10} {cx - 6},{h - 4} Q{cx + 16},{h + 2} {cx + 22},{h - 10}",
                       "none", stroke="#ffffff", sw=4)]
    else:
        parts.append(rect(cx - 14, h - 30, 28, 24, band, rx=5, stroke=dark(band, 0.62), sw=3.5))
    return parts


def toothpaste_a():
    """The tube squeezed flat in the middle with its cap off (the game lays it on its side)."""
    return 94, 184, _paste_tube(94, 184, True)


def toothpaste_b():
    """The tube standing neatly on its cap."""
    return 94, 178, _paste_tube(94, 178, False)


def scaled(draw, k):
    """The same picture at k times the size."""
    def scaled_draw():
        w, h, body = draw()
        return round(w * k), round(h * k), g(body, f"scale({k})")
    return scaled_draw


ROOM2_ITEMS = {
    "Cobweb": lambda: cobweb(150, 150),
    "Dirt": lambda: dirt(119, 86, "#74503A"),
    "Stain": lambda: stain(140, 106, "#FF9A1F"),
    "Door": cabinet_open,
    "HairCurlers": hair_curlers, "HairBrushRound": scaled(hair_brush_round, 0.86), "HairGel": hair_gel,
    "HairDryer": scaled(hair_dryer, 0.84), "HairBrushFlat": scaled(hair_brush_flat, 0.86),
    "DoorWashingMachine_A": washer_door_a, "DoorWashingMachine_B": washer_door_b,
    "Shorts": scaled(shorts, 0.92), "Sweater": scaled(sweater, 0.92), "Benkica": scaled(benkica, 0.92),
    "Sock1": sock1, "Sock2": sock2,
    "Apple1": lambda: apple("#ec4b4b", 1), "Apple2": lambda: apple("#9ccc3c", -1),
    "ShampooPurple": shampoo, "Sponge": bath_sponge, "SoapBotle": soap_bottle,
    "Towel_A": scaled(towel_a, 0.84), "Towel_B": towel_b,
    "HeartBottle_A": heart_bottle_a, "HeartBottle_B": heart_bottle_b,
    "ToothBrush_A": toothbrush_a, "ToothBrush_B": toothbrush_b,
    "ToothPaste_A": scaled(toothpaste_a, 0.88), "ToothPaste_B": toothpaste_b,
}
