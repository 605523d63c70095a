#!/usr/bin/env python3
"""Room 4, the living room: item templates, background and layout.

    python3 tools/art/rooms34_room4.py      writes assets/rooms/room4/

Things the player straightens with a tap (pictures, lamps, chandelier, crown, vase) end at a rotation that
is not zero in the room's table, so each is drawn leaning the opposite way: at its end rotation it hangs or
stands straight. The game turns positive angles counter-clockwise, SVG's rotate() turns clockwise, so the
lean is rotate(END_ROT) about the drawing's centre.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rooms34_common import (apple_bad, banana_peel, cactus, circle, closed_curve, cobweb, crumpled_paper, dark,
                            dirt, ellipse, g, lerp_polyline, light, line, mix, open_curve, path, poly, polyline, rect, rot,
                            smooth_blob, stain, svg_doc, write_room)

ROOM = "assets/rooms/room4"
VBY = -193  # this room's picture is shifted 58 px down; screen coordinates stay true

# living-room palette
WALL = "#C9D9DE"
WAINSCOT = "#F3EEE4"
OAK = "#D6A466"
WALNUT = "#9A6A45"
MUSTARD = "#E3AE45"
NAVY = "#34507A"
ROSE = "#E58A98"
TEAL = "#3C8F8C"
CREAM = "#FBF4E6"
GOLD = "#D9A93A"
BRASS = "#C99A3E"
PLUM = "#7A5CC9"

# furniture geometry (screen px)
FLOOR_Y = 765
WIN = (110, 206, 430, 470)            # window glass x0, y0, x1, y1
SILL_Y = 482
ROD_Y = 188
BOOKCASE = (80, 552, 470, 792)        # low bookcase under the window
BOOK_ROW = (572, 702)                 # the row the two books stand in
SOFA = (590, 462, 1270, 800)
SEAT_Y = 612
TABLE = (740, 846, 1140, 965)         # coffee table: top face y, feet y
TABLE_TOP = 858                       # where things on the table stand
SIDE = (1340, 640)                    # side table: centre x, top y
MANTEL = (1415, 520, 1830)
FIRE = (1440, 546, 1805, 800)
TRASH = (1835, 962, 80)


def leaning(w, h, end_rot, body):
    """Wrap an upright drawing so that it stands straight once the game turns it to end_rot."""
    return svg_doc(w, h, [g(body, rot(end_rot, w / 2, h / 2))])


# ================================================================ things to straighten

def frame(o, x, y, w, h, wood=GOLD):
    o.append(rect(x, y, w, h, wood, dark(wood, 0.6), 4, rx=4))
    o.append(rect(x + 12, y + 12, w - 24, h - 24, dark(wood, 0.85), dark(wood, 0.6), 2.5))
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (x + 6, y + 6, x + w - 6, y + 6), None, light(wood, 0.5), 3))


def picture1():
    """A landscape with hills and a sun in a gold frame."""
    W, H = 194, 168
    pw, ph = 172, 140
    x, y = (W - pw) / 2, (H - ph) / 2
    o = []
    o.append(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (W / 2 - 40, y + 2, W / 2, y - 12, W / 2 + 40, y + 2),
                  None, "#6B5B45", 2.5))
    frame(o, x, y, pw, ph)
    ix, iy, iw, ih = x + 16, y + 16, pw - 32, ph - 32
    o.append(rect(ix, iy, iw, ih, "#F5D9A8", None))
    o.append(circle(ix + iw * 0.72, iy + ih * 0.34, 13, "#F08A4B", None))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z"
                  % (ix, iy + ih * 0.62, ix + iw * 0.3, iy + ih * 0.35, ix + iw * 0.55, iy + ih * 0.7, ix + iw,
                     iy + ih * 0.5, ix + iw, iy + ih, ix, iy + ih), "#7FAF7A", None))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z"
                  % (ix, iy + ih * 0.85, ix + iw * 0.4, iy + ih * 0.62, ix + iw * 0.7, iy + ih * 0.9, ix + iw,
                     iy + ih * 0.75, ix + iw, iy + ih, ix, iy + ih), "#4F8B6A", None))
    return leaning(W, H, 8, o)


def picture2():
    """A pink flower in a pot, in a walnut frame."""
    W, H = 168, 194
    pw, ph = 140, 172
    x, y = (W - pw) / 2, (H - ph) / 2
    o = []
    o.append(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (W / 2 - 34, y + 2, W / 2, y - 12, W / 2 + 34, y + 2),
                  None, "#6B5B45", 2.5))
    frame(o, x, y, pw, ph, WALNUT)
    ix, iy, iw, ih = x + 16, y + 16, pw - 32, ph - 32
    o.append(rect(ix, iy, iw, ih, "#E8F0F2", None))
    cx = ix + iw / 2
    o.append(line(cx, iy + ih * 0.4, cx, iy + ih * 0.78, "#4F8B6A", 4))
    o.append(ellipse(cx - 14, iy + ih * 0.6, 12, 6, "#6FA86E", None))
    o.append(ellipse(cx + 14, iy + ih * 0.55, 12, 6, "#6FA86E", None))
    for i in range(6):
        a = math.radians(i * 60)
        o.append(ellipse(cx + 14 * math.cos(a), iy + ih * 0.32 + 14 * math.sin(a), 11, 11, ROSE, None))
    o.append(circle(cx, iy + ih * 0.32, 9, MUSTARD, None))
    o.append(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - 22, iy + ih * 0.78, cx + 22, iy + ih * 0.78,
                                                                      cx + 16, iy + ih - 4, cx - 16, iy + ih - 4),
                  "#C9735A", None))
    return leaning(W, H, -8, o)


def sconce(o, cx, cy, shade):
    """Wall lamp: brass plate and arm with a fabric shade on top, drawn upright around (cx, cy)."""
    top = cy - 85
    o.append(rect(cx - 13, cy + 30, 26, 52, BRASS, dark(BRASS), 3.5, rx=8))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, cy + 56, cx + 26, cy + 50, cx + 24, cy + 10, cx,
                                                              cy + 4), None, dark(BRASS), 9))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, cy + 56, cx + 26, cy + 50, cx + 24, cy + 10, cx,
                                                              cy + 4), None, BRASS, 4))
    o.append(circle(cx, cy - 12, 20, "#FFE89A", None, fo=0.5))
    o.append(rect(cx - 10, cy - 8, 20, 16, BRASS, dark(BRASS), 3, rx=3))
    o.append(ellipse(cx, cy - 12, 12, 12, "#FFF4C2", "#E0C070", 2.5))
    o.append(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - 26, top, cx + 26, top, cx + 42, cy - 18,
                                                                      cx - 42, cy - 18), shade, dark(shade)))
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx - 40, cy - 24, cx + 40, cy - 24), None, dark(shade, 0.85), 4))
    # pleats of the fabric shade and its fringe: a lamp shade, not the bell of a trumpet
    for k in (-2, -1, 1, 2):
        o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx + k * 10, top + 4, cx + k * 16, cy - 26), None,
                      dark(shade, 0.85), 2.5))
    for i in range(9):
        x = cx - 38 + i * 9.5
        o.append(line(x, cy - 18, x, cy - 10, dark(shade, 0.8), 2.5))
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx - 14, top + 8, cx - 24, cy - 30), None, light(shade, 0.45), 4))
    # the round wall plate is screwed on: two screw heads
    for yy in (cy + 40, cy + 72):
        o.append(circle(cx, yy, 3.2, dark(BRASS, 0.8), None))


def lamp1():
    W, H = 172, 198
    o = []
    sconce(o, W / 2, H / 2, ROSE)
    return leaning(W, H, -33, o)


def lamp3():
    W, H = 150, 196
    o = []
    sconce(o, W / 2, H / 2, TEAL)
    return leaning(W, H, -20, o)


def chandelier():
    W, H = 232, 204
    cx = W / 2
    o = []
    o.append(line(cx, 2, cx, 48, dark(BRASS), 5))
    for yy in range(8, 48, 10):
        o.append(ellipse(cx, yy, 4, 5, None, BRASS, 2.5))
    o.append(ellipse(cx, 60, 18, 14, BRASS, dark(BRASS)))
    # five curved arms carrying candle bulbs
    arms = [(-92, 104), (-50, 118), (0, 124), (50, 118), (92, 104)]
    for (dx, ay) in arms:
        o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, 70, cx + dx * 0.4, 150, cx + dx, 150, cx + dx,
                                                                  ay), None, dark(BRASS), 8))
        o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, 70, cx + dx * 0.4, 150, cx + dx, 150, cx + dx,
                                                                  ay), None, BRASS, 4))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx - 20, 66, cx - 26, 110, cx + 26, 110, cx + 20, 66),
                  BRASS, dark(BRASS), 4))
    for (dx, ay) in arms:
        o.append(ellipse(cx + dx, ay + 2, 14, 6, BRASS, dark(BRASS), 3))
        o.append(rect(cx + dx - 6, ay - 22, 12, 22, CREAM, dark(CREAM, 0.6), 2.5, rx=2))
        o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (cx + dx, ay - 42, cx + dx + 11, ay - 30,
                                                                     cx + dx + 6, ay - 22, cx + dx, ay - 22),
                      "#FFE27A", "#E0A93A", 2))
        o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (cx + dx, ay - 42, cx + dx - 11, ay - 30,
                                                                     cx + dx - 6, ay - 22, cx + dx, ay - 22),
                      "#FFE27A", "#E0A93A", 2))
    # glass drops
    for dx in (-70, -26, 26, 70):
        o.append(line(cx + dx, 140, cx + dx, 160, "#9FB6C4", 2))
        o.append(path("M%.1f,%.1f l-7,12 l7,12 l7,-12 Z" % (cx + dx, 158), "#DDEFF7", "#7FA3B8", 2))
    o.append(path("M%.1f,%.1f l-9,15 l9,15 l9,-15 Z" % (cx, 150), "#DDEFF7", "#7FA3B8", 2))
    return leaning(W, H, -2, o)


def crown():
    """A golden crown hung on the wall as an ornament."""
    W, H = 192, 156
    cx, cy = W / 2, H / 2
    o = []
    o.append(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (cx - 30, cy - 40, cx, cy - 70, cx + 30, cy - 40), None,
                  "#6B5B45", 2.5))
    base = cy + 44
    pts = [(cx - 78, base), (cx - 84, cy - 34), (cx - 44, cy + 2), (cx - 22, cy - 50), (cx, cy - 12),
           (cx + 22, cy - 50), (cx + 44, cy + 2), (cx + 84, cy - 34), (cx + 78, base)]
    o.append(poly(pts, GOLD, dark(GOLD)))
    o.append(rect(cx - 80, base - 20, 160, 26, light(GOLD, 0.1), dark(GOLD), 4, rx=6))
    for (px, py) in [(cx - 84, cy - 36), (cx - 22, cy - 52), (cx + 22, cy - 52), (cx + 84, cy - 36)]:
        o.append(circle(px, py, 7, CREAM, dark(GOLD), 3))
    for (px, col) in [(cx - 50, ROSE), (cx, TEAL), (cx + 50, ROSE)]:
        o.append(ellipse(px, base - 7, 10, 7, col, dark(col), 2.5))
    o.append(path("M%.1f,%.1f L%.1f,%.1f" % (cx - 60, cy - 8, cx - 70, base - 28), None, light(GOLD, 0.5), 4))
    return leaning(W, H, 10, o)


def vase_and_flowers():
    W, H = 176, 214
    cx = W / 2
    o = []
    foot = H / 2 + 92
    # stems and blooms above a round-bellied vase
    for (dx, top) in [(-30, 40), (-10, 26), (12, 30), (32, 44), (0, 56)]:
        o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, foot - 92, cx + dx * 0.3, foot - 120,
                                                                  cx + dx, top + 30, cx + dx, top + 12),
                      None, "#4F8B6A", 4))
    for (dx, dy) in [(-38, 78), (34, 74)]:
        o.append(ellipse(cx + dx, dy, 14, 6, "#6FA86E", "#4F8B6A", 2, extra='transform="%s"' % rot(dx, cx + dx, dy)))
    for (dx, top, col) in [(-30, 40, ROSE), (-10, 26, MUSTARD), (12, 30, ROSE), (32, 44, "#F3F0F5"),
                           (0, 56, MUSTARD)]:
        for i in range(5):
            a = math.radians(i * 72 - 90)
            o.append(circle(cx + dx + 9 * math.cos(a), top + 9 * math.sin(a), 8, col, dark(col), 2))
        o.append(circle(cx + dx, top, 5, "#F08A4B" if col != MUSTARD else "#B5651D", None))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
                  "C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                  % (cx - 16, foot - 96, cx - 14, foot - 80, cx - 44, foot - 66, cx - 42, foot - 36, cx - 32, foot,
                     cx - 18, foot + 2, cx + 18, foot + 2, cx + 32, foot, cx + 44, foot - 66, cx + 14, foot - 80,
                     cx + 16, foot - 96), TEAL, dark(TEAL)))
    o.append(ellipse(cx, foot - 96, 18, 5, dark(TEAL, 0.8), dark(TEAL), 3))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx - 38, foot - 40, cx - 20, foot - 30, cx + 20,
                                                              foot - 30, cx + 38, foot - 40), None, CREAM, 4))
    o.append(path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx - 30, foot - 60, cx - 34, foot - 48, cx - 32,
                                                              foot - 30, cx - 24, foot - 14), None, light(TEAL, 0.5), 4))
    return leaning(W, H, 18, o)


# ================================================================ things to put away

KNIT = "#E07A5F"


def blanket_heap():
    """A tartan throw with fringed ends, dropped in a rumpled heap."""
    w, h = 204, 132
    o = [ellipse(102, 122, 94, 8, "#000000", None, fo=0.13)]
    # the cloth between its two long edges, bunched into folds along them
    top = [(22, 46), (60, 26), (100, 38), (140, 18), (184, 34)]
    bottom = [(12, 108), (54, 118), (100, 106), (146, 120), (192, 104)]
    o.append(path(closed_curve(top + bottom[::-1], 0.6), KNIT, dark(KNIT)))
    o += tartan(top, bottom)
    for pts in ([(60, 30), (66, 70), (56, 114)], [(140, 22), (132, 70), (146, 116)]):
        o.append(path(open_curve(pts), None, dark(KNIT, 0.7), 4))
    o += fringe(top[0], bottom[0], -1)
    o += fringe(top[-1], bottom[-1], 1)
    return svg_doc(w, h, o)


def tartan(top, bottom):
    """Cream and mustard checks woven across a cloth that lies between two edge polylines."""
    o = []
    for t, col, sw in [(0.2, CREAM, 5), (0.5, MUSTARD, 7), (0.8, CREAM, 5)]:
        o.append(path(open_curve([(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(top, bottom)]),
                      None, col, sw, so=0.9))
    for k in (0.14, 0.3, 0.46, 0.62, 0.78, 0.9):
        a, b = lerp_polyline(top, k), lerp_polyline(bottom, k)
        col, sw = (MUSTARD, 7) if k in (0.3, 0.62) else (CREAM, 4)
        o.append(line(a[0], a[1] + 4, b[0], b[1] - 4, col, sw, opacity=0.9))
    return o


def fringe(a, b, side, count=6, length=10):
    """Tassels along the short edge a-b, hanging out to one side."""
    o = []
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = dy / ln * side, -dx / ln * side
    for i in range(count):
        t = (i + 0.5) / count
        x, y = a[0] + dx * t, a[1] + dy * t
        o.append(line(x, y, x + nx * length, y + ny * length, dark(KNIT, 0.75), 3.5))
    return o


def blanket_folded():
    """The same tartan throw folded in three on the sofa."""
    w, h = 184, 112
    o = [ellipse(92, 104, 84, 7, "#000000", None, fo=0.12)]
    for i, (y, hh) in enumerate([(60, 40), (34, 34), (10, 32)]):
        x0, x1 = 12 + i * 4, 172 - i * 4
        o.append(rect(x0, y, x1 - x0, hh, KNIT, dark(KNIT), 4, rx=12))
        o.append(line(x0 + 8, y + hh / 2, x1 - 8, y + hh / 2, MUSTARD, 6))
        for x in (x0 + 40, x1 - 40):
            o.append(line(x, y + 4, x, y + hh - 4, CREAM, 4))
    o.append(path("M30,16 L150,16", None, light(KNIT, 0.45), 3))
    for i in range(8):
        o.append(line(20 + i * 18, 100, 20 + i * 18, 108, dark(KNIT, 0.75), 3.5))
    return svg_doc(w, h, o)


def book_open(cover):
    """A book lying open on the floor, pages fanned."""
    w, h = 152, 100
    o = [ellipse(76, 90, 70, 7, "#000000", None, fo=0.13)]
    o.append(path("M6,30 L72,20 L76,84 L10,92 Z", cover, dark(cover)))
    o.append(path("M146,30 L80,20 L76,84 L142,92 Z", cover, dark(cover)))
    o.append(path("M14,28 C34,20 56,16 76,22 L76,80 C56,74 34,78 16,86 Z", CREAM, "#B9AE98", 3))
    o.append(path("M138,28 C118,20 96,16 76,22 L76,80 C96,74 118,78 136,86 Z", CREAM, "#B9AE98", 3))
    for k in range(4):
        y = 36 + k * 11
        o.append(path("M26,%d C40,%d 54,%d 66,%d" % (y, y - 4, y - 5, y - 3), None, "#C9BFAE", 2.5))
        o.append(path("M86,%d C98,%d 112,%d 126,%d" % (y - 3, y - 5, y - 4, y), None, "#C9BFAE", 2.5))
    o.append(line(76, 22, 76, 82, "#B9AE98", 3))
    return svg_doc(w, h, o)


def book_upright(cover):
    w, h = 82, 122
    o = []
    o.append(rect(10, 4, 62, 114, cover, dark(cover), 4, rx=5))
    o.append(rect(10, 18, 62, 8, GOLD, None))
    o.append(rect(10, 96, 62, 8, GOLD, None))
    o.append(rect(22, 40, 38, 40, light(cover, 0.25), dark(cover, 0.8), 2.5, rx=3))
    o.append(circle(41, 60, 9, GOLD, None))
    o.append(path("M18,30 L18,90", None, light(cover, 0.5), 3))
    return svg_doc(w, h, o)


def lace_edge(o, cx, cy, rx, ry, n, r, col, stroke):
    for i in range(n):
        a = math.radians(360.0 * i / n)
        o.append(circle(cx + rx * math.cos(a), cy + ry * math.sin(a), r, col, stroke, 2))


def oval_d(cx, cy, rx, ry):
    """An ellipse as path data (four curves), for holes cut out of a shape with the even-odd rule."""
    k = 0.5523
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
            "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
            % (cx + rx, cy, cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry,
               cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy,
               cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry,
               cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy))


def doily(o, cx, cy, rx, ry):
    """A round lace mat seen at a slant: scalloped rim, rings of real holes the floor shows through (holes
    drawn as dark dots read as a pie), a flower in the middle."""
    line_col, lace = "#B3A890", "#FFFDF6"
    lace_edge(o, cx, cy, rx, ry, 20, rx * 0.12, lace, line_col)
    d = [oval_d(cx, cy, rx, ry)]
    for i in range(16):
        a = math.radians(360.0 * i / 16)
        d.append(oval_d(cx + rx * 0.8 * math.cos(a), cy + ry * 0.8 * math.sin(a), rx * 0.075, ry * 0.09))
    for i in range(8):
        a = math.radians(360.0 * i / 8 + 22.5)
        d.append(oval_d(cx + rx * 0.55 * math.cos(a), cy + ry * 0.55 * math.sin(a), rx * 0.1, ry * 0.1))
    for i in range(6):
        a = math.radians(360.0 * i / 6)
        d.append(oval_d(cx + rx * 0.24 * math.cos(a), cy + ry * 0.24 * math.sin(a), rx * 0.06, ry * 0.07))
    o.append('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
             % (" ".join(d), lace, line_col))
    o.append(ellipse(cx, cy, rx * 0.68, ry * 0.68, None, line_col, 2))
    o.append(ellipse(cx, cy, rx * 0.4, ry * 0.4, None, line_col, 2))
    o.append(circle(cx, cy, min(rx, ry) * 0.12, "#E9DFC8", line_col, 2))


def doily_crumpled():
    """The lace mat dropped on the floor, one side flipped over."""
    w, h = 132, 104
    o = [ellipse(66, 92, 58, 7, "#000000", None, fo=0.13)]
    doily(o, 66, 56, 54, 34)
    # the flipped-over flap shows the lace from behind
    o.append(path("M98,26 C112,34 122,48 118,62 C106,58 96,50 92,40 Z", "#EFE6D2", "#B3A890", 2.5))
    for (x, y) in [(104, 40), (110, 52)]:
        o.append(circle(x, y, 3, "#DCD2BD", None))
    return svg_doc(w, h, o)


def doily_flat():
    """The same lace mat lying flat on the side table, a few scallops hanging over the front edge."""
    w, h = 172, 62
    o = []
    doily(o, 86, 24, 78, 18)
    o.append(path("M30,36 L142,36 L136,50 L36,50 Z", CREAM, "#B3A890", 2.5))
    for i in range(9):
        o.append(circle(40 + i * 12, 52, 6, CREAM, "#B3A890", 2))
    for i in range(6):
        o.append(circle(50 + i * 15, 43, 2.5, "#DCD2BD", None))
    return svg_doc(w, h, o)


def bloom(o, x, y, col, r=10):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        o.append(circle(x + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a), r * 0.8, col, dark(col), 2))
    o.append(circle(x, y, r * 0.5, MUSTARD if col != MUSTARD else "#B5651D", None))


def flowers_lying():
    w, h = 172, 102
    o = [ellipse(86, 92, 76, 7, "#000000", None, fo=0.13)]
    for (y, col) in [(46, ROSE), (30, "#F3F0F5"), (62, MUSTARD), (40, PLUM), (74, ROSE)]:
        o.append(path("M150,%d C120,%d 80,%d 44,%d" % (58 + (y - 50) * 0.2, 58, y + 2, y), None, "#4F8B6A", 4))
    for (x, y) in [(96, 50), (70, 64)]:
        o.append(ellipse(x, y, 14, 6, "#6FA86E", "#4F8B6A", 2, extra='transform="%s"' % rot(-20, x, y)))
    for (x, y, col) in [(40, 46, ROSE), (30, 26, "#F3F0F5"), (54, 64, MUSTARD), (22, 54, PLUM), (48, 80, ROSE)]:
        bloom(o, x, y, col, 11)
    # wrapping paper around the stems
    o.append(path("M100,40 L162,52 L164,68 L100,82 Z", "#F2E2C4", "#B9A27A", 3))
    o.append(path("M118,44 L122,78", None, "#B9A27A", 2.5))
    o.append(line(130, 50, 128, 76, ROSE, 4))
    return svg_doc(w, h, o)


def flowers_in_jar():
    w, h = 112, 162
    o = []
    for (dx, top) in [(-28, 40), (-8, 22), (12, 30), (30, 46), (2, 58)]:
        o.append(path("M56,100 C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (56 + dx * 0.3, 80, 56 + dx, top + 24, 56 + dx, top),
                      None, "#4F8B6A", 4))
    for (dx, top, col) in [(-28, 40, ROSE), (-8, 22, "#F3F0F5"), (12, 30, MUSTARD), (30, 46, PLUM),
                           (2, 58, ROSE)]:
        bloom(o, 56 + dx, top, col, 11)
    o.append(path("M28,94 L84,94 L88,150 C88,156 84,158 78,158 L34,158 C28,158 24,156 24,150 Z", "#D7ECF0",
                  "#7FA3B8", 4, fo=0.9))
    o.append(rect(30, 120, 52, 34, "#B8DCE4", None, fo=0.8))
    o.append(rect(24, 88, 64, 12, "#E7F3F6", "#7FA3B8", 3, rx=4))
    o.append(line(36, 104, 34, 146, "#FFFFFF", 4))
    o.append(path("M40,108 C50,114 62,114 72,108", None, ROSE, 4))
    return svg_doc(w, h, o)


def wheel(o, cx, cy, r, squash=1.0):
    """A wooden ship's wheel; squash < 1 lays it down flat."""
    wood, dk = "#B0763F", dark("#B0763F", 0.6)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x1, y1 = cx + (r + 26) * math.cos(a), cy + (r + 26) * math.sin(a) * squash
        o.append(line(cx, cy, x1, y1, dk, 12))
        o.append(line(cx, cy, x1, y1, wood, 7))
        o.append(ellipse(x1, y1, 8, 8 * max(squash, 0.6), wood, dk, 3))
    o.append(ellipse(cx, cy, r, r * squash, None, dk, 16))
    o.append(ellipse(cx, cy, r, r * squash, None, wood, 10))
    o.append(ellipse(cx, cy, r, r * squash, None, light(wood, 0.3), 2.5))
    o.append(ellipse(cx, cy, 18, 18 * squash, GOLD, dark(GOLD), 4))
    o.append(ellipse(cx, cy, 6, 6 * squash, dark(GOLD), None))


