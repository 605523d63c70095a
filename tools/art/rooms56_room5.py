"""Room 5, the study: item templates, background and layout.

Palette: sage-green walls over walnut panelling, oak floor, a burgundy rug, brass and cream.
Places the tidy room shows: a pen cup, inkwell and saucer on the desk with a spring lamp, four book gaps
in the bookcase and the box spot on its top, two candlesticks and the vase on the console under the
chandelier, a plant stand for the palm by the window.
"""

import math

from rooms56_lib import (banana_peel, blob, broken_plate, circle, cobweb, crumpled_paper, dark, dirt, ellipse, g,
                         item, light, line, mix, num, path, plank_floor, poly, rect, rnd, room_files, rotten_apple,
                         sorted_anchors, stain)

VBY = -135  # room 5 is not shifted

# ---- where things are (screen reference px) --------------------------------------------------------
FLOOR = 725            # wall meets floor
DESK_X0, DESK_X1, DESK_TOP = 910, 1480, 552
CUP_X, CUP_W, CUP_H = 1000, 116, 92           # the pen cup on the desk
CUP_RIM = DESK_TOP - CUP_H
INK_X = 1180                                  # inkwell
INK_NECK = DESK_TOP - 44
SAUCER_X = 1325
LAMP_BASE = (1430, DESK_TOP)
CONSOLE_X0, CONSOLE_X1, CONSOLE_TOP = 540, 880, 582
STICKS = (580, 840)                           # candlesticks on the console
STICK_H = 66
VASE_X = 710
CHANDELIER = (710, 185)                       # where its chain ends
CASE_X0, CASE_X1, CASE_TOP = 1515, 1865, 290  # bookcase
SHELF1, SHELF2 = 466, 640                     # tops of the two book shelves
STAND_X, STAND_TOP = 120, 610                 # plant stand
WIN_X0, WIN_X1, WIN_Y0, WIN_Y1 = 215, 505, 195, 565
BIN = (1790, 905)

# book end states: (file width, file height, end scale) -> on the shelf at width*scale x height*scale
BOOKS = {
    'PinkBook': ('#e07aa5', 80, 140, 1.0, 1590, SHELF1),
    'GreenBook': ('#4f9a5c', 100, 200, 0.7, 1760, SHELF1),
    'BlueBook': ('#4a74c4', 90, 178, 0.8, 1600, SHELF2),
    'BrownBook': ('#8c5a34', 75, 125, 1.2, 1765, SHELF2),
}

# item sizes that fix where their anchors sit
CANDLE_W, CANDLE_H = 90, 150
COFFEE_H = 96
BOX_H = 104
PALM_H = 300
VASE_B = (120, 190)
VASE_A = (170, 104)
QUILL_W, QUILL_H = 110, 170
QUILL_NIB = (-30, 80)   # nib relative to the quill's centre
LAMP_ANCHOR = (1410, 499)


def end_anchors():
    cy = DESK_TOP - CUP_H / 2
    e = {
        'E1': (CUP_X - 63, cy + 30),     # scissors, pen and pencil: three drop points around one pen cup
        'E2': (CUP_X, cy - 79),
        'E3': (CUP_X + 63, cy + 30),
    }
    for i, name in enumerate(('PinkBook', 'GreenBook', 'BlueBook', 'BrownBook')):
        colour, w, h, s, x, shelf = BOOKS[name]
        e['E%d' % (4 + i)] = (x, shelf - h * s / 2)
    e['E8'] = LAMP_ANCHOR
    e['E9'] = (VASE_X, CONSOLE_TOP - VASE_B[1] / 2)
    e['E10'] = (1690, CASE_TOP - 8 - BOX_H / 2)
    e['E11'] = (INK_X - QUILL_NIB[0], INK_NECK + 2 - QUILL_NIB[1])
    e['E12'] = (STICKS[0], CONSOLE_TOP - STICK_H + 4 - CANDLE_H / 2)
    e['E13'] = (STAND_X, STAND_TOP - PALM_H / 2)
    e['E14'] = (STICKS[1], CONSOLE_TOP - STICK_H + 4 - CANDLE_H / 2)
    e['E15'] = (SAUCER_X, DESK_TOP - 4 - COFFEE_H / 2)
    return {k: (round(x), round(y)) for k, (x, y) in e.items()}


# ---- items -----------------------------------------------------------------------------------------

# The table turns three of the open books a quarter at the start; their pictures are turned back by that
# quarter, less a slight slant, so they lie on the floor the right way up (turned fully they read as a
# notepad or a pair of shutters).
BOOK_TURN = {'PinkBook': 90 - 12, 'GreenBook': -90 + 10, 'BlueBook': -90 - 8, 'BrownBook': 0}


def open_book(cover, seed, turn=0):
    """A book lying open, seen from above (the untidy state)."""
    out = []
    out.append(path('M-72 -44 Q-36 -52 0 -42 Q36 -52 72 -44 L72 48 Q36 40 0 50 Q-36 40 -72 48 Z', cover, dark(cover),
                    4))
    paper = '#fbf5e4'
    out.append(path('M-2 -38 Q-32 -48 -64 -40 L-64 40 Q-32 34 -2 44 Z', paper, '#b3a88a', 3))
    out.append(path('M2 -38 Q32 -48 64 -40 L64 40 Q32 34 2 44 Z', paper, '#b3a88a', 3))
    out.append(path('M-64 40 Q-32 34 -2 44 L-2 47 Q-32 38 -66 44 Z', '#e4dcc4', None))
    out.append(path('M64 40 Q32 34 2 44 L2 47 Q32 38 66 44 Z', '#e4dcc4', None))
    out.append(line(0, -40, 0, 46, '#cfc4a6', 3))
    r = rnd(seed)
    for side in (-1, 1):
        for k in range(6):
            y = -26 + k * 11
            l0 = 10 + r() * 4
            l1 = 50 - r() * 16
            out.append(line(side * l0, y, side * l1, y + 1, '#8f8672', 3, sop=0.7))
    out.append(path('M10 44 L10 60 L16 54 L22 60 L22 43', '#d23b3b', '#8a2020', 2.5))   # the ribbon marker
    if turn:
        return item(160, 160, out, turn=turn)
    return item(150, 120, out)


def upright_book(cover, w, h, scale):
    """A closed book standing on the shelf, spine out (the tidy state)."""
    sw = 4 / scale
    out = []
    x0, y0 = -w / 2 + 2 * sw / 2, -h / 2 + 2 * sw / 2
    bw, bh = w - 2 * sw, h - 2 * sw
    out.append(rect(x0, y0, bw, bh, cover, dark(cover), sw, rx=6 / scale))
    out.append(rect(x0 + bw * 0.1, y0, bw * 0.18, bh, light(cover, 0.25), None))
    band = '#e0b64e'
    for yy in (y0 + bh * 0.12, y0 + bh * 0.82):
        out.append(rect(x0 + 1, yy, bw - 2, bh * 0.05, band, dark(band), sw * 0.6))
    out.append(rect(x0 + bw * 0.2, y0 + bh * 0.34, bw * 0.6, bh * 0.24, '#f3e8c8', '#a8966a', sw * 0.6,
                    rx=3 / scale))
    for k in range(3):
        yy = y0 + bh * (0.39 + k * 0.06)
        out.append(line(x0 + bw * 0.3, yy, x0 + bw * 0.7, yy, '#6d5e40', sw * 0.55))
    return item(w, h, out)


