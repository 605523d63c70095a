"""Room 6, the children's playroom: item templates, background and layout.

Palette: aqua star wallpaper over a lilac dado, maple floor with a rainbow rug, white furniture with
candy colours. Places the tidy room shows: flower pots on the window sill, the plush toys on the window
seat, the toy chest (its lid closes once the seven toys are in), the tea table with teapot and cups, the
cubby shelf with the lava lamp on top, a lego plate and the two picture books.
"""

import math

from rooms56_lib import (banana_peel, blob, broken_plate, circle, cobweb, crumpled_paper, dark, dirt, ellipse, g,
                         item, light, line, num, path, plank_floor, poly, rect, rnd, room_files, rotten_apple,
                         sorted_anchors, stain)

VBY = -105  # room 6's picture is shifted by -30

FLOOR = 730
WIN_X0, WIN_X1, WIN_Y0, WIN_Y1 = 130, 470, 190, 500
BENCH_X0, BENCH_X1, BENCH_SEAT = 90, 510, 655
CHEST_X0, CHEST_X1, CHEST_RIM, CHEST_BACK = 600, 1000, 572, 526
TABLE_X, TABLE_TOP, TABLE_RX = 1240, 596, 178
SHELF_X0, SHELF_X1, SHELF_TOP = 1450, 1870, 440
ROW1, ROW2 = 590, 726            # cubby floors
MUSH_X, MUSH_JOINT = 1800, 352   # mushroom lamp: where its shade sits on the stem
LAVA_X = 1515
BIN = (1800, 905)

POT_H = 150
LEGO_H = 90
BOOK_B = (80, 128)
BOOK2_B = (132, 44)


def end_anchors():
    e = {
        'E1': (TABLE_X, TABLE_TOP - 4 - 65),
        'E2': (LAVA_X, SHELF_TOP - 100),
        'E3': (215, WIN_Y1 - POT_H / 2),
        'E4': (385, WIN_Y1 - POT_H / 2),
        'E5': (1662, ROW1 - LEGO_H / 2),
        'E6': (1800, ROW1 - LEGO_H / 2),
        'E7': (170, BENCH_SEAT - 70),
        'E8': (300, BENCH_SEAT - 70),
        'E9': (430, BENCH_SEAT - 80),
        'E11': (TABLE_X - 125, TABLE_TOP - 4 - 45),
        'E12': (TABLE_X + 125, TABLE_TOP - 4 - 45),
        'E19': (800, CHEST_RIM - 16),
        'E20': (1522, ROW1 - BOOK_B[1] / 2),
        'E21': (1530, ROW2 - BOOK2_B[1] / 2),
    }
    # the seven toys: drop points spread over the open chest, two staggered rows
    for name, (x, y) in (('E14', (611, 515)), ('E10', (737, 515)), ('E13', (863, 515)), ('E16', (989, 515)),
                         ('E17', (674, 405)), ('E15', (800, 405)), ('E18', (926, 405))):
        e[name] = (x, y)
    return {k: (round(x), round(y)) for k, (x, y) in e.items()}


# ---- items -------------------------------------------------------------------------------------------

def poster():
    w, h = 180, 230
    out = [rect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, '#2d3f86', dark('#2d3f86'), 4, rx=4)]
    r = rnd(4)
    for i in range(14):
        x, y = (r() - 0.5) * 150, (r() - 0.5) * 190
        out.append(circle(x, y, 1.5 + r() * 2.5, '#fff3b0', None))
    out.append(circle(-44, -70, 22, '#f2a33a', dark('#f2a33a'), 3))
    out.append(path('M-60 -74 Q-44 -60 -26 -70', None, dark('#f2a33a'), 3))
    out.append(ellipse(-44, -70, 36, 8, None, '#f7d16a', 3))
    # the rocket
    rocket = [path('M0 -80 C24 -56 26 -10 18 30 L-18 30 C-26 -10 -24 -56 0 -80 Z', '#f4f1ea', '#9a968c', 4),
              path('M-18 10 L-36 40 L-16 34 Z', '#e24d4d', '#8a2a2a', 3.5),
              path('M18 10 L36 40 L16 34 Z', '#e24d4d', '#8a2a2a', 3.5),
              path('M0 -80 C10 -70 16 -60 18 -52 L-18 -52 C-16 -60 -10 -70 0 -80 Z', '#e24d4d', '#8a2a2a', 3.5),
              circle(0, -24, 11, '#7fc8ec', '#3f7fa8', 3.5),
              path('M-12 30 L12 30 L8 44 L-8 44 Z', '#9aa3ad', '#5e6670', 3),
              path('M-8 46 Q0 80 8 46 Z', '#f7b23a', '#d9772a', 3),
              path('M-4 48 Q0 66 4 48 Z', '#fff0a0', None)]
    out.append(g(rocket, 'translate(20 24) rotate(18)'))
    for x, y in ((-w / 2 + 14, -h / 2 + 12), (w / 2 - 14, -h / 2 + 12), (-w / 2 + 14, h / 2 - 12),
                 (w / 2 - 14, h / 2 - 12)):
        out.append(rect(x - 15, y - 7, 30, 14, '#f5ecc8', '#c2b68c', 2, fop=0.9, extra=''))
    return item(w, h, out)


def mushroom_shade():
    """The red spotted cap of the mushroom lamp; its centre is where it sits on the stem. Underneath, the
    gills and the bulb in its socket show it is a lamp shade, not a hat."""
    red = '#e0443c'
    out = [path('M-80 -6 C-80 -70 -40 -98 0 -98 C40 -98 80 -70 80 -6 C60 4 -60 4 -80 -6 Z', red, dark(red), 4.5),
           path('M-72 -10 C-40 -2 40 -2 72 -10 C70 6 -70 6 -72 -10 Z', '#f6e7c8', '#b8a27a', 3),
           path('M-50 -60 C-40 -80 -20 -90 0 -90', None, light(red, 0.35), 5)]
    for x in (-56, -40, -24, 24, 40, 56):
        out.append(line(x * 0.55, -4, x, -6 + abs(x) * 0.02, '#c9b48a', 2))
    for x, y, r_ in ((-40, -52, 12), (6, -72, 14), (44, -44, 11), (-8, -30, 8), (60, -20, 6), (-62, -24, 7)):
        out.append(ellipse(x, y, r_, r_ * 0.8, '#fff8ee', '#c9b8a8', 2.5))
    # the bulb glowing under the cap in its socket
    out.append(ellipse(0, 14, 30, 22, '#fff3a8', None, fop=0.45))
    out.append(rect(-12, -4, 24, 10, '#c9ced6', '#6f7680', 3, rx=2))
    out.append(path('M-11 6 C-16 14 -14 26 0 28 C14 26 16 14 11 6 Z', '#fff7c2', '#c9a83a', 3))
    out.append(path('M-4 10 L0 18 L4 10', None, '#e0a030', 2))
    return item(170, 200, out)