def wheel_on_wall():
    w, h = 176, 176
    o = []
    wheel(o, 88, 88, 52)
    return svg_doc(w, h, o)


def wheel_on_floor():
    w, h = 196, 104
    o = [ellipse(98, 66, 92, 32, "#000000", None, fo=0.13)]
    wheel(o, 98, 52, 60, 0.42)
    return svg_doc(w, h, o)


def cushion(o, cx, cy, w, h, col, dent):
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    sag = 16 if dent else 6
    d = ("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
         % (x0, y0, cx, y0 + sag, x1, y0, x1 - sag, cy, x1, y1, cx, y1 - sag, x0, y1, x0 + sag, cy, x0, y0))
    o.append(path(d, col, dark(col)))
    o.append(path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (x0 + 14, cy, cx, cy - (10 if dent else 0), x1 - 14, cy),
                  None, light(col, 0.3), 4))
    for (x, y) in [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]:
        o.append(circle(x, y, 6, MUSTARD, dark(MUSTARD), 2.5))
    o.append(circle(cx, cy, 7, dark(col, 0.85), None))


def cushion_plump():
    w, h = 152, 132
    o = []
    cushion(o, 76, 66, 128, 108, TEAL, False)
    # a little pattern of diamonds on the plumped cushion
    for (x, y) in [(52, 44), (100, 44), (52, 90), (100, 90)]:
        o.append(poly([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)], light(TEAL, 0.4), None))
    return svg_doc(w, h, o)


