#!/usr/bin/env python3
"""Room 3, the kitchen: item templates, background and layout.

    python3 tools/art/rooms34_room3.py      writes assets/rooms/room3/

The cupboard (Door_A/Door_B), the bread box lid and every hook are placed from the numbers below, so the
background, the holders and the anchors always agree.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rooms34_common import (circle, closed_curve, cobweb, cactus, crumpled_paper, dark, dirt, ellipse, g,
                            light, line, mix, open_curve, path, poly, polyline, rect, rot, smooth_blob, stain,
                            svg_doc, write_room, apple_bad, banana_peel, broken_plate, lingrad)

ROOM = "assets/rooms/room3"
VBY = -105  # this room's picture is shifted 30 px up; screen coordinates stay true

# kitchen palette
WALL = "#F6E8C8"
TILE = "#E2F1EC"
GROUT = "#BCD6CE"
SAGE = "#93B99A"
SAGE_D = "#5F8868"
WOOD = "#CF9660"
CORAL = "#E0685A"
CREAM = "#FBF3E2"
TEAL = "#3F9490"
MUSTARD = "#E8B64C"
STEEL = "#C7CFD6"
STEEL_D = "#7D8892"
HANDLE = "#A86B3C"

# furniture geometry (screen px)
WORKTOP_Y = 575          # top surface of the worktop; things stand with their feet here
WORKTOP_FRONT = 600      # front edge of the worktop
CAB_TOP, CAB_BOTTOM = 624, 822
FLOOR_Y = 842
CUP_OPEN = (110, 188, 410, 506)      # cupboard opening x0, y0, x1, y1
CUP_SHELF_Y = 338
BREADBOX = (612, 470, 848, 600)      # open bread box body
WINDOW = (1010, 196, 1310, 500)
SILL_Y = 512
SHELF = (1395, 330, 1872)            # x0, y, x1 of the spice shelf
RAIL = (1410, 394, 1858)             # x0, y, x1 of the utensil rail
OVEN = (1398, 624, 1722, 822)
OVEN_BAR_Y = 656
HOOK_XS = (1480, 1622, 1764)         # fork, spoon, knife
TRASH = (1812, 948, 80)


# ================================================================ items

def cup():
    """Tea cup on its saucer, white with coral dots."""
    w, h = 100, 92
    o = []
    o.append(ellipse(50, 82, 46, 8, CREAM, dark(CREAM, 0.6)))
    o.append(ellipse(50, 80, 24, 4, dark(CREAM, 0.85), None))
    o.append(path("M78,38 C96,36 96,62 74,64", None, dark(CREAM, 0.6), 11))
    o.append(path("M78,38 C96,36 96,62 74,64", None, CREAM, 5))
    o.append(path("M14,28 L86,28 C86,56 74,78 50,78 C26,78 14,56 14,28 Z", CREAM, dark(CREAM, 0.6)))
    o.append(ellipse(50, 28, 36, 8, dark(CREAM, 0.9), dark(CREAM, 0.6)))
    o.append(ellipse(50, 30, 30, 5, "#C98B5A", None))
    for (x, y) in [(26, 44), (44, 54), (64, 44), (36, 66), (58, 68), (74, 56), (22, 58)]:
        o.append(circle(x, y, 4.5, CORAL, None))
    o.append(path("M22,38 C22,48 26,56 30,60", None, "#FFFFFF", 3.5))
    return svg_doc(w, h, o)


def mug(dirty):
    """Teal mug; lying around it has a coffee dribble, in the cupboard it is clean."""
    return svg_doc(100, 100, mug_parts(dirty))


def mug_parts(dirty):
    o = []
    body = TEAL
    o.append(path("M72,34 C96,32 96,74 72,72", None, dark(body), 14))
    o.append(path("M72,34 C96,32 96,74 72,72", None, body, 7))
    o.append(rect(14, 16, 62, 78, body, dark(body), rx=10))
    o.append(ellipse(45, 18, 31, 6, dark(body, 0.8), dark(body)))
    if dirty:
        o.append(ellipse(45, 19, 25, 3.5, "#6B4226", None))
        o.append(path("M30,20 C30,30 26,38 28,48 C30,54 34,52 34,46 C34,36 38,28 38,20 Z", "#7A4B2A",
                      "#55331C", 2.5))
        o.append(ellipse(60, 70, 7, 5, "#7A4B2A", None, fo=0.8))
    else:
        # a small white heart on the side of the clean mug
        o.append(path("M45,66 C34,58 32,48 39,46 C43,45 45,48 45,50 C45,48 47,45 51,46 C58,48 56,58 45,66 Z",
                      CREAM, None))
        o.append(path("M22,28 L22,82", None, light(body, 0.45), 4))
    return o


def mug_knocked_over():
    """The dirty mug knocked over: the table turns it a quarter (counter-clockwise), so it is drawn mirrored,
    handle on the left, and lies with its handle underneath instead of sticking up like a bag's (which read
    as a handbag); coffee runs out of its mouth into a puddle."""
    o = [ellipse(22, 18, 14, 20, "#7A4B2A", "#55331C", 2.5, fo=0.85),
         ellipse(14, 40, 6, 8, "#7A4B2A", None, fo=0.8),
         g(mug_parts(True), "translate(100,0) scale(-1,1)")]
    return svg_doc(100, 100, o)


def plate_lying():
    """A used plate lying flat, with crumbs and a smear."""
    w, h = 150, 92
    o = []
    o.append(ellipse(76, 58, 68, 28, "#000000", None, fo=0.12))
    o.append(ellipse(75, 48, 70, 32, CREAM, dark(CREAM, 0.6)))
    o.append(ellipse(75, 48, 60, 26, None, TEAL, 5))
    o.append(ellipse(75, 50, 42, 16, dark(CREAM, 0.93), None))
    o.append(path("M52,46 C62,38 84,40 96,48 C90,56 70,58 56,54 Z", "#C86B3C", "#9A4E28", 2.5, fo=0.85))
    for (x, y, r) in [(98, 58, 3.5), (60, 60, 3), (86, 36, 2.5), (44, 50, 2.5), (104, 44, 3)]:
        o.append(circle(x, y, r, "#D3A15E", "#9C7236", 1.5))
    o.append(path("M26,40 C30,32 40,26 52,24", None, "#FFFFFF", 4))
    return svg_doc(w, h, o)


def plate_standing():
    """A clean plate standing on its edge, seen from the front."""
    w, h = 122, 122
    o = []
    o.append(circle(61, 61, 56, CREAM, dark(CREAM, 0.6)))
    o.append(circle(61, 61, 48, None, TEAL, 6))
    o.append(circle(61, 61, 34, dark(CREAM, 0.95), dark(CREAM, 0.8), 2))
    for i in range(12):
        a = math.radians(i * 30)
        o.append(circle(61 + 48 * math.cos(a), 61 + 48 * math.sin(a), 3, CREAM, None))
    o.append(path("M24,46 C28,34 38,24 50,20", None, "#FFFFFF", 5))
    return svg_doc(w, h, o)


def vinegar():
    """A bottle of white vinegar as the shop sells it: a square-shouldered clear bottle of pale, watery
    liquid, a red screw cap with a pouring spout, and a white label with a sour lemon slice and a drop (a
    green wine-shaped bottle with grapes read as wine)."""
    w, h = 84, 170
    glass, liquid, cap = "#EEF6F7", "#F3EBB8", "#D8453B"
    o = []
    o.append(ellipse(42, 165, 34, 4, "#000000", None, fo=0.12))
    o.append(rect(30, 4, 24, 10, light(cap, 0.15), dark(cap), 3, rx=3))   # the spout
    o.append(rect(26, 12, 32, 18, cap, dark(cap), 3.5, rx=4))            # the cap, ribbed
    for x in range(31, 56, 5):
        o.append(path("M%d,15 L%d,27" % (x, x), None, dark(cap, 0.8), 2))
    o.append(path("M30,30 L54,30 L54,40 L72,52 Q76,55 76,62 L76,156 Q76,164 68,164 L16,164 Q8,164 8,156 "
                  "L8,62 Q8,55 12,52 L30,40 Z", glass, "#8FA9B0", 3.5))
    o.append(path("M12,72 L72,72 L72,154 Q72,160 66,160 L18,160 Q12,160 12,154 Z", liquid, None, fo=0.75))
    o.append(ellipse(42, 72, 30, 3.5, light(liquid, 0.4), None))
    # the label: white, a red band, a lemon slice and a drop of the sour stuff
    o.append(rect(12, 92, 60, 50, "#FFFFFF", "#A8B2B6", 2.5, rx=3))
    o.append(rect(12, 92, 60, 9, cap, None))
    o.append(circle(36, 121, 12, "#F7D64A", "#C9A21C", 2.5))
    o.append(circle(36, 121, 8.5, "#FFF3B0", None))
    for k in range(6):
        a = math.radians(k * 60)
        o.append(path("M36,121 L%.1f,%.1f" % (36 + 8.5 * math.cos(a), 121 + 8.5 * math.sin(a)), None,
                      "#F2CC3E", 1.8))
    o.append(path("M58,110 Q64,119 61,124 Q58,129 55,124 Q52,119 58,110 Z", "#BFE3EE", "#6FA7B8", 2))
    o.append(path("M14,66 L14,150", None, "#FFFFFF", 4, so=0.8))
    return svg_doc(w, h, o)

def bread():
    """A golden loaf with scored crust."""
    w, h = 160, 92
    crust, inner = "#D79A4E", "#F2CF8C"
    o = []
    o.append(ellipse(80, 84, 72, 7, "#000000", None, fo=0.14))
    o.append(path("M10,72 C6,40 30,14 80,12 C130,14 154,40 150,72 C150,82 142,86 130,86 L30,86 "
                  "C18,86 10,82 10,72 Z", crust, dark(crust, 0.6)))
    o.append(path("M18,70 C20,48 40,30 80,28 C120,30 140,48 142,70", None, light(crust, 0.15), 6, so=0.6))
    for x in (44, 72, 100, 126):
        o.append(path("M%d,28 C%d,40 %d,52 %d,60" % (x, x - 6, x - 12, x - 20), inner, dark(crust, 0.7), 3))
        o.append(path("M%d,30 C%d,40 %d,50 %d,58" % (x - 2, x - 7, x - 12, x - 18), None, inner, 5))
    o.append(path("M28,40 C34,30 44,24 56,20", None, "#FFF1CF", 4))
    return svg_doc(w, h, o)


# ---- cupboard door: the open door is drawn upright and then laid on its side, the game turns it back

DOOR_B_BOX = (CUP_OPEN[0] - 12, CUP_OPEN[1] - 12, CUP_OPEN[2] + 12, CUP_OPEN[3] + 12)
DOOR_A_W, DOOR_A_H = 150, 392


def door_closed():
    x0, y0, x1, y1 = DOOR_B_BOX
    w, h = x1 - x0, y1 - y0
    o = []
    o.append(rect(3, 3, w - 6, h - 6, SAGE, SAGE_D, 5, rx=10))
    o.append(rect(26, 26, w - 52, h - 52, light(SAGE, 0.18), SAGE_D, 4, rx=8))
    o.append(rect(44, 44, w - 88, h - 88, SAGE, dark(SAGE, 0.8), 3, rx=6))
    o.append(path("M36,36 L%d,36" % (w - 60), None, light(SAGE, 0.5), 4))
    # brass knob on the left edge: the door hinges on the right
    o.append(circle(32, h / 2, 11, MUSTARD, dark(MUSTARD)))
    o.append(circle(29, h / 2 - 3, 3.5, light(MUSTARD, 0.6), None))
    # a little teal tulip on the panel
    cx, cy = w / 2, h / 2
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx, cy + 10, cx, cy + 50), None, "#5E8A4A", 5))
    o.append(path("M%.1f,%.1f c-16,-6 -20,-22 -14,-36 c6,8 10,10 14,6 c4,4 8,2 14,-6 c6,14 2,30 -14,36 Z"
                  % (cx, cy + 12), CORAL, dark(CORAL), 3))
    o.append(path("M%.1f,%.1f c-10,-6 -14,-4 -18,4 c8,0 14,2 18,-4 Z" % (cx, cy + 42), "#6FA35E", "#4E7A42", 2.5))
    return svg_doc(w, h, o)


def door_open_upright():
    """The open door swung out past square, so its inside shows in steep perspective: the near free edge
    tall, the hinge edge short and far, the door's thickness along the free edge, the cupboard hinges and
    the back of the knob, and a shadow thrown on the wall beside it (a flat panel read as a lid or tray)."""
    w, h = DOOR_A_W, DOOR_A_H
    o = []
    inner = light(SAGE, 0.3)
    # the shadow on the wall, between the hinge and the door's inner face
    o.append(poly([(4, 50), (40, 40), (40, h - 40), (4, h - 50)], "#000000", None, fo=0.12))
    # the inner face: hinge edge (left) far and short, free edge (right) near and tall
    o.append(poly([(6, 46), (122, 6), (122, h - 6), (6, h - 46)], inner, SAGE_D, 5))
    # the door's thickness: the free edge faces us
    o.append(poly([(122, 6), (144, 12), (144, h - 12), (122, h - 6)], SAGE, SAGE_D, 4))
    o.append(path("M133,20 L133,%d" % (h - 20), None, light(SAGE, 0.35), 3))
    # the raised frame of the inside, foreshortened like the door
    o.append(poly([(24, 64), (106, 34), (106, h - 34), (24, h - 64)], None, dark(SAGE, 0.85), 3))
    o.append(path("M28,70 L102,42", None, "#FFFFFF", 3, so=0.7))
    # cup hinges on the inside near the hinge edge, their arms reaching back into the cupboard
    for y in (86, h - 86):
        o.append(ellipse(24, y, 9, 12, "#B9C1C7", STEEL_D, 2.5))
        o.append(rect(2, y - 5, 22, 10, "#9EA7AE", STEEL_D, 2.5, rx=2))
    # the back of the knob: its screw through the door near the free edge
    o.append(circle(112, h / 2, 6, "#B9C1C7", STEEL_D, 2.5))
    o.append(path("M109,%.1f l6,0" % (h / 2), None, STEEL_D, 2))
    # the knob itself sticks out past the free edge, on the outer face
    o.append(circle(146, h / 2, 6, MUSTARD, dark(MUSTARD), 2.5))
    return o

def door_open():
    # upright drawing D (w x h) laid 90 degrees clockwise: the game's start rotation of +90 (counter-clockwise)
    # stands it up again beside the cupboard.
    w, h = DOOR_A_W, DOOR_A_H
    return svg_doc(h, w, [g(door_open_upright(), "translate(%d,0) rotate(90)" % h)])


# ---- bread box

LID_B_BOX = (BREADBOX[0] - 6, BREADBOX[1] - 20, BREADBOX[2] + 6, BREADBOX[3] + 2)
LID_A_SIZE = (240, 104)


def lid_closed():
    x0, y0, x1, y1 = LID_B_BOX
    w, h = x1 - x0, y1 - y0
    o = []
    o.append(path("M6,%d L6,60 C6,24 40,6 %d,6 C%d,6 %d,24 %d,60 L%d,%d Z"
                  % (h - 6, w / 2, w - 40, w - 6, w - 6, w - 6, h - 6), CORAL, dark(CORAL)))
    o.append(rect(2, h - 30, w - 4, 26, dark(CORAL, 0.85), dark(CORAL), rx=5))
    o.append(path("M22,%d L22,64 C22,36 52,22 %d,22 C%d,22 %d,36 %d,64 L%d,%d"
                  % (h - 34, w / 2, w - 52, w - 22, w - 22, w - 22, h - 34), None, CREAM, 4))
    # wheat ear motif in the middle
    wheat_ear(o, w / 2, 70)
    o.append(ellipse(w / 2, h - 44, 18, 7, MUSTARD, dark(MUSTARD), 3))
    o.append(path("M24,44 C34,26 54,16 80,14", None, light(CORAL, 0.5), 5))
    return svg_doc(w, h, o)


def wheat_ear(o, cx, cy, s=1.0):
    """The cream wheat ear painted on the bread box lid."""
    o.append(line(cx, cy - 34 * s, cx, cy + 30 * s, CREAM, 4 * s))
    for i in range(4):
        yy = cy - 26 * s + i * 13 * s
        o.append(ellipse(cx - 9 * s, yy, 8 * s, 4.5 * s, CREAM, None, extra='transform="%s"' % rot(-35, cx - 9 * s, yy)))
        o.append(ellipse(cx + 9 * s, yy, 8 * s, 4.5 * s, CREAM, None, extra='transform="%s"' % rot(35, cx + 9 * s, yy)))


def lid_open():
    """The lid flipped up behind the box, its painted front turned to us: the same coral dome with the cream
    band and the wheat ear as the shut lid, so it reads as the bread box's lid even on its own."""
    w, h = LID_A_SIZE
    o = []
    o.append(path("M8,%d C8,40 50,8 %d,8 C%d,8 %d,40 %d,%d Z" % (h - 8, w / 2, w - 50, w - 8, w - 8, h - 8),
                  CORAL, dark(CORAL)))
    o.append(path("M22,%d C22,50 58,24 %d,24 C%d,24 %d,50 %d,%d" % (h - 10, w / 2, w - 58, w - 22, w - 22, h - 10),
                  None, CREAM, 4))
    wheat_ear(o, w / 2, 62, 0.8)
    o.append(path("M30,%d C34,48 56,30 84,24" % (h - 30), None, light(CORAL, 0.5), 5))
    for x in (40, w - 40):
        o.append(rect(x - 12, h - 14, 24, 10, "#B9C1C7", STEEL_D, 2.5, rx=2))
    o.append(ellipse(w / 2, 14, 14, 5, MUSTARD, dark(MUSTARD), 3))
    return svg_doc(w, h, o)


