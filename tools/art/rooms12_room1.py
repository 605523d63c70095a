"""Room 1, the child's bedroom: background picture and anchor layout.

Everything is in screen reference pixels (1920 x 1080 visible); the picture is painted out to
x -240..2160 and y -85..1265 so wider and taller screens show no holes.
"""

import math
import random

from rooms12_draw import (circle, dark, ellipse, g, light, line, n, path, poly, rect, smooth_blob, star_points,
                          stroke_path, svg_root, trash_bin)

VBY = -85  # -135 minus this room's vertical picture shift of -50
X0, X1, Y0, Y1 = -240, 2160, VBY, VBY + 1350

FLOOR_Y = 720  # where the wall meets the floor

# furniture, in screen px
DOOR = (70, 200, 310, FLOOR_Y)           # x0, y0, x1, y1 of the door leaf
CHEST = (440, 440, 944, 786)             # chest of drawers: top of the top board .. bottom of the feet
SHELF = (570, 332, 830)                  # wall shelf: x0, y of its top, x1
NIGHT = (968, 600, 1180, 786)            # nightstand
BED = (1196, 1750)                       # headboard left .. footboard right
MATTRESS_TOP = 596
WINDOW = (990, 176, 1160, 348)
LAMP_X = 1012

ANCHORS = {
    # cobwebs high up, juice stains, soil trodden in
    "A1": [450, 214], "A3": [1830, 500], "A2": [1190, 214],
    "A4": [700, 975], "A5": [190, 640], "A6": [1120, 955],
    "A7": [1822, 990], "A9": [860, 985], "A8": [1372, 985],
    # things lying about
    "A10": [1545, 550],    # the blanket in a heap on the bed
    "A11": [LAMP_X, 452],  # the lamp shade askew on its lamp
    "A12": [692, 586],     # the top drawer pulled out of the chest
    "A13": [688, 832],     # candle on the floor
    "A14": [1405, 862],    # bodysuit
    "A15": [1370, 312], "A16": [1562, 304], "A20": [1756, 326],  # crooked pictures above the bed
    "A17": [1252, 832], "A32": [1792, 652],   # sweater: floor / over the foot of the bed
    "A18": [962, 852], "A34": [1672, 975],    # pillow on the floor
    "A19": [1556, 840], "A31": [1512, 990],   # shorts
    "A21": [124, 812], "A30": [1252, 988],    # door knob fallen off
    "A22": [562, 800],                         # palm tree in front of the chest
    "A23": [810, 858],                         # baby monitor on the floor
    "A24": [252, 812],                         # photo frame on the floor
    "A26": [1112, 826], "A35": [1832, 845],   # green sock on the floor
    "A27": [992, 985], "A28": [778, 282], "A33": [1500, 702],  # red sock: floor / shelf / bed rail
    "A29": [1702, 830], "A36": [1040, 266],   # rocket: floor / window sill
    # where things belong
    "E1": [1326, 560],     # pillow at the head of the bed
    "E2": [272, 470],      # knob on the door
    "E3": [1545, 550],     # the blanket folded at the foot of the bed
    "E4": [LAMP_X, 452],   # the shade straight on the lamp
    "E5": [882, 374],      # candle on the chest
    "E14": [500, 372],     # photo frame on the chest
    "E11": [672, 254],     # rocket on the wall shelf
    "E12": [1822, 742],    # palm tree in the corner
    "E13": [1130, 530],    # baby monitor on the nightstand
    # the clothes, spread over the open drawer
    "E6": [482, 548], "E7": [587, 622], "E8": [692, 548], "E9": [797, 622], "E10": [902, 548],
}

TRASH = {"x": 378, "y": 768, "radius": 56}


def layout():
    return {"anchors": ANCHORS, "trash": TRASH}


# ---------------------------------------------------------------- the picture

WALL = "#cfe6f3"
WAINSCOT = "#f6e8cf"
FLOOR = "#e0ab72"
WOOD = "#c88d58"
CREAM = "#f6e7c8"