def cushion_squashed():
    w, h = 156, 112
    o = [ellipse(78, 102, 68, 7, "#000000", None, fo=0.13)]
    inner = []
    cushion(inner, 0, 0, 130, 76, TEAL, True)
    o.append(g(inner, "translate(78,56) rotate(-12)"))
    o.append(path("M40,36 C58,52 96,52 116,40", None, dark(TEAL, 0.8), 3))
    return svg_doc(w, h, o)


CURTAIN = "#D9707F"
CURTAIN_A_SIZE = (184, 392)


def curtain_loose():
    """Curtain hanging loose and crooked across the window, one corner caught up."""
    w, h = CURTAIN_A_SIZE
    o = []
    o.append(path("M10,8 L%d,8 C%d,90 %d,170 %d,250 C%d,300 %d,340 %d,384 C%d,372 %d,388 %d,376 "
                  "C%d,368 40,382 14,372 C20,300 6,230 14,160 C18,100 6,60 10,8 Z"
                  % (w - 10, w - 16, w - 8, w - 14, w - 18, w - 8, w - 16, w - 52, w - 82, w / 2, w / 2 - 30),
                  CURTAIN, dark(CURTAIN)))
    for x in range(38, w - 30, 34):
        o.append(path("M%d,14 C%d,120 %d,240 %d,366" % (x, x + 10, x - 8, x + 6), None, dark(CURTAIN, 0.85), 4))
        o.append(path("M%d,14 C%d,120 %d,240 %d,366" % (x + 12, x + 22, x + 4, x + 18), None, light(CURTAIN, 0.3),
                      3))
    # the lower corner caught on itself
    o.append(path("M%d,300 C%d,290 %d,300 %d,330 C%d,326 %d,330 %d,342 Z"
                  % (w - 72, w - 42, w - 16, w - 14, w - 32, w - 52, w - 62), dark(CURTAIN, 0.85), dark(CURTAIN)))
    for x in range(16, w - 10, 22):
        o.append(circle(x, 10, 7, BRASS, dark(BRASS), 2.5))
    return svg_doc(w, h, o)