# ---- salt

def salt_shaker_upright(o, x, y, s=1.0):
    """Shaker of glass with salt, silver cap, centred on x with its foot at y."""
    bw, bh = 64 * s, 86 * s
    o.append(path("M%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                  % (x - bw / 2 + 4, y, x + bw / 2 - 4, y, x + bw / 2 + 2, y - bh * 0.4, x + bw / 2 - 2, y - bh * 0.8,
                     x + bw / 2 - 4, y - bh, x - bw / 2 + 4, y - bh, x - bw / 2 + 2, y - bh * 0.8, x - bw / 2 - 2,
                     y - bh * 0.4, x - bw / 2 + 4, y), "#E6F0F4", "#8EA6B2"))
    o.append(path("M%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                  % (x - bw / 2 + 6, y - 4, x + bw / 2 - 6, y - 4, x + bw / 2, y - bh * 0.5, x - bw / 2, y - bh * 0.5,
                     x - bw / 2 + 6, y - 4), "#FFFFFF", "#C9D6DC", 2))
    o.append(rect(x - bw / 2 + 2, y - bh - 24 * s, bw - 4, 28 * s, STEEL, STEEL_D, 4, rx=8 * s))
    for dx in (-12, 0, 12):
        o.append(circle(x + dx * s, y - bh - 14 * s, 2.6 * s, STEEL_D, None))
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (x - bw / 2 + 10, y - bh + 14, x - bw / 2 + 8, y - 16), None,
                  "#FFFFFF", 4))
    o.append(rect(x - 20 * s, y - bh * 0.62, 40 * s, 18 * s, TEAL, dark(TEAL), 2.5, rx=3))
    o.append(circle(x, y - bh * 0.62 + 9 * s, 4 * s, CREAM, None))


