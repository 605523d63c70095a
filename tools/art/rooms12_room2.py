"""Room 2, the bathroom: background picture and anchor layout.

Everything is in screen reference pixels (1920 x 1080 visible); the picture is painted out to
x -240..2160 and y -115..1235 so wider and taller screens show no holes.
"""

import math

import svgkit

from rooms12_draw import (circle, ellipse, light, line, path, rect, svg_root, trash_bin)
from rooms12_items import CABINET_H, CABINET_SWING, CABINET_W, ROOM2_ITEMS, WASHER_R, tooth_cup

VBY = -115  # -135 minus this room's vertical picture shift of -20
X0, X1, Y0, Y1 = -240, 2160, VBY, VBY + 1350

FLOOR_Y = 720

MACHINE = (60, 420, 520, 900)     # washing machine: x0, top, x1, bottom of the body
PORTHOLE = (290, 700)
CABINET = (1380, 226)             # top left of the wall cabinet's front
TUB = (1350, 610, 1880, 800)      # x0, rim top, x1, bottom of the side panel
SINK = (760, 560, 1220)           # x0, top of the ledge, x1
MIRROR = (820, 168, 1180, 400)
GLASS_SHELF = (870, 440, 1130)
RAIL = (560, 282, 720)            # towel rail: x0, y of the bar, x1
HOOK = (1290, 300)
BASIN_X = 1000


def _pentagon(cx, cy, r):
    pts = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        pts.append([round(cx + r * math.cos(a)), round(cy + r * math.sin(a))])
    return pts


_clothes = _pentagon(*PORTHOLE, 110)


def _size(name, turned=False):
    picture = ROOM2_ITEMS[name]()
    w, h = svgkit.size_of(picture) if isinstance(picture, str) else picture[:2]
    return (h, w) if turned else (w, h)


def _row(y, x0, x1, entries):
    """Spreads the entries (anchor, template, turned, dy) over x0..x1 with equal gaps; a row of the floor."""
    widths = [_size(t, turned)[0] for _, t, turned, _ in entries]
    gap = (x1 - x0 - sum(widths)) / (len(entries) + 1)
    out, x = {}, x0 + gap
    for (anchor, _, _, dy), w in zip(entries, widths):
        out[anchor] = [round(x + w / 2), y + dy]
        x += w + gap
    return out


# the floor holds three loose rows: under the basin, and two in front of everything
FLOOR_ROWS = {}
FLOOR_ROWS.update(_row(776, 690, 1240, [("A28", "ShampooPurple", False, -8), ("A27", "Sock2", False, 0),
                                        ("A36", "HairCurlers", False, 4), ("A16", "Apple1", False, 6)]))
FLOOR_ROWS.update(_row(884, 640, 1885, [("A25", "Sock1", False, 0), ("A31", "HeartBottle_A", False, 8),
                                        ("A19", "Apple2", False, -4), ("A23", "HairBrushRound", False, 6),
                                        ("A8", "Dirt", False, -6), ("A21", "Sponge", False, 4),
                                        ("A30", "Towel_A", False, -4), ("A29", "SoapBotle", False, -10),
                                        ("A37", "HairDryer", False, 0)]))
FLOOR_ROWS.update(_row(1000, 618, 1885, [("A12", "HairBrushFlat", True, 0), ("A14", "Shorts", False, -4),
                                         ("A9", "Dirt", False, 4), ("A26", "HairDryer", False, -2),
                                         ("A33", "ToothPaste_A", True, 6), ("A35", "HairBrushRound", False, -4),
                                         ("A17", "Apple1", False, 2), ("A24", "Sponge", False, 4)]))