def curtain_tied():
    w, h = 124, 392
    o = []
    o.append(path("M10,8 L114,8 C108,80 86,150 74,196 C88,250 106,320 116,384 L14,384 C28,320 44,250 54,196 "
                  "C36,150 14,80 10,8 Z", CURTAIN, dark(CURTAIN)))
    for x in (30, 54, 80, 100):
        o.append(path("M%d,14 C%d,100 %d,160 %d,196 C%d,240 %d,320 %d,378"
                      % (x, x + 4, 60 + (x - 62) * 0.2, 62 + (x - 62) * 0.1, 62 + (x - 62) * 0.3, x - 4, x),
                      None, dark(CURTAIN, 0.85), 3.5))
    o.append(rect(40, 186, 44, 22, MUSTARD, dark(MUSTARD), 3.5, rx=10))
    o.append(path("M84,198 C100,206 104,224 96,240", None, dark(MUSTARD), 4))
    o.append(circle(96, 244, 6, MUSTARD, dark(MUSTARD), 2.5))
    for x in range(16, 112, 22):
        o.append(circle(x, 10, 7, BRASS, dark(BRASS), 2.5))
    return svg_doc(w, h, o)


def candle(colour):
    w, h = 92, 152
    o = []
    o.append(path("M46,6 C58,20 56,34 46,38 C36,34 34,20 46,6 Z", "#FFD35A", "#E0963A", 2.5))
    o.append(path("M46,16 C51,24 50,30 46,32 C42,30 41,24 46,16 Z", "#FFF4C2", None))
    o.append(line(46, 34, 46, 42, "#3A3A3A", 3))
    o.append(rect(30, 40, 32, 82, colour, dark(colour, 0.7), 4, rx=5))
    o.append(path("M30,48 C36,54 40,46 46,52 C52,58 56,48 62,50", None, light(colour, 0.35), 4))
    o.append(line(37, 58, 37, 112, light(colour, 0.5), 4))
    o.append(ellipse(46, 124, 30, 8, BRASS, dark(BRASS), 3.5))
    o.append(path("M34,128 L58,128 L54,140 L38,140 Z", BRASS, dark(BRASS), 3))
    o.append(ellipse(46, 142, 26, 7, BRASS, dark(BRASS), 3.5))
    return svg_doc(w, h, o)