def scissors_open():
    out = []
    steel = '#c9d1da'
    handle = '#d8433b'
    # blades, open, pointing up-right
    out.append(path('M-6 8 L40 -56 L46 -52 L6 14 Z', steel, '#6f7a86', 4))
    out.append(path('M-2 10 L54 -30 L57 -24 L4 18 Z', light(steel, 0.3), '#6f7a86', 4))
    out.append(circle(0, 12, 6, '#8b95a1', '#505a66', 3))
    # handles
    out.append(path('M-4 16 C-16 26 -26 36 -30 44', None, '#9e2c26', 10))
    out.append(path('M4 18 C8 32 6 44 0 52', None, '#9e2c26', 10))
    out.append(path('M-4 16 C-16 26 -26 36 -30 44', None, handle, 5))
    out.append(path('M4 18 C8 32 6 44 0 52', None, handle, 5))
    out.append(ellipse(-38, 48, 15, 11, None, '#9e2c26', 10))
    out.append(ellipse(-38, 48, 15, 11, None, handle, 5))
    out.append(ellipse(-4, 62, 11, 15, None, '#9e2c26', 10))
    out.append(ellipse(-4, 62, 11, 15, None, handle, 5))
    return item(130, 150, g(out, 'translate(4 -4)'))


def scissors_in_cup(anchor, rim_y, x_at, turn):
    """Closed scissors standing in the pen cup, handles up; drawn from the drop point."""
    ax, ay = anchor
    ox, oy = x_at - ax, rim_y - ay
    steel = '#c9d1da'
    handle = '#d8433b'
    part = []
    part.append(path('M-7 0 L-5 -70 L5 -70 L7 0 Z', steel, '#6f7a86', 4))
    part.append(line(0, -4, 0, -68, '#8c97a3', 2.5))
    part.append(circle(0, -72, 5, '#8b95a1', '#505a66', 3))
    for k in (-1, 1):
        part.append(path('M%s -76 C%s -88 %s -96 %s -104' % (num(k * 3), num(k * 10), num(k * 16), num(k * 18)),
                         None, '#9e2c26', 10))
        part.append(path('M%s -76 C%s -88 %s -96 %s -104' % (num(k * 3), num(k * 10), num(k * 16), num(k * 18)),
                         None, handle, 5))
        part.append(ellipse(k * 20, -114, 12, 13, None, '#9e2c26', 10))
        part.append(ellipse(k * 20, -114, 12, 13, None, handle, 5))
    body = g(part, 'translate(%s %s) rotate(-9)' % (num(ox), num(oy)))
    return item(440, 440, body, turn)


def fountain_pen(capped, length=150):
    navy = '#24406e'
    gold = '#e2b445'
    out = []
    if capped:
        out.append(rect(-9, -length / 2, 18, length, navy, dark(navy), 4, rx=8))
        out.append(rect(-9, -length / 2 + 44, 18, 8, gold, dark(gold), 3))
        out.append(path('M5 %s L9 %s L9 %s L5 %s Z' % (num(-length / 2 + 6), num(-length / 2 + 6),
                                                       num(-length / 2 + 40), num(-length / 2 + 44)),
                        gold, dark(gold), 3))
        out.append(rect(-5, -length / 2 + 6, 4, length - 20, light(navy, 0.35), None))
    else:
        out.append(path('M-8 -40 L8 -40 L8 40 L-8 40 Z', navy, dark(navy), 4))
        out.append(path('M-7 40 L7 40 L4 56 L-4 56 Z', '#2b2b33', '#111116', 3))
        out.append(path('M-4 56 L4 56 L0 74 Z', gold, dark(gold), 3))
        out.append(line(0, 60, 0, 70, '#7a5a10', 1.5))
        out.append(rect(-4, -36, 4, 70, light(navy, 0.35), None))
    return out


def pen_lying():
    out = [g(fountain_pen(False), 'translate(-14 4) rotate(-40)')]
    cap = [rect(-10, -30, 20, 60, '#24406e', dark('#24406e'), 4, rx=9),
           rect(-10, 10, 20, 8, '#e2b445', dark('#e2b445'), 3),
           path('M5 -26 L9 -26 L9 8 L5 12 Z', '#e2b445', dark('#e2b445'), 3)]
    out.append(g(cap, 'translate(40 -30) rotate(62)'))
    out.append(path(blob(34, 48, 14, 8, 8, 2, 0.25), '#2b3f8f', None, fop=0.8))
    out.append(circle(52, 40, 3.5, '#2b3f8f', None))
    return item(140, 140, out)


def pen_in_cup(anchor, rim_y, x_at, turn):
    """Capped pen standing in the pen cup; only the part above the rim shows."""
    ax, ay = anchor
    ox, oy = x_at - ax, rim_y - ay
    length = 104
    body = g(g(fountain_pen(True, length), 'translate(0 %s)' % num(-length / 2)),
             'translate(%s %s) rotate(4)' % (num(ox), num(oy)))
    return item(200, 200, body, turn)


def pencil(length=150, eraser=True):
    """A yellow pencil, tip up, from y -length/2 to +length/2."""
    yel = '#f2c230'
    out = []
    half = length / 2
    low = half - 18 if eraser else half
    out.append(rect(-9, -half + 30, 18, low - (-half + 30), yel, dark(yel), 4))
    out.append(rect(-3, -half + 30, 6, low - (-half + 30), light(yel, 0.35), None))
    out.append(path('M-9 %s L9 %s L0 %s Z' % (num(-half + 30), num(-half + 30), num(-half + 2)), '#efcf9c',
                    '#9a7a48', 4))
    out.append(path('M-3 %s L3 %s L0 %s Z' % (num(-half + 11), num(-half + 11), num(-half + 2)), '#3a3a3a', None))
    if eraser:
        out.append(rect(-9, half - 18, 18, 8, '#c9ccd0', '#7d8187', 3))
        out.append(rect(-9, half - 12, 18, 12, '#f08c9a', dark('#f08c9a'), 3, rx=3))
    return out


def pencil_lying():
    out = [g(pencil(150), 'translate(0 -4) rotate(48)')]
    # shavings
    for x, y, a in ((-40, 44, 10), (-22, 56, -30)):
        out.append(g([path('M-10 0 Q0 -10 10 0 Q0 4 -10 0 Z', '#efcf9c', '#9a7a48', 2.5),
                      path('M-10 0 Q0 -4 10 0', None, '#f2c230', 2.5)], 'translate(%d %d) rotate(%d)' % (x, y, a)))
    return item(140, 140, out)


def pencil_in_cup(anchor, rim_y, x_at, turn):
    """Pencil standing tip up in the pen cup; only the part above the rim shows."""
    ax, ay = anchor
    ox, oy = x_at - ax, rim_y - ay
    length = 112
    body = g(g(pencil(length, eraser=False), 'translate(0 %s)' % num(-length / 2)),
             'translate(%s %s) rotate(8)' % (num(ox), num(oy)))
    return item(460, 460, body, turn)


def quill():
    """A white feather pen; drawn leaning, nib down-left, the same on the floor and in the inkwell."""
    nx, ny = QUILL_NIB
    out = []
    tip = (nx, ny)
    top = (nx + 64, ny - 158)
    vane = '#f4f1ea'
    edge = '#9c978c'
    out.append(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        num(nx + 10), num(ny - 40),
        num(nx - 14), num(ny - 90), num(nx + 20), num(ny - 150), num(top[0]), num(top[1]),
        num(nx + 64), num(ny - 110), num(nx + 48), num(ny - 64), num(nx + 18), num(ny - 36)), vane, edge, 4))
    for k in range(7):
        t = 0.15 + k * 0.11
        x = nx + 12 + (top[0] - nx - 12) * t
        y = ny - 42 + (top[1] - ny + 42) * t
        out.append(path('M%s %s l%s %s' % (num(x), num(y), num(-14 + k), num(-6)), None, '#c9c4b8', 2.5))
        out.append(path('M%s %s l%s %s' % (num(x), num(y), num(13 - k), num(2)), None, '#c9c4b8', 2.5))
    out.append(path('M%s %s Q%s %s %s %s' % (num(nx + 4), num(ny - 20), num(nx + 30), num(ny - 100), num(top[0]),
                                             num(top[1])), None, '#b7ae98', 3))
    out.append(path('M%s %s L%s %s' % (num(tip[0]), num(tip[1]), num(nx + 8), num(ny - 26)), None, '#7d6a44', 5))
    out.append(path('M%s %s L%s %s' % (num(tip[0]), num(tip[1]), num(nx + 3), num(ny - 10)), None, '#1e1e2a', 5))
    return item(QUILL_W, QUILL_H, out)


