"""The larger UI pictures: backgrounds of the splash, home and map screens, the logo emblem, room
buttons, loading bar, tutorial hand, glow, sparkle, daily-reward tiles, coin and the ad card.
Written by ui_skin.py; the screen backgrounds are drawn in screen coordinates (visible area
x 0..1920, y 0..1080) and painted out to x -240..2160 for screens up to 2400:1080 wide, and to
y -420..1500 for screens down to square, where the camera shows more height.
"""

import math
import random

from ui_svg import group, linear, num, radial, sparkle, sparkle_path, star_path, svg, vertical, write

OUT = "assets/ui"
BG_W, BG_H, BG_VB = 2400, 1920, "-240 -420 2400 1920"
X0, Y0, X1, Y1 = -240, -420, 2160, 1500

# The map's eight room buttons sit at these screen points.
ROOM_SPOTS = [(x, y) for y in (400, 760) for x in (360, 760, 1160, 1560)]


def background(body, defs=""):
    return svg(BG_W, BG_H, body, defs, BG_VB)


# ---------------------------------------------------------------- shared bits of furniture

def plant(x, y, s=1.0, pot="#E07A5F", potline="#A8503A"):
    """A potted plant standing with its pot's foot at (x, y)."""
    leaves = ""
    for a, l in ((-50, 70), (-20, 86), (10, 90), (40, 74), (-75, 52), (68, 56)):
        r = math.radians(a - 90)
        tx, ty = l * math.cos(r), -40 + l * math.sin(r)
        cx1, cy1 = tx * 0.2 - 18 * math.sin(r), -40 + ty * 0.5
        leaves += (f'<path d="M0,-40 Q{num(cx1 + 20)},{num(cy1)} {num(tx)},{num(ty)} Q{num(cx1 - 20)},{num(cy1 + 6)} '
                   f'0,-40 Z" fill="#6DBF5B" stroke="#3E8A35" stroke-width="4" stroke-linejoin="round"/>\n')
    body = (leaves +
            f'<path d="M-34,-44 L34,-44 L26,0 L-26,0 Z" fill="{pot}" stroke="{potline}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'<rect x="-38" y="-52" width="76" height="14" rx="5" fill="{pot}" stroke="{potline}" stroke-width="4"/>\n')
    return group(body, f"translate({num(x)},{num(y)}) scale({num(s)})")


def picture_frame(x, y, w, h, frame="#C98A4B", line="#8A5A2B", art="#9ED0E6"):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="6" fill="{frame}" '
            f'stroke="{line}" stroke-width="4"/>\n'
            f'<rect x="{num(x + 9)}" y="{num(y + 9)}" width="{num(w - 18)}" height="{num(h - 18)}" fill="{art}"/>\n'
            f'<path d="M{num(x + 9)},{num(y + h - 9)} L{num(x + w * 0.4)},{num(y + h * 0.45)} '
            f'L{num(x + w * 0.6)},{num(y + h * 0.65)} L{num(x + w * 0.75)},{num(y + h * 0.5)} '
            f'L{num(x + w - 9)},{num(y + h - 9)} Z" fill="#7DBE6A"/>\n'
            f'<circle cx="{num(x + w * 0.72)}" cy="{num(y + h * 0.32)}" r="{num(min(w, h) * 0.1)}" fill="#FFE27A"/>\n')


def lamp(x, y, s=1.0, shade="#FFD27A", line="#C48A2C"):
    """A table lamp with its foot at (x, y)."""
    body = (f'<path d="M-8,-10 L-8,-70 M8,-10 L8,-70" stroke="#8A6A4A" stroke-width="5"/>\n'
            f'<ellipse cx="0" cy="-6" rx="30" ry="9" fill="#9A7552" stroke="#6A4A2E" stroke-width="4"/>\n'
            f'<path d="M-34,-70 L34,-70 L22,-128 L-22,-128 Z" fill="{shade}" stroke="{line}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n')
    return group(body, f"translate({num(x)},{num(y)}) scale({num(s)})")


def cloud(x, y, s=1.0, opacity=0.95):
    body = ('<ellipse cx="0" cy="0" rx="70" ry="34" fill="#FFFFFF"/>\n'
            '<circle cx="-30" cy="-18" r="32" fill="#FFFFFF"/>\n'
            '<circle cx="18" cy="-28" r="40" fill="#FFFFFF"/>\n'
            '<circle cx="52" cy="-6" r="28" fill="#FFFFFF"/>\n')
    return group(body, f"translate({num(x)},{num(y)}) scale({num(s)})", opacity)


def tree(x, y, s=1.0):
    body = ('<path d="M-16,0 L-12,-120 L12,-120 L16,0 Z" fill="#9A6B43" stroke="#6A4529" stroke-width="5" '
            'stroke-linejoin="round"/>\n'
            '<circle cx="0" cy="-190" r="95" fill="#6CBF57" stroke="#3F8A34" stroke-width="6"/>\n'
            '<circle cx="-70" cy="-140" r="60" fill="#6CBF57" stroke="#3F8A34" stroke-width="6"/>\n'
            '<circle cx="72" cy="-144" r="62" fill="#6CBF57" stroke="#3F8A34" stroke-width="6"/>\n'
            '<circle cx="0" cy="-150" r="70" fill="#6CBF57"/>\n'
            '<ellipse cx="-30" cy="-230" rx="36" ry="20" fill="#FFFFFF" opacity="0.25"/>\n'
            '<circle cx="40" cy="-200" r="9" fill="#FF7B6B"/><circle cx="-40" cy="-160" r="9" fill="#FF7B6B"/>\n'
            '<circle cx="60" cy="-130" r="9" fill="#FF7B6B"/>\n')
    return group(body, f"translate({num(x)},{num(y)}) scale({num(s)})")