def teddy():
    w, h = 132, 152
    fur, muzzle = "#B9814F", "#E9C9A0"
    fd = dark(fur, 0.6)
    o = []
    o.append(ellipse(66, 146, 52, 6, "#000000", None, fo=0.13))
    for x in (24, 108):
        o.append(circle(x, 24, 16, fur, fd))
        o.append(circle(x, 24, 8, muzzle, None))
    o.append(ellipse(66, 108, 44, 38, fur, fd))
    o.append(ellipse(66, 112, 26, 24, muzzle, None))
    for (x, a) in [(22, -30), (110, 30)]:
        o.append(ellipse(x, 100, 14, 26, fur, fd, extra='transform="%s"' % rot(a, x, 100)))
    for x in (36, 96):
        o.append(ellipse(x, 136, 20, 14, fur, fd))
        o.append(ellipse(x, 138, 11, 8, muzzle, None))
    o.append(circle(66, 52, 40, fur, fd))
    o.append(ellipse(66, 64, 18, 14, muzzle, dark(muzzle, 0.7), 2.5))
    o.append(ellipse(66, 58, 7, 5, "#3A2A20", None))
    o.append(path("M60,68 Q66,74 72,68", None, "#3A2A20", 2.5))
    for x in (50, 82):
        o.append(circle(x, 44, 5, "#2A2020", None))
        o.append(circle(x - 1.5, 42.5, 1.5, "#FFFFFF", None))
    o.append(path("M48,86 L84,86 L76,96 L66,90 L56,96 Z", ROSE, dark(ROSE), 3))
    return svg_doc(w, h, o)


def coffee_cup():
    w, h = 102, 92
    o = []
    o.append(ellipse(51, 82, 46, 8, CREAM, "#B9AE98"))
    o.append(path("M80,38 C98,36 98,62 76,64", None, dark(NAVY), 11))
    o.append(path("M80,38 C98,36 98,62 76,64", None, NAVY, 5))
    o.append(path("M16,28 L86,28 C86,56 74,78 51,78 C28,78 16,56 16,28 Z", NAVY, dark(NAVY)))
    o.append(ellipse(51, 28, 35, 8, light(NAVY, 0.2), dark(NAVY)))
    o.append(ellipse(51, 30, 29, 5, "#6B4226", None))
    o.append(path("M22,44 C30,50 72,50 80,44", None, GOLD, 4))
    o.append(path("M40,18 C34,10 44,6 38,-2" if False else "M40,20 C34,12 44,8 40,2", None, "#FFFFFF", 3,
                  so=0.7))
    o.append(path("M58,20 C52,12 62,8 58,2", None, "#FFFFFF", 3, so=0.7))
    return svg_doc(w, h, o)


def kitty():
    """A ginger cat sitting with its tail curled round."""
    w, h = 152, 124
    fur, dk = "#E8974A", dark("#E8974A", 0.6)
    o = []
    o.append(ellipse(76, 118, 60, 6, "#000000", None, fo=0.13))
    o.append(path("M100,108 C136,112 146,82 128,66 C122,62 118,70 124,74 C134,84 124,100 100,98 Z", fur, dk))
    o.append(ellipse(78, 88, 42, 30, fur, dk))
    for x in (60, 94):
        o.append(ellipse(x, 114, 12, 7, light(fur, 0.45), dk, 3))
    o.append(path("M36,40 L40,10 L58,28 Z", fur, dk))
    o.append(path("M94,28 L112,10 L116,40 Z", fur, dk))
    o.append(path("M44,32 L45,20 L53,28 Z", ROSE, None))
    o.append(path("M99,28 L107,20 L108,32 Z", ROSE, None))
    o.append(ellipse(76, 48, 42, 34, fur, dk))
    for (x1, x2, y) in [(60, 66, 24), (72, 76, 20), (86, 90, 24)]:
        o.append(line(x1, y, x2, y + 10, dark(fur, 0.8), 3.5))
    o.append(ellipse(76, 60, 18, 12, light(fur, 0.55), None))
    for x in (60, 92):
        o.append(ellipse(x, 46, 6, 7, "#3F7A3A", "#2A3A20", 2))
        o.append(ellipse(x, 46, 2, 5, "#1A1A1A", None))
    o.append(path("M72,56 L80,56 L76,61 Z", ROSE, dark(ROSE), 1.5))
    o.append(path("M70,66 Q76,70 82,66", None, "#6B3A1A", 2))
    for s in (-1, 1):
        for dy in (-2, 4):
            o.append(line(76 + s * 14, 60 + dy, 76 + s * 36, 56 + dy * 2, "#FFFFFF", 1.6))
    for (x1, y1, x2, y2) in [(62, 80, 58, 96), (94, 80, 98, 96)]:
        o.append(line(x1, y1, x2, y2, dark(fur, 0.8), 3.5))
    return svg_doc(w, h, o)


def paper_sheet():
    """A torn, creased, coffee-stained letter: scrap for the bin."""
    w, h = 132, 100
    o = [ellipse(66, 92, 56, 6, "#000000", None, fo=0.12)]
    pts = [(14, 18), (112, 8), (120, 40), (112, 50), (122, 62), (118, 88), (22, 94), (16, 70), (24, 58), (12, 44)]
    o.append(poly(pts, "#F4F1E8", "#A49E91", 3.5))
    o.append(poly([(100, 8), (112, 8), (120, 40), (104, 26)], "#D8D3C6", "#A49E91", 2.5))
    for k in range(5):
        y = 30 + k * 12
        o.append(path("M28,%d C44,%d 60,%d 76,%d S 96,%d 104,%d" % (y, y - 4, y + 3, y, y - 2, y + 1), None,
                      "#7A8EA6", 2.5))
    o.append(ellipse(84, 70, 16, 11, "#B88B55", None, fo=0.45))
    o.append(ellipse(84, 70, 10, 6, "#F4F1E8", None, fo=0.6))
    # creases of a sheet that was screwed up and smoothed out (the red zigzag read as a route on a map)
    o.append(path("M22,24 L70,56 L116,86 M90,12 L78,40", None, "#D6D0C0", 2))
    o.append(path("M28,84 C40,78 52,86 64,80", None, "#7A8EA6", 2.5))
    return svg_doc(w, h, o)