def candle(colour, seed):
    w, h = 54, 118
    out = []
    top = CANDLE_H / 2 - h
    out.append(rect(-w / 2, top, w, h - 2, colour, dark(colour), 4, rx=4))
    out.append(rect(-w / 2 + 8, top + 6, 9, h - 14, light(colour, 0.4), None))
    # drips over the rim
    out.append(path('M%s %s q6 0 6 12 q0 8 4 8 q4 0 4 -14 q0 -4 8 -4 q6 0 6 22 q0 6 4 6 q4 0 4 -10 L%s %s Z'
                    % (num(-w / 2), num(top + 2), num(w / 2), num(top + 2)), light(colour, 0.2), dark(colour), 3))
    out.append(ellipse(0, top + 2, w / 2 - 2, 6, light(colour, 0.3), dark(colour), 3))
    out.append(path('M0 %s q-3 -8 2 -14' % num(top), None, '#2e2a26', 4))
    return item(CANDLE_W, CANDLE_H, out)


def box():
    wood = '#a96b3a'
    brass = '#e0b24a'
    out = []
    out.append(rect(-62, -16, 124, 64, wood, dark(wood), 4, rx=5))
    for y in (0, 16, 32):
        out.append(line(-54, y, 54, y + 2, dark(wood, 0.8), 2.5, sop=0.6))
    out.append(path('M-66 -14 L-66 -34 Q0 -58 66 -34 L66 -14 Z', mix(wood, '#c07d45', 0.5), dark(wood), 4))
    out.append(path('M-58 -36 Q0 -52 58 -36', None, light(wood, 0.3), 3))
    for x in (-66, 54):
        out.append(rect(x, -16, 12, 12, brass, dark(brass), 3))
        out.append(rect(x, 34, 12, 14, brass, dark(brass), 3))
    out.append(rect(-12, -20, 24, 26, brass, dark(brass), 3, rx=4))
    out.append(circle(0, -6, 4, '#5a3f10', None))
    return item(140, BOX_H, out)


def coffee_cup():
    cup = '#f6f2e8'
    out = []
    b = COFFEE_H / 2 - 2
    out.append(path('M30 -16 C56 -18 58 20 28 22', None, '#9b958a', 12))
    out.append(path('M30 -16 C56 -18 58 20 28 22', None, cup, 6))
    out.append(path('M-40 -26 L40 -26 C40 10 28 %s 0 %s C-28 %s -40 10 -40 -26 Z' % (num(b), num(b), num(b)), cup,
                    '#9b958a', 4))
    out.append(path('M-28 -10 C-26 10 -20 22 -10 28', None, '#ffffff', 5))
    out.append(rect(-40, 0, 80, 8, '#2f7f8f', None, fop=0.9))
    out.append(ellipse(0, -26, 40, 10, '#f6f2e8', '#9b958a', 4))
    out.append(ellipse(0, -25, 33, 6.5, '#6b3d1f', '#4a2a14', 2))
    out.append(ellipse(-8, -26, 10, 2, '#a56d45', None))
    return item(120, COFFEE_H, out)


def frond(bx, by, ex, ey, lift, green, edge, leaflets=9, span=26):
    """One arching palm frond: a midrib from (bx, by) to (ex, ey) with swept leaflets on both sides."""
    out = []
    cx, cy = (bx + ex) / 2, min(by, ey) - lift
    pts = []
    for i in range(leaflets):
        t = 0.18 + 0.8 * i / (leaflets - 1)
        x = (1 - t) ** 2 * bx + 2 * (1 - t) * t * cx + t * t * ex
        y = (1 - t) ** 2 * by + 2 * (1 - t) * t * cy + t * t * ey
        dx = 2 * (1 - t) * (cx - bx) + 2 * t * (ex - cx)
        dy = 2 * (1 - t) * (cy - by) + 2 * t * (ey - cy)
        L = math.hypot(dx, dy) or 1
        ux, uy = dx / L, dy / L
        pts.append((x, y, ux, uy, span * (1.1 - 0.6 * t)))
    for side in (-1, 1):
        for x, y, ux, uy, ln in pts:
            nx, ny = -uy * side, ux * side
            tx, ty = x + (nx * 0.85 + ux * 0.5) * ln, y + (ny * 0.85 + uy * 0.5) * ln + 6
            out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
                num(x - ux * 5), num(y - uy * 5), num(x + nx * ln * 0.5 - ux * 4), num(y + ny * ln * 0.5 - uy * 4),
                num(tx), num(ty), num(x + nx * ln * 0.4 + ux * 8), num(y + ny * ln * 0.4 + uy * 8), num(x + ux * 6),
                num(y + uy * 6)), green, edge, 2.5))
    out.append(path('M%s %s Q%s %s %s %s' % (num(bx), num(by), num(cx), num(cy), num(ex), num(ey)), None, edge, 4))
    return out


def palm_tree():
    out = []
    green = '#5aa44e'
    edge = '#2d6128'
    pot = '#c9673f'
    trunk = '#8a5a33'
    top = (0, -64)
    # trunk, slightly curved
    for i in range(7):
        y = 66 - i * 19
        x = math.sin(i * 0.35) * 4
        out.append(path('M%s %s L%s %s L%s %s L%s %s Z' % (num(x - 12), num(y), num(x + 12), num(y), num(x + 9),
                                                           num(y - 21), num(x - 9), num(y - 21)), trunk, dark(trunk), 3.5))
        out.append(line(x - 7, y - 4, x + 7, y - 10, light(trunk, 0.25), 2.5))
    fronds = [(-98, 10, 30, dark(green, 0.85)), (96, 14, 30, dark(green, 0.85)), (-92, -40, 40, green),
              (92, -36, 40, green), (-52, -120, 30, light(green, 0.1)), (56, -118, 30, light(green, 0.1)),
              (4, -128, 16, green)]
    for ex, ey, lift, col in fronds:
        out += frond(top[0], top[1], ex, ey, lift, col, edge)
    out.append(circle(top[0], top[1], 10, '#6e8a3a', dark('#6e8a3a'), 3))
    # pot
    out.append(path('M-50 70 L50 70 L40 148 L-40 148 Z', pot, dark(pot), 4))
    out.append(rect(-56, 62, 112, 18, light(pot, 0.15), dark(pot), 4, rx=4))
    out.append(path('M-36 104 L36 104', None, dark(pot, 0.85), 3))
    out.append(path('M-30 116 L30 116', None, light(pot, 0.25), 3))
    out.append(ellipse(0, 64, 46, 6, '#5b3b22', None))
    return item(220, PALM_H, out)