def flowers(rng, x0, x1, y0, y1, count):
    out = ""
    colours = ["#FF8FA3", "#FFD166", "#FFFFFF", "#C3A6FF", "#FF9F68"]
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        c = rng.choice(colours)
        out += f'<path d="M{num(x)},{num(y + 14)} L{num(x)},{num(y)}" stroke="#3F8A34" stroke-width="3"/>\n'
        for k in range(5):
            a = math.radians(k * 72)
            out += f'<circle cx="{num(x + 6 * math.cos(a))}" cy="{num(y + 6 * math.sin(a))}" r="5" fill="{c}"/>\n'
        out += f'<circle cx="{num(x)}" cy="{num(y)}" r="3.5" fill="#F4A300"/>\n'
    return out


# ---------------------------------------------------------------- map

ROOM_WALLS = [  # wallpaper, its stripe, floor — one per room, like the rooms behind the buttons
    ("#FCE1E4", "#F7C8CF", "#D9A06B"),
    ("#DFF1FB", "#C6E5F6", "#C98F5B"),
    ("#E7F5DA", "#D1EABD", "#D4A373"),
    ("#FFF1CC", "#FBE3A2", "#B9845A"),
    ("#EFE3FA", "#DECBF2", "#C8955E"),
    ("#DDF4EE", "#C3E9DF", "#D9A06B"),
    ("#FFE5D4", "#FBD0B4", "#B9845A"),
    ("#E5EAF7", "#CED7EE", "#C98F5B"),
]