def wall():
    parts = [rect(X0, Y0, X1 - X0, FLOOR_Y - Y0 + 10, WALL, stroke="none")]
    # soft wallpaper: little clouds and stars in rows
    rnd = random.Random(11)
    for row, y in enumerate(range(-40, 560, 110)):
        for col, x in enumerate(range(-220 + (row % 2) * 90, 2160, 180)):
            if (row + col) % 2:
                parts.append(poly(star_points(x, y, 11, 5, start_deg=-90 + rnd.uniform(-20, 20)), "#e4f1f9",
                                  stroke="none"))
            else:
                parts.append(path(smooth_blob(x, y, [(22, 9), (18, 12), (22, 9), (18, 12), (22, 10), (18, 11)]),
                                  "#e0eef7", stroke="none"))
    # lower wall panelling and its rail
    parts.append(rect(X0, 560, X1 - X0, FLOOR_Y - 560, WAINSCOT, stroke="none"))
    for x in range(-200, 2160, 120):
        parts.append(rect(x, 582, 96, FLOOR_Y - 600, light(WAINSCOT, 0.25), rx=6, stroke=dark(WAINSCOT, 0.86),
                          sw=3))
    parts.append(rect(X0, 552, X1 - X0, 16, "#ffffff", stroke=dark(WAINSCOT, 0.78), sw=3))
    return parts


def floor():
    parts = [rect(X0, FLOOR_Y, X1 - X0, Y1 - FLOOR_Y, FLOOR, stroke="none")]
    y, row = FLOOR_Y + 10, 0
    while y < Y1:
        h = 40 + row * 10
        parts.append(line(X0, y, X1, y, dark(FLOOR, 0.8), sw=3))
        off = (row * 137) % 260
        for x in range(X0 + off, X1, 260 + row * 20):
            parts.append(line(x, y, x, y + h, dark(FLOOR, 0.82), sw=2.5))
        parts.append(rect(X0, y + 4, X1 - X0, 5, light(FLOOR, 0.18), stroke="none"))
        y += h
        row += 1
    # skirting board
    parts.append(rect(X0, FLOOR_Y - 16, X1 - X0, 26, "#ffffff", stroke="#c9b99c", sw=3))
    # round rug in the middle of the room
    parts.append(ellipse(1090, 935, 450, 92, "#f5b3c4", stroke="#c77f93", sw=5))
    parts.append(ellipse(1090, 935, 400, 74, "#fcd2dc", stroke="#e59bb0", sw=4))
    parts.append(ellipse(1090, 935, 330, 56, "none", stroke="#ffffff", sw=5, op=0.8))
    for i in range(18):
        a = 2 * math.pi * i / 18
        parts.append(circle(1090 + 425 * math.cos(a), 935 + 83 * math.sin(a), 6, "#ffffff", stroke="none", op=0.8))
    return parts


def door():
    x0, y0, x1, y1 = DOOR
    c = WOOD
    parts = [rect(x0 - 18, y0 - 18, x1 - x0 + 36, y1 - y0 + 18, "#ffffff", stroke="#b7c3cc", sw=4),
             rect(x0, y0, x1 - x0, y1 - y0 + 2, c, stroke=dark(c, 0.62), sw=4.5)]
    for (px0, py0, px1, py1) in [(x0 + 26, y0 + 26, x1 - 26, y0 + 220), (x0 + 26, y0 + 270, x1 - 26, y1 - 30)]:
        parts.append(rect(px0, py0, px1 - px0, py1 - py0, light(c, 0.12), rx=6, stroke=dark(c, 0.72), sw=3.5))
        parts.append(rect(px0 + 12, py0 + 12, px1 - px0 - 24, py1 - py0 - 24, "none", stroke=light(c, 0.35), sw=2.5))
    # where the handle belongs: the pale print of its plate, the bare spindle hole, screw holes and keyhole
    kx, ky = ANCHORS["E2"]
    parts.append(rect(kx - 19, ky - 62, 38, 124, light(c, 0.25), rx=19, stroke=dark(c, 0.75), sw=3))
    parts.append(circle(kx, ky - 22, 12, dark(c, 0.8), stroke=dark(c, 0.55), sw=3))
    parts.append(rect(kx - 5, ky - 27, 10, 10, "#3d2a1a", stroke="none"))
    parts.append(circle(kx, ky - 48, 3, "#3d2a1a", stroke="none"))
    parts.append(circle(kx, ky + 48, 3, "#3d2a1a", stroke="none"))
    parts.append(circle(kx, ky + 24, 5, "#3d2a1a", stroke="none"))
    parts.append(rect(kx - 3.5, ky + 26, 7, 12, "#3d2a1a", stroke="none"))
    # a name sign with a star
    parts.append(rect(x0 + 70, y0 + 110, 120, 56, "#fff6d8", rx=12, stroke="#d9b66a", sw=3.5))
    parts.append(poly(star_points(x0 + 130, y0 + 138, 18, 8), "#ffcf5c", stroke="#d99a2b", sw=2.5))
    return parts