def vase_body(blue='#3f6fb3'):
    """The vase upright, its foot at y 0, mouth at y -100."""
    out = []
    out.append(path('M-20 -100 L20 -100 L18 -86 C44 -70 48 -30 36 -10 L26 0 L-26 0 L-36 -10 C-48 -30 -44 -70 -18 -86 Z',
                    blue, dark(blue), 4))
    out.append(path('M-36 -52 Q0 -40 36 -52', None, '#f2f4fb', 5))
    out.append(path('M-30 -30 Q0 -20 30 -30', None, '#f2f4fb', 3))
    for x in (-18, 0, 18):
        out.append(circle(x, -40, 4, '#f2f4fb', None))
    out.append(path('M-24 -74 C-34 -60 -34 -40 -28 -22', None, light(blue, 0.45), 5))
    out.append(rect(-22, -104, 44, 8, light(blue, 0.2), dark(blue), 3.5, rx=3))
    return out


def flower(x, y, colour, r=13, centre='#f7d24a'):
    out = []
    for k in range(6):
        a = k * math.pi / 3
        out.append(ellipse(x + r * 0.75 * math.cos(a), y + r * 0.75 * math.sin(a), r * 0.55, r * 0.55, colour,
                           dark(colour), 2.5))
    out.append(circle(x, y, r * 0.45, centre, dark(centre), 2.5))
    return out


def vase_upright():
    w, h = VASE_B
    out = []
    foot = h / 2 - 2
    stems = [(-30, -60), (-8, -78), (14, -70), (34, -50), (0, -55)]
    for sx, sy in stems:
        out.append(path('M0 %s Q%s %s %s %s' % (num(foot - 96), num(sx * 0.4), num(foot - 120), num(sx),
                                                num(foot - 96 + sy)), None, '#3f7f3a', 4))
    out.append(path('M-4 %s q-24 -10 -30 -30 q20 4 30 26 Z' % num(foot - 100), '#5fa34e', '#2f6128', 3))
    out.append(path('M4 %s q24 -14 26 -36 q-20 8 -26 32 Z' % num(foot - 100), '#5fa34e', '#2f6128', 3))
    cols = ['#e24d4d', '#f08a3a', '#f3f0ea', '#d9538f', '#e24d4d']
    for (sx, sy), c in zip(stems, cols):
        out += flower(sx, foot - 96 + sy, c, 14 if c != '#f3f0ea' else 12)
    out.append(g(vase_body(), 'translate(0 %s)' % num(foot)))
    return item(w, h, out)


def vase_fallen():
    """The vase knocked over on the console: water spilt, flowers fallen out (drawn as seen)."""
    w, h = VASE_A
    out = []
    out.append(path(blob(-34, 42, 56, 9, 10, 4, 0.15), '#7fb6e6', '#4d86bd', 3, fop=0.55, sop=0.7))
    # lying vase, mouth to the left
    out.append(g(vase_body(), 'translate(64 2) rotate(-90)'))
    for (x, y, a, c) in ((-52, 20, 20, '#e24d4d'), (-70, 4, -10, '#f08a3a'), (-50, -14, 40, '#d9538f')):
        out.append(path('M-38 2 Q%s %s %s %s' % (num((x - 34) / 2), num(y + 10), num(x), num(y)), None, '#3f7f3a',
                        4))
        out += flower(x, y, c, 12)
    out.append(path('M-36 30 q-14 -8 -22 2 q10 6 22 -2 Z', '#5fa34e', '#2f6128', 3))
    return item(h, w, out, turn=90)


def spring_arm(x0, y0, x1, y1, metal):
    out = [line(x0, y0, x1, y1, dark(metal), 11), line(x0, y0, x1, y1, metal, 6)]
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    # a spring alongside the arm
    pts = []
    for i in range(11):
        t = 0.25 + 0.5 * i / 10
        s = 7 if i % 2 else 13
        pts.append((x0 + dx * t + nx * s, y0 + dy * t + ny * s))
    out.append(poly(pts, None, '#c9c9c9', 2.5, closed=False))
    return out


def lamp_head(x, y, angle, lit, metal):
    """Cone shade hinged at (x, y), opening along `angle` (degrees, screen)."""
    out = []
    inner = []
    inner.append(path('M-10 -10 L10 -10 L34 36 L-34 36 Z', metal, dark(metal), 4))
    inner.append(rect(-12, -18, 24, 12, dark(metal, 0.85), dark(metal, 0.6), 3, rx=4))
    if lit:
        inner.append(ellipse(0, 36, 34, 9, '#fff3b0', '#d9a93a', 3))
        inner.append(circle(0, 40, 12, '#fffbe0', '#f0c75a', 3))
    else:
        inner.append(ellipse(0, 36, 34, 9, '#3a4a48', dark(metal, 0.6), 3))
        inner.append(circle(0, 40, 11, '#b9bec0', '#6f7678', 3))
    out.append(g(inner, 'translate(%s %s) rotate(%s)' % (num(x), num(y), num(angle))))
    out.append(circle(x, y, 7, '#c9c9c9', '#6f6f6f', 3))
    return out


def lamp_base(bx, by, metal):
    return [ellipse(bx, by - 6, 44, 11, metal, dark(metal), 4),
            rect(bx - 44, by - 8, 88, 6, dark(metal, 0.8), None),
            ellipse(bx, by - 9, 30, 6, light(metal, 0.25), None),
            circle(bx, by - 18, 8, '#c9c9c9', '#6f6f6f', 3)]


def lamp_fallen():
    """Collapsed: arms folded down, head face-down on the desk, switched off."""
    metal = '#2f7f79'
    bx, by = 20, 53
    out = []
    p0 = (bx, by - 18)
    p1 = (-22, -30)
    p2 = (-62, 8)
    out += spring_arm(p0[0], p0[1], p1[0], p1[1], metal)
    out += spring_arm(p1[0], p1[1], p2[0], p2[1], metal)
    out.append(circle(p1[0], p1[1], 7, '#c9c9c9', '#6f6f6f', 3))
    out += lamp_base(bx, by, metal)
    out += lamp_head(p2[0], p2[1], -20, False, metal)
    return item(200, 130, g(out, 'translate(8 0)'))


def lamp_standing(turn):
    """Upright, head over the desk and switched on."""
    metal = '#2f7f79'
    bx, by = 28, 53
    out = []
    p0 = (bx, by - 18)
    p1 = (40, -96)
    p2 = (-50, -132)
    # the light falling on the desk
    out.append(path('M-78 -86 L-30 -100 L-10 %s L-150 %s Z' % (num(by), num(by)), '#fff2a8', None, fop=0.28))
    out += spring_arm(p0[0], p0[1], p1[0], p1[1], metal)
    out += spring_arm(p1[0], p1[1], p2[0], p2[1], metal)
    out.append(circle(p1[0], p1[1], 7, '#c9c9c9', '#6f6f6f', 3))
    out += lamp_base(bx, by, metal)
    out += lamp_head(p2[0], p2[1], 20, True, metal)
    return item(360, 360, out, turn)