def map_room_cell(i, cx, cy, w, h):
    wall, stripe, floor = ROOM_WALLS[i]
    x, y = cx - w / 2, cy - h / 2
    out = f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{wall}"/>\n'
    for k in range(1, int(w // 40)):
        out += (f'<rect x="{num(x + k * 40 - 6)}" y="{num(y)}" width="12" height="{num(h - 44)}" '
                f'fill="{stripe}" opacity="0.7"/>\n')
    out += (f'<rect x="{num(x)}" y="{num(y + h - 44)}" width="{num(w)}" height="44" fill="{floor}"/>\n'
            f'<path d="M{num(x)},{num(y + h - 44)} L{num(x + w)},{num(y + h - 44)}" stroke="#8A5A36" '
            f'stroke-width="4"/>\n')
    for k in range(1, 5):
        out += (f'<path d="M{num(x + k * w / 5)},{num(y + h - 40)} L{num(x + k * w / 5 - 14)},{num(y + h)}" '
                f'stroke="#A8744A" stroke-width="2.5"/>\n')
    # corner details that stay clear of the button in the middle
    out += picture_frame(x + 16, y + 30, 40, 52, art=("#9ED0E6", "#F6C1C9")[i % 2])
    if i % 2 == 0:
        out += lamp(x + 34, y + h - 44, 0.55)
    else:
        out += plant(x + w - 34, y + h - 44, 0.55)
    # a soft lit patch where the room button sits
    out += (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="150" ry="150" fill="url(#spot)"/>\n')
    return out


def make_map():
    rng = random.Random(8)
    defs = (vertical("sky", [("0%", "#9ED8FF"), ("100%", "#E6F6FF")], -135, 960) +
            vertical("grass", [("0%", "#8FD16E"), ("100%", "#5FAF4A")], 930, 1215) +
            linear("roof", [("0%", "#F08A63"), ("100%", "#D9613F")]) +
            linear("wall", [("0%", "#F7D3A8"), ("100%", "#EDBB86")]) +
            radial("spot", [("0%", "#FFFFFF", 0.55), ("100%", "#FFFFFF", 0)]) +
            radial("sun", [("0%", "#FFF6C2"), ("60%", "#FFE27A"), ("100%", "#FFE27A", 0)]))
    body = f'<rect x="{X0}" y="{Y0}" width="{BG_W}" height="{BG_H}" fill="url(#sky)"/>\n'
    body += f'<circle cx="1930" cy="40" r="160" fill="url(#sun)"/>\n'
    body += cloud(-90, 120, 1.2) + cloud(300, 40, 0.8, 0.8) + cloud(1640, 110, 0.9, 0.85) + cloud(2080, 300, 1.1)
    # hills and grass
    body += (f'<path d="M{X0},980 C200,860 520,900 800,960 C1100,900 1500,860 {X1},970 L{X1},{Y1} L{X0},{Y1} Z" '
             f'fill="#A6DB84"/>\n'
             f'<rect x="{X0}" y="940" width="{BG_W}" height="{Y1 - 940}" fill="url(#grass)"/>\n')
    body += tree(-60, 960, 1.15) + tree(1990, 965, 1.2)
    # the house: roof, outer wall, eight rooms in two floors
    hx0, hx1, top, floor_mid, bottom = 150, 1770, 222, 583, 944
    body += (f'<rect x="1380" y="-10" width="90" height="200" fill="#C7664A" stroke="#8E4530" stroke-width="6"/>\n'
             f'<rect x="1368" y="-24" width="114" height="30" rx="6" fill="#A85238" stroke="#8E4530" '
             f'stroke-width="6"/>\n')
    body += (f'<path d="M{hx0 - 70},{top + 14} L960,-40 L{hx1 + 70},{top + 14} Z" fill="url(#roof)" '
             f'stroke="#A4462C" stroke-width="8" stroke-linejoin="round"/>\n')
    for k in range(1, 7):  # roof tile rows
        yy = -40 + k * (top + 54) / 7
        half = (yy + 40) / (top + 54) * ((hx1 - hx0) / 2 + 70)
        body += (f'<path d="M{num(960 - half)},{num(yy)} L{num(960 + half)},{num(yy)}" stroke="#C25535" '
                 f'stroke-width="4" opacity="0.7"/>\n')
    body += (f'<circle cx="960" cy="110" r="44" fill="#FFF3D6" stroke="#A4462C" stroke-width="7"/>\n'
             f'<path d="M960,68 L960,152 M918,110 L1002,110" stroke="#A4462C" stroke-width="6"/>\n')
    body += (f'<rect x="{hx0 - 22}" y="{top - 8}" width="{hx1 - hx0 + 44}" height="{bottom - top + 26}" rx="10" '
             f'fill="url(#wall)" stroke="#B07A4E" stroke-width="7"/>\n')
    cw, ch = 380, 342
    for i, (cx, cy) in enumerate(ROOM_SPOTS):
        body += map_room_cell(i, cx, cy + 5, cw, ch)
        body += (f'<rect x="{num(cx - cw / 2)}" y="{num(cy + 5 - ch / 2)}" width="{cw}" height="{ch}" fill="none" '
                 f'stroke="#B07A4E" stroke-width="6"/>\n')
    body += (f'<rect x="{hx0 - 22}" y="{floor_mid - 6}" width="{hx1 - hx0 + 44}" height="14" fill="#C88C5C" '
             f'stroke="#B07A4E" stroke-width="4"/>\n')
    body += (f'<rect x="{hx0 - 40}" y="{bottom + 8}" width="{hx1 - hx0 + 80}" height="26" rx="8" fill="#B98A63" '
             f'stroke="#8A6040" stroke-width="5"/>\n')
    # the garden path winding off to the front
    body += (f'<path d="M860,{bottom + 34} C820,1040 700,1100 620,{Y1} L1300,{Y1} C1220,1100 1100,1040 1060,'
             f'{bottom + 34} Z" fill="#F1D9A8" stroke="#C9A66B" stroke-width="5" stroke-linejoin="round"/>\n')
    for k in range(6):
        t = k / 6
        yy = bottom + 60 + t * 210
        body += (f'<ellipse cx="{num(960 + 40 * math.sin(t * 3))}" cy="{num(yy)}" rx="{num(30 + 40 * t)}" '
                 f'ry="{num(8 + 5 * t)}" fill="#E4C58C" opacity="0.8"/>\n')
    # fence and flowers
    for x in list(range(-220, 600, 46)) + list(range(1340, 2160, 46)):
        body += (f'<path d="M{x},1000 L{x},1070 L{x + 16},1086 L{x + 32},1070 L{x + 32},1000 Z" fill="#FFF6E6" '
                 f'stroke="#C7A17A" stroke-width="4" stroke-linejoin="round"/>\n')
    body += (f'<rect x="-240" y="1018" width="840" height="14" fill="#FFF6E6" stroke="#C7A17A" stroke-width="3"/>\n'
             f'<rect x="1340" y="1018" width="820" height="14" fill="#FFF6E6" stroke="#C7A17A" stroke-width="3"/>\n')
    body += flowers(rng, -220, 560, 1100, 1190, 22) + flowers(rng, 1360, 2140, 1100, 1190, 22)
    # the lawn either side of the path, seen on square screens
    body += flowers(rng, -220, 580, 1230, Y1 - 20, 36) + flowers(rng, 1340, 2140, 1230, Y1 - 20, 36)
    write(OUT, "mapBackground.svg", background(body, defs))


def house_card(locked):
    if locked:
        roof, roofline, wall, wallline, inner = "#B9BCC0", "#7F8388", "#E3E4E6", "#8E9297", "#D2D4D7"
    else:
        roof, roofline, wall, wallline, inner = "#F08A63", "#A4462C", "#FFF8E8", "#C0803F", "#FCE7C0"
    defs = (linear("wall", [("0%", "#FFFFFF" if not locked else "#EEEFF0"), ("100%", wall)]) +
            linear("roof", [("0%", roof), ("100%", roofline if locked else "#D9613F")]))
    body = (f'<path d="M20,104 L20,222 Q20,232 30,232 L210,232 Q220,232 220,222 L220,104 Z" fill="#5A3A1E" '
            f'opacity="0.22" transform="translate(0,6)"/>\n'
            f'<path d="M24,100 L24,218 Q24,228 34,228 L206,228 Q216,228 216,218 L216,100 Z" fill="url(#wall)" '
            f'stroke="{wallline}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'<rect x="44" y="116" width="152" height="94" rx="16" fill="{inner}" opacity="0.8"/>\n'
            f'<rect x="164" y="22" width="26" height="50" rx="4" fill="{roof}" stroke="{roofline}" stroke-width="5"/>\n'
            f'<path d="M8,106 L120,10 L232,106 Z" fill="url(#roof)" stroke="{roofline}" stroke-width="7" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M48,80 L192,80" stroke="{roofline}" stroke-width="3" opacity="0.45"/>\n'
            f'<path d="M82,48 L158,48" stroke="{roofline}" stroke-width="3" opacity="0.45"/>\n'
            f'<circle cx="120" cy="64" r="18" fill="{"#FFF3D6" if not locked else "#F2F2F2"}" stroke="{roofline}" '
            f'stroke-width="5"/>\n')
    if locked:
        lock = ('<path d="M-20,-2 L-20,-16 C-20,-44 20,-44 20,-16 L20,-2" fill="none" stroke="#63666B" '
                'stroke-width="18" stroke-linecap="round"/>\n'
                '<path d="M-20,-2 L-20,-16 C-20,-44 20,-44 20,-16 L20,-2" fill="none" stroke="#D5D9DE" '
                'stroke-width="8" stroke-linecap="round"/>\n'
                '<rect x="-34" y="-6" width="68" height="50" rx="12" fill="#FFC21A" stroke="#8A6A00" stroke-width="5"/>\n'
                '<rect x="-26" y="0" width="52" height="10" rx="5" fill="#FFE680" opacity="0.7"/>\n'
                '<circle cx="0" cy="15" r="7" fill="#6A5000"/>\n'
                '<path d="M0,16 L0,30" stroke="#6A5000" stroke-width="7" stroke-linecap="round"/>\n')
        body += group(lock, "translate(120,158)")
    else:
        body += sparkle(200, 128, 12, "#FFD54A", 1.0, "#C98A00")
    return svg(240, 240, body, defs)


def make_room_buttons():
    write(OUT, "roomButton.svg", house_card(False))
    write(OUT, "roomButtonLocked.svg", house_card(True))


# ---------------------------------------------------------------- home

def sofa(x, y, s=1.0):
    """A sofa seen from the front, its feet on y."""
    c, line, dark = "#6FA8DC", "#3E6F9E", "#5B93C8"
    body = (f'<rect x="-300" y="-230" width="600" height="150" rx="40" fill="{c}" stroke="{line}" stroke-width="6"/>\n'
            f'<rect x="-280" y="-120" width="560" height="90" rx="22" fill="{dark}" stroke="{line}" stroke-width="6"/>\n'
            f'<path d="M0,-118 L0,-32" stroke="{line}" stroke-width="5"/>\n'
            f'<rect x="-340" y="-160" width="90" height="140" rx="36" fill="{c}" stroke="{line}" stroke-width="6"/>\n'
            f'<rect x="250" y="-160" width="90" height="140" rx="36" fill="{c}" stroke="{line}" stroke-width="6"/>\n'
            f'<rect x="-300" y="-24" width="24" height="24" rx="5" fill="#8A6040"/>\n'
            f'<rect x="276" y="-24" width="24" height="24" rx="5" fill="#8A6040"/>\n'
            f'<rect x="-220" y="-200" width="130" height="96" rx="26" fill="#FFD27A" stroke="#C48A2C" '
            f'stroke-width="5" transform="rotate(-8,-155,-152)"/>\n'
            f'<rect x="100" y="-196" width="120" height="92" rx="26" fill="#F28C8C" stroke="#B85555" '
            f'stroke-width="5" transform="rotate(7,160,-150)"/>\n')
    return group(body, f"translate({num(x)},{num(y)}) scale({num(s)})")


def bookshelf(x, y, w, h, rng):
    out = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="#B9845A" stroke="#7A5232" '
           f'stroke-width="6"/>\n'
           f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" fill="#8E5E3A"/>\n')
    shelves = 4
    sh = (h - 32) / shelves
    colours = ["#E07A5F", "#81B29A", "#F2CC8F", "#3D7EA6", "#B388EB", "#F4A261", "#E9C46A"]
    for k in range(shelves):
        sy = y + 16 + (k + 1) * sh
        out += (f'<rect x="{x + 10}" y="{num(sy - 10)}" width="{w - 20}" height="14" fill="#C99468" '
                f'stroke="#7A5232" stroke-width="4"/>\n')
        bx = x + 24
        while bx < x + w - 50:
            bw = rng.randint(18, 30)
            bh = rng.uniform(sh * 0.55, sh * 0.8)
            c = rng.choice(colours)
            if rng.random() < 0.15 and bx < x + w - 100:
                vy = sy - 10
                out += (f'<path d="M{num(bx + 10)},{num(vy)} C{num(bx)},{num(vy - 30)} {num(bx + 12)},{num(vy - 44)} '
                        f'{num(bx + 18)},{num(vy - 52)} L{num(bx + 30)},{num(vy - 52)} C{num(bx + 36)},{num(vy - 44)} '
                        f'{num(bx + 48)},{num(vy - 30)} {num(bx + 38)},{num(vy)} Z" fill="#81B29A" stroke="#4F7F68" '
                        f'stroke-width="4" stroke-linejoin="round"/>\n')  # a little vase between the books
                bx += 56
                continue
            out += (f'<rect x="{num(bx)}" y="{num(sy - 10 - bh)}" width="{bw}" height="{num(bh)}" rx="3" fill="{c}" '
                    f'stroke="#5A3A1E" stroke-width="3"/>\n')
            bx += bw + 3
    return out


def window(x, y, w, h):
    out = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="url(#winsky)" stroke="#C9A27A" '
           f'stroke-width="10"/>\n')
    out += cloud(x + w * 0.35, y + h * 0.3, 0.55) + cloud(x + w * 0.75, y + h * 0.55, 0.4, 0.8)
    out += (f'<path d="M{x + w / 2},{y} L{x + w / 2},{y + h} M{x},{y + h / 2} L{x + w},{y + h / 2}" '
            f'stroke="#FFFDF7" stroke-width="12"/>\n'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="none" stroke="#FFFDF7" stroke-width="14"/>\n'
            f'<rect x="{x - 7}" y="{y - 7}" width="{w + 14}" height="{h + 14}" rx="14" fill="none" stroke="#C9A27A" '
            f'stroke-width="4"/>\n'
            f'<rect x="{x - 30}" y="{y + h + 4}" width="{w + 60}" height="22" rx="8" fill="#FFFDF7" stroke="#C9A27A" '
            f'stroke-width="5"/>\n')
    # curtains
    for side in (-1, 1):
        cx = x - 40 if side < 0 else x + w + 40
        d = (f"M{cx - 50 * side},{y - 40} L{cx + 60 * side},{y - 40} C{cx + 40 * side},{y + h * 0.5} "
             f"{cx + 70 * side},{y + h * 0.8} {cx + 50 * side},{y + h + 60} L{cx - 50 * side},{y + h + 60} Z")
        out += f'<path d="{d}" fill="#F4A58A" stroke="#C8705A" stroke-width="6" stroke-linejoin="round"/>\n'
        for k in (0.3, 0.6):
            fx = cx - 50 * side + 110 * side * k
            out += (f'<path d="M{num(fx)},{y - 30} C{num(fx + 10 * side)},{num(y + h * 0.5)} {num(fx)},{num(y + h * 0.8)} '
                    f'{num(fx + 6 * side)},{y + h + 50}" fill="none" stroke="#E08A70" stroke-width="4"/>\n')
    out += (f'<rect x="{x - 110}" y="{y - 56}" width="{w + 220}" height="18" rx="9" fill="#A8744A" '
            f'stroke="#7A5232" stroke-width="4"/>\n')
    return out


def make_home():
    rng = random.Random(3)
    defs = (vertical("wall", [("0%", "#FFE9CC"), ("100%", "#F8D3A6")], -135, 860) +
            vertical("floor", [("0%", "#C98F5B"), ("100%", "#A66E43")], 860, 1215) +
            linear("winsky", [("0%", "#8FD0F5"), ("100%", "#DDF2FF")]) +
            radial("light", [("0%", "#FFFFFF", 0.6), ("70%", "#FFF6E0", 0.2), ("100%", "#FFF6E0", 0)]) +
            radial("rug", [("0%", "#F6C78E"), ("100%", "#E9A86A")]) +
            radial("shade", [("0%", "#FFF1B8"), ("100%", "#FFD27A")]))
    body = f'<rect x="{X0}" y="{Y0}" width="{BG_W}" height="{860 - Y0}" fill="url(#wall)"/>\n'
    for k in range(-2, 21):  # soft wallpaper stripes with little dots between
        x = k * 110
        body += f'<rect x="{x}" y="{Y0}" width="38" height="{860 - Y0}" fill="#F6CF9E" opacity="0.35"/>\n'
        for j in range(-3, 9):
            body += f'<circle cx="{x + 74}" cy="{-80 + j * 110 + (k % 2) * 55}" r="5" fill="#F2BE86" opacity="0.6"/>\n'
    body += f'<ellipse cx="960" cy="470" rx="720" ry="460" fill="url(#light)"/>\n'
    # skirting and floor
    body += (f'<rect x="{X0}" y="820" width="{BG_W}" height="48" fill="#FFF6EA" stroke="#C9A27A" stroke-width="5"/>\n'
             f'<rect x="{X0}" y="866" width="{BG_W}" height="{Y1 - 866}" fill="url(#floor)"/>\n')
    rows = (918, 980, 1052, 1136, 1232, 1340, 1460, Y1)  # the boards widen towards the viewer
    for k, yy in enumerate(rows):
        if yy < Y1:
            body += f'<path d="M{X0},{yy} L{X1},{yy}" stroke="#8F5B34" stroke-width="3" opacity="0.6"/>\n'
        for j in range(-1, 14):
            xx = j * 190 + (k % 2) * 95
            top = ((866,) + rows)[k]
            body += f'<path d="M{xx},{top} L{xx},{yy}" stroke="#8F5B34" stroke-width="3" opacity="0.5"/>\n'
    body += (f'<ellipse cx="960" cy="1040" rx="640" ry="110" fill="#D98C5F" stroke="#B0643C" stroke-width="6"/>\n'
             f'<ellipse cx="960" cy="1040" rx="590" ry="90" fill="url(#rug)"/>\n'
             f'<ellipse cx="960" cy="1040" rx="520" ry="70" fill="none" stroke="#FFF1D6" stroke-width="8"/>\n')
    # left: window with curtains and a little cabinet with a plant
    body += window(130, 190, 330, 400)
    body += (f'<rect x="60" y="640" width="470" height="210" rx="14" fill="#F2C48F" stroke="#B9845A" stroke-width="6"/>\n'
             f'<rect x="84" y="664" width="200" height="160" rx="10" fill="#F7D4A8" stroke="#B9845A" stroke-width="4"/>\n'
             f'<rect x="306" y="664" width="200" height="160" rx="10" fill="#F7D4A8" stroke="#B9845A" stroke-width="4"/>\n'
             f'<circle cx="266" cy="744" r="8" fill="#B9845A"/><circle cx="324" cy="744" r="8" fill="#B9845A"/>\n'
             f'<rect x="80" y="850" width="22" height="30" fill="#8A6040"/><rect x="488" y="850" width="22" '
             f'height="30" fill="#8A6040"/>\n')
    body += plant(150, 640, 1.3) + lamp(420, 640, 1.05)
    # right: bookshelf and a floor lamp; far left a standing lamp for wide screens
    body += bookshelf(1540, 200, 380, 666, rng)
    body += (f'<path d="M1430,866 L1430,340" stroke="#7A5232" stroke-width="10"/>\n'
             f'<ellipse cx="1430" cy="866" rx="60" ry="14" fill="#9A7552" stroke="#6A4A2E" stroke-width="5"/>\n'
             f'<path d="M1360,340 L1500,340 L1470,240 L1390,240 Z" fill="url(#shade)" stroke="#C48A2C" stroke-width="6" '
             f'stroke-linejoin="round"/>\n')
    body += bookshelf(-230, 260, 230, 606, rng)
    # two small pictures by the window and the shelf; the wall above the sofa stays free for the title
    body += picture_frame(570, 540, 96, 80) + picture_frame(1270, 520, 80, 100, art="#F6C1C9")
    body += sofa(960, 878, 0.6)
    # a cat asleep in its basket by the lamp
    body += (f'<ellipse cx="1560" cy="960" rx="120" ry="40" fill="#C98A4B" stroke="#8A5A2B" stroke-width="5"/>\n'
             f'<ellipse cx="1560" cy="946" rx="96" ry="26" fill="#F3E1C3"/>\n'
             f'<ellipse cx="1556" cy="936" rx="66" ry="26" fill="#F4A261" stroke="#B86A2E" stroke-width="4"/>\n'
             f'<circle cx="1612" cy="926" r="24" fill="#F4A261" stroke="#B86A2E" stroke-width="4"/>\n'
             f'<path d="M1596,908 L1600,890 L1612,904 M1614,904 L1626,890 L1630,910" fill="#F4A261" stroke="#B86A2E" '
             f'stroke-width="4" stroke-linejoin="round"/>\n'
             f'<path d="M1602,928 Q1606,932 1610,928 M1616,928 Q1620,932 1624,928" fill="none" stroke="#5A3A1E" '
             f'stroke-width="3" stroke-linecap="round"/>\n')
    for _ in range(14):  # a few floating sparkles: the room is clean
        body += sparkle(rng.uniform(560, 1360), rng.uniform(260, 760), rng.uniform(8, 16), "#FFFFFF",
                        rng.uniform(0.5, 0.85))
    write(OUT, "homeBackground.svg", background(body, defs))


# ---------------------------------------------------------------- logo

def broom():
    return ('<rect x="-9" y="-170" width="18" height="190" rx="9" fill="#C98A4B" stroke="#7A5232" stroke-width="5"/>\n'
            '<rect x="-26" y="14" width="52" height="24" rx="8" fill="#E76F51" stroke="#A4462C" stroke-width="5"/>\n'
            '<path d="M-28,36 L28,36 L52,112 Q0,126 -52,112 Z" fill="#FFD166" stroke="#C48A2C" stroke-width="5" '
            'stroke-linejoin="round"/>\n'
            '<path d="M-14,44 L-24,110 M0,44 L0,114 M14,44 L24,110 M-28,46 L-42,106 M28,46 L42,106" '
            'stroke="#C48A2C" stroke-width="3.5" stroke-linecap="round"/>\n')


def bucket():
    return ('<path d="M-62,-40 C-62,-110 62,-110 62,-40" fill="none" stroke="#7F8388" stroke-width="8" '
            'stroke-linecap="round"/>\n'
            '<circle cx="-22" cy="-62" r="22" fill="#FFFFFF" stroke="#A8D8F0" stroke-width="4"/>\n'
            '<circle cx="14" cy="-70" r="28" fill="#FFFFFF" stroke="#A8D8F0" stroke-width="4"/>\n'
            '<circle cx="44" cy="-52" r="18" fill="#FFFFFF" stroke="#A8D8F0" stroke-width="4"/>\n'
            '<path d="M-74,-46 L74,-46 L58,70 Q0,84 -58,70 Z" fill="#3DA5EA" stroke="#2369A8" stroke-width="6" '
            'stroke-linejoin="round"/>\n'
            '<ellipse cx="0" cy="-46" rx="74" ry="16" fill="#8FD0F5" stroke="#2369A8" stroke-width="6"/>\n'
            '<path d="M-70,-20 Q0,-6 70,-20" fill="none" stroke="#2369A8" stroke-width="4" opacity="0.6"/>\n'
            '<rect x="-44" y="-10" width="16" height="64" rx="8" fill="#FFFFFF" opacity="0.35"/>\n')


def make_logo():
    defs = (linear("ribbon", [("0%", "#FF8A65"), ("100%", "#E05A3F")]) +
            linear("ribbonEnd", [("0%", "#E06A4B"), ("100%", "#B8432C")]) +
            radial("halo", [("0%", "#FFF6C8", 0.95), ("70%", "#FFE27A", 0.45), ("100%", "#FFE27A", 0)]))
    body = f'<ellipse cx="450" cy="160" rx="430" ry="140" fill="url(#halo)"/>\n'
    # ribbon ends folded behind, then the band: the game writes the title on the band
    body += ('<path d="M70,150 L180,150 L180,250 L70,250 L104,200 Z" fill="url(#ribbonEnd)" stroke="#9C3522" '
             'stroke-width="6" stroke-linejoin="round"/>\n'
             '<path d="M830,150 L720,150 L720,250 L830,250 L796,200 Z" fill="url(#ribbonEnd)" stroke="#9C3522" '
             'stroke-width="6" stroke-linejoin="round"/>\n'
             '<path d="M150,120 Q450,70 750,120 L750,228 Q450,178 150,228 Z" fill="url(#ribbon)" stroke="#9C3522" '
             'stroke-width="7" stroke-linejoin="round"/>\n'
             '<path d="M180,136 Q450,92 720,136" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.35" '
             'stroke-linecap="round"/>\n'
             '<path d="M170,138 Q450,90 730,138 M170,212 Q450,164 730,212" fill="none" stroke="#FFD0C0" '
             'stroke-width="3" opacity="0.8"/>\n')
    body += group(broom(), "translate(128,160) rotate(-22) scale(0.82)")
    body += group(bucket(), "translate(790,196) scale(0.92) rotate(8)")
    for x, y, r in ((300, 40, 26), (600, 36, 20), (450, 22, 14), (220, 270, 16), (690, 272, 14), (40, 60, 14),
                    (870, 54, 18)):
        body += sparkle(x, y, r, "#FFE27A", 1.0, "#E0A100")
    write(OUT, "logo.svg", svg(900, 300, body, defs))


# ---------------------------------------------------------------- splash and loading bar

def make_splash():
    rng = random.Random(11)
    defs = (radial("bg", [("0%", "#FFF4DC"), ("55%", "#FFD9A0"), ("100%", "#F4A259")], cx="960", cy="500", r="1300",
                   user=True) +
            radial("bubble", [("0%", "#FFFFFF", 0.05), ("80%", "#FFFFFF", 0.3), ("100%", "#FFFFFF", 0.7)]))
    body = f'<rect x="{X0}" y="{Y0}" width="{BG_W}" height="{BG_H}" fill="url(#bg)"/>\n'
    for k in range(16):  # soft rays from the centre
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 10)
        body += (f'<path d="M960,480 L{num(960 + 1800 * math.cos(a0))},{num(480 + 1800 * math.sin(a0))} '
                 f'L{num(960 + 1800 * math.cos(a1))},{num(480 + 1800 * math.sin(a1))} Z" fill="#FFFFFF" '
                 f'opacity="0.12"/>\n')
    for _ in range(26):
        x, y, r = rng.uniform(-200, 2120), rng.uniform(-100, 1180), rng.uniform(24, 80)
        while abs(x - 960) < 560 and 160 < y < 1000:  # the logo and the loading bar stay clear
            x, y = rng.uniform(-200, 2120), rng.uniform(-100, 1180)
        body += (f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="url(#bubble)" stroke="#FFFFFF" '
                 f'stroke-width="3" opacity="0.9"/>\n'
                 f'<ellipse cx="{num(x - r * 0.35)}" cy="{num(y - r * 0.4)}" rx="{num(r * 0.25)}" ry="{num(r * 0.15)}" '
                 f'fill="#FFFFFF" opacity="0.8"/>\n')
    for _ in range(18):
        body += sparkle(rng.uniform(-200, 2120), rng.uniform(-100, 1180), rng.uniform(10, 24), "#FFFFFF",
                        rng.uniform(0.5, 0.9))
    write(OUT, "splashBackground.svg", background(body, defs))


def make_loading_bar():
    defs = linear("track", [("0%", "#8A5A36"), ("100%", "#B98A63")])
    body = ('<rect x="3" y="3" width="794" height="54" rx="27" fill="url(#track)" stroke="#6A4529" stroke-width="5"/>\n'
            '<rect x="14" y="12" width="772" height="12" rx="6" fill="#5A3A1E" opacity="0.35"/>\n')
    write(OUT, "loadingBarBg.svg", svg(800, 60, body, defs))
    defs = linear("fill", [("0%", "#B2EA78"), ("100%", "#4FAE2F")])
    body = '<rect x="9" y="9" width="782" height="42" rx="21" fill="url(#fill)" stroke="#3A8A23" stroke-width="4"/>\n'
    for x in range(20, 780, 56):  # candy stripes
        body += f'<path d="M{x},47 L{x + 22},13 L{x + 44},13 L{x + 22},47 Z" fill="#FFFFFF" opacity="0.18"/>\n'
    body += '<rect x="24" y="14" width="752" height="10" rx="5" fill="#FFFFFF" opacity="0.4"/>\n'
    write(OUT, "loadingBarFill.svg", svg(800, 60, body, defs))


# ---------------------------------------------------------------- small pieces

def make_hand():
    """A pointing hand: the index finger up with its tip at the top centre, the thumb across the front."""
    skin, line, shade = "#FFD9B8", "#B8774A", "#F4C29A"
    knuckles = ""
    for x, top in ((92, 92), (113, 99), (132, 108)):
        knuckles += (f'<rect x="{x}" y="{top}" width="24" height="52" rx="12" fill="{skin}" stroke="{line}" '
                     f'stroke-width="5"/>\n')
    body = (f'<path d="M50,112 C44,140 48,166 70,174 L126,174 C146,168 154,150 152,124 L150,112 Z" fill="{skin}" '
            f'stroke="{line}" stroke-width="5" stroke-linejoin="round"/>\n' + knuckles +
            f'<path d="M66,128 L66,26 C66,2 94,2 94,26 L94,128 Z" fill="{skin}" stroke="{line}" stroke-width="5" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M72,60 L88,60" stroke="{line}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>\n'
            f'<ellipse cx="80" cy="20" rx="7" ry="10" fill="#FFFFFF" opacity="0.55"/>\n'
            # the thumb lies across the curled fingers
            f'<path d="M46,104 C38,116 44,134 62,140 L112,146 C124,147 128,132 116,128 L80,120 C70,116 62,104 '
            f'54,100 C50,99 48,101 46,104 Z" fill="{skin}" stroke="{line}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'<path d="M60,148 C80,156 120,158 140,150" fill="none" stroke="{shade}" stroke-width="6" '
            f'stroke-linecap="round"/>\n'
            f'<rect x="58" y="164" width="90" height="15" rx="6" fill="#3DA5EA" stroke="#2369A8" stroke-width="4"/>\n')
    write(OUT, "tutorialHand.svg", svg(160, 180, body))


def make_press_ring():
    """The ring that spreads from the tutorial hand's fingertip when it presses."""
    body = ('<circle cx="60" cy="60" r="50" fill="#FFFFFF" fill-opacity="0.35" stroke="#FFFFFF" stroke-width="9"/>\n'
            '<circle cx="60" cy="60" r="50" fill="none" stroke="#3DA5EA" stroke-width="4"/>\n')
    write(OUT, "tutorialRing.svg", svg(120, 120, body))


def make_glow():
    defs = radial("glow", [("0%", "#FFF3A0", 0), ("42%", "#FFE45C", 0.05), ("62%", "#FFD93A", 0.75),
                           ("74%", "#FFE066", 0.6), ("100%", "#FFF3A0", 0)])
    body = '<circle cx="130" cy="130" r="130" fill="url(#glow)"/>\n'
    write(OUT, "glow.svg", svg(260, 260, body, defs))


def make_particle():
    defs = radial("core", [("0%", "#FFFFFF"), ("60%", "#FFF6B0"), ("100%", "#FFD54A")])
    body = (f'<path d="{sparkle_path(24, 24, 22, 0.22)}" fill="url(#core)" stroke="#F2B600" stroke-width="2" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="24" cy="24" r="5" fill="#FFFFFF"/>\n')
    write(OUT, "particle.svg", svg(48, 48, body, defs))


def coin_art(cx, cy, r):
    return (f'<circle cx="{num(cx)}" cy="{num(cy + r * 0.1)}" r="{num(r)}" fill="#C98A00"/>\n'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="url(#coin)" stroke="#B07800" '
            f'stroke-width="{num(r * 0.1)}"/>\n'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.72)}" fill="none" stroke="#E0A100" '
            f'stroke-width="{num(r * 0.08)}"/>\n'
            f'<path d="{star_path(cx, cy + r * 0.03, r * 0.45, r * 0.2)}" fill="#FFE680" stroke="#C98A00" '
            f'stroke-width="{num(r * 0.06)}" stroke-linejoin="round"/>\n'
            f'<ellipse cx="{num(cx - r * 0.35)}" cy="{num(cy - r * 0.45)}" rx="{num(r * 0.25)}" ry="{num(r * 0.12)}" '
            f'fill="#FFFFFF" opacity="0.6" transform="rotate(-30,{num(cx - r * 0.35)},{num(cy - r * 0.45)})"/>\n')