def window():
    x0, y0, x1, y1 = WINDOW
    cx = (x0 + x1) / 2
    frame = "#ffffff"
    d = f"M{x0},{y1} L{x0},{y0 + 70} Q{x0},{y0} {cx},{y0} Q{x1},{y0} {x1},{y0 + 70} L{x1},{y1} Z"
    parts = [path(d, frame, stroke="#aebfcb", sw=4)]
    inner = (f"M{x0 + 14},{y1 - 10} L{x0 + 14},{y0 + 74} Q{x0 + 14},{y0 + 14} {cx},{y0 + 14} "
             f"Q{x1 - 14},{y0 + 14} {x1 - 14},{y0 + 74} L{x1 - 14},{y1 - 10} Z")
    parts.append(path(inner, "#9fd6f5", stroke="#7fb0cf", sw=3))
    parts.append(path(smooth_blob(cx - 24, y0 + 96, [(30, 12), (24, 16), (30, 12), (24, 15)]), "#ffffff",
                      stroke="none"))
    parts.append(circle(x1 - 44, y0 + 56, 16, "#fff3a0", stroke="#f2cf4e", sw=3))
    parts.append(path(f"M{x0 + 14},{y1 - 60} Q{cx - 20},{y1 - 84} {cx + 20},{y1 - 60} "
                      f"Q{x1 - 40},{y1 - 80} {x1 - 14},{y1 - 66} L{x1 - 14},{y1 - 10} L{x0 + 14},{y1 - 10} Z",
                      "#8fd18a", stroke="none"))
    parts.append(line(cx, y0 + 14, cx, y1 - 10, frame, sw=8))
    parts.append(line(x0 + 14, y0 + 100, x1 - 14, y0 + 100, frame, sw=8))
    parts.append(rect(x0 - 16, y1 - 6, x1 - x0 + 32, 18, "#ffffff", rx=4, stroke="#aebfcb", sw=3.5))  # sill
    # curtains tied back on either side
    for side in (-1, 1):
        ex = x0 - 8 if side < 0 else x1 + 8
        d = (f"M{ex},{y0 - 20} L{ex - side * 46},{y0 - 20} Q{ex - side * 20},{y0 + 110} {ex - side * 50},"
             f"{y1 + 60} L{ex + side * 4},{y1 + 60} Q{ex + side * 22},{y0 + 160} {ex},{y0 - 20} Z")
        parts.append(path(d, "#ffd9a8", stroke="#d69e5c", sw=4))
        parts.append(stroke_path(f"M{ex - side * 20},{y0 - 12} Q{ex - side * 4},{y0 + 130} {ex - side * 22},"
                                 f"{y1 + 52}", "#e8b77a", sw=3))
    parts.append(rect(x0 - 70, y0 - 30, x1 - x0 + 140, 12, "#b07a4a", rx=6, stroke="#7c5230", sw=3))
    parts += teddy(x1 - 26, y1 - 4, 0.72)
    return parts