def items():
    return {
        "Cobweb": cobweb(150, 150),
        "Dirt": dirt(130, 96, "#6E4A2C"),
        "Stain": stain(132, 102, PLUM),
        "Picture1": picture1(),
        "Picture2": picture2(),
        "Lamp1": lamp1(),
        "Lamp3": lamp3(),
        "Chandelier": chandelier(),
        "Crown": crown(),
        "VaseAndFlowers": vase_and_flowers(),
        "Blanket_A": blanket_heap(),
        "Blanket_B": blanket_folded(),
        "BookBlue_A": book_open(NAVY),
        "BookBlue_B": book_upright(NAVY),
        "BookPink_A": book_open(ROSE),
        "BookPink_B": book_upright(ROSE),
        "Doily_A": doily_crumpled(),
        "Doily_B": doily_flat(),
        "Flowers_A": flowers_lying(),
        "Flowers_B": flowers_in_jar(),
        "WheelScrew_A": wheel_on_floor(),
        "WheelScrew_B": wheel_on_wall(),
        "Cushion_A": cushion_squashed(),
        "Cushion_B": cushion_plump(),
        "Curtain_A": curtain_loose(),
        "Curtain_B": curtain_tied(),
        "Cactus": cactus(100, 130, pot="#5B8FB0", green="#5FA35A", flower="#F7D35A"),
        "CandleBlue": candle("#6C9BD2"),
        "CandleWhite": candle("#F6F3EC"),
        "TeddyBear": teddy(),
        "CoffeeCup": coffee_cup(),
        "Kitty": kitty(),
        "AppleBad": apple_bad(),
        "Paper": paper_sheet(),
        "CrumpledPaper1": crumpled_paper(100, 92),
        "BananaBad": banana_peel(140, 96),
    }


# ================================================================ background

X0, X1, Y0, Y1 = -240, 2160, VBY, VBY + 1350


def wall(o):
    o.append(rect(X0, Y0, X1 - X0, FLOOR_Y - Y0, WALL, None))
    # soft vertical stripes on the wallpaper
    for xx in range(X0, X1, 60):
        o.append(rect(xx, 40, 22, 520, light(WALL, 0.18), None))
    o.append(rect(X0, Y0, X1 - X0, 40 - Y0, light(WALL, 0.25), None))
    o.append(rect(X0, 30, X1 - X0, 12, dark(WALL, 0.88), None))
    # wainscot panels below the dado rail
    top = 548
    o.append(rect(X0, top, X1 - X0, FLOOR_Y - top, WAINSCOT, None))
    for xx in range(X0 + 20, X1, 170):
        o.append(rect(xx, top + 26, 140, FLOOR_Y - top - 60, None, "#D9CFBD", 3, rx=4))
    o.append(rect(X0, top - 8, X1 - X0, 16, "#FFFFFF", "#CFC4B0", 3))
    o.append(rect(X0, FLOOR_Y - 22, X1 - X0, 22, "#FFFFFF", "#CFC4B0", 3))


def floor(o):
    o.append(rect(X0, FLOOR_Y, X1 - X0, Y1 - FLOOR_Y, OAK, None))
    rows = [FLOOR_Y, 806, 852, 906, 968, 1040, 1122, Y1]
    vx, vy = 960.0, -700.0
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        o.append(line(X0, ya, X1, ya, dark(OAK, 0.82), 2.5))
        off = (r * 137) % 260
        for xx in range(X0 - 300 + off, X1 + 300, 260):
            xa = vx + (xx - vx) * (ya - vy) / (FLOOR_Y - vy)
            xb = vx + (xx - vx) * (yb - vy) / (FLOOR_Y - vy)
            o.append(line(xa, ya, xb, yb, dark(OAK, 0.82), 2.5))
        if r % 2:
            o.append(rect(X0, ya + 4, X1 - X0, 6, light(OAK, 0.2), None, fo=0.6))
    o.append(rect(X0, FLOOR_Y, X1 - X0, 12, "#000000", None, fo=0.08))


def rug(o):
    x0, x1, y0, y1 = 560, 1380, 890, 1100
    o.append(rect(x0, y0, x1 - x0, y1 - y0, NAVY, dark(NAVY, 0.7), 4, rx=18))
    o.append(rect(x0 + 18, y0 + 14, x1 - x0 - 36, y1 - y0 - 28, None, MUSTARD, 5, rx=12))
    o.append(rect(x0 + 40, y0 + 32, x1 - x0 - 80, y1 - y0 - 64, None, light(NAVY, 0.25), 3, rx=8))
    for i in range(9):
        cx = x0 + 90 + i * 80
        o.append(poly([(cx, y0 + 42), (cx + 16, y0 + 56), (cx, y0 + 70), (cx - 16, y0 + 56)], light(NAVY, 0.2), None))
    for xx in range(x0 + 10, x1 - 4, 16):
        o.append(line(xx, y0 - 2, xx, y0 - 12, CREAM, 3))


def window(o):
    x0, y0, x1, y1 = WIN
    o.append(rect(x0 - 18, y0 - 18, x1 - x0 + 36, y1 - y0 + 30, "#FFFFFF", "#C8C0B0", 4, rx=6))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, "#CDE8F5", "#9FBFCC", 3))
    o.append(rect(x0, y0 + (y1 - y0) * 0.5, x1 - x0, (y1 - y0) * 0.5, "#DDF0F8", None))
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d L%d,%d L%d,%d Z" % (x0, y1 - 60, x0 + 100, y1 - 120, x0 + 200, y1 - 50,
                                                              x1, y1 - 90, x1, y1, x0, y1), "#9FCF8A", None))
    o.append(path(smooth_blob(x1 - 80, y0 + 60, [(36, 14), (28, 16), (40, 12), (26, 14), (34, 16), (28, 12)]),
                  "#FFFFFF", None, fo=0.9))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, None, "#9FBFCC", 3))
    mx = (x0 + x1) / 2
    o.append(rect(mx - 6, y0, 12, y1 - y0, "#FFFFFF", "#C8C0B0", 3))
    o.append(rect(x0, y0 + 100, x1 - x0, 12, "#FFFFFF", "#C8C0B0", 3))
    o.append(path("M%d,%d L%d,%d" % (x0 + 18, y0 + 22, x0 + 52, y0 + 84), None, "#FFFFFF", 6, so=0.6))
    o.append(rect(x0 - 22, SILL_Y, x1 - x0 + 44, 22, "#FFFFFF", "#C8C0B0", 4, rx=4))
    o.append(rect(x0 - 16, SILL_Y + 22, x1 - x0 + 32, 8, "#000000", None, fo=0.08))
    # curtain rod; the left curtain is tied back for good, the right one is the player's
    o.append(line(x0 - 60, ROD_Y, x1 + 140, ROD_Y, BRASS, 7))
    for xx in (x0 - 64, x1 + 144):
        o.append(circle(xx, ROD_Y, 10, BRASS, dark(BRASS), 3))
    o.append(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d L%d,%d C%d,%d %d,%d %d,%d "
                  "C%d,%d %d,%d %d,%d Z"
                  % (x0 - 56, ROD_Y + 4, x0 + 10, ROD_Y + 4, x0 + 8, ROD_Y + 80, x0 - 4, ROD_Y + 150, x0 - 14,
                     ROD_Y + 190, x0 - 6, ROD_Y + 240, x0 + 4, ROD_Y + 320, x0 + 8, ROD_Y + 392, x0 - 58,
                     ROD_Y + 392, x0 - 50, ROD_Y + 320, x0 - 40, ROD_Y + 240, x0 - 32, ROD_Y + 190, x0 - 44,
                     ROD_Y + 150, x0 - 56, ROD_Y + 80, x0 - 56, ROD_Y + 4), mix(ROSE, "#D9707F", 0.6),
                  dark("#D9707F")))
    o.append(rect(x0 - 46, ROD_Y + 180, 40, 20, MUSTARD, dark(MUSTARD), 3, rx=9))
    # a little cup hook for the right curtain's tie-back
    o.append(circle(x1 + 102, ROD_Y + 196, 5, BRASS, dark(BRASS), 2.5))