def salt_standing():
    w, h = 90, 132
    o = []
    salt_shaker_upright(o, 45, 126)
    return svg_doc(w, h, o)


def salt_lying():
    """The shaker knocked over, cap to the right, the salt pouring out of its holes into a heap (before, the
    heap lay at its foot and the shaker read as a tin or a torch)."""
    w, h = 180, 96
    o = []
    inner = []
    salt_shaker_upright(inner, 45, 126)
    # the upright shaker (90 x 132) turned onto its side, cap pointing right
    o.append(g(inner, "translate(128,20) rotate(90) scale(0.82)"))
    # a stream of grains from the holes and the heap below them
    o.append(path("M112,86 C124,70 148,66 168,78 C176,84 172,90 162,90 L120,90 C112,90 108,90 112,86 Z", "#FFFFFF",
                  "#B8C4CA", 3))
    for (x, y) in [(126, 46), (132, 52), (130, 60), (138, 56), (136, 66), (144, 62), (150, 70), (160, 66),
                   (170, 72), (104, 88)]:
        o.append(circle(x, y, 2.2, "#FFFFFF", "#B8C4CA", 1))
    return svg_doc(w, h, o)


# ---- heart

HEART_RED = "#D9475A"


def heart_shape(cx, cy, s):
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
            "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
            % (cx, cy + 40 * s,
               cx - 30 * s, cy + 18 * s, cx - 46 * s, cy + 2 * s, cx - 44 * s, cy - 18 * s,
               cx - 42 * s, cy - 38 * s, cx - 12 * s, cy - 42 * s, cx, cy - 20 * s,
               cx + 12 * s, cy - 42 * s, cx + 42 * s, cy - 38 * s, cx + 44 * s, cy - 18 * s,
               cx + 46 * s, cy + 2 * s, cx + 30 * s, cy + 18 * s, cx, cy + 40 * s))