def letter_o():
    """A painted wooden letter O from the TOYS sign: a block letter with a narrow hole, the cut edge of the
    wood showing and the string it hangs from, so it reads as a letter and not as a ring or a doughnut."""
    orange = '#f39a3d'
    wood = '#e9c28a'
    out = []
    # a square block letter like the T and Y of the sign: straight sides, square corners, a narrow slot
    # of a hole (a round one read as a swim ring)
    ring = ('M-30 -56 L30 -56 C38 -56 44 -50 44 -42 L44 42 C44 50 38 56 30 56 L-30 56 C-38 56 -44 50 -44 42 '
            'L-44 -42 C-44 -50 -38 -56 -30 -56 Z '
            'M-8 -32 C-12 -32 -14 -30 -14 -26 L-14 26 C-14 30 -12 32 -8 32 L8 32 C12 32 14 30 14 26 L14 -26 '
            'C14 -30 12 -32 8 -32 Z')
    # the wood's thickness, seen at the lower right
    out.append(g(['<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="4" '
                  'stroke-linejoin="round"/>' % (ring, wood, dark(wood))], 'translate(7 6)'))
    out.append('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
               % (ring, orange, dark(orange)))
    out.append(path('M-36 -10 L-36 -40 C-36 -46 -32 -48 -26 -48', None, light(orange, 0.45), 5))
    # painted wood: a few grain lines on the face
    for x in (-28, 26):
        out.append(path('M%d -40 C%d -10 %d 10 %d 40' % (x, x + 3, x - 3, x), None, dark(orange, 0.88), 2.5))
    # the hanging string
    out.append(path('M-8 -62 L0 -50 L8 -62', None, '#8a5a2a', 2.5))
    out.append(circle(0, -50, 3.5, '#8a5a2a', None))
    return item(100, 124, out)


def note():
    out = [path('M-46 -52 L46 -56 L48 54 L-44 58 Z', '#fff4a8', '#b9a85a', 4),
           path('M48 54 L30 56 L46 40 Z', '#e8d97e', '#b9a85a', 2.5),
           circle(-16, -18, 12, '#f7c23a', '#d08a1a', 3)]
    for k in range(8):
        a = k * math.pi / 4
        out.append(line(-16 + 16 * math.cos(a), -18 + 16 * math.sin(a), -16 + 22 * math.cos(a),
                        -18 + 22 * math.sin(a), '#f0a020', 3))
    out += [rect(4, 4, 30, 26, '#e8604c', '#9a3a2a', 3), poly([(0, 6), (19, -10), (38, 6)], '#6a8fd8', '#3a5a9a', 3),
            rect(14, 16, 9, 14, '#7a4a2a', None), path('M-36 40 Q-20 30 -6 40 T26 40', None, '#4caf50', 4),
            circle(0, -54, 9, '#e0443c', '#8a2420', 3), circle(-3, -57, 3, '#ffb0a8', None)]
    return item(110, 130, out)


def painting_rainbow():
    w, h = 130, 150
    frame = '#7cc4e8'
    out = [rect(-w / 2, -h / 2, w, h, frame, dark(frame), 4, rx=6),
           rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, '#fdf8ec', dark(frame, 0.8), 3)]
    cols = ['#e24d4d', '#f39a3d', '#f7d24a', '#6cc46a', '#4f8fe0', '#9a6ad8']
    for i, c in enumerate(cols):
        r_ = 44 - i * 6
        out.append(path('M%s 24 A%s %s 0 0 1 %s 24' % (num(-r_), num(r_), num(r_), num(r_)), None, c, 6))
    out.append(path(blob(-34, 26, 16, 9, 8, 2, 0.15), '#ffffff', '#b5c3d0', 2.5))
    out.append(path(blob(34, 26, 16, 9, 8, 5, 0.15), '#ffffff', '#b5c3d0', 2.5))
    out.append(circle(-30, -40, 9, '#f7d24a', '#d9a93a', 2.5))
    out.append(path('M-40 52 L40 52', None, '#8fcf7a', 5))
    return item(w, h, out)


def teapot():
    """Pink spotted teapot of the toy tea set, the same spots as its cup (the table turns it a quarter;
    drawn so it ends up standing): round belly, a short curved spout low on the belly, a lid with a knob and
    a loop handle, so that lying down it still reads as a teapot and not as a watering can."""
    pink = '#f59ac0'
    out = [path('M50 -26 C86 -36 92 20 48 22', None, dark(pink), 13),
           path('M50 -26 C86 -36 92 20 48 22', None, pink, 7),
           path('M-50 10 C-66 8 -72 -8 -82 -28 L-72 -32 C-64 -18 -58 -12 -46 -14 Z', pink, dark(pink), 4),
           ellipse(-77, -30, 7, 4, light(pink, 0.2), dark(pink), 3),
           path('M-58 -10 C-58 -42 -30 -50 0 -50 C30 -50 58 -42 58 -10 C58 30 36 46 0 46 C-36 46 -58 30 -58 -10 Z',
                pink, dark(pink), 4.5),
           rect(-36, 40, 72, 12, light(pink, 0.1), dark(pink), 4, rx=5),
           path('M-38 -46 C-30 -64 30 -64 38 -46 C24 -40 -24 -40 -38 -46 Z', light(pink, 0.25), dark(pink), 4),
           circle(0, -66, 9, '#f7d24a', dark('#f7d24a'), 3.5),
           path('M-42 -6 C-42 12 -32 26 -18 32', None, light(pink, 0.45), 6)]
    for x, y in ((-26, -20), (10, -30), (34, -6), (-8, 10), (20, 24), (-34, 16), (42, -26)):
        out.append(circle(x, y, 5.5, '#ffffff', None, fop=0.9))
    return item(130, 180, g(out, 'translate(4 6)'), turn=90)


def lava_lamp():
    out = []
    glass = 'M-22 40 L-34 -54 C-34 -70 34 -70 34 -54 L22 40 Z'
    out.append(path(glass, '#8a4fd0', '#4f2a86', 4))
    for x, y, rx, ry in ((-6, -40, 12, 14), (10, -6, 9, 11), (-8, 20, 8, 9), (12, -56, 7, 6), (-12, 0, 5, 6)):
        out.append(ellipse(x, y, rx, ry, '#f7934a', '#d9602a', 3))
    out.append(path('M-24 -50 L-16 30', None, '#c7a8f0', 4))
    out.append(path('M-34 -56 L-22 -84 L22 -84 L34 -56 Z', '#c9ced6', '#6f7680', 4))
    out.append(path('M-22 40 L22 40 L44 96 L-44 96 Z', '#c9ced6', '#6f7680', 4))
    out.append(path('M-30 70 L30 70', None, '#eef1f5', 4))
    return item(90, 200, g(out, 'translate(0 2)'))