ANCHORS = {
    # cobwebs high up; juice splashed on the bath and the mirror; muddy soil on the floor
    "A1": [110, 302], "A2": [1240, 222], "A3": [742, 212], "A4": [1290, 560],
    "A5": [1600, 718], "A6": [1000, 242], "A7": [1782, 716],
    # the open cabinet and the open washing-machine door
    "A10": [CABINET[0] - 4 + (CABINET_W + CABINET_SWING + 10) / 2, CABINET[1] - 8 + (CABINET_H + 16) / 2],
    "A13": [PORTHOLE[0] + WASHER_R + 136, PORTHOLE[1]],  # the open door, its hinge at the rim
    # things left where they do not belong, off the floor
    "A11": [1682, 566],                      # hair gel on its side on the edge of the bath
    "A22": [466, 368],                       # curlers on the washing machine
    "A15": [1472, 692],                      # sweater thrown over the side of the bath
    "A20": [HOOK[0], HOOK[1] + 82],          # bodysuit on the dressing-gown hook
    "A18": [1410, 564],                      # green apple on the edge of the bath
    "A32": [BASIN_X, 540],                   # toothbrush left in the basin
    **FLOOR_ROWS,
    # where things belong
    "E1": [1424, 292], "E2": [1550, 292], "E3": [1676, 292], "E4": [1487, 404], "E5": [1613, 404],  # cabinet
    "E6": list(PORTHOLE),                      # the washing-machine door, shut
    "E7": _clothes[0], "E8": _clothes[1], "E9": _clothes[2], "E10": _clothes[3], "E11": _clothes[4],
    "E12": [210, 372], "E13": [340, 372],      # apples on the plate on the machine
    "E14": [1838, 536],                        # shampoo on the edge of the bath
    "E15": [1532, 569],                        # bath sponge on the edge of the bath
    "E16": [930, 364],                         # soap pump on the glass shelf
    "E17": [640, 396],                         # towel over the rail
    "E18": [1080, 377],                        # heart bottle on the glass shelf
    "E19": [815, 463],                         # toothbrush in its mug
    "E20": [1180, 477],                        # toothpaste standing by the basin
}

TRASH = {"x": 1292, "y": 764, "radius": 56}


def layout():
    anchors = {k: [round(v[0]), round(v[1])] for k, v in ANCHORS.items()}
    return {"anchors": anchors, "trash": TRASH}


# ---------------------------------------------------------------- the picture

TILE = "#d3eeeb"
TILE_LOW = "#9fd6d0"
FLOOR_A, FLOOR_B = "#eef2f5", "#c6d3de"


def wall():
    parts = [rect(X0, Y0, X1 - X0, FLOOR_Y - Y0 + 10, TILE, stroke="none")]
    grout = light(TILE, 0.6)
    for y in range(Y0 + 5, 600, 70):
        parts.append(line(X0, y, X1, y, grout, sw=3))
    for row, y in enumerate(range(Y0 + 5, 600, 70)):
        for x in range(X0 + (35 if row % 2 else 0), X1, 70):
            parts.append(line(x, y, x, min(y + 70, 600), grout, sw=3))
    # a band of darker tiles with a pattern of little waves below the border
    parts.append(rect(X0, 598, X1 - X0, FLOOR_Y - 598, TILE_LOW, stroke="none"))
    for y in range(598, FLOOR_Y, 60):
        parts.append(line(X0, y, X1, y, light(TILE_LOW, 0.5), sw=3))
    for x in range(X0, X1, 60):
        parts.append(line(x, 598, x, FLOOR_Y, light(TILE_LOW, 0.5), sw=3))
    parts.append(rect(X0, 586, X1 - X0, 18, "#ffffff", stroke="#9cc4c2", sw=3))
    for x in range(X0 + 10, X1, 40):
        parts.append(path(f"M{x},{595} q10,-8 20,0 t20,0", "none", stroke="#6fb8d6", sw=3))
    return parts