HEART_CURVES = [((0, 40), (-30, 18), (-46, 2), (-44, -18)), ((-44, -18), (-42, -38), (-12, -42), (0, -20)),
                ((0, -20), (12, -42), (42, -38), (44, -18)), ((44, -18), (46, 2), (30, 18), (0, 40))]


def heart_stitches(o, cx, cy, s):
    """Running stitches just inside the edge: a sewn, stuffed fabric heart rather than a biscuit."""
    pts = []
    for p0, p1, p2, p3 in HEART_CURVES:
        for i in range(10):
            t = i / 10.0
            u = 1 - t
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
            pts.append((cx + x * s, cy + y * s))
    for i in range(0, len(pts) - 1, 2):
        o.append(line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], CREAM, 2.5))


def heart_deco(o, cx, cy, s=1.0):
    o.append(path(heart_shape(cx, cy, s), HEART_RED, dark(HEART_RED)))
    heart_stitches(o, cx, cy + 2 * s, s * 0.8)
    for (dx, dy) in [(-22, -14), (20, -16), (0, 4), (-10, 20), (12, 18), (-30, 0), (30, -2)]:
        o.append(circle(cx + dx * s, cy + dy * s, 3.2 * s, CREAM, None))
    o.append(path("M%.1f,%.1f c4,-8 12,-12 20,-12" % (cx - 36 * s, cy - 20 * s), None, "#FFFFFF", 4, so=0.8))


def heart_hanging():
    w, h = 112, 150
    o = []
    o.append(path("M56,52 L40,12 C38,4 48,2 56,8 C64,2 74,4 72,12 L56,52", None, TEAL, 4))
    heart_deco(o, 56, 92, 1.05)
    o.append(path("M46,50 C50,44 62,44 66,50 C62,56 50,56 46,50 Z", TEAL, dark(TEAL), 2.5))
    return svg_doc(w, h, o)


def heart_fallen():
    w, h = 132, 112
    o = []
    o.append(ellipse(66, 100, 52, 7, "#000000", None, fo=0.13))
    inner = []
    heart_deco(inner, 0, 0, 1.05)
    o.append(g(inner, "translate(70,56) rotate(-28)"))
    # loose ribbon trailing on the floor
    o.append(path("M34,34 C18,30 10,44 16,56 C22,68 10,80 4,80", None, TEAL, 4))
    o.append(path("M30,30 C34,24 42,26 44,32 C38,36 32,36 30,30 Z", TEAL, dark(TEAL), 2.5))
    return svg_doc(w, h, o)


# ---- cutting board

BOARD = "#D9A86C"


def board_standing():
    w, h = 122, 192
    o = []
    o.append(path("M46,6 L76,6 C84,6 86,12 86,20 L86,40 L108,44 C114,46 116,50 116,56 L116,178 "
                  "C116,184 112,188 106,188 L16,188 C10,188 6,184 6,178 L6,56 C6,50 8,46 14,44 L36,40 "
                  "L36,20 C36,12 38,6 46,6 Z", BOARD, dark(BOARD, 0.6)))
    o.append(circle(61, 22, 7, WALL, dark(BOARD, 0.6), 3))
    for (x, d) in [(30, 6), (56, -4), (86, 5)]:
        o.append(path("M%d,60 C%d,90 %d,130 %d,176" % (x, x + d, x - d, x + d), None, dark(BOARD, 0.8), 3))
    o.append(path("M18,62 L18,120", None, light(BOARD, 0.5), 5))
    return svg_doc(w, h, o)


def board_lying():
    w, h = 202, 96
    o = []
    o.append(ellipse(100, 84, 92, 8, "#000000", None, fo=0.13))
    o.append(path("M14,30 L150,24 L154,34 L192,36 C198,38 198,52 192,54 L156,58 L160,70 C160,76 156,80 150,80 "
                  "L18,84 C10,84 6,80 6,74 L6,38 C6,34 10,30 14,30 Z", BOARD, dark(BOARD, 0.6)))
    o.append(path("M6,72 L6,78 C6,84 12,86 18,86 L150,82 C156,82 160,78 160,72", None, dark(BOARD, 0.75), 4))
    o.append(ellipse(180, 45, 7, 4, light(BOARD, 0.2), dark(BOARD, 0.6), 3))
    # knife marks and crumbs on the used board
    for (x1, y1, x2, y2) in [(40, 46, 70, 42), (60, 62, 104, 56), (100, 40, 128, 38)]:
        o.append(line(x1, y1, x2, y2, dark(BOARD, 0.8), 2.5))
    for (x, y, r) in [(50, 56, 4), (84, 48, 3.5), (120, 60, 4), (34, 68, 3), (132, 46, 3)]:
        o.append(circle(x, y, r, "#F2CF8C", "#B98A45", 1.5))
    o.append(path("M20,40 L70,37", None, light(BOARD, 0.5), 4))
    return svg_doc(w, h, o)


# ---- cutlery: drawn hanging (handle up, hole on the hook) and lying on its side

def cutlery_handle(o, cx, top):
    """The wooden handle with the hole it hangs by; the steel part is drawn below it."""
    hw = 9
    o.append(path("M%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                  % (cx - hw, top + 70, cx - hw + 1, top + 10, cx - hw + 2, top + 2, cx + hw - 2, top + 2, cx + hw - 1,
                     top + 10, cx + hw, top + 70, cx + hw - 4, top + 74, cx - hw + 4, top + 74, cx - hw, top + 70),
                  HANDLE, dark(HANDLE)))
    o.append(circle(cx, top + 13, 4, WALL, dark(HANDLE), 2.5))


def cutlery_shine(o, cx, top):
    """The highlight down the handle, drawn last so it lies over the steel."""
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx - 3, top + 12, cx - 3, top + 62), None, light(HANDLE, 0.4), 2.5))


def fork_upright(o, cx, top, length):
    cutlery_handle(o, cx, top)
    o.append(rect(cx - 4, top + 72, 8, length - 124, STEEL, STEEL_D, 3, rx=3))
    y0 = top + length - 56
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                  % (cx - 4, y0, cx - 18, y0 + 4, cx - 20, y0 + 14, cx - 20, y0 + 22, cx + 20, y0 + 22, cx + 20,
                     y0 + 22, cx + 20, y0 + 14, cx + 18, y0 + 4, cx + 4, y0), STEEL, STEEL_D, 3.5))
    for dx in (-16, -5.5, 5.5, 16):
        o.append(rect(cx + dx - 3.5, y0 + 18, 7, 38, STEEL, STEEL_D, 3, rx=3.5))
    cutlery_shine(o, cx, top)