def flower_pot(pot, kind):
    """A pot with flowers, standing (drawn so it ends up standing after the quarter turn)."""
    out = []
    base = POT_H / 2 - 2
    if kind == 'tulip':
        stems = ((-22, -58), (0, -72), (22, -58))
        for sx, sy in stems:
            out.append(path('M%s %s Q%s %s %s %s' % (num(sx * 0.3), num(base - 60), num(sx * 0.6), num(sy + 30),
                                                    num(sx), num(sy)), None, '#3f8f3a', 5))
        out.append(path('M-4 %s Q-30 %s -34 %s Q-12 %s -4 %s Z' % (num(base - 60), num(base - 80), num(base - 100),
                                                                  num(base - 88), num(base - 64)), '#5fb04e',
                        '#2f6e28', 3))
        out.append(path('M4 %s Q30 %s 34 %s Q12 %s 4 %s Z' % (num(base - 60), num(base - 84), num(base - 104),
                                                             num(base - 88), num(base - 64)), '#5fb04e', '#2f6e28', 3))
        for (sx, sy), c in zip(stems, ('#e0443c', '#f58ab0', '#e0443c')):
            out.append(path('M%s %s C%s %s %s %s %s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % (
                num(sx - 13), num(sy), num(sx - 14), num(sy + 18), num(sx + 14), num(sy + 18), num(sx + 13), num(sy),
                num(sx + 8), num(sy - 12), num(sx + 4), num(sy - 4), num(sx), num(sy - 14), num(sx - 4), num(sy - 4),
                num(sx - 8), num(sy - 12)), c, dark(c), 3))
    else:
        stems = ((-26, -50), (0, -68), (26, -52))
        for sx, sy in stems:
            out.append(path('M%s %s Q%s %s %s %s' % (num(sx * 0.3), num(base - 60), num(sx * 0.6), num(sy + 30),
                                                    num(sx), num(sy)), None, '#3f8f3a', 5))
        for sx, sy in stems:
            for k in range(10):
                a = k * math.pi / 5
                out.append(ellipse(sx + 11 * math.cos(a), sy + 11 * math.sin(a), 6, 6, '#ffffff', '#b9b3a6', 2))
            out.append(circle(sx, sy, 7, '#f7c23a', '#c98a1a', 2.5))
    # the soil heaped in the mouth: lying on its side, the pot shows where its plants come from
    out.append(path('M-42 %s C-30 %s 30 %s 42 %s Z' % (num(base - 60), num(base - 86), num(base - 86), num(base - 60)),
                    '#7a5230', '#4f331c', 3))
    for x, y in ((-20, -68), (4, -74), (24, -68)):
        out.append(circle(x, base + y, 3, '#9a7048', None))
    out.append(path('M-44 %s L44 %s L34 %s L-34 %s Z' % (num(base - 58), num(base - 58), num(base), num(base)), pot,
                    dark(pot), 4))
    out.append(rect(-50, base - 66, 100, 16, light(pot, 0.15), dark(pot), 4, rx=4))
    out.append(circle(-12, base - 28, 6, '#ffffff', None, fop=0.85))
    out.append(circle(10, base - 20, 5, '#ffffff', None, fop=0.85))
    out.append(circle(20, base - 38, 4, '#ffffff', None, fop=0.85))
    return item(150, 110, out, turn=-90)


def lego(colour, studs, w):
    h = 62
    out = []
    base = LEGO_H / 2 - 4
    top = base - h
    out.append(rect(-w / 2, top, w, h, colour, dark(colour), 4, rx=4))
    out.append(rect(-w / 2 + 4, top + 4, w - 8, 10, light(colour, 0.3), None))
    out.append(rect(-w / 2 + 4, top + h - 12, w - 8, 8, dark(colour, 0.85), None))
    step = w / studs
    for i in range(studs):
        x = -w / 2 + step * (i + 0.5)
        out.append(rect(x - step * 0.3, top - 14, step * 0.6, 16, colour, dark(colour), 4, rx=3))
        out.append(ellipse(x, top - 14, step * 0.3, 4, light(colour, 0.35), dark(colour), 3))
    return out


def lego1():
    return item(130, LEGO_H, lego('#e0443c', 4, 116))


def lego2():
    return item(100, LEGO_H, lego('#3f7fe0', 2, 76))


def plush_eyes(x, y, gap=12, r=5):
    return [circle(x - gap, y, r, '#2a2226', None), circle(x + gap, y, r, '#2a2226', None),
            circle(x - gap + 1.6, y - 1.6, 1.6, '#ffffff', None), circle(x + gap + 1.6, y - 1.6, 1.6, '#ffffff', None)]


def puppy():
    fur = '#d9a86a'
    ear = '#8a5a32'
    out = [ellipse(0, 34, 40, 34, fur, dark(fur), 4),
           ellipse(-22, 62, 16, 9, light(fur, 0.2), dark(fur), 3.5), ellipse(22, 62, 16, 9, light(fur, 0.2), dark(fur),
                                                                          3.5),
           path('M36 40 Q60 30 58 10', None, dark(fur), 11), path('M36 40 Q60 30 58 10', None, fur, 6),
           ellipse(0, 40, 20, 22, '#f6e2c2', None),
           ellipse(0, -22, 38, 34, fur, dark(fur), 4),
           path('M-30 -40 C-52 -40 -56 -6 -44 8 C-34 0 -30 -20 -26 -34 Z', ear, dark(ear), 3.5),
           path('M30 -40 C52 -40 56 -6 44 8 C34 0 30 -20 26 -34 Z', ear, dark(ear), 3.5),
           ellipse(0, -8, 18, 14, '#f6e2c2', dark(fur, 0.8), 3),
           ellipse(0, -14, 7, 5, '#2a2226', None),
           path('M0 -9 Q0 -2 -6 0 M0 -9 Q0 -2 6 0', None, '#2a2226', 2.5),
           ellipse(16, -38, 9, 7, ear, None)]
    out += plush_eyes(0, -28, 13, 5)
    out.append(path('M-22 4 Q0 14 22 4', None, '#e0443c', 6))
    out.append(circle(0, 10, 5, '#f7d24a', dark('#f7d24a'), 2))
    return item(140, 130, g(out, 'translate(0 -2)'), turn=90)


def kitty():
    fur = '#9aa3b5'
    out = [path('M34 50 Q70 44 56 4 Q50 -6 44 4', None, dark(fur), 11), path('M34 50 Q70 44 56 4 Q50 -6 44 4', None,
                                                                             fur, 6),
           ellipse(0, 36, 36, 32, fur, dark(fur), 4),
           ellipse(0, 42, 18, 20, '#eef0f5', None),
           ellipse(-18, 64, 14, 8, '#eef0f5', dark(fur), 3.5), ellipse(18, 64, 14, 8, '#eef0f5', dark(fur), 3.5),
           path('M-36 -28 L-34 -66 L-10 -44 Z', fur, dark(fur), 4), path('M36 -28 L34 -66 L10 -44 Z', fur, dark(fur), 4),
           path('M-30 -34 L-30 -56 L-16 -44 Z', '#f3b3c6', None), path('M30 -34 L30 -56 L16 -44 Z', '#f3b3c6', None),
           ellipse(0, -22, 40, 32, fur, dark(fur), 4),
           path('M-14 -46 L-10 -34 M0 -50 L0 -36 M14 -46 L10 -34', None, dark(fur, 0.8), 3),
           path('M-5 -14 L5 -14 L0 -8 Z', '#f08bb4', None),
           path('M0 -8 Q-4 -2 -10 -4 M0 -8 Q4 -2 10 -4', None, '#2a2226', 2.5)]
    for k in (-1, 1):
        out.append(line(k * 14, -10, k * 40, -16, '#55565e', 2))
        out.append(line(k * 14, -6, k * 40, -4, '#55565e', 2))
    out += plush_eyes(0, -24, 14, 5)
    out.append(path('M-22 6 Q0 14 22 6', None, '#4fb0a0', 6))
    return item(120, 140, g(out, 'translate(0 -2)'))