def chandelier(turn):
    brass = '#d6a844'
    out = []
    out.append(circle(0, 0, 8, brass, dark(brass), 3.5))
    for i in range(4):
        out.append(ellipse(0, 14 + i * 10, 4, 6, None, dark(brass), 3))
    out.append(path('M-6 52 L6 52 L10 70 L-10 70 Z', brass, dark(brass), 3.5))
    out.append(ellipse(0, 78, 12, 8, brass, dark(brass), 3.5))
    arms = [(-112, 112), (-58, 124), (58, 124), (112, 112)]
    for x, y in arms:
        out.append(path('M0 104 C%s 132 %s %s %s %s' % (num(x * 0.4), num(x), num(y + 24), num(x), num(y + 6)), None,
                        dark(brass), 9))
        out.append(path('M0 104 C%s 132 %s %s %s %s' % (num(x * 0.4), num(x), num(y + 24), num(x), num(y + 6)), None,
                        brass, 4.5))
        out.append(path('M%s %s L%s %s L%s %s L%s %s Z' % (num(x - 14), num(y), num(x + 14), num(y), num(x + 8),
                                                           num(y + 10), num(x - 8), num(y + 10)), brass, dark(brass),
                        3))
        out.append(rect(x - 6, y - 30, 12, 30, '#faf5e8', '#b0a68c', 3, rx=2))
        out.append(path('M%s %s q-7 -9 0 -22 q7 13 0 22 Z' % (num(x), num(y - 32)), '#ffcf4a', '#e08a1f', 2.5))
        out.append(path('M%s %s l-4 10 l4 8 l4 -8 Z' % (num(x), num(y + 14)), '#dff1fb', '#8fb3c9', 2))
    out.append(ellipse(0, 104, 44, 16, brass, dark(brass), 4))
    out.append(path('M-40 106 Q0 124 40 106', None, light(brass, 0.4), 3))
    out.append(path('M-20 116 L20 116 L8 140 L-8 140 Z', brass, dark(brass), 3.5))
    out.append(circle(0, 148, 8, brass, dark(brass), 3))
    out.append(path('M0 156 l-8 14 l8 14 l8 -14 Z', '#dff1fb', '#8fb3c9', 2.5))
    for x in (-28, 28):
        out.append(path('M%s 118 l-5 10 l5 10 l5 -10 Z' % num(x), '#dff1fb', '#8fb3c9', 2))
    return item(264, 380, out, turn)


def wall_clock(turn):
    wood = '#7b4a2b'
    out = [circle(0, 0, 64, wood, dark(wood), 5), circle(0, 0, 52, '#f6efd9', '#b9a77f', 3)]
    for k in range(12):
        a = k * math.pi / 6
        r0 = 40 if k % 3 else 34
        out.append(line(r0 * math.sin(a), -r0 * math.cos(a), 46 * math.sin(a), -46 * math.cos(a), '#3a2b1c',
                        4 if k % 3 == 0 else 2.5))
    out.append(line(0, 0, -22, -14, '#2a2018', 6))
    out.append(line(0, 0, 24, -26, '#2a2018', 4))
    out.append(line(0, 6, 0, -36, '#b83a2e', 2))
    out.append(circle(0, 0, 5, '#d6a844', '#8a6a20', 2))
    out.append(circle(0, -70, 5, '#d6a844', '#8a6a20', 2))
    return item(150, 156, out, turn)


def framed(w, h, frame, art, turn, fw=12):
    out = [rect(-w / 2, -h / 2, w, h, frame, dark(frame), 4, rx=3),
           rect(-w / 2 + 4, -h / 2 + 4, w - 8, 5, light(frame, 0.35), None)]
    out += art
    out.append(rect(-w / 2 + fw, -h / 2 + fw, w - 2 * fw, h - 2 * fw, None, dark(frame, 0.7), 3))
    return out


def painting_ship(turn):
    w, h = 180, 140
    iw, ih = w - 24, h - 24
    x0, y0 = -iw / 2, -ih / 2
    art = [rect(x0, y0, iw, ih, '#f2b36b', None),
           rect(x0, y0, iw, ih * 0.35, '#f5cf8a', None),
           circle(30, -10, 16, '#fff0b8', '#e9b357', 2.5),
           rect(x0, 6, iw, ih / 2 - 6, '#2f6f95', None),
           path('M%s 14 Q-40 8 -10 16 T%s 12' % (num(x0), num(-x0)), None, '#8ec2dd', 3),
           path('M%s 34 Q-30 28 0 36 T%s 32' % (num(x0), num(-x0)), None, '#8ec2dd', 3),
           path('M-44 8 L14 8 L4 22 L-36 22 Z', '#6b3f22', '#3e2412', 3),
           line(-16, 8, -16, -42, '#3e2412', 3),
           poly([(-14, -40), (-14, 2), (14, 2)], '#f8f2e2', '#a39a82', 2.5),
           poly([(-18, -36), (-18, 2), (-42, 2)], '#f8f2e2', '#a39a82', 2.5),
           path('M-16 -42 l10 3 l-10 3 Z', '#c23b3b', None)]
    return item(204, 168, framed(w, h, '#c9a04a', art, turn), turn)


def painting_hills(turn):
    w, h = 150, 120
    iw, ih = w - 24, h - 24
    x0, y0 = -iw / 2, -ih / 2
    art = [rect(x0, y0, iw, ih, '#a8d8ef', None),
           circle(-34, -22, 10, '#fff3c4', '#e7c86e', 2),
           path('M%s 10 Q-30 -20 0 4 T%s -2 L%s %s L%s %s Z' % (num(x0), num(-x0), num(-x0), num(-y0), num(x0),
                                                               num(-y0)), '#7dbb5a', '#4f8a35', 2.5),
           path('M%s 24 Q-10 6 20 20 T%s 16 L%s %s L%s %s Z' % (num(x0), num(-x0), num(-x0), num(-y0), num(x0),
                                                               num(-y0)), '#5a9a44', '#3f7a2e', 2.5),
           rect(22, -6, 22, 16, '#f1e4c6', '#8a7a58', 2),
           poly([(20, -6), (33, -18), (46, -6)], '#b8453a', '#7a2a22', 2),
           rect(-30, 0, 5, 14, '#6b4a2a', None),
           circle(-27, -4, 11, '#3f8a3a', '#2d6128', 2)]
    return item(170, 140, framed(w, h, '#5a3a24', art, turn, 11), turn)


def curtain():
    """An old drape hanging crooked from one hook across the window: torn, patched, dusty."""
    w, h = 330, 445
    cloth = '#8c6c86'
    out = []
    d = ('M-160 -214 L150 -170 C156 -90 140 -10 150 70 C156 130 146 170 150 200 '
         'L128 214 L112 192 L96 218 L70 196 L52 220 L30 190 L6 214 L-20 188 L-44 216 L-70 194 L-96 214 '
         'L-120 190 L-146 212 L-160 196 C-150 120 -166 40 -156 -40 C-150 -110 -164 -170 -160 -214 Z')
    out.append(path(d, cloth, dark(cloth), 5))
    for x0, x1 in ((-120, -110), (-70, -56), (-16, 0), (40, 54), (96, 104)):
        out.append(path('M%s %s C%s %s %s %s %s 196' % (num(x0), num(-206 + (x0 + 160) * 0.14), num(x0 + 10),
                                                       num(-60), num(x1 - 14), num(80), num(x1)), None,
                        dark(cloth, 0.8), 9, sop=0.7))
        out.append(path('M%s %s C%s %s %s %s %s 196' % (num(x0 + 14), num(-204 + (x0 + 174) * 0.14), num(x0 + 24),
                                                       num(-60), num(x1), num(80), num(x1 + 14)), None,
                        light(cloth, 0.18), 5, sop=0.8))
    # a tear, a patch and a hole
    out.append(path('M40 60 L62 92 L48 120 L70 150', None, '#4d3a4a', 4))
    out.append(rect(-110, 10, 46, 40, '#b59a6a', '#7a6440', 3, rx=2))
    out.append(path('M-104 16 L-70 44 M-104 44 L-70 16', None, '#7a6440', 2))
    out.append(path(blob(-20, -80, 18, 14, 8, 9, 0.3), '#3c2c3a', '#2a1f28', 3))
    # dust
    r = rnd(11)
    for i in range(26):
        out.append(circle((r() - 0.5) * 280, (r() - 0.5) * 360, 2 + r() * 2.5, '#cbbfa6', None, fop=0.7))
    # the bent rod it hangs from
    out.append(line(-166, -212, 156, -172, '#6b4a2a', 8))
    out.append(circle(-166, -212, 8, '#d6a844', '#8a6a20', 3))
    for k in range(6):
        t = k / 5
        x = -150 + 290 * t
        y = -210 + 40 * t
        out.append(circle(x, y, 6, None, '#d6a844', 3))
    return item(w, h, out)