def floor():
    parts = [rect(X0, FLOOR_Y, X1 - X0, Y1 - FLOOR_Y, FLOOR_A, stroke="none")]
    size = 96
    for row, y in enumerate(range(FLOOR_Y, Y1, size)):
        for col, x in enumerate(range(X0, X1, size)):
            if (row + col) % 2:
                parts.append(rect(x, y, size, size, FLOOR_B, stroke="none"))
    for y in range(FLOOR_Y, Y1, size):
        parts.append(line(X0, y, X1, y, "#aab9c6", sw=2.5))
    for x in range(X0, X1, size):
        parts.append(line(x, FLOOR_Y, x, Y1, "#aab9c6", sw=2.5))
    parts.append(rect(X0, FLOOR_Y - 10, X1 - X0, 18, "#ffffff", stroke="#a9bfc4", sw=3))
    # a fluffy bath mat in front of the bath
    parts.append(rect(1420, 925, 420, 120, "#b9e4c9", rx=40, stroke="#6fae88", sw=5))
    parts.append(rect(1444, 945, 372, 80, "none", rx=28, stroke="#ffffff", sw=4, op=0.8))
    return parts


def washing_machine():
    x0, top, x1, bottom = MACHINE
    c = "#f7f9fb"
    o = "#8794a3"
    px, py = PORTHOLE
    parts = [ellipse((x0 + x1) / 2, bottom + 8, (x1 - x0) / 2 + 16, 14, "#000000", stroke="none", op=0.14),
             rect(x0 + 24, bottom - 6, 40, 18, "#9aa6b2", rx=4, stroke=o, sw=3),
             rect(x1 - 64, bottom - 6, 40, 18, "#9aa6b2", rx=4, stroke=o, sw=3),
             rect(x0, top, x1 - x0, bottom - top, c, rx=18, stroke=o, sw=5),
             line(x0 + 4, top + 86, x1 - 4, top + 86, "#c5cfd8", sw=4),
             # control panel: soap drawer, buttons, dial
             rect(x0 + 20, top + 18, 120, 50, "#e3e9ee", rx=8, stroke=o, sw=3.5),
             line(x0 + 40, top + 56, x0 + 120, top + 56, o, sw=3),
             circle(x1 - 70, top + 44, 28, "#dfe5eb", stroke=o, sw=4),
             line(x1 - 70, top + 44, x1 - 70, top + 24, "#5f6b78", sw=4),
             rect(x0 + 170, top + 26, 120, 30, "#2f4858", rx=6, stroke="#1d2f3a", sw=3),
             rect(x0 + 180, top + 34, 44, 14, "#7fe0c0", rx=3, stroke="none"),
             circle(x0 + 250, top + 41, 6, "#ffb84d", stroke="none"), circle(x0 + 270, top + 41, 6, "#ff7a7a", stroke="none"),
             # the porthole: seal and the drum inside
             circle(px, py, WASHER_R + 8, "#dfe5eb", stroke=o, sw=5),
             circle(px, py, WASHER_R - 14, "#56606b", stroke="#3e4750", sw=4),
             circle(px, py, WASHER_R - 40, "#6b7682", stroke="#4b5560", sw=3)]
    for ring_r, k in ((WASHER_R - 60, 10), (WASHER_R - 90, 7)):
        for i in range(k):
            a = 2 * math.pi * i / k
            parts.append(circle(px + ring_r * math.cos(a), py + ring_r * math.sin(a), 5, "#4b5560", stroke="none"))
    parts.append(path(f"M{px - 80},{py - 90} Q{px - 40},{py - 116} {px + 10},{py - 114}", "none",
                      stroke="#8a96a3", sw=6))
    # a plate for the apples on top
    parts += [ellipse(275, top - 2, 140, 14, "#ffffff", stroke="#b3a5c9", sw=4),
              ellipse(275, top - 6, 100, 7, "#f1ebfa", stroke="none")]
    return parts


def towel_rail():
    x0, y, x1 = RAIL
    return [rect(x0 - 6, y - 22, 14, 40, "#c5cfd8", rx=5, stroke="#7d8a99", sw=3),
            rect(x1 - 8, y - 22, 14, 40, "#c5cfd8", rx=5, stroke="#7d8a99", sw=3),
            rect(x0, y - 6, x1 - x0, 12, "#e3e9ee", rx=6, stroke="#7d8a99", sw=3.5),
            line(x0 + 10, y - 2, x1 - 10, y - 2, "#ffffff", sw=2.5)]