def teddy():
    fur = '#b07a48'
    out = [circle(-36, -56, 15, fur, dark(fur), 4), circle(36, -56, 15, fur, dark(fur), 4),
           circle(-36, -56, 7, '#e6c39a', None), circle(36, -56, 7, '#e6c39a', None),
           ellipse(0, 38, 42, 40, fur, dark(fur), 4), ellipse(0, 42, 24, 26, '#e6c39a', None),
           ellipse(-44, 20, 13, 22, fur, dark(fur), 4), ellipse(44, 20, 13, 22, fur, dark(fur), 4),
           ellipse(-26, 72, 20, 13, fur, dark(fur), 4), ellipse(26, 72, 20, 13, fur, dark(fur), 4),
           ellipse(-26, 72, 10, 7, '#e6c39a', None), ellipse(26, 72, 10, 7, '#e6c39a', None),
           circle(0, -30, 38, fur, dark(fur), 4), ellipse(0, -16, 18, 14, '#e6c39a', dark(fur, 0.85), 3),
           ellipse(0, -22, 8, 5.5, '#2a2226', None),
           path('M0 -16 Q0 -8 -7 -6 M0 -16 Q0 -8 7 -6', None, '#2a2226', 2.5)]
    out += plush_eyes(0, -38, 14, 5)
    out += [path('M-4 2 L-26 -8 L-26 14 Z', '#4f8fe0', dark('#4f8fe0'), 3),
            path('M4 2 L26 -8 L26 14 Z', '#4f8fe0', dark('#4f8fe0'), 3), circle(0, 3, 6, '#4f8fe0', dark('#4f8fe0'), 3)]
    return item(140, 160, g(out, 'translate(0 -2)'))


def tea_cup(colour, motif):
    out = [path('M30 -12 C50 -12 50 12 28 12', None, dark(colour), 10),
           path('M30 -12 C50 -12 50 12 28 12', None, colour, 5),
           path('M-36 -22 L36 -22 C36 8 24 26 0 26 C-24 26 -36 8 -36 -22 Z', colour, dark(colour), 4),
           ellipse(0, -22, 36, 8, light(colour, 0.4), dark(colour), 4),
           ellipse(0, -21, 29, 5, '#c98a4a', None),
           ellipse(0, 30, 46, 8, light(colour, 0.2), dark(colour), 4)]
    if motif == 'dots':
        for x, y in ((-20, -6), (0, 4), (20, -6), (-10, 14), (12, 14)):
            out.append(circle(x, y, 4, '#ffffff', None))
    else:
        for x, y in ((-16, -2), (14, 6)):
            out.append(path('M%s %s c-6 -8 -16 0 0 10 c16 -10 6 -18 0 -10 Z' % (num(x), num(y)), '#e0443c',
                            '#9a2a2a', 2))
    return item(100, 90, g(out, 'translate(0 5)'))


def block(x, y, s, colour, glyph):
    out = [rect(x - s / 2, y - s / 2, s, s, colour, dark(colour), 4, rx=6),
           rect(x - s / 2 + 7, y - s / 2 + 7, s - 14, s - 14, light(colour, 0.55), dark(colour, 0.85), 3, rx=4)]
    c = dark(colour, 0.7)
    k = s / 50
    if glyph == 'A':
        out.append(path('M%s %s L%s %s L%s %s M%s %s L%s %s' % (num(x - 11 * k), num(y + 13 * k), num(x), num(y - 13 * k),
                                                                num(x + 11 * k), num(y + 13 * k), num(x - 6 * k),
                                                                num(y + 3 * k), num(x + 6 * k), num(y + 3 * k)), None,
                        c, 5))
    elif glyph == 'B':
        out.append(path('M%s %s L%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
            num(x - 9 * k), num(y + 13 * k), num(x - 9 * k), num(y - 13 * k), num(x + 2 * k), num(y - 13 * k),
            num(x + 14 * k), num(y - 13 * k), num(x + 14 * k), num(y), num(x), num(y),
            num(x + 16 * k), num(y), num(x + 16 * k), num(y + 13 * k), num(x - 9 * k), num(y + 13 * k)), None, c, 5))
    else:
        out.append(path('M%s %s A%s %s 0 1 0 %s %s' % (num(x + 10 * k), num(y - 9 * k), num(13 * k), num(13 * k),
                                                        num(x + 10 * k), num(y + 9 * k)), None, c, 5))
    return out


def letter_bricks():
    out = []
    out += block(-26, 26, 52, '#4f8fe0', 'B')
    out += block(28, 26, 52, '#6cc46a', 'C')
    out += block(0, -26, 52, '#e0443c', 'A')
    return item(120, 116, out)


def ball():
    out = [circle(0, 0, 50, '#ffffff', '#8f949c', 4)]
    cols = ['#e0443c', '#f7d24a', '#3f7fe0', '#6cc46a']
    for i, c in enumerate(cols):
        a0 = i * math.pi / 2 - 0.5
        a1 = a0 + 0.75
        out.append(path('M0 0 L%s %s A50 50 0 0 1 %s %s Z' % (num(50 * math.cos(a0)), num(50 * math.sin(a0)),
                                                              num(50 * math.cos(a1)), num(50 * math.sin(a1))), c, None))
    out.append(circle(0, 0, 50, None, '#5e636b', 4))
    out.append(circle(0, 0, 9, '#ffffff', '#8f949c', 3))
    out.append(path('M-30 -30 Q-20 -40 -6 -42', None, '#ffffff', 6, sop=0.8))
    return item(110, 110, out)


def ducky():
    yel = '#f7d24a'
    out = [path('M-46 6 C-46 -14 -20 -16 -6 -10 C-12 -22 -12 -46 12 -46 C34 -46 40 -26 30 -12 C48 -14 52 10 40 26 '
                'C28 44 -30 44 -42 26 C-46 20 -48 12 -46 6 Z', yel, '#b58a1a', 4),
           path('M30 -30 C44 -32 52 -26 52 -22 C46 -16 38 -16 30 -18 Z', '#f39a3d', '#b0601a', 3.5),
           circle(14, -32, 5, '#2a2226', None), circle(15.5, -33.5, 1.6, '#ffffff', None),
           path('M-24 6 C-14 -6 6 -4 10 10 C0 20 -16 20 -24 6 Z', light(yel, 0.2), '#b58a1a', 3),
           path('M-36 -6 C-30 -12 -22 -12 -18 -8', None, '#ffffff', 4, sop=0.8)]
    return item(110, 100, g(out, 'translate(-2 4)'))