COIN_DEFS = radial("coin", [("0%", "#FFF0A0"), ("70%", "#FFCB2E"), ("100%", "#F2A900")], cx="40%", cy="35%",
                   r="70%")


def make_coin():
    write(OUT, "coin.svg", svg(80, 80, coin_art(40, 38, 35), COIN_DEFS))


def daily_tile(done):
    if done:
        top, bottom, line, band = "#E9F8DA", "#C9EBAA", "#3A8A23", "#5DBE3B"
    else:
        top, bottom, line, band = "#FFFDF6", "#FBE6BC", "#C0680F", "#FFAA2B"
    defs = linear("tile", [("0%", top), ("100%", bottom)]) + COIN_DEFS
    body = (f'<rect x="8" y="14" width="204" height="240" rx="28" fill="#5A3A1E" opacity="0.22"/>\n'
            f'<rect x="8" y="8" width="204" height="240" rx="28" fill="url(#tile)" stroke="{line}" stroke-width="6"/>\n'
            f'<path d="M11,64 L11,36 A25,25 0 0 1 36,11 L184,11 A25,25 0 0 1 209,36 L209,64 Z" fill="{band}"/>\n'
            f'<path d="M11,64 L209,64" stroke="{line}" stroke-width="5"/>\n')
    # a small heap of coins in the middle; the day and the amount are written above and below
    body += coin_art(84, 150, 30) + coin_art(136, 150, 30) + coin_art(110, 124, 32)
    if done:
        body += (f'<circle cx="166" cy="196" r="30" fill="#5DBE3B" stroke="#FFFFFF" stroke-width="5"/>\n'
                 f'<path d="M151,196 L162,207 L182,184" fill="none" stroke="#FFFFFF" stroke-width="8" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>\n'
                 f'<circle cx="166" cy="196" r="33" fill="none" stroke="{line}" stroke-width="2.5"/>\n')
    return svg(220, 260, body, defs)