def robe_hook():
    x, y = HOOK
    return [rect(x - 16, y - 26, 32, 40, "#e3e9ee", rx=8, stroke="#7d8a99", sw=3.5),
            path(f"M{x},{y} Q{x},{y + 26} {x + 18},{y + 20}", "none", stroke="#7d8a99", sw=7),
            path(f"M{x},{y} Q{x},{y + 26} {x + 18},{y + 20}", "none", stroke="#e3e9ee", sw=3)]


def sink():
    x0, top, x1 = SINK
    c = "#ffffff"
    o = "#93a9b8"
    bx = BASIN_X
    mx0, my0, mx1, my1 = MIRROR
    sx0, sy, sx1 = GLASS_SHELF
    parts = [  # mirror with a rounded frame
        rect(mx0 - 14, my0 - 14, mx1 - mx0 + 28, my1 - my0 + 28, "#f4c7d4", rx=40, stroke="#c98ea2", sw=4.5),
        rect(mx0, my0, mx1 - mx0, my1 - my0, "#bfe3f2", rx=28, stroke="#8fb8cc", sw=3.5),
        path(f"M{mx0 + 40},{my1 - 40} L{mx0 + 130},{my0 + 30}", "none", stroke="#ffffff", sw=14, op=0.6),
        path(f"M{mx0 + 80},{my1 - 30} L{mx0 + 150},{my0 + 90}", "none", stroke="#ffffff", sw=7, op=0.6),
        # glass shelf on two small brackets
        rect(sx0 + 16, sy + 8, 12, 18, "#c5cfd8", rx=3, stroke="#7d8a99", sw=2.5),
        rect(sx1 - 28, sy + 8, 12, 18, "#c5cfd8", rx=3, stroke="#7d8a99", sw=2.5),
        rect(sx0, sy, sx1 - sx0, 12, "#d9f2f7", rx=5, stroke="#7fb0c2", sw=3, op=0.95),
        # the wall-hung basin with its ledge, tap and pipe
        rect(bx - 15, top + 90, 30, FLOOR_Y - top - 100, "#d6dde4", stroke="#8c98a4", sw=3),
        path(f"M{bx - 15},{top + 150} Q{bx - 15},{top + 176} {bx - 40},{top + 176} L{bx - 60},{top + 176}", "none",
             stroke="#8c98a4", sw=12),
        path(f"M{x0},{top} L{x1},{top} L{x1},{top + 30} Q{x1 - 40},{top + 110} {bx + 120},{top + 110} "
             f"L{bx - 120},{top + 110} Q{x0 + 40},{top + 110} {x0},{top + 30} Z", c, stroke=o, sw=4.5),
        line(x0 + 20, top + 30, x1 - 20, top + 30, "#dbe6ee", sw=4),
        ellipse(bx, top + 6, 118, 14, "#cfe2ec", stroke=o, sw=3.5),
        ellipse(bx, top + 8, 96, 9, "#a9c3d3", stroke="none"),
        rect(bx - 10, top - 70, 20, 64, "#d6dde4", rx=6, stroke="#8c98a4", sw=3.5),
        path(f"M{bx - 10},{top - 66} Q{bx - 10},{top - 86} {bx + 16},{top - 86} L{bx + 50},{top - 86} L{bx + 50},"
             f"{top - 70} L{bx + 20},{top - 70} Q{bx + 10},{top - 70} {bx + 10},{top - 60} Z", "#d6dde4",
             stroke="#8c98a4", sw=3.5),
        ellipse(bx - 32, top - 20, 16, 8, "#ff9fb5", stroke="#c96f86", sw=3),
        ellipse(bx + 32, top - 20, 16, 8, "#8fc7e8", stroke="#5a91b3", sw=3)]
    # the tooth mug waits empty at the left end of the ledge
    parts += tooth_cup(815, top)
    return parts