def airplane():
    red = '#e0443c'
    blue = '#3f7fe0'
    out = [path('M-50 -6 L-62 -34 L-46 -34 L-30 -8 Z', blue, dark(blue), 4),
           path('M-66 0 C-66 -12 -40 -16 10 -14 C40 -12 58 -8 62 0 C58 10 40 14 10 14 C-40 14 -66 12 -66 0 Z', red,
                dark(red), 4),
           path('M-10 -4 L-24 -40 L4 -40 L14 -4 Z', blue, dark(blue), 4),
           path('M-10 4 L-24 40 L4 40 L14 4 Z', light(blue, 0.15), dark(blue), 4),
           ellipse(30, -6, 12, 6, '#bfe6f7', '#3f7fa8', 3),
           circle(62, 0, 6, '#c9ced6', '#6f7680', 3),
           path('M66 -22 L70 -22 L70 22 L66 22 Z', '#6f7680', '#3f454d', 3),
           path('M-40 -2 L0 -2', None, '#ffffff', 3)]
    return item(150, 100, out)


def car():
    blue = '#3f9fe0'
    out = [path('M-62 14 L-62 -6 C-62 -12 -56 -14 -48 -14 L-30 -16 L-16 -38 L26 -38 L42 -16 L58 -12 C64 -10 66 -4 66 4 '
                'L66 14 Z', blue, dark(blue), 4),
           path('M-10 -32 L-22 -16 L2 -16 L2 -32 Z', '#cfeefc', '#3f7fa8', 3),
           path('M8 -32 L8 -16 L34 -16 L22 -32 Z', '#cfeefc', '#3f7fa8', 3),
           rect(-8, -6, 20, 4, dark(blue, 0.8), None),
           circle(60, -4, 5, '#f7e27a', '#b5a03a', 2.5),
           rect(-66, 6, 12, 6, '#e0443c', None),
           circle(-36, 18, 16, '#2f3238', '#16181c', 3), circle(-36, 18, 7, '#c9ced6', None),
           circle(38, 18, 16, '#2f3238', '#16181c', 3), circle(38, 18, 7, '#c9ced6', None)]
    return item(140, 95, g(out, 'translate(-2 4)'))


def elephant():
    lilac = '#a99ad8'
    out = [ellipse(6, 18, 44, 32, lilac, dark(lilac), 4),
           rect(-28, 30, 20, 28, lilac, dark(lilac), 4, rx=8), rect(20, 30, 20, 28, lilac, dark(lilac), 4, rx=8),
           path('M48 10 Q62 14 58 30', None, dark(lilac), 4),
           circle(-30, -10, 30, lilac, dark(lilac), 4),
           path('M-46 4 C-60 14 -62 34 -52 44 C-48 40 -46 30 -40 18 Z', lilac, dark(lilac), 4),
           path('M-18 -30 C6 -44 22 -20 14 0 C6 12 -8 8 -12 -4 Z', '#f3b3c6', dark(lilac), 4),
           circle(-38, -16, 4.5, '#2a2226', None), circle(-36.5, -17.5, 1.5, '#ffffff', None),
           ellipse(-44, -4, 6, 4, '#f3b3c6', None, fop=0.8)]
    return item(130, 120, g(out, 'translate(4 -4)'))


def octopus():
    pink = '#e86aa8'
    out = []
    for k in range(6):
        x = -44 + k * 17.6
        out.append(path('M%s 6 C%s 30 %s 40 %s 48' % (num(x * 0.6), num(x), num(x * 1.2 + (8 if k % 2 else -8)),
                                                      num(x * 1.1)), None, dark(pink), 14))
        out.append(path('M%s 6 C%s 30 %s 40 %s 48' % (num(x * 0.6), num(x), num(x * 1.2 + (8 if k % 2 else -8)),
                                                      num(x * 1.1)), None, pink, 8))
        out.append(circle(x * 1.1, 48, 5, light(pink, 0.3), dark(pink), 2))
    out.append(path('M-44 10 C-48 -40 -24 -54 0 -54 C24 -54 48 -40 44 10 C30 18 -30 18 -44 10 Z', pink, dark(pink), 4))
    out += plush_eyes(0, -14, 15, 6)
    out.append(path('M-8 0 Q0 8 8 0', None, '#6a2a4a', 3))
    out.append(circle(-24, -32, 5, light(pink, 0.4), None))
    out.append(circle(22, -36, 7, light(pink, 0.4), None))
    out.append(circle(-30, 0, 6, '#f9b3cf', None, fop=0.8))
    out.append(circle(30, 0, 6, '#f9b3cf', None, fop=0.8))
    return item(130, 120, g(out, 'translate(0 2)'))


CHEST_WOOD = '#5fa8d8'


def lid_open():
    """The chest lid standing open behind the chest: its inside face."""
    w, h = 420, 210
    wood = CHEST_WOOD
    out = [path('M-190 96 L-204 -96 L204 -96 L190 96 Z', light(wood, 0.2), dark(wood), 5)]
    for x in (-136, -68, 0, 68, 136):
        out.append(line(x * 0.98, 90, x * 1.04, -90, dark(wood, 0.85), 3))
    out.append(rect(-204, -100, 408, 22, wood, dark(wood), 4, rx=6))
    star = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r_ = 40 if k % 2 == 0 else 17
        star.append((r_ * math.cos(a), r_ * math.sin(a) + 6))
    out.append(poly(star, '#f7d24a', '#c9961a', 4))
    for x in (-130, 130):
        out.append(rect(x - 18, 84, 36, 16, '#c9ced6', '#6f7680', 3, rx=3))
    return item(w, h, out)


def lid_closed():
    w, h = 430, 76
    wood = CHEST_WOOD
    out = [path('M-190 -28 L190 -28 L210 8 L-210 8 Z', light(wood, 0.15), dark(wood), 4.5),
           rect(-212, 6, 424, 26, wood, dark(wood), 4.5, rx=6),
           rect(-26, 10, 52, 16, '#f7d24a', '#c9961a', 3, rx=6)]
    for x in (-150, -90, 90, 150):
        out.append(circle(x, 19, 5, '#ffffff', None, fop=0.9))
    out.append(path('M-170 -20 L170 -20', None, light(wood, 0.4), 3))
    return item(w, h, out)


def open_picture_book(cover, seed, picture):
    out = [path('M-72 -46 Q-36 -54 0 -44 Q36 -54 72 -46 L72 48 Q36 40 0 50 Q-36 40 -72 48 Z', cover, dark(cover), 4),
           path('M-2 -40 Q-32 -50 -64 -42 L-64 40 Q-32 34 -2 44 Z', '#fffaf0', '#b3a88a', 3),
           path('M2 -40 Q32 -50 64 -42 L64 40 Q32 34 2 44 Z', '#fffaf0', '#b3a88a', 3),
           line(0, -42, 0, 46, '#cfc4a6', 3)]
    if picture == 'sun':
        out += [circle(-32, -8, 16, '#f7c23a', '#d08a1a', 3), path('M-56 30 Q-32 14 -10 30', None, '#6cc46a', 5)]
    else:
        out += [path('M-52 20 C-52 -6 -12 -6 -12 20 Z', '#6cc46a', '#3f8f3a', 3), rect(-36, 20, 8, 12, '#8a5a32', None)]
    for k in range(4):
        y = -20 + k * 14
        out.append(line(14, y, 52, y, '#8f8672', 3, sop=0.7))
    return item(150, 120, out)