def paper_sheet():
    """A torn, creased, coffee-stained note, one line of it scribbled out: scrap for the bin."""
    out = []
    sheet = '#f4f0e2'
    out.append(path('M-44 -52 L30 -56 L40 -40 L48 -44 L46 50 L20 46 L10 56 L-6 48 L-46 54 L-42 10 L-50 -6 Z', sheet,
                    '#918a74', 4))
    out.append(path('M30 -56 L40 -40 L26 -38 Z', '#d9d2bb', '#918a74', 3))
    out.append(path('M-42 -20 L44 -10 M-30 40 L10 -52', None, '#cfc7ad', 2.5))
    for k in range(5):
        y = -36 + k * 14
        out.append(path('M-32 %s q8 -5 14 0 t14 0 t14 0 t14 0' % num(y), None, '#5a6a9a', 2.5))
    # the writing scribbled out in the same ink (a red cross read as the X on a treasure map)
    out.append(path('M-32 -2 L-20 -12 L-22 2 L-8 -10 L-10 6 L4 -8 L2 8 L16 -6 L14 10 L28 -4 L26 8', None,
                    '#2f3f74', 3.5))
    out.append(circle(16, 22, 15, None, '#8a5a2e', 5, sop=0.55))
    out.append(circle(16, 22, 15, '#b8874f', None, fop=0.2))
    return item(110, 120, out)


def build_items():
    files = {}
    files['Cobweb'] = cobweb(150, 150)
    files['Stain'] = stain(130, 100, '#5e4fc4')
    files['Dirt'] = dirt(130, 95, '#7a5230')
    files['Apple'] = rotten_apple()
    files['Banana'] = banana_peel(130, 110)
    files['BrokenPlate'] = broken_plate('#2f7f79')
    files['CrumpledPaper1'] = crumpled_paper(100, 95)
    files['Paper'] = paper_sheet()
    for i, name in enumerate(('PinkBook', 'GreenBook', 'BlueBook', 'BrownBook')):
        colour, w, h, s, x, shelf = BOOKS[name]
        files[name + '_A'] = open_book(colour, i + 2, BOOK_TURN[name])
        files[name + '_B'] = upright_book(colour, w, h, s)
    e = end_anchors()
    files['Scissors_A'] = scissors_open()
    files['Scissors_B'] = scissors_in_cup(e['E1'], CUP_RIM + 8, CUP_X - 26, 91)
    files['Pen_A'] = pen_lying()
    files['Pen_B'] = pen_in_cup(e['E2'], CUP_RIM + 8, CUP_X + 6, 0.01)
    files['Pencil_A'] = pencil_lying()
    files['Pencil_B'] = pencil_in_cup(e['E3'], CUP_RIM + 8, CUP_X + 30, 85)
    files['Quill'] = quill()
    files['PinkCandle'] = candle('#f2a3c2', 1)
    files['BlueCandle'] = candle('#8bb6ea', 2)
    files['Box'] = box()
    files['CoffeeCup'] = coffee_cup()
    files['PalmTree'] = palm_tree()
    files['Vase_A'] = vase_fallen()
    files['Vase_B'] = vase_upright()
    files['LampSpring_A'] = lamp_fallen()
    files['LampSpring_B'] = lamp_standing(42)
    files['Chandelier'] = chandelier(-2)
    files['Clock'] = wall_clock(-5)
    files['Painting3'] = painting_ship(-8)
    files['Painting2'] = painting_hills(6)
    files['Curtain'] = curtain()
    return files


# ---- background --------------------------------------------------------------------------------------

WALL = '#6f8f78'
WALL_STRIPE = '#7b9b83'
PANEL = '#8a5a3a'
WOOD = '#7b4a2d'
WOOD_LIGHT = '#9b6440'
OAK = '#b8834e'
BRASS = '#d6a844'