def spoon_upright(o, cx, top, length):
    cutlery_handle(o, cx, top)
    o.append(rect(cx - 4, top + 72, 8, length - 130, STEEL, STEEL_D, 3, rx=3))
    o.append(ellipse(cx, top + length - 32, 22, 30, STEEL, STEEL_D, 3.5))
    o.append(ellipse(cx - 5, top + length - 38, 8, 14, "#FFFFFF", None, fo=0.75))
    cutlery_shine(o, cx, top)


def knife_upright(o, cx, top, length):
    hw = 10
    o.append(path("M%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f Z"
                  % (cx - hw, top + 70, cx - hw + 1, top + 8, cx - hw + 2, top + 2, cx + hw - 2, top + 2, cx + hw - 1,
                     top + 8, cx + hw, top + 70), HANDLE, dark(HANDLE)))
    for y in (top + 28, top + 52):
        o.append(circle(cx, y, 2.6, STEEL, None))
    o.append(circle(cx, top + 13, 4, WALL, dark(HANDLE), 2.5))
    o.append(rect(cx - hw - 2, top + 68, 2 * hw + 4, 8, STEEL_D, dark(STEEL_D), 2.5, rx=2))
    o.append(path("M%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                  % (cx - 11, top + 76, cx + 9, top + 76, cx + 14, top + 110, cx + 12, top + length - 30, cx - 4,
                     top + length - 4, cx - 10, top + length - 40, cx - 11, top + 110, cx - 11, top + 76),
                  STEEL, STEEL_D, 3.5))
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx + 3, top + 84, cx + 4, top + length - 40), None, "#FFFFFF", 3))


def cutlery(kind, hanging):
    draw = {"fork": fork_upright, "spoon": spoon_upright, "knife": knife_upright}[kind]
    length = 172
    if hanging:
        w, h = 90, 176
        o = []
        draw(o, w / 2, 2, length)
        return svg_doc(w, h, o)
    w, h = 192, 92
    o = [ellipse(96, 64, 84, 6, "#000000", None, fo=0.12)]
    inner = []
    draw(inner, 0, -length / 2, length)
    # lying on its side: handle to the right, business end to the left
    o.append(g(inner, "translate(96,46) rotate(90)"))
    return svg_doc(w, h, o)


# ---- oven glove

GLOVE = "#E0685A"


def glove_shape():
    # mitt with the cuff at the top and the fingers pointing down, thumb to the left
    return ("M22,22 L88,22 L88,34 C92,70 96,100 86,124 C76,146 44,148 34,132 C28,122 28,108 30,98 "
            "C22,104 10,100 8,88 C6,74 20,70 28,76 C26,60 22,44 22,34 Z")


def glove_body(o):
    o.append(path(glove_shape(), GLOVE, dark(GLOVE)))
    for y in (58, 80, 102, 124):
        o.append(path("M34,%d C52,%d 70,%d 88,%d" % (y, y - 4, y - 4, y - 2), None, light(GLOVE, 0.35), 2.5,
                      so=0.8))
    o.append(rect(16, 14, 78, 24, CREAM, dark(CREAM, 0.6), 4, rx=6))
    for x in (26, 44, 62, 80):
        o.append(line(x, 18, x + 4, 34, TEAL, 3))


def glove_hanging():
    w, h = 112, 152
    o = [path("M50,16 C44,2 66,2 60,16", None, dark(CREAM, 0.6), 4)]
    glove_body(o)
    return svg_doc(w, h, o)


def glove_lying():
    w, h = 152, 122
    o = [ellipse(76, 110, 62, 7, "#000000", None, fo=0.13)]
    inner = []
    glove_body(inner)
    # a scorch mark where it was left on the stove
    inner.append(ellipse(64, 110, 14, 10, "#6B3A2A", None, fo=0.7))
    o.append(g(inner, "translate(20,112) rotate(-90) scale(0.84)"))
    # fingers folded back over the palm, crumpled
    o.append(path("M108,30 C128,30 140,44 136,62 C132,74 118,76 110,70", GLOVE, dark(GLOVE), 4))
    return svg_doc(w, h, o)


# ---- tea towel