def closed_book(cover, w, h, turn=0):
    out = [rect(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, cover, dark(cover), 4, rx=6),
           rect(-w / 2 + 8, -h / 2 + 2, 12, h - 4, light(cover, 0.3), None)]
    if w < h:
        out += [rect(-w / 2 + 14, -h / 2 + 28, w - 28, 30, '#fffaf0', dark(cover, 0.8), 3, rx=4),
                circle(0, -h / 2 + 43, 8, '#f7c23a', '#d08a1a', 2.5),
                rect(-w / 2 + 2, h / 2 - 26, w - 4, 8, '#ffffff', None, fop=0.6)]
    else:
        out += [rect(-w / 2 + 30, -h / 2 + 9, w - 60, h - 18, '#fffaf0', dark(cover, 0.8), 3, rx=4),
                rect(-w / 2 + 2, -h / 2 + 2, w - 4, 7, '#fffaf0', '#b3a88a', 2)]
    return out


def build_items():
    files = {}
    files['Cobweb'] = cobweb(150, 150)
    files['Stain'] = stain(130, 100, '#ff9418')
    files['Dirt'] = dirt(130, 95, '#7a5230')
    files['Apple'] = rotten_apple()
    files['Banana'] = banana_peel(130, 110)
    files['BrokenPlate'] = broken_plate('#e86aa8')
    files['CrumpledPaper'] = crumpled_paper(100, 95)
    files['Poster'] = poster()
    files['MushrumShade'] = mushroom_shade()
    files['O'] = letter_o()
    files['Note'] = note()
    files['Painting'] = painting_rainbow()
    files['TeaPot'] = teapot()
    files['LavaLamp'] = lava_lamp()
    files['FlowerPot1'] = flower_pot('#e0603c', 'tulip')
    files['FlowerPot2'] = flower_pot('#f2b52e', 'daisy')
    files['Lego1'] = lego1()
    files['Lego2'] = lego2()
    files['Puppy'] = puppy()
    files['Kitty'] = kitty()
    files['TeddyBear'] = teddy()
    files['TeaCup1'] = tea_cup('#f59ac0', 'dots')
    files['TeaCup2'] = tea_cup('#7fd0c0', 'hearts')
    files['LetterBricks'] = letter_bricks()
    files['Ball'] = ball()
    files['RubberDucky'] = ducky()
    files['Airplane'] = airplane()
    files['Car'] = car()
    files['Elephant'] = elephant()
    files['Octopuss'] = octopus()
    files['ToyChestLid_A'] = lid_open()
    files['ToyChestLid_B'] = lid_closed()
    files['Book_A'] = open_picture_book('#f39a3d', 1, 'sun')
    files['Book_B'] = item(BOOK_B[0], BOOK_B[1], closed_book('#f39a3d', BOOK_B[0], BOOK_B[1]))
    files['Book2_A'] = open_picture_book('#3fb0a0', 2, 'tree')
    files['Book2_B'] = item(BOOK2_B[1], BOOK2_B[0], closed_book('#3fb0a0', BOOK2_B[0], BOOK2_B[1]), turn=90)
    return files


# ---- background --------------------------------------------------------------------------------------

WALL = '#a8dcea'
DADO = '#cdb8e6'
WHITE = '#fbf8f2'
WHITE_EDGE = '#b9b2a6'
MAPLE = '#e2b77c'


def star(cx, cy, r, colour, edge=None, sw=3):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, colour, edge, sw)


def bg_wall():
    out = [rect(-240, VBY, 2400, FLOOR - VBY + 10, WALL, None)]
    r = rnd(5)
    for row, y in enumerate(range(VBY + 20, 560, 70)):
        for col, x in enumerate(range(-240, 2160, 90)):
            xx = x + (45 if row % 2 else 0) + (r() - 0.5) * 10
            if (row + col) % 3 == 0:
                out.append(star(xx, y, 9, '#f3f0c0', None))
            else:
                out.append(circle(xx, y, 3.5, '#d8f0f6', None))
    out.append(rect(-240, 560, 2400, FLOOR - 560, DADO, None))
    for x in range(-240, 2160, 36):
        out.append(rect(x + 12, 566, 12, 134, '#d8c6ee', None))
    out.append(rect(-240, 550, 2400, 16, WHITE, WHITE_EDGE, 3))
    out.append(rect(-240, 700, 2400, FLOOR - 700, WHITE, WHITE_EDGE, 3))
    return out


def bg_floor():
    out = [rect(-240, FLOOR, 2400, VBY + 1350 - FLOOR, MAPLE, None)]
    plank_floor(out, FLOOR, VBY, MAPLE, '#b88a52', 7, 46, 5, 220, 180, '#a8784a', 0.06, 0.05)
    # a round rainbow rug in the middle of the room
    rings = ['#f2a0a0', '#f7c98a', '#f7e59a', '#b5e0a0', '#a8d0f0', '#c9b5ec']
    for i, c in enumerate(rings):
        out.append(ellipse(1110, 905, 520 - i * 62, 128 - i * 17, c, dark(c, 0.8) if i == 0 else None, 4))
    out.append(ellipse(1110, 905, 140, 26, '#ffffff', None, fop=0.6))
    return out