def make_daily():
    write(OUT, "dailyDay.svg", daily_tile(False))
    write(OUT, "dailyDayDone.svg", daily_tile(True))


def make_ad_card():
    defs = (linear("card", [("0%", "#F4F6F8"), ("100%", "#DCE2E8")]) +
            linear("pic", [("0%", "#BFE3F5"), ("100%", "#EAF6FB")]))
    body = ('<rect x="0" y="0" width="1920" height="1080" fill="#2F3A45"/>\n'
            '<rect x="60" y="50" width="1800" height="980" rx="40" fill="url(#card)" stroke="#9AA6B2" stroke-width="8"/>\n'
            '<rect x="60" y="50" width="1800" height="120" rx="40" fill="#C7D0D9"/>\n'
            '<rect x="60" y="130" width="1800" height="40" fill="#C7D0D9"/>\n'
            '<path d="M60,170 L1860,170" stroke="#9AA6B2" stroke-width="5"/>\n'
            '<rect x="460" y="250" width="1000" height="540" rx="30" fill="url(#pic)" stroke="#9AA6B2" stroke-width="6"/>\n'
            '<path d="M466,784 L760,520 L930,660 L1100,470 L1454,784 Z" fill="#A9C9A0" stroke="#7FA07A" '
            'stroke-width="5" stroke-linejoin="round"/>\n'
            '<path d="M466,784 L640,650 L820,784 Z" fill="#8FB88A"/>\n'
            '<circle cx="700" cy="400" r="60" fill="#F5E08C" stroke="#D8BE5C" stroke-width="5"/>\n'
            '<rect x="760" y="850" width="400" height="110" rx="55" fill="#AEB8C2" stroke="#8793A0" stroke-width="6"/>\n')
    write(OUT, "adCard.svg", svg(1920, 1080, body, defs))


def main():
    make_map()
    make_room_buttons()
    make_home()
    make_logo()
    make_splash()
    make_loading_bar()
    make_hand()
    make_press_ring()
    make_glow()
    make_particle()
    make_coin()
    make_daily()
    make_ad_card()