def cabinet_closed():
    x0, y0 = CABINET
    w, h = CABINET_W, CABINET_H
    c = "#ffffff"
    o = "#8fb3bd"
    half = w / 2
    parts = [rect(x0 + 6, y0 + 8, w, h, "#000000", rx=10, stroke="none", op=0.1),
             rect(x0, y0, w, h, c, rx=10, stroke=o, sw=4.5)]
    for dx in (0, half):
        parts.append(rect(x0 + dx + 12, y0 + 12, half - 24, h - 24, "#bfe6f0", rx=6, stroke=o, sw=3.5))
        parts.append(line(x0 + dx + 40, y0 + 50, x0 + dx + 80, y0 + 100, "#ffffff", sw=6))
    parts.append(rect(x0 + half - 22, y0 + h / 2 - 22, 8, 44, "#9fb7c2", rx=4, stroke="#6d8692", sw=2.5))
    parts.append(rect(x0 + half + 14, y0 + h / 2 - 22, 8, 44, "#9fb7c2", rx=4, stroke="#6d8692", sw=2.5))
    return parts


def bath():
    x0, rim, x1, bottom = TUB
    c = "#ffffff"
    o = "#93a9b8"
    parts = [ellipse((x0 + x1) / 2, bottom + 22, (x1 - x0) / 2, 12, "#000000", stroke="none", op=0.12)]
    for fx in (x0 + 50, x1 - 90):
        parts.append(path(f"M{fx},{bottom - 10} L{fx + 40},{bottom - 10} L{fx + 34},{bottom + 22} "
                          f"Q{fx + 20},{bottom + 30} {fx + 6},{bottom + 22} Z", "#f2c14e", stroke="#b48a26", sw=3.5))
    parts.append(path(f"M{x0 + 10},{rim + 20} L{x1 - 10},{rim + 20} L{x1 - 30},{bottom - 30} "
                      f"Q{x1 - 40},{bottom} {x1 - 80},{bottom} L{x0 + 80},{bottom} Q{x0 + 40},{bottom} {x0 + 30},"
                      f"{bottom - 30} Z", c, stroke=o, sw=4.5))
    parts.append(rect(x0, rim, x1 - x0, 26, "#f4f8fa", rx=13, stroke=o, sw=4.5))
    parts.append(path(f"M{x0 + 60},{rim + 50} Q{x0 + 50},{bottom - 50} {x0 + 90},{bottom - 20}", "none",
                      stroke="#e3ecf1", sw=8))
    # the shower tap on the wall above the bath and a few bubbles peeking over the rim
    tx = 1600
    parts += [rect(tx, rim - 90, 16, 70, "#d6dde4", rx=6, stroke="#8c98a4", sw=3),
              path(f"M{tx + 8},{rim - 86} Q{tx + 8},{rim - 110} {tx - 24},{rim - 110} L{tx - 44},{rim - 110}",
                   "none", stroke="#8c98a4", sw=10),
              ellipse(tx - 48, rim - 104, 18, 10, "#d6dde4", stroke="#8c98a4", sw=3)]
    for bx, by, r in [(x0 + 250, rim - 6, 14), (x0 + 276, rim - 12, 10), (x0 + 300, rim - 4, 8)]:
        parts.append(circle(bx, by, r, "#ffffff", stroke="#a9cbe0", sw=2.5, op=0.9))
    return parts


def background():
    body = []
    body += wall()
    body += floor()
    body += towel_rail()
    body += robe_hook()
    body += sink()
    body += cabinet_closed()
    body += bath()
    body += washing_machine()
    body += trash_bin(TRASH["x"], TRASH["y"], "#f4a6b8")
    return svg_root(2400, 1350, body, viewbox=f"-240 {VBY} 2400 1350")