def bg_window():
    out = []
    x0, x1, y0, y1 = WIN_X0, WIN_X1, WIN_Y0, WIN_Y1
    out.append(rect(x0 - 16, y0 - 16, x1 - x0 + 32, y1 - y0 + 20, WHITE, WHITE_EDGE, 4, rx=6))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, '#8fd2f5', '#5a9ac0', 3))
    out.append(rect(x0, y0 + 190, x1 - x0, y1 - y0 - 190, '#9be07a', None))
    out.append(path('M%d %d Q%d %d %d %d T%d %d L%d %d L%d %d Z' % (x0, y0 + 200, x0 + 90, y0 + 160, x0 + 170, y0 + 190,
                                                                  x1, y0 + 180, x1, y1, x0, y1), '#7fcf62', None))
    out.append(circle(x1 - 70, y0 + 60, 30, '#fff07a', '#f0c23a', 3))
    for cx, cy in ((x0 + 80, y0 + 70), (x0 + 200, y0 + 120)):
        out.append(path(blob(cx, cy, 44, 18, 10, cx, 0.12), '#ffffff', '#c9e3ef', 3))
    out.append(path(blob(x0 + 100, y1 - 70, 44, 40, 10, 2, 0.12), '#4fae4a', '#3a8a36', 3))
    out.append(rect(x0 + 96, y1 - 40, 10, 40, '#8a5a32', None))
    mx = (x0 + x1) / 2
    out.append(rect(mx - 7, y0, 14, y1 - y0, WHITE, WHITE_EDGE, 3))
    out.append(rect(x0, y0 + 150, x1 - x0, 12, WHITE, WHITE_EDGE, 3))
    out.append(rect(x0 - 30, y1, x1 - x0 + 60, 22, WHITE, WHITE_EDGE, 4, rx=4))     # the sill
    for x in (215, 385):
        out.append(ellipse(x, y1 + 1, 40, 5, '#e9e2d4', None))                        # rings where pots stood
    # curtains tied back
    cloth = '#f7c23a'
    for side in (-1, 1):
        ex = x0 - 34 if side < 0 else x1 + 34
        ix = x0 + 30 if side < 0 else x1 - 30
        d = 'M%d 168 L%d 168 Q%d 270 %d 330 Q%d 420 %d 520 L%d 520 Q%d 420 %d 330 Z' % (
            ex, ix, ix, ex + side * 2, ex, ex + side * 6, ex + side * 34, ex + side * 30, ex + side * 12)
        out.append(path(d, cloth, dark(cloth), 4))
        for k in range(5):
            out.append(circle((ex + ix) / 2 + side * (-4 + k * 2), 200 + k * 30, 4, '#ffffff', None))
        out.append(path(blob(ex + side * 8, 330, 16, 10, 8, 3, 0.1), '#e86aa8', dark('#e86aa8'), 3))
    out.append(rect(x0 - 50, 162, x1 - x0 + 100, 10, WHITE, WHITE_EDGE, 3, rx=5))
    return out


def bg_bench():
    out = []
    x0, x1, seat = BENCH_X0, BENCH_X1, BENCH_SEAT
    out.append(rect(x0, seat + 8, x1 - x0, FLOOR - seat - 10, WHITE, WHITE_EDGE, 4, rx=4))
    for i in range(3):
        dx0 = x0 + 14 + i * (x1 - x0 - 28) / 3
        out.append(rect(dx0 + 4, seat + 22, (x1 - x0 - 28) / 3 - 8, 40, '#f5d7e6', dark('#f5d7e6', 0.75), 3, rx=4))
        out.append(circle(dx0 + (x1 - x0 - 28) / 6, seat + 42, 5, '#e86aa8', dark('#e86aa8'), 2))
    out.append(rect(x0 - 6, seat - 10, x1 - x0 + 12, 22, '#8fd8c8', dark('#8fd8c8', 0.7), 4, rx=10))
    for x in range(int(x0 + 30), int(x1), 60):
        out.append(circle(x, seat + 1, 3, '#ffffff', None))
    return out


def bg_chest():
    out = []
    x0, x1, rim, back = CHEST_X0, CHEST_X1, CHEST_RIM, CHEST_BACK
    wood = CHEST_WOOD
    out.append(path('M%d %d L%d %d L%d %d L%d %d Z' % (x0 + 10, back, x1 - 10, back, x1, rim, x0, rim), '#2a3f5a',
                    dark(wood), 4))                                                  # the open top, dark inside
    out.append(path('M%d %d L%d %d L%d %d L%d %d Z' % (x0 + 14, back + 4, x1 - 14, back + 4, x1 - 20, rim - 6, x0 + 20,
                                                       rim - 6), '#3a5474', None))
    out.append(rect(x0, rim, x1 - x0, FLOOR - 2 - rim, wood, dark(wood), 5, rx=6))
    for x in range(x0 + 80, x1, 80):
        out.append(line(x, rim + 6, x, FLOOR - 8, dark(wood, 0.85), 3))
    out.append(rect(x0, rim, x1 - x0, 16, '#f7d24a', '#c9961a', 4, rx=4))
    out.append(rect(x0, FLOOR - 22, x1 - x0, 16, '#f7d24a', '#c9961a', 4, rx=4))
    for cx in (x0 + 90, x1 - 90):
        out.append(star(cx, (rim + FLOOR) / 2, 26, '#ffffff', '#b9c9d6'))
    out.append(circle((x0 + x1) / 2, (rim + FLOOR) / 2, 30, '#e86aa8', dark('#e86aa8'), 4))
    out.append(path('M%d %d q10 -16 20 0 q10 -16 20 0 q0 14 -20 26 q-20 -12 -20 -26 Z' % ((x0 + x1) / 2 - 20,
                                                                                         (rim + FLOOR) / 2 - 4),
                    '#ffffff', None))
    for x in (x0 + 12, x1 - 28):
        out.append(rect(x, rim + 40, 16, 40, '#c9ced6', '#6f7680', 3, rx=4))
    return out


def letter(kind, cx, cy, colour):
    """Background letters of the TOYS sign (the O is an item of its own)."""
    edge = dark(colour)
    if kind == 'T':
        d = 'M%d %d h84 v24 h-28 v86 h-28 v-86 h-28 Z' % (cx - 42, cy - 55)
    elif kind == 'Y':
        d = 'M%d %d h30 l12 30 l12 -30 h30 l-28 50 v44 h-28 v-44 Z' % (cx - 42, cy - 55)
    else:
        d = 'M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d' % (
            cx + 28, cy - 36, cx + 10, cy - 58, cx - 38, cy - 50, cx - 28, cy - 16, cx - 18, cy + 8, cx + 34, cy + 2,
            cx + 28, cy + 32, cx + 22, cy + 58, cx - 22, cy + 56, cx - 32, cy + 36)
        return [path(d, None, edge, 34), path(d, None, colour, 26), circle(cx, cy - 50, 4, '#8a5a2a', None)]
    return [path(d, colour, edge, 4), circle(cx, cy - 50, 4, '#8a5a2a', None)]


def bg_table():
    out = []
    cx, top, rx = TABLE_X, TABLE_TOP, TABLE_RX
    out.append(ellipse(cx, FLOOR - 2, 90, 12, '#c9a06a', None, fop=0.6))
    out.append(path('M%d %d L%d %d L%d %d L%d %d Z' % (cx - 16, top + 20, cx + 16, top + 20, cx + 22, FLOOR - 10,
                                                       cx - 22, FLOOR - 10), WHITE, WHITE_EDGE, 4))
    out.append(ellipse(cx, FLOOR - 8, 70, 12, WHITE, WHITE_EDGE, 4))
    out.append(rect(cx - rx, top, 2 * rx, 18, '#f59ac0', dark('#f59ac0'), 4, rx=8))
    out.append(ellipse(cx, top, rx, 22, WHITE, WHITE_EDGE, 4))
    for dx in (-125, 0, 125):
        out.append(ellipse(cx + dx, top - 2, 46 if dx else 56, 8, '#f5d7e6', dark('#f5d7e6', 0.8), 2.5))
    # scallops on the table edge
    for x in range(cx - rx + 14, cx + rx - 10, 28):
        out.append(circle(x, top + 18, 7, '#f59ac0', dark('#f59ac0'), 2.5))
    return out