def teddy(bx, y, s=1.0):
    """A little teddy sitting with its bottom at height y."""
    c, o = "#c98c5a", "#8d5c34"
    return [g([circle(0, -38, 30, c, stroke=o, sw=4),
               circle(-22, -64, 11, c, stroke=o, sw=3.5), circle(22, -64, 11, c, stroke=o, sw=3.5),
               ellipse(0, -30, 13, 10, "#f0cfa8", stroke="none"),
               circle(-9, -44, 3.5, "#3b2a1c", stroke="none"), circle(9, -44, 3.5, "#3b2a1c", stroke="none"),
               circle(0, -34, 4, "#3b2a1c", stroke="none"),
               ellipse(0, -8, 28, 12, c, stroke=o, sw=3.5)], f"translate({n(bx)},{n(y)}) scale({s})")]


def shelf():
    x0, y, x1 = SHELF
    parts = [poly([(x0 + 30, y + 14), (x0 + 30, y + 56), (x0 + 60, y + 14)], "#c88d58", sw=3.5),
             poly([(x1 - 30, y + 14), (x1 - 30, y + 56), (x1 - 60, y + 14)], "#c88d58", sw=3.5),
             rect(x0, y, x1 - x0, 16, "#e2a86d", rx=4, stroke="#9b6a3b", sw=4)]
    # two books lean at the left end; the rocket stands next to them
    parts += [rect(x0 + 12, y - 74, 20, 74, "#7bc47f", rx=3, stroke="#4b8a4f", sw=3),
              rect(x0 + 32, y - 62, 18, 62, "#f2a65a", rx=3, stroke="#b56e2b", sw=3)]
    return parts


def chest():
    x0, top, x1, bottom = CHEST
    c = CREAM
    parts = [ellipse((x0 + x1) / 2, bottom - 2, (x1 - x0) / 2 + 16, 14, "#000000", stroke="none", op=0.12)]
    for fx in (x0 + 30, x1 - 46):
        parts.append(rect(fx, bottom - 30, 16, 30, "#c88d58", rx=4, stroke="#8d5c34", sw=3))
    parts.append(rect(x0 + 6, top + 16, x1 - x0 - 12, bottom - top - 40, c, stroke=dark(c, 0.62), sw=4.5))
    parts.append(rect(x0 - 12, top, x1 - x0 + 24, 22, "#e2a86d", rx=6, stroke="#9b6a3b", sw=4))
    knob_colours = ["#8fc7e8", "#f5a3b5", "#9ed67f"]
    fronts = [(top + 34, top + 124), (top + 136, top + 226), (top + 238, bottom - 36)]
    for (fy0, fy1), kc in zip(fronts, knob_colours):
        parts.append(rect(x0 + 22, fy0, x1 - x0 - 44, fy1 - fy0, light(c, 0.3), rx=8, stroke=dark(c, 0.7), sw=3.5))
        parts.append(ellipse((x0 + x1) / 2, (fy0 + fy1) / 2, 30, 13, kc, stroke=dark(kc, 0.65), sw=4))
    return parts


def nightstand():
    x0, top, x1, bottom = NIGHT
    c = "#a9d8c4"
    parts = [ellipse((x0 + x1) / 2, bottom - 2, (x1 - x0) / 2 + 12, 12, "#000000", stroke="none", op=0.12),
             rect(x0 + 18, bottom - 30, 14, 30, "#c88d58", rx=4, stroke="#8d5c34", sw=3),
             rect(x1 - 32, bottom - 30, 14, 30, "#c88d58", rx=4, stroke="#8d5c34", sw=3),
             rect(x0 + 6, top + 14, x1 - x0 - 12, bottom - top - 40, c, stroke=dark(c, 0.6), sw=4.5),
             rect(x0 - 8, top, x1 - x0 + 16, 20, "#e2a86d", rx=6, stroke="#9b6a3b", sw=4),
             rect(x0 + 22, top + 36, x1 - x0 - 44, 56, light(c, 0.3), rx=7, stroke=dark(c, 0.7), sw=3.5),
             rect(x0 + 22, top + 102, x1 - x0 - 44, 42, light(c, 0.3), rx=7, stroke=dark(c, 0.7), sw=3.5),
             circle((x0 + x1) / 2, top + 64, 8, "#ffcf5c", stroke="#c99a2b", sw=3),
             circle((x0 + x1) / 2, top + 123, 8, "#ffcf5c", stroke="#c99a2b", sw=3)]
    # the lamp: base and stem; its shade is an item
    base = "#7fc1e6"
    sx, sy = LAMP_X, ANCHORS["E4"][1]
    parts += [rect(sx - 5, sy + 30, 10, top - sy - 44, "#d6dde4", stroke="#8c98a4", sw=3),
              path(f"M{sx - 40},{top + 2} Q{sx - 36},{top - 40} {sx},{top - 46} Q{sx + 36},{top - 40} {sx + 40},"
                   f"{top + 2} Z", base, stroke=dark(base, 0.62), sw=4),
              ellipse(sx - 12, top - 26, 8, 5, light(base, 0.5), stroke="none"),
              line(sx + 26, top - 10, sx + 40, top + 4, "#8c98a4", sw=3)]
    return parts