def stripes_towel(o, x, y, w, h):
    o.append(rect(x, y, w, h, CREAM, dark(CREAM, 0.6), 4, rx=4))
    for k in (0.2, 0.3, 0.7, 0.8):
        o.append(rect(x + 2, y + h * k, w - 4, 8, TEAL, None))
    o.append(rect(x + 2, y + h * 0.46, w - 4, 5, CORAL, None))
    for i in range(int(w // 10)):
        o.append(line(x + 6 + i * 10, y + h, x + 6 + i * 10, y + h + 8, dark(CREAM, 0.7), 2.5))


def towel_hanging():
    w, h = 122, 152
    o = []
    # folded over the oven bar: the back layer peeks out a little above the front one
    o.append(rect(14, 4, 94, 40, dark(CREAM, 0.9), dark(CREAM, 0.6), 4, rx=8))
    stripes_towel(o, 10, 14, 102, 124)
    o.append(path("M16,18 L106,18", None, "#FFFFFF", 3))
    return svg_doc(w, h, o)


def towel_heap():
    """The tea towel dropped on the floor: lying nearly flat, one corner folded back, its stripes, fringe and
    hanging loop the same as on the oven bar (a crumpled heap with no outline read as a cake)."""
    w, h = 172, 112
    o = [ellipse(86, 100, 78, 8, "#000000", None, fo=0.13)]
    towel = [(14, 30), (150, 16), (162, 90), (26, 100)]
    o.append(path("M14,30 L150,16 L162,90 L26,100 Z", CREAM, dark(CREAM, 0.6)))
    for k in (0.2, 0.3, 0.7, 0.8):
        x0, y0 = 14 + 12 * k, 30 + 70 * k
        x1, y1 = 150 + 12 * k, 16 + 74 * k
        o.append(line(x0 + 3, y0, x1 - 3, y1, TEAL, 7))
    o.append(line(14 + 12 * 0.47 + 3, 30 + 70 * 0.47, 150 + 12 * 0.47 - 3, 16 + 74 * 0.47, CORAL, 5))
    # the fringe along the near edge
    for i in range(13):
        x = 30 + i * 10.4
        y = 100 - i * 0.8
        o.append(line(x, y, x - 1, y + 8, dark(CREAM, 0.7), 2.5))
    # the far right corner folded back over the towel
    o.append(path("M150,16 L162,54 L124,38 Z", dark(CREAM, 0.9), dark(CREAM, 0.6), 3.5))
    o.append(path("M14,30 C8,22 12,14 20,16 C24,18 22,26 18,29", None, TEAL, 3.5))
    return svg_doc(w, h, o)


# ================================================================ background

X0, X1, Y0, Y1 = -240, 2160, VBY, VBY + 1350


def floor_tiles(o):
    """Terracotta and cream checker tiles, rows widening towards the viewer."""
    o.append(rect(X0, FLOOR_Y, X1 - X0, Y1 - FLOOR_Y, "#E9CFAE", None))
    vx, vy = 960.0, -900.0
    rows = [FLOOR_Y, 888, 944, 1012, 1094, 1190, Y1]
    xs = [960 + 120 * k for k in range(-12, 13)]
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        for c in range(len(xs) - 1):
            if (r + c) % 2:
                continue
            def at(x, y):
                return vx + (x - vx) * (y - vy) / (FLOOR_Y - vy)
            pts = [(at(xs[c], ya), ya), (at(xs[c + 1], ya), ya), (at(xs[c + 1], yb), yb), (at(xs[c], yb), yb)]
            o.append(poly(pts, "#D99470", None))
    for y in rows[1:-1]:
        o.append(line(X0, y, X1, y, "#C98A66", 2))
    o.append(rect(X0, FLOOR_Y, X1 - X0, 14, "#000000", None, fo=0.08))


def wall(o):
    o.append(rect(X0, Y0, X1 - X0, FLOOR_Y - Y0, WALL, None))
    # faint wallpaper of little diamonds below the cornice, calm enough for the HUD strip
    for yy in range(70, 440, 64):
        for xx in range(X0 + 20 + (yy // 64 % 2) * 40, X1, 80):
            o.append(poly([(xx, yy - 7), (xx + 6, yy), (xx, yy + 7), (xx - 6, yy)], "#EBD9B2", None))
    o.append(rect(X0, Y0, X1 - X0, 30 - Y0, "#EFDDB6", None))
    o.append(rect(X0, 26, X1 - X0, 10, "#E2CB9C", None))
    # tiled splashback between the worktop and the wall cupboards
    top = 410
    o.append(rect(X0, top, X1 - X0, WORKTOP_Y - top, TILE, None))
    for yy in range(top, WORKTOP_Y, 41):
        o.append(line(X0, yy, X1, yy, GROUT, 2.5))
    for r, yy in enumerate(range(top, WORKTOP_Y, 41)):
        for xx in range(X0 + (r % 2) * 22, X1, 44):
            o.append(line(xx, yy, xx, min(yy + 41, WORKTOP_Y), GROUT, 2.5))
    o.append(line(X0, top, X1, top, "#A9C7BE", 4))


def cupboard(o):
    x0, y0, x1, y1 = CUP_OPEN
    fx0, fy0, fx1, fy1 = x0 - 20, y0 - 20, x1 + 20, y1 + 16
    o.append(rect(fx0 + 6, fy1 - 2, fx1 - fx0 - 4, 14, "#000000", None, fo=0.10))
    o.append(rect(fx0, fy0, fx1 - fx0, fy1 - fy0, SAGE, SAGE_D, 5, rx=8))
    inner = "#E3CFA6"
    o.append(rect(x0, y0, x1 - x0, y1 - y0, inner, dark(inner, 0.7), 4, rx=3))
    o.append(rect(x0 + 3, y0 + 3, x1 - x0 - 6, 18, dark(inner, 0.9), None))
    # a shelf in the middle and the cupboard floor; cups go on top, the plate stands below
    o.append(rect(x0, CUP_SHELF_Y, x1 - x0, 12, CREAM, dark(CREAM, 0.65), 3))
    o.append(rect(x0 + 3, CUP_SHELF_Y + 12, x1 - x0 - 6, 10, dark(inner, 0.88), None))
    o.append(rect(x0, y1 - 10, x1 - x0, 10, CREAM, dark(CREAM, 0.65), 3))
    # a plate rail keeps the standing plate upright
    o.append(line(x0 + 6, y1 - 42, x1 - 6, y1 - 42, "#B99A6A", 4))
    for xx in range(x0 + 20, x1, 40):
        o.append(line(xx, y1 - 42, xx, y1 - 10, "#B99A6A", 3))
    for y in (fy0 + 40, fy1 - 40):
        o.append(rect(fx1 - 6, y - 12, 10, 24, "#B9C1C7", STEEL_D, 2.5, rx=2))


def bread_box(o):
    x0, y0, x1, y1 = BREADBOX
    o.append(ellipse((x0 + x1) / 2, y1 - 2, (x1 - x0) / 2 + 10, 8, "#000000", None, fo=0.12))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, CORAL, dark(CORAL), 4, rx=8))
    o.append(rect(x0 + 10, y0 + 12, x1 - x0 - 20, 78, "#8A4337", dark(CORAL, 0.5), 3, rx=5))
    o.append(rect(x0 + 10, y0 + 12, x1 - x0 - 20, 14, "#6E342B", None))
    o.append(rect(x0 + 2, y0 + 88, x1 - x0 - 4, y1 - y0 - 90, CORAL, dark(CORAL), 4, rx=6))
    o.append(rect(x0 + 14, y0 + 100, x1 - x0 - 28, 10, CREAM, None, fo=0.9))
    for xx in (x0 + 40, x1 - 40):
        o.append(rect(xx - 12, y0 - 4, 24, 9, "#B9C1C7", STEEL_D, 2.5, rx=2))


def window(o):
    x0, y0, x1, y1 = WINDOW
    o.append(rect(x0 - 18, y0 - 18, x1 - x0 + 36, y1 - y0 + 30, "#FFFDF6", "#CDBF9E", 4, rx=6))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, "#BFE4F4", "#9FBFCC", 3))
    o.append(rect(x0, y0 + (y1 - y0) * 0.55, x1 - x0, (y1 - y0) * 0.45, "#D6EEF7", None))
    # garden outside: hills, a tree and a cloud
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d L%d,%d Z" % (x0, y1 - 80, x0 + 90, y1 - 140, x0 + 200, y1 - 70, x1,
                                                          y1 - 110, x1, y1), "#A6D38F", None))
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d L%d,%d Z" % (x0, y1 - 40, x0 + 120, y1 - 90, x0 + 220, y1 - 40, x1,
                                                          y1 - 60, x1, y1), "#8CC47A", None))
    o.append(rect(x1 - 80, y1 - 150, 12, 70, "#8A6A48", None))
    o.append(circle(x1 - 74, y1 - 168, 40, "#7DB86A", "#5E9A50", 3))
    o.append(path(smooth_blob(x0 + 80, y0 + 60, [(40, 16), (30, 18), (44, 14), (28, 16), (38, 18), (30, 14)]),
                  "#FFFFFF", None, fo=0.9))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, None, "#9FBFCC", 3))
    mx = (x0 + x1) / 2
    o.append(rect(mx - 6, y0, 12, y1 - y0, "#FFFDF6", "#CDBF9E", 3))
    o.append(rect(x0, y0 + 118, x1 - x0, 12, "#FFFDF6", "#CDBF9E", 3))
    o.append(path("M%d,%d L%d,%d" % (x0 + 20, y0 + 24, x0 + 60, y0 + 96), None, "#FFFFFF", 6, so=0.6))
    # café curtain rod with a ruffle
    o.append(line(x0 - 34, y0 - 6, x1 + 34, y0 - 6, "#B98A54", 6))
    for xx in range(x0 - 24, x1 + 30, 28):
        o.append(path("M%d,%d q14,22 28,0" % (xx, y0 - 6), CORAL, dark(CORAL), 3))
    # the little nail the heart hangs from
    o.append(circle(mx, y0 + 12, 5, STEEL, STEEL_D, 2.5))
    # sill
    o.append(rect(x0 - 30, SILL_Y - 12, x1 - x0 + 60, 24, "#FFFDF6", "#CDBF9E", 4, rx=4))
    o.append(rect(x0 - 24, SILL_Y + 12, x1 - x0 + 48, 8, "#000000", None, fo=0.08))