def bg_shelf():
    out = []
    x0, x1, top = SHELF_X0, SHELF_X1, SHELF_TOP
    out.append(rect(x0, top, x1 - x0, FLOOR - 2 - top, WHITE, WHITE_EDGE, 5, rx=6))
    cubbies = [(x0 + 14, top + 16, 1595, ROW1, '#f5d7e6'), (1605, top + 16, x1 - 14, ROW1, '#c8ecd8'),
               (x0 + 14, ROW1 + 10, 1595, ROW2, '#fbeeb0'), (1605, ROW1 + 10, 1725, ROW2, '#c9dcf5'),
               (1735, ROW1 + 10, x1 - 14, ROW2, '#f5d7e6')]
    for a, b, c, d, col in cubbies:
        out.append(rect(a, b, c - a, d - b, col, dark(col, 0.8), 3, rx=3))
    out.append(rect(x0 - 8, top - 4, x1 - x0 + 16, 20, WHITE, WHITE_EDGE, 4, rx=5))
    # books that live in the first cubby, with room for the two loose ones
    for i, (x, w, h, c) in enumerate(((1470, 18, 112, '#e0603c'), (1568, 22, 104, '#4f8fe0'))):
        out.append(rect(x, ROW1 - h, w, h, c, dark(c), 3, rx=3))
        out.append(rect(x + 4, ROW1 - h + 14, w - 8, 6, '#ffffff', None, fop=0.7))
    out.append(rect(1522 - 40, ROW1 - BOOK_B[1] - 2, 80, BOOK_B[1] + 2, None, dark('#f5d7e6', 0.7), 2.5, sop=0.8))
    for i, (h, c) in enumerate(((20, '#6cc46a'), (18, '#e86aa8'))):
        y = ROW2 - 20 * (i + 1) + 2
        out.append(rect(1466 if i == 0 else 1476, y, 40 if i == 0 else 30, h, c, dark(c), 3, rx=3))
    out.append(rect(1530 - 66, ROW2 - BOOK2_B[1] - 2, 132, BOOK2_B[1] + 2, None, dark('#fbeeb0', 0.7), 2.5,
                    sop=0.8))
    # the lego base plate
    out.append(rect(1612, ROW1 - 14, x1 - 14 - 1612 - 6, 12, '#6cc46a', dark('#6cc46a'), 3, rx=2))
    for x in range(1622, x1 - 24, 18):
        out.append(rect(x - 5, ROW1 - 20, 10, 7, '#7fd07a', dark('#6cc46a'), 2, rx=2))
    # soft baskets
    for a, c in ((1611, '#f7c23a'), (1741, '#e86aa8')):
        out.append(path('M%d %d L%d %d L%d %d L%d %d Z' % (a, ROW2 - 78, a + 108, ROW2 - 78, a + 100, ROW2 - 2, a + 8,
                                                           ROW2 - 2), c, dark(c), 4))
        out.append(rect(a - 2, ROW2 - 84, 112, 14, light(c, 0.2), dark(c), 3, rx=5))
        out.append(rect(a + 38, ROW2 - 54, 32, 10, dark(c, 0.8), None, rx=5))
    # on top: the lava lamp's coaster and the mushroom lamp's foot and stem
    out.append(ellipse(LAVA_X, top - 2, 48, 6, '#c9b5ec', dark('#c9b5ec'), 2.5))
    stem = '#f6e7c8'
    out.append(ellipse(MUSH_X, top - 6, 46, 10, '#e0443c', dark('#e0443c'), 4))
    out.append(path('M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z' % (
        MUSH_X - 14, MUSH_JOINT, MUSH_X - 22, MUSH_JOINT + 40, MUSH_X - 30, top - 30, MUSH_X - 26, top - 10,
        MUSH_X + 26, top - 10, MUSH_X + 30, top - 30, MUSH_X + 22, MUSH_JOINT + 40, MUSH_X + 14, MUSH_JOINT), stem,
        '#b8a27a', 4))
    return out


def bg_bin():
    x, y = BIN
    yel = '#f7c23a'
    out = [ellipse(x, y + 88, 68, 10, '#a8784a', None, fop=0.5),
           path('M%d %d L%d %d L%d %d L%d %d Z' % (x - 72, y - 66, x + 72, y - 66, x + 58, y + 86, x - 58, y + 86), yel,
                dark(yel), 5)]
    for k in (-1, 1):
        out.append(path('M%d %d L%d %d' % (x + k * 36, y - 56, x + k * 29, y + 80), None, '#ffffff', 8, sop=0.7))
    out.append(ellipse(x, y - 66, 72, 15, '#5a4020', dark(yel), 5))
    out.append(path('M%d %d l12 -24 l16 8 l10 -14 l14 14 l-6 18 Z' % (x - 26, y - 60), '#f1efe6', '#8f8c80', 3))
    out.append(path('M%d %d l-8 -26 l18 -4 l6 24 Z' % (x + 30, y - 62), '#e0443c', '#8a2a2a', 3))
    out.append(circle(x, y + 14, 20, '#ffffff', dark(yel), 3))
    out.append(path('M%d %d q10 10 20 0' % (x - 10, y + 16), None, dark(yel), 3))
    return out


def build_room():
    body = []
    body += bg_wall()
    body += bg_window()
    body += bg_bench()
    for kind, cx, colour in (('T', 650, '#e0443c'), ('Y', 850, '#6cc46a'), ('S', 950, '#3f7fe0')):
        body += letter(kind, cx, 255, colour)
    body += bg_chest()
    body += bg_table()
    body += bg_shelf()
    body += bg_floor()
    body += bg_bin()
    return room_files(VBY, body, anchors(), {'x': BIN[0], 'y': BIN[1], 'radius': 85})


def anchors():
    a = {
        'A1': (75, 302), 'A2': (1362, 665), 'A3': (1118, 665), 'A4': (555, 250),
        'A5': (300, 700), 'A7': (880, 665), 'A12': (1645, 410), 'A41': (1795, 668),
        'A16': (1170, 330), 'A17': (MUSH_X, MUSH_JOINT), 'A18': (750, 255), 'A19': (1355, 310), 'A20': (1640, 290),
        'A46': (800, CHEST_BACK - 104),
    }
    rows = {
        800: [(70, 'A8'), (190, 'A31'), (310, 'A24'), (430, 'A10'), (550, 'A33'), (670, 'A42'), (790, 'A13'),
              (910, 'A36'), (1030, 'A44'), (1150, 'A21'), (1270, 'A28'), (1390, 'A45'), (1510, 'A26'),
              (1630, 'A23')],
        895: [(640, 'A15'), (744, 'A47'), (848, 'A40'), (952, 'A29'), (1056, 'A9'), (1160, 'A34'), (1264, 'A32'),
              (1368, 'A38'), (1472, 'A11'), (1576, 'A43'), (1680, 'A25')],
        990: [(700, 'A14'), (812, 'A48'), (924, 'A37'), (1036, 'A22'), (1148, 'A6'), (1260, 'A30'), (1372, 'A35'),
              (1484, 'A39'), (1596, 'A27')],
    }
    return sorted_anchors(a, rows, end_anchors())