def bg_wall():
    out = [rect(-240, VBY, 2400, FLOOR - VBY + 10, WALL, None)]
    for x in range(-240, 2160, 64):
        out.append(rect(x + 20, VBY, 22, 700 - VBY, WALL_STRIPE, None))
        for y in range(-100, 520, 96):
            out.append(path('M%d %d l6 -10 l6 10 l-6 10 Z' % (x + 52, y + (x // 64 % 2) * 48), '#86a48d', None))
    out.append(rect(-240, -40, 2400, 22, '#e8dcc0', '#b9a987', 3))   # picture rail above the screen top
    # panelling below the chair rail
    out.append(rect(-240, 530, 2400, FLOOR - 530, PANEL, None))
    out.append(rect(-240, 524, 2400, 16, WOOD_LIGHT, dark(WOOD_LIGHT), 3))
    for x in range(-230, 2160, 160):
        out.append(rect(x, 556, 140, 128, mix(PANEL, '#000000', 0.08), dark(PANEL), 3, rx=4))
        out.append(rect(x + 8, 564, 124, 6, light(PANEL, 0.15), None))
    out.append(rect(-240, 694, 2400, FLOOR - 694, '#5e3a22', '#3f2616', 3))
    return out


def bg_floor():
    out = [rect(-240, FLOOR, 2400, VBY + 1350 - FLOOR, OAK, None)]
    plank_floor(out, FLOOR, VBY, OAK, '#8e5f34', 21, 44, 6, 240, 200, '#7a4f2a', 0.07, 0.06)
    # the rug
    out.append(rect(600, 785, 900, 235, '#8e2f3a', '#5e1c25', 4, rx=16))
    out.append(rect(618, 800, 864, 205, None, '#d9a441', 6, rx=10))
    out.append(rect(640, 818, 820, 169, None, '#b5474f', 4, rx=8))
    out.append(path('M1050 840 L1120 902 L1050 964 L980 902 Z', '#a33b46', '#d9a441', 4))
    out.append(circle(1050, 902, 16, '#d9a441', None))
    for x in range(616, 1490, 22):
        out.append(line(x, 1020, x, 1032, '#d9c7a0', 3))
        out.append(line(x, 773, x, 785, '#d9c7a0', 3))
    return out


def bg_window():
    out = []
    x0, x1, y0, y1 = WIN_X0, WIN_X1, WIN_Y0, WIN_Y1
    out.append(rect(x0 - 14, y0 - 14, x1 - x0 + 28, y1 - y0 + 28, '#efe6d2', '#a89a7c', 4, rx=4))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, '#2d4a78', '#1d3152', 3))
    out.append(rect(x0, y0 + (y1 - y0) * 0.55, x1 - x0, (y1 - y0) * 0.45, '#3d5f8e', None))
    out.append(circle(x1 - 70, y0 + 70, 28, '#fff6d0', '#e9d9a0', 3))
    out.append(circle(x1 - 58, y0 + 62, 24, '#3a5a8a', None))
    for sx, sy in ((x0 + 40, y0 + 50), (x0 + 110, y0 + 100), (x0 + 70, y0 + 170), (x1 - 120, y0 + 150),
                   (x0 + 170, y0 + 40)):
        out.append(path('M%d %d l3 7 l7 3 l-7 3 l-3 7 l-3 -7 l-7 -3 l7 -3 Z' % (sx, sy - 10), '#fff6d0', None))
    # a tree and hills outside
    out.append(path('M%d %d Q%d %d %d %d T%d %d L%d %d L%d %d Z' % (x0, y1 - 60, x0 + 80, y1 - 110, x0 + 150, y1 - 80,
                                                                  x1, y1 - 100, x1, y1, x0, y1), '#27486a', None))
    out.append(path(blob(x0 + 70, y1 - 150, 50, 60, 10, 3, 0.15), '#1f3d5a', None))
    out.append(rect(x0 + 64, y1 - 110, 12, 60, '#1a2f45', None))
    # frame and bars
    mx = (x0 + x1) / 2
    out.append(rect(mx - 7, y0, 14, y1 - y0, '#efe6d2', '#a89a7c', 3))
    out.append(rect(x0, y0 + (y1 - y0) * 0.45 - 7, x1 - x0, 14, '#efe6d2', '#a89a7c', 3))
    out.append(rect(x0 - 26, y1 + 2, x1 - x0 + 52, 22, '#f3ecdb', '#a89a7c', 4, rx=3))
    # neat curtains tied back on both sides and the rod
    drape = '#5d7a9a'
    for side in (-1, 1):
        ex = x0 - 24 if side < 0 else x1 + 24
        ix = x0 + 34 if side < 0 else x1 - 34
        d = 'M%d 176 L%d 176 Q%d 330 %d 410 Q%d 520 %d 650 L%d 650 Q%d 520 %d 410 Z' % (
            ex, ix, ix, ex + side * 4 - side * 0, ex - side * 6, ex - side * 4, ex + side * 30,
            ex + side * 30, ex + side * 14)
        out.append(path(d, drape, dark(drape), 4))
        out.append(path('M%d 190 Q%d 320 %d 404' % ((ex + ix) / 2, (ex + ix) / 2, ex + side * 8), None,
                        light(drape, 0.2), 5))
        out.append(path('M%d 190 Q%d 330 %d 410' % (ex - side * 8, ex - side * 10, ex + side * 2), None,
                        dark(drape, 0.85), 5))
        out.append(ellipse(ex + side * 6, 410, 16, 10, BRASS, dark(BRASS), 3))
    out.append(rect(x0 - 44, 170, x1 - x0 + 88, 10, '#6b4a2a', '#3e2a16', 3, rx=5))
    for x in (x0 - 50, x1 + 50):
        out.append(circle(x, 175, 10, BRASS, dark(BRASS), 3))
    return out


def bg_plant_stand():
    out = []
    x, top = STAND_X, STAND_TOP
    for lx in (x - 48, x + 40):
        out.append(rect(lx, top + 10, 10, FLOOR - top - 10, WOOD, dark(WOOD), 3))
    out.append(rect(x - 58, top + 70, 116, 9, WOOD_LIGHT, dark(WOOD_LIGHT), 3))
    out.append(ellipse(x, top + 4, 74, 12, WOOD_LIGHT, dark(WOOD_LIGHT), 4))
    out.append(rect(x - 74, top + 2, 148, 12, WOOD, dark(WOOD), 3))
    out.append(ellipse(x, top + 2, 54, 7, '#f3ecdb', '#c9bc9c', 2))   # a doily for the pot
    return out


def candlestick(x):
    out = [ellipse(x, CONSOLE_TOP - 4, 26, 7, BRASS, dark(BRASS), 3.5),
           path('M%d %d L%d %d L%d %d L%d %d Z' % (x - 8, CONSOLE_TOP - 8, x + 8, CONSOLE_TOP - 8, x + 5,
                                                   CONSOLE_TOP - STICK_H + 10, x - 5, CONSOLE_TOP - STICK_H + 10),
                BRASS, dark(BRASS), 3.5),
           circle(x, CONSOLE_TOP - 36, 9, BRASS, dark(BRASS), 3),
           path('M%d %d L%d %d L%d %d L%d %d Z' % (x - 30, CONSOLE_TOP - STICK_H - 2, x + 30, CONSOLE_TOP - STICK_H - 2,
                                                   x + 14, CONSOLE_TOP - STICK_H + 12, x - 14,
                                                   CONSOLE_TOP - STICK_H + 12), BRASS, dark(BRASS), 3.5),
           ellipse(x, CONSOLE_TOP - STICK_H - 1, 28, 5, '#8a6a20', None)]
    return out


def bg_console():
    out = []
    x0, x1, top = CONSOLE_X0, CONSOLE_X1, CONSOLE_TOP
    for lx in (x0 + 14, x1 - 30):
        out.append(path('M%d %d L%d %d L%d %d L%d %d Z' % (lx, top + 40, lx + 16, top + 40, lx + 12, FLOOR,
                                                           lx + 4, FLOOR), WOOD, dark(WOOD), 3.5))
    out.append(rect(x0 + 20, 688, x1 - x0 - 40, 12, WOOD_LIGHT, dark(WOOD_LIGHT), 3))
    out.append(rect(x0 + 6, top + 18, x1 - x0 - 12, 30, WOOD, dark(WOOD), 4))
    for kx in ((x0 + x1) / 2 - 70, (x0 + x1) / 2 + 70):
        out.append(rect(kx - 50, top + 24, 100, 18, WOOD_LIGHT, dark(WOOD_LIGHT), 2.5, rx=2))
        out.append(circle(kx, top + 33, 4, BRASS, dark(BRASS), 2))
    out.append(rect(x0 - 8, top, x1 - x0 + 16, 20, WOOD_LIGHT, dark(WOOD_LIGHT), 4, rx=3))
    out.append(ellipse(VASE_X, top - 1, 56, 7, '#f3ecdb', '#c9bc9c', 2))   # the vase's doily
    for x in STICKS:
        out += candlestick(x)
    # the chandelier's chain from the ceiling
    cx, cy = CHANDELIER
    for y in range(VBY, cy - 6, 16):
        out.append(ellipse(cx, y + 8, 4, 7, None, '#8a6a20', 3))
    return out


def bg_desk():
    out = []
    x0, x1, top = DESK_X0, DESK_X1, DESK_TOP
    out.append(rect(x0 + 36, top + 20, 380, FLOOR - top - 26, '#4a2c1a', None))     # knee space, in shadow
    out.append(rect(x0 + 8, top + 20, 34, FLOOR - top - 20, WOOD, dark(WOOD), 4))
    px0 = 1290
    out.append(rect(px0, top + 20, x1 - 8 - px0, FLOOR - top - 20, WOOD, dark(WOOD), 4))
    for i in range(3):
        y = top + 32 + i * 46
        out.append(rect(px0 + 12, y, x1 - 32 - px0, 38, WOOD_LIGHT, dark(WOOD_LIGHT), 3, rx=3))
        out.append(rect((px0 + x1 - 8) / 2 - 16, y + 15, 32, 8, BRASS, dark(BRASS), 2, rx=3))
    out.append(rect(x0 + 42, top + 20, px0 - x0 - 42, 22, WOOD_LIGHT, dark(WOOD_LIGHT), 3))
    out.append(rect(x0 - 10, top - 8, x1 - x0 + 20, 30, WOOD_LIGHT, dark(WOOD_LIGHT), 4, rx=4))
    out.append(rect(x0 - 4, top - 8, x1 - x0 + 8, 8, light(WOOD_LIGHT, 0.2), None))
    out.append(rect(1095, top - 12, 170, 6, '#3f6b4a', '#24412b', 2, rx=2))      # leather desk pad
    # pen cup
    cx, rim = CUP_X, CUP_RIM
    ceramic = '#b8503f'
    out.append(path('M%d %d L%d %d L%d %d L%d %d Z' % (cx - CUP_W / 2, rim, cx + CUP_W / 2, rim, cx + CUP_W / 2 - 8,
                                                       top - 2, cx - CUP_W / 2 + 8, top - 2), ceramic, dark(ceramic), 4))
    out.append(path('M%d %d L%d %d' % (cx - CUP_W / 2 + 4, rim + 40, cx + CUP_W / 2 - 4, rim + 40), None,
                    '#f1d9a8', 6))
    out.append(path('M%d %d L%d %d' % (cx - CUP_W / 2 + 5, rim + 56, cx + CUP_W / 2 - 5, rim + 56), None,
                    '#f1d9a8', 3))
    out.append(rect(cx - CUP_W / 2 + 14, rim + 10, 10, 80, light(ceramic, 0.3), None))
    out.append(ellipse(cx, rim, CUP_W / 2, 11, '#3a1c14', dark(ceramic), 4))
    # inkwell
    ix = INK_X
    out.append(rect(ix - 24, top - 38, 48, 38, '#2c3f66', '#17223a', 4, rx=6))
    out.append(rect(ix - 18, top - 32, 8, 26, '#6c83b0', None))
    out.append(rect(ix - 11, INK_NECK - 4, 22, top - 38 - INK_NECK + 6, '#2c3f66', '#17223a', 3))
    out.append(ellipse(ix, INK_NECK - 4, 12, 4, '#0e1422', '#17223a', 2))
    # saucer for the coffee
    out.append(ellipse(SAUCER_X, top - 5, 56, 11, '#f6f2e8', '#9b958a', 4))
    out.append(ellipse(SAUCER_X, top - 7, 34, 5, '#e6e0d2', None))
    out.append(path('M%d %d Q%d %d %d %d' % (SAUCER_X - 54, top - 4, SAUCER_X, top + 12, SAUCER_X + 54, top - 4),
                    None, '#2f7f8f', 3))
    return out


def bg_bookcase():
    out = []
    x0, x1, top = CASE_X0, CASE_X1, CASE_TOP
    back = '#4a2c1a'
    out.append(rect(x0, top, x1 - x0, FLOOR - top, WOOD, dark(WOOD), 5))
    out.append(rect(x0 + 20, top + 16, x1 - x0 - 40, 654 - top - 16, back, None))
    for y in (SHELF1, SHELF2):
        out.append(rect(x0 + 14, y, x1 - x0 - 28, 14, WOOD_LIGHT, dark(WOOD_LIGHT), 3))
    out.append(rect(x0 + 14, 654, x1 - x0 - 28, FLOOR - 654 - 4, WOOD_LIGHT, dark(WOOD_LIGHT), 3))
    mx = (x0 + x1) / 2
    out.append(line(mx, 658, mx, FLOOR - 8, dark(WOOD_LIGHT), 3))
    for kx in (mx - 16, mx + 16):
        out.append(circle(kx, 690, 5, BRASS, dark(BRASS), 2))
    out.append(rect(x0 - 12, top - 8, x1 - x0 + 24, 24, WOOD_LIGHT, dark(WOOD_LIGHT), 4, rx=3))
    out.append(rect(x0 - 6, top - 14, x1 - x0 + 12, 8, WOOD, dark(WOOD), 3, rx=2))
    out.append(ellipse(1690, top - 15, 78, 6, '#f3ecdb', '#c9bc9c', 2))   # where the box stands
    # the books that stay; gaps are left where the four loose books belong
    colours = ['#7a3b3b', '#3f5f7a', '#6b7a3b', '#8a6a3b', '#5a3b6b', '#3b6b5f', '#a0683a', '#4d4d6b']
    r = rnd(33)

    def row(shelf, spans):
        k = 0
        for a, b in spans:
            x = a
            while x < b - 14:
                w = min(b - x, 18 + int(r() * 14))
                h = 104 + int(r() * 40)
                c = colours[(k + int(shelf)) % len(colours)]
                out.append(rect(x, shelf - h, w - 2, h, c, dark(c), 3, rx=2))
                out.append(rect(x + 3, shelf - h + 14, w - 8, 6, '#d9b45a', None))
                x += w
                k += 1

    # gaps: book centre +- half its width on the shelf, a little air either side
    def gap(name):
        colour, w, h, s, x, shelf = BOOKS[name]
        half = w * s / 2 + 6
        out.append(rect(x - half + 4, shelf - h * s - 2, 2 * half - 8, h * s + 2, None, '#6a4a32', 2.5, sop=0.8))
        return x - half, x + half

    p0, p1 = gap('PinkBook')
    g0, g1 = gap('GreenBook')
    row(SHELF1, [(x0 + 20, p0), (p1, g0), (g1, x1 - 20)])
    b0, b1 = gap('BlueBook')
    w0, w1 = gap('BrownBook')
    row(SHELF2, [(x0 + 20, b0), (b1, w0), (w1, x1 - 20)])
    return out


def bg_bin():
    x, y = BIN
    metal = '#3f6e6a'
    out = [ellipse(x, y + 88, 70, 10, '#7a5230', None, fop=0.5),
           path('M%d %d L%d %d L%d %d L%d %d Z' % (x - 74, y - 70, x + 74, y - 70, x + 58, y + 86, x - 58, y + 86),
                metal, dark(metal), 5)]
    for k in range(-3, 4):
        out.append(line(x + k * 19, y - 58, x + k * 15, y + 80, dark(metal, 0.82), 5))
    out.append(ellipse(x, y - 70, 74, 16, '#22302e', dark(metal), 5))
    out.append(path('M%d %d Q%d %d %d %d' % (x - 70, y - 66, x, y - 48, x + 70, y - 66), None, light(metal, 0.3), 4))
    out.append(path('M%d %d l10 -22 l18 6 l8 -14 l16 12 l-4 18 Z' % (x - 30, y - 64), '#f1efe6', '#8f8c80', 3))
    out.append(rect(x - 60, y - 6, 120, 10, light(metal, 0.18), None))
    return out


def build_room():
    body = []
    body += bg_wall()
    body += bg_window()
    body += bg_plant_stand()
    body += bg_console()
    body += bg_desk()
    body += bg_bookcase()
    body += bg_floor()
    body += bg_bin()
    # The curtain hangs from its rod just under the HUD's top row: it is pressed below the rod's height.
    items = {'Curtain': {'collider': {'box': [330, 398], 'offset': [0, 23]}}}
    return room_files(VBY, body, anchors(), {'x': BIN[0], 'y': BIN[1] - 5, 'radius': 85}, items)


def anchors():
    a = {
        'A1': (95, 308), 'A2': (1850, 320), 'A3': (1240, 625), 'A4': (600, 665), 'A5': (735, 650),
        'A24': LAMP_ANCHOR, 'A25': (VASE_X, CONSOLE_TOP - VASE_A[1] / 2),
        'A26': (1100, 670), 'A29': (300, 750), 'A32': (1120, 505), 'A34': (1560, 250), 'A17': (1380, 660),
        'A39': (1000, 250), 'A40': (1375, 250), 'A41': CHANDELIER, 'A42': (1190, 245), 'A43': (360, 398),
    }
    rows = {
        800: [(95, 'A10'), (470, 'A12'), (585, 'A36'), (700, 'A20'), (815, 'A15'), (930, 'A44'), (1045, 'A30'),
              (1160, 'A27'), (1275, 'A19'), (1390, 'A22'), (1505, 'A37'), (1620, 'A45')],
        895: [(650, 'A8'), (761, 'A13'), (872, 'A23'), (983, 'A11'), (1094, 'A35'), (1205, 'A6'), (1316, 'A14'),
              (1427, 'A33'), (1538, 'A38'), (1649, 'A21')],
        990: [(660, 'A47'), (771, 'A31'), (882, 'A18'), (993, 'A16'), (1104, 'A28'), (1215, 'A9'), (1326, 'A48'),
              (1437, 'A7')],
    }
    return sorted_anchors(a, rows, end_anchors())