def sink_and_tap(o):
    cx = (WINDOW[0] + WINDOW[2]) / 2
    # the tap on the splashback
    o.append(rect(cx - 16, WORKTOP_Y - 18, 32, 18, STEEL, STEEL_D, 3, rx=4))
    o.append(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%d L%d,%d" % (cx, WORKTOP_Y - 14, cx, WORKTOP_Y - 40, cx,
                                                              WORKTOP_Y - 58, cx + 40, WORKTOP_Y - 58, cx + 40,
                                                              WORKTOP_Y - 38, cx + 40, WORKTOP_Y - 28),
                  None, STEEL_D, 14))
    o.append(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%d L%d,%d" % (cx, WORKTOP_Y - 14, cx, WORKTOP_Y - 40, cx,
                                                              WORKTOP_Y - 58, cx + 40, WORKTOP_Y - 58, cx + 40,
                                                              WORKTOP_Y - 38, cx + 40, WORKTOP_Y - 28),
                  None, STEEL, 8))
    for dx in (-30, 30):
        o.append(ellipse(cx + dx - 6, WORKTOP_Y - 8, 9, 6, CORAL, dark(CORAL), 2.5))


def worktop(o):
    o.append(rect(X0, WORKTOP_Y, X1 - X0, WORKTOP_FRONT - WORKTOP_Y, light(WOOD, 0.25), dark(WOOD, 0.7), 3))
    o.append(rect(X0, WORKTOP_FRONT, X1 - X0, CAB_TOP - WORKTOP_FRONT, WOOD, dark(WOOD, 0.6), 4))
    for xx in range(X0 + 60, X1, 230):
        o.append(path("M%d,%d c30,-3 60,3 90,0" % (xx, WORKTOP_FRONT + 12), None, dark(WOOD, 0.85), 3))
    cx = (WINDOW[0] + WINDOW[2]) / 2
    o.append(ellipse(cx, WORKTOP_Y + 13, 80, 9, STEEL_D, dark(STEEL_D, 0.7), 3))
    o.append(ellipse(cx, WORKTOP_Y + 14, 70, 6, "#5E6870", None))


def lower_cabinets(o):
    o.append(rect(X0, CAB_TOP, X1 - X0, CAB_BOTTOM - CAB_TOP, SAGE, SAGE_D, 4))
    o.append(rect(X0, CAB_BOTTOM, X1 - X0, FLOOR_Y - CAB_BOTTOM, dark(SAGE, 0.55), None))
    doors = [(-230, 60), (70, 380), (390, 600), (610, 900), (910, 1160), (1170, 1388), (1732, 1950),
             (1960, 2150)]
    for (a, b) in doors:
        o.append(rect(a, CAB_TOP + 10, b - a, CAB_BOTTOM - CAB_TOP - 20, light(SAGE, 0.1), SAGE_D, 3.5, rx=6))
        o.append(rect(a + 16, CAB_TOP + 26, b - a - 32, CAB_BOTTOM - CAB_TOP - 52, SAGE, dark(SAGE, 0.85), 2.5,
                      rx=4))
    for kx in (46, 84, 586, 624, 1146, 1184, 1746):
        o.append(circle(kx, CAB_TOP + 60, 8, MUSTARD, dark(MUSTARD), 3))
    # oven with its bar: the tea towel and the oven glove hang here
    x0, y0, x1, y1 = OVEN
    o.append(rect(x0, y0 + 4, x1 - x0, y1 - y0 - 8, "#EDEFF0", STEEL_D, 4, rx=6))
    o.append(rect(x0 + 8, y0 + 10, x1 - x0 - 16, 20, "#D3D8DC", STEEL_D, 2.5, rx=3))
    for i in range(5):
        o.append(circle(x0 + 40 + i * 60, y0 + 20, 7, "#3E4850", None))
    o.append(rect(x0 + 30, y0 + 70, x1 - x0 - 60, y1 - y0 - 100, "#3B3F45", "#24272B", 4, rx=10))
    o.append(path("M%d,%d l40,-30" % (x0 + 50, y0 + 130), None, "#6A727B", 6, so=0.8))
    o.append(rect(x0 + 18, OVEN_BAR_Y - 5, x1 - x0 - 36, 10, STEEL, STEEL_D, 3, rx=5))
    for xx in (x0 + 22, x1 - 22):
        o.append(rect(xx - 5, OVEN_BAR_Y - 10, 10, 16, STEEL_D, dark(STEEL_D), 2, rx=2))


def shelf_and_rail(o):
    x0, y, x1 = SHELF
    for xx in (x0 + 40, x1 - 40):
        o.append(path("M%d,%d L%d,%d L%d,%d Z" % (xx - 6, y + 14, xx + 6, y + 14, xx - 6, y + 52), "#B98A54",
                      "#8A6238", 3))
    o.append(rect(x0, y, x1 - x0, 16, light(WOOD, 0.1), dark(WOOD, 0.65), 4, rx=3))
    o.append(rect(x0 + 4, y + 16, x1 - x0 - 8, 8, "#000000", None, fo=0.08))
    # a jar of pasta and a little pot keep the shelf company
    jx = x1 - 80
    o.append(rect(jx - 34, y - 96, 68, 96, "#E6F0F4", "#8EA6B2", 4, rx=10))
    o.append(rect(jx - 30, y - 60, 60, 56, "#F0C867", None))
    for (dx, dy) in [(-14, -48), (8, -40), (-6, -24), (14, -16), (-18, -12)]:
        o.append(rect(jx + dx - 7, y + dy - 3, 14, 6, "#D9A84A", None, rx=3))
    o.append(rect(jx - 38, y - 108, 76, 16, CORAL, dark(CORAL), 3, rx=4))
    o.append(path("M%d,%d L%d,%d" % (jx - 24, y - 86, jx - 24, y - 20), None, "#FFFFFF", 4, so=0.8))
    # the rail with its three hooks
    x0, y, x1 = RAIL
    o.append(rect(x0 - 6, y - 14, 12, 22, STEEL_D, dark(STEEL_D), 2.5, rx=3))
    o.append(rect(x1 - 6, y - 14, 12, 22, STEEL_D, dark(STEEL_D), 2.5, rx=3))
    o.append(rect(x0, y - 5, x1 - x0, 10, STEEL, STEEL_D, 3, rx=5))
    for hx in HOOK_XS:
        o.append(path("M%d,%d C%d,%d %d,%d %d,%d" % (hx - 4, y - 6, hx - 16, y + 4, hx - 8, y + 18, hx, y + 14),
                      None, STEEL_D, 4))