def bookcase(o):
    x0, y0, x1, y1 = BOOKCASE
    o.append(rect(x0 - 8, y1 - 4, x1 - x0 + 16, 12, "#000000", None, fo=0.12))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, WALNUT, dark(WALNUT, 0.6), 4, rx=4))
    r0, r1 = BOOK_ROW
    o.append(rect(x0 + 12, r0, x1 - x0 - 24, r1 - r0, dark(WALNUT, 0.55), None))
    o.append(rect(x0 + 12, r1 + 10, x1 - x0 - 24, y1 - r1 - 22, dark(WALNUT, 0.55), None))
    o.append(rect(x0 - 10, y0 - 10, x1 - x0 + 20, 18, light(WALNUT, 0.15), dark(WALNUT, 0.6), 4, rx=3))
    o.append(rect(x0 + 12, r1, x1 - x0 - 24, 10, light(WALNUT, 0.1), dark(WALNUT, 0.6), 3))
    # books that live here already; gaps are left where the blue and the pink book stand
    books = [(96, 34, 118, "#6FA86E"), (132, 26, 104, MUSTARD), (218, 28, 112, "#8E6BB0"), (248, 34, 120, TEAL),
             (284, 26, 98, "#C9735A"), (410, 30, 110, "#6FA86E"), (442, 18, 96, MUSTARD)]
    for (bx, bw, bh, col) in books:
        o.append(rect(bx, r1 - bh, bw, bh, col, dark(col), 3, rx=3))
        o.append(rect(bx, r1 - bh + 14, bw, 5, light(col, 0.4), None))
    # a leaning book at the end of the row
    o.append(path("M318,%d L342,%d L392,%d L368,%d Z" % (r1, r1, r1 - 98, r1 - 104), "#D9707F", dark("#D9707F"), 3))
    # wicker baskets below
    for bx in (x0 + 24, x0 + 140, x0 + 256):
        o.append(rect(bx, r1 + 22, 110, y1 - r1 - 34, "#D8B27A", "#A07A48", 3, rx=8))
        for k in range(3):
            o.append(line(bx + 8, r1 + 36 + k * 14, bx + 102, r1 + 36 + k * 14, "#B08A56", 2.5))


def sofa(o):
    x0, y0, x1, y1 = SOFA
    col, dk = MUSTARD, dark(MUSTARD, 0.62)
    o.append(ellipse((x0 + x1) / 2, y1 + 2, (x1 - x0) / 2 + 10, 12, "#000000", None, fo=0.14))
    for fx in (x0 + 40, x1 - 40):
        o.append(rect(fx - 10, y1 - 24, 20, 26, WALNUT, dark(WALNUT), 3, rx=3))
    o.append(rect(x0 + 40, y0, x1 - x0 - 80, SEAT_Y - y0 + 30, col, dk, 4, rx=34))
    for k in range(3):
        cx = x0 + 70 + (x1 - x0 - 140) * (k + 0.5) / 3
        o.append(path("M%d,%d L%d,%d" % (cx, y0 + 30, cx, SEAT_Y - 10), None, dark(col, 0.85), 3))
    o.append(rect(x0 + 50, SEAT_Y - 6, x1 - x0 - 100, 64, light(col, 0.12), dk, 4, rx=14))
    o.append(line((x0 + x1) / 2, SEAT_Y - 2, (x0 + x1) / 2, SEAT_Y + 52, dk, 3))
    o.append(rect(x0 + 30, SEAT_Y + 52, x1 - x0 - 60, y1 - SEAT_Y - 76, col, dk, 4, rx=10))
    for ax in (x0, x1 - 80):
        o.append(rect(ax, 540, 80, y1 - 24 - 540, col, dk, 4, rx=26))
        o.append(path("M%d,%d L%d,%d" % (ax + 20, 560, ax + 20, y1 - 50), None, light(col, 0.35), 4))
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d" % (x0 + 80, y0 + 20, x0 + 200, y0 + 8, x1 - 200, y0 + 8, x1 - 80,
                                                 y0 + 20), None, light(col, 0.4), 5))


def coffee_table(o):
    x0, top, x1, feet = TABLE
    o.append(ellipse((x0 + x1) / 2, feet + 4, (x1 - x0) / 2, 10, "#000000", None, fo=0.18))
    for lx in (x0 + 30, x1 - 30):
        o.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (lx - 9, top + 30, lx + 9, top + 30, lx + 5, feet, lx - 5,
                                                          feet), WALNUT, dark(WALNUT), 3))
    o.append(rect(x0 + 40, top + 30, x1 - x0 - 80, 12, dark(WALNUT, 0.85), dark(WALNUT), 3))
    o.append(rect(x0 - 10, top, x1 - x0 + 20, 22, light(WALNUT, 0.3), dark(WALNUT, 0.6), 4, rx=6))
    o.append(rect(x0 - 6, top + 18, x1 - x0 + 12, 16, WALNUT, dark(WALNUT, 0.6), 4, rx=4))
    o.append(path("M%d,%d L%d,%d" % (x0 + 20, top + 8, x0 + 140, top + 8), None, light(WALNUT, 0.55), 3))


def side_table(o):
    cx, top = SIDE
    o.append(ellipse(cx, FLOOR_Y + 34, 46, 8, "#000000", None, fo=0.15))
    o.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 8, top + 10, cx + 8, top + 10, cx + 12, FLOOR_Y + 20,
                                                      cx - 12, FLOOR_Y + 20), WALNUT, dark(WALNUT), 3))
    o.append(ellipse(cx, FLOOR_Y + 28, 40, 9, WALNUT, dark(WALNUT), 3))
    o.append(ellipse(cx, top + 4, 58, 12, WALNUT, dark(WALNUT, 0.6), 4))
    o.append(ellipse(cx, top, 56, 10, light(WALNUT, 0.3), dark(WALNUT, 0.6), 3))


def fireplace(o):
    x0, y0, x1, y1 = FIRE
    brick = "#F2E6D8"
    o.append(rect(x0 - 30, y1 - 4, x1 - x0 + 60, 30, "#B9ADA0", "#8E8274", 3, rx=3))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, brick, "#BFAF9A", 4))
    for r, yy in enumerate(range(y0 + 10, y1, 26)):
        o.append(line(x0 + 2, yy, x1 - 2, yy, "#DCCDBA", 2))
        for xx in range(x0 + (r % 2) * 30, x1, 60):
            o.append(line(xx, yy, xx, min(yy + 26, y1), "#DCCDBA", 2))
    fx0, fx1, fy0 = x0 + 90, x1 - 90, y0 + 70
    o.append(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%d L%d,%d Z" % (fx0, y1, fx0, fy0 + 50, fx0, fy0 - 10, fx1, fy0 - 10,
                                                              fx1, fy0 + 50, fx1, y1), "#3A302C", "#241C18", 4))
    # logs and a small friendly fire
    for (lx, ly, a) in [(fx0 + 40, y1 - 22, -8), (fx0 + 100, y1 - 24, 10)]:
        o.append(rect(lx - 40, ly - 10, 80, 20, "#8A5A36", "#5A3A22", 3, rx=10, extra='transform="%s"' % rot(a, lx, ly)))
    mx = (fx0 + fx1) / 2
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (mx - 40, y1 - 30, mx - 50, y1 - 70, mx - 10,
                                                                   y1 - 90, mx, y1 - 120, mx + 14, y1 - 84, mx + 52,
                                                                   y1 - 70, mx + 40, y1 - 30), "#F08A4B", "#C8602C", 3))
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (mx - 20, y1 - 32, mx - 26, y1 - 56, mx - 4,
                                                                   y1 - 66, mx, y1 - 84, mx + 10, y1 - 60, mx + 28,
                                                                   y1 - 52, mx + 20, y1 - 32), "#FFD35A", None))
    mx0, my, mx1 = MANTEL
    o.append(rect(mx0 + 6, my + 26, mx1 - mx0 - 12, 10, "#000000", None, fo=0.12))
    o.append(rect(mx0, my, mx1 - mx0, 28, light(WALNUT, 0.15), dark(WALNUT, 0.6), 4, rx=4))
    o.append(path("M%d,%d L%d,%d" % (mx0 + 10, my + 6, mx1 - 10, my + 6), None, light(WALNUT, 0.5), 3))
    # the nail the ship's wheel hangs on
    o.append(circle((mx0 + mx1) / 2, 214, 5, BRASS, dark(BRASS), 2.5))