def bed():
    bx0, bx1 = BED
    wood = "#e2a86d"
    mt = MATTRESS_TOP
    parts = [ellipse((bx0 + bx1) / 2, 788, (bx1 - bx0) / 2 + 20, 16, "#000000", stroke="none", op=0.14),
             rect(bx0 + 40, 696, bx1 - bx0 - 80, 86, "#8f6a4a", stroke="none", op=0.35)]  # dark under the bed
    # headboard (left) and footboard (right), rounded tops
    hb = f"M{bx0},{790} L{bx0},{440} Q{bx0},{404} {bx0 + 32},{404} Q{bx0 + 64},{404} {bx0 + 64},{440} L{bx0 + 64},{790} Z"
    fb = f"M{bx1 - 60},{790} L{bx1 - 60},{520} Q{bx1 - 60},{490} {bx1 - 30},{490} Q{bx1},{490} {bx1},{520} L{bx1},{790} Z"
    parts.append(path(hb, wood, stroke="#9b6a3b", sw=4.5))
    parts.append(path(fb, wood, stroke="#9b6a3b", sw=4.5))
    parts.append(circle(bx0 + 32, 470, 12, "#ffcf5c", stroke="#c99a2b", sw=3))
    parts.append(poly(star_points(bx1 - 30, 552, 14, 6), "#ffcf5c", stroke="#c99a2b", sw=3))
    # mattress with a dotted sheet, and the side rail
    parts.append(rect(bx0 + 54, mt, bx1 - bx0 - 104, 70, "#ffffff", rx=14, stroke="#a9b9c9", sw=4))
    for x in range(bx0 + 80, bx1 - 60, 34):
        for y in (mt + 20, mt + 46):
            parts.append(circle(x + (12 if y > mt + 30 else 0), y, 4, "#bfe0f5", stroke="none"))
    parts.append(rect(bx0 + 50, mt + 66, bx1 - bx0 - 100, 44, wood, rx=6, stroke="#9b6a3b", sw=4.5))
    parts.append(line(bx0 + 70, mt + 88, bx1 - 70, mt + 88, light(wood, 0.3), sw=3))
    for lx in (bx0 + 90, bx1 - 110):
        parts.append(rect(lx, mt + 110, 18, 82, wood, rx=4, stroke="#9b6a3b", sw=3.5))
    return parts


def palm_corner():
    """A round woven mat marks the palm's corner."""
    x, y = ANCHORS["E12"]
    y += 104
    return [ellipse(x, y, 84, 20, "#d9b27a", stroke="#a8844f", sw=4),
            ellipse(x, y, 60, 13, "none", stroke="#a8844f", sw=3),
            ellipse(x, y, 34, 7, "none", stroke="#a8844f", sw=3)]


def background():
    body = []
    body += wall()
    body += window()
    body += floor()
    body += door()
    body += shelf()
    body += chest()
    body += nightstand()
    body += bed()
    body += palm_corner()
    body += trash_bin(TRASH["x"], TRASH["y"], "#8ccf9a")
    return svg_root(2400, 1350, body, viewbox=f"-240 {VBY} 2400 1350")