def clock(o):
    cx, cy = 930, 262
    o.append(circle(cx, cy, 54, CREAM, dark(MUSTARD, 0.8), 6))
    o.append(circle(cx, cy, 44, None, light(MUSTARD, 0.3), 3))
    for i in range(12):
        a = math.radians(i * 30)
        o.append(line(cx + 36 * math.cos(a), cy + 36 * math.sin(a), cx + 42 * math.cos(a), cy + 42 * math.sin(a),
                      "#6B5B45", 3))
    o.append(line(cx, cy, cx + 22, cy - 14, "#4A3F30", 5))
    o.append(line(cx, cy, cx - 4, cy - 32, "#4A3F30", 4))
    o.append(circle(cx, cy, 5, CORAL, None))


def trash_bin(o):
    cx, cy, r = TRASH
    top, bottom = cy - 96, cy + 86
    o.append(ellipse(cx, bottom, 76, 10, "#000000", None, fo=0.16))
    o.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 62, top + 22, cx + 62, top + 22, cx + 52, bottom,
                                                      cx - 52, bottom), TEAL, dark(TEAL)))
    for dx in (-30, 0, 30):
        o.append(line(cx + dx, top + 40, cx + dx * 0.85, bottom - 14, dark(TEAL, 0.8), 4))
    o.append(rect(cx - 70, top + 4, 140, 24, light(TEAL, 0.1), dark(TEAL), 4, rx=8))
    o.append(rect(cx - 16, top - 8, 32, 14, light(TEAL, 0.1), dark(TEAL), 3, rx=5))
    o.append(rect(cx - 26, bottom - 10, 52, 14, STEEL, STEEL_D, 3, rx=4))
    o.append(path("M%d,%d L%d,%d" % (cx - 44, top + 40, cx - 38, bottom - 16), None, light(TEAL, 0.4), 5))


def background():
    o = []
    wall(o)
    cupboard(o)
    clock(o)
    window(o)
    shelf_and_rail(o)
    worktop(o)
    bread_box(o)
    sink_and_tap(o)
    lower_cabinets(o)
    floor_tiles(o)
    trash_bin(o)
    return svg_doc(X1 - X0, Y1 - Y0, o, viewbox="%d %d %d %d" % (X0, Y0, X1 - X0, Y1 - Y0))


def items():
    return {
        "Cobweb": cobweb(150, 150),
        "Dirt": dirt(130, 96, "#7A5230"),
        "Stain": stain(132, 102, "#F29A2E"),
        "AppleBad": apple_bad(),
        "CrumpledPaper": crumpled_paper(100, 92),
        "BrokenPlate": broken_plate(plate=CREAM, rim=TEAL),
        "BananaBad": banana_peel(140, 96),
        "Cup": cup(),
        "Cup2_A": mug_knocked_over(),
        "Cup2_B": mug(False),
        "Plate_A": plate_lying(),
        "Plate_B": plate_standing(),
        "Cactus": cactus(100, 130, pot="#D9835A"),
        "Vinegar": vinegar(),
        "Bread": bread(),
        "Door_A": door_open(),
        "Door_B": door_closed(),
        "BreadBoxLid_A": lid_open(),
        "BreadBoxLid_B": lid_closed(),
        "Salt_A": salt_lying(),
        "Salt_B": salt_standing(),
        "Heart_A": heart_fallen(),
        "Heart_B": heart_hanging(),
        "CuttingBoard_A": board_lying(),
        "CuttingBoard_B": board_standing(),
        "Fork_A": cutlery("fork", False),
        "Fork_B": cutlery("fork", True),
        "Spoon_A": cutlery("spoon", False),
        "Spoon_B": cutlery("spoon", True),
        "Knife_A": cutlery("knife", False),
        "Knife_B": cutlery("knife", True),
        "Glowe_A": glove_lying(),
        "Glowe_B": glove_hanging(),
        "TeaTowel_A": towel_heap(),
        "TeaTowel_B": towel_hanging(),
    }


# ================================================================ anchors

def _hang(hook_y, hole_from_top, h):
    return hook_y - hole_from_top + h / 2


ANCHORS = {
    # dust and spills: webs in a corner of the wall and of the window, juice on doors and splashback
    "A1": (690, 232), "A2": (1285, 245),
    "A3": (970, 905), "A4": (1682, 890),
    "A5": (300, 720), "A6": (1368, 460), "A7": (1180, 720),
    # rubbish on the floor
    "A8": (878, 1015), "A9": (1350, 900), "A10": (1680, 1008), "A11": (1585, 905), "A12": (1210, 1012),
    "A13": (1548, 1016),
    # things out of place: on the worktop, in the sink, on the floor
    "A14": (330, 546),
    "A15": (845, 878), "A16": (1232, 866), "A17": (1845, 492), "A18": (1470, 874),
    "A19": (700, 900),
    "A20": (DOOR_B_BOX[2] + DOOR_A_W / 2, (DOOR_B_BOX[1] + DOOR_B_BOX[3]) / 2),
    "A21": ((BREADBOX[0] + BREADBOX[2]) / 2, BREADBOX[1] + 4 - LID_A_SIZE[1] / 2),
    "A22": (1540, 548), "A23": (1322, 556), "A24": (1700, 552), "A25": (1100, 888),
    "A26": (1040, 1000), "A27": (1160, 494), "A28": (150, 552), "A29": (1160, 560), "A30": (480, 566),
    "A31": (1372, 998), "A32": (728, 1000),
    # cups on the shelf, the plate standing below; all three disappear behind the closed door
    "E1": (185, CUP_SHELF_Y - 44), "E8": (335, CUP_SHELF_Y - 44), "E9": (260, CUP_OPEN[3] - 78),
    "E2": (1085, SILL_Y - 61), "E3": (1235, SILL_Y - 61),
    "E4": (1480, SHELF[1] - 81), "E10": (1625, SHELF[1] - 60),
    "E5": ((BREADBOX[0] + BREADBOX[2]) / 2, BREADBOX[1] + 48),
    "E6": ((DOOR_B_BOX[0] + DOOR_B_BOX[2]) / 2, (DOOR_B_BOX[1] + DOOR_B_BOX[3]) / 2),
    "E7": ((LID_B_BOX[0] + LID_B_BOX[2]) / 2, (LID_B_BOX[1] + LID_B_BOX[3]) / 2),
    "E11": ((WINDOW[0] + WINDOW[2]) / 2, _hang(WINDOW[1] + 12, 8, 150)),
    "E12": (918, WORKTOP_Y + 20 - 96),
    "E13": (HOOK_XS[0], _hang(RAIL[1] + 14, 15, 176)),
    "E14": (HOOK_XS[1], _hang(RAIL[1] + 14, 15, 176)),
    "E15": (HOOK_XS[2], _hang(RAIL[1] + 14, 15, 176)),
    "E16": (1640, _hang(OVEN_BAR_Y, 8, 152)),
    "E17": (1500, _hang(OVEN_BAR_Y, 10, 152)),
}


def main():
    write_room(ROOM, "room3", items(), background(), ANCHORS, TRASH)


if __name__ == "__main__":
    main()