def cat_basket(o):
    cx, cy = ANCHORS["E16"]
    y = cy + 26
    o.append(ellipse(cx, y + 44, 108, 10, "#000000", None, fo=0.15))
    o.append(ellipse(cx, y, 100, 24, "#A07A48", "#7A5A30", 4))
    o.append(ellipse(cx, y + 2, 84, 16, "#E8A0AA", "#B8707A", 3))
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d L%d,%d C%d,%d %d,%d %d,%d Z"
                  % (cx - 100, y, cx - 96, y + 40, cx - 60, y + 46, cx, y + 46, cx, y + 46, cx + 60, y + 46, cx + 96,
                     y + 40, cx + 100, y), "#D8B27A", "#A07A48", 4))
    for k in range(3):
        o.append(path("M%d,%d C%d,%d %d,%d %d,%d" % (cx - 94, y + 10 + k * 11, cx - 40, y + 20 + k * 11, cx + 40,
                                                     y + 20 + k * 11, cx + 94, y + 10 + k * 11), None, "#B08A56", 2.5))


def chandelier_chain(o):
    cx, cy = ANCHORS["A11"]
    o.append(line(cx, Y0, cx, cy - 100, dark(BRASS), 4))
    o.append(ellipse(cx, 36, 26, 8, BRASS, dark(BRASS), 3))


def trash_bin(o):
    cx, cy, r = TRASH
    top, bottom = cy - 90, cy + 80
    o.append(ellipse(cx, bottom, 70, 10, "#000000", None, fo=0.16))
    wick = "#C9A06A"
    o.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 60, top + 14, cx + 60, top + 14, cx + 48, bottom,
                                                      cx - 48, bottom), wick, dark(wick)))
    for k in range(1, 7):
        yy = top + 14 + k * (bottom - top - 14) / 7
        o.append(line(cx - 60 + k * 1.7, yy, cx + 60 - k * 1.7, yy, dark(wick, 0.8), 3))
    o.append(ellipse(cx, top + 14, 62, 14, dark(wick, 0.55), dark(wick), 4))
    o.append(ellipse(cx, top + 14, 52, 9, "#5A4128", None))
    o.append(poly([(cx - 30, top + 14), (cx - 22, top - 14), (cx + 2, top - 22), (cx + 16, top - 6), (cx + 8, top + 14)],
                  "#F1EEE6", "#9C978C", 3))
    o.append(line(cx - 20, top - 10, cx + 4, top + 4, "#A9A397", 2.5))
    o.append(path("M%d,%d C%d,%d %d,%d %d,%d" % (cx + 14, top + 12, cx + 24, top - 10, cx + 40, top - 14, cx + 46,
                                                 top - 4), None, "#C9A63A", 7))
    o.append(rect(cx - 60, top + 40, 120, 14, NAVY, dark(NAVY), 3))


def background():
    o = []
    wall(o)
    chandelier_chain(o)
    window(o)
    floor(o)
    rug(o)
    bookcase(o)
    fireplace(o)
    sofa(o)
    side_table(o)
    coffee_table(o)
    cat_basket(o)
    trash_bin(o)
    return svg_doc(X1 - X0, Y1 - Y0, o, viewbox="%d %d %d %d" % (X0, Y0, X1 - X0, Y1 - Y0))


# ================================================================ anchors

def _stand(surface_y, foot_from_top, h):
    """Centre of an upright item whose foot, foot_from_top px below its top edge, rests on surface_y."""
    return surface_y - foot_from_top + h / 2


ANCHORS = {
    # dust, spills and dirt: webs up by the window and the ceiling, juice on the sofa and the fireplace,
    # soil under the coffee table
    "A1": (132, 326), "A2": (1300, 212),
    "A3": (1090, 738), "A4": (1480, 680),
    "A5": (1045, 928), "A6": (835, 928),
    # things to straighten where they hang or stand
    "A7": (745, 330), "A8": (1115, 330), "A9": (1470, 282), "A10": (1775, 316),
    "A11": (930, 250), "A12": (1622, _stand(MANTEL[1], 128, 156)), "A13": (SIDE[0], _stand(SIDE[1], 201, 214)),
    # things lying about: on the rug, the sofa, the bookcase, the floor by the window
    "A14": (1320, 1000), "A15": (690, 1010), "A16": (1000, 650), "A17": (835, 1012), "A18": (1225, 905),
    "A19": (1130, 1012), "A20": (330, 826),
    "A21": (WIN[2] + 42, ROD_Y - 10 + 196),
    "A22": (560, 810), "A23": (SOFA[2] - 40, _stand(540, 126, 130)),
    "A24": (150, _stand(BOOKCASE[1] - 10, 146, 152)),
    "A25": (1463, 852), "A26": (160, 796), "A27": (SOFA[0] + 38, _stand(540, 90, 92)), "A28": (1372, 890),
    "A29": (395, _stand(BOOKCASE[1] - 10, 118, 124)),
    "A30": (800, 655), "A31": (236, _stand(SILL_Y, 100, 106)), "A32": (1010, 850), "A33": (975, 1015),
    "A34": (440, 830), "A35": (1500, 1015),
    "A36": (672, 905), "A37": (1700, 930), "A38": (1670, 1010), "A39": (1150, 655),
    "A40": (286, _stand(BOOKCASE[1] - 10, 90, 92)),
    # where things belong
    "E1": (930, _stand(SEAT_Y + 10, 108, 112)), "E7": (730, _stand(SEAT_Y + 8, 120, 132)),
    "E13": (1125, _stand(SEAT_Y + 8, 146, 152)),
    "E2": (170, _stand(BOOK_ROW[1], 118, 122)), "E3": (360, _stand(BOOK_ROW[1], 118, 122)),
    "E4": (SIDE[0], _stand(SIDE[1], 24, 62)),
    "E5": (940, _stand(TABLE_TOP, 158, 162)),
    "E14": (800, _stand(TABLE_TOP, 90, 92)), "E15": (1080, _stand(TABLE_TOP, 90, 92)),
    "E6": ((MANTEL[0] + MANTEL[2]) / 2, 214 - 36 + 88),
    "E8": (WIN[2] + 70, ROD_Y - 10 + 196),
    "E9": (180, _stand(SILL_Y, 126, 130)), "E10": (320, _stand(SILL_Y, 126, 130)),
    "E11": (1465, _stand(MANTEL[1], 146, 152)), "E12": (1780, _stand(MANTEL[1], 146, 152)),
    "E16": (1640, 842),
}


def main():
    write_room(ROOM, "room4", items(), background(), ANCHORS, TRASH)


if __name__ == "__main__":
    main()
