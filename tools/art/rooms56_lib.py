"""Small SVG toolkit for the study (room 5) and the playroom (room 6).

Everything is drawn in the plain subset the game's SVG reader understands: flat shapes with a soft,
darker outline of the same hue, round joins, gradients only in <defs> with userSpaceOnUse coordinates.
Item art is drawn around the origin (the item's pivot) in the way it should finally look on screen;
`item()` turns it by the rotation the game will add so that both together land upright.
"""

import json
import math
import os

import svgkit
from svgkit import banana_peel, cobweb, crumpled_paper, dark, dirt, light, mix, stain  # noqa: F401  (the rooms take these from here)

num = svgkit.num2
PEN = svgkit.Pen(num=num, auto="auto", outline=lambda fill: dark(fill) if fill and fill.startswith("#") else None,
                 sep="", comma=" ")


def path(d, fill=None, stroke="auto", sw=4, **kw):
    return PEN.path(d, fill, stroke, sw, **_paint(kw))


def rect(x, y, w, h, fill=None, stroke="auto", sw=4, rx=0, **kw):
    return PEN.rect(x, y, w, h, fill, stroke, sw, rx, **_paint(kw))


def circle(cx, cy, r, fill=None, stroke="auto", sw=4, **kw):
    return PEN.circle(cx, cy, r, fill, stroke, sw, **_paint(kw))


def ellipse(cx, cy, rx, ry, fill=None, stroke="auto", sw=4, **kw):
    return PEN.ellipse(cx, cy, rx, ry, fill, stroke, sw, **_paint(kw))


def line(x1, y1, x2, y2, stroke, sw=4, **kw):
    return PEN.shape("line", [("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)], None, stroke, sw, **_paint(kw))


def poly(points, fill=None, stroke="auto", sw=4, closed=True, **kw):
    tag = "polygon" if closed else "polyline"
    return "<%s points=\"%s\" %s/>" % (tag, PEN.points(points), PEN.paint(fill, stroke, sw, **_paint(kw)))


def _paint(kw):
    """This family names the opacities op / fop / sop."""
    return {"opacity": kw.get("op"), "fop": kw.get("fop"), "sop": kw.get("sop"), "extra": kw.get("extra")}


def g(body, transform=None, op=None):
    return PEN.g(body, transform, op)


def rot(angle, x=0, y=0):
    return PEN.rotate(angle, x, y)


def blob(cx, cy, rx, ry, bumps, seed, wobble=0.18):
    """A closed wobbly outline (puddles, clumps, bushes), smooth through quadratic midpoints."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        k = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233) * math.cos(seed * 3.1 + i * 1.7)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


smooth_closed = PEN.quad_closed


def rnd(seed):
    """A tiny deterministic generator so every run writes the same files."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_value():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648.0

    return next_value


class Gradients:
    """Collects <defs> entries; ids are unique per file."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.items = []

    def linear(self, x1, y1, x2, y2, stops):
        gid = '%s%d' % (self.prefix, len(self.items))
        self.items.append(PEN.linear(gid, x1, y1, x2, y2, stops))
        return 'url(#%s)' % gid

    def radial(self, cx, cy, r, stops):
        gid = '%s%d' % (self.prefix, len(self.items))
        self.items.append(PEN.radial(gid, cx, cy, r, stops, focus=True))
        return 'url(#%s)' % gid

    def defs(self):
        return '<defs>%s</defs>' % ''.join(self.items) if self.items else ''


def item(w, h, body, turn=0, defs=None):
    """An item template W x H whose art (drawn around the origin as it should look on screen) is
    pre-turned by `turn` degrees, the rotation the game applies to this state."""
    inner = g(body, 'translate(%s %s) rotate(%s)' % (num(w / 2), num(h / 2), num(turn)) if turn else
              'translate(%s %s)' % (num(w / 2), num(h / 2)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, defs.defs() if defs else '', inner))


def background(vby, body, defs=None):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1350" viewBox="-240 %d 2400 1350">'
            '%s%s</svg>\n' % (vby, defs.defs() if defs else '', ''.join(body)))


def plank_floor(out, floor, vby, wood, seam, seed, plank_h, plank_h_step, plank_l, plank_l_span, grain,
                shade, shade_span):
    """Rows of planks from the skirting down, each row a little taller; `out` gets the floor drawn into it."""
    r = rnd(seed)
    y = floor
    row = 0
    while y < vby + 1350:
        hgt = plank_h + row * plank_h_step
        out.append(line(-240, y, 2160, y, seam, 3))
        x = -240 - int(r() * 200)
        while x < 2160:
            L = plank_l + int(r() * plank_l_span)
            tone = mix(wood, '#ffffff' if r() > 0.5 else grain, shade + r() * shade_span)
            out.append(rect(x + 3, y + 3, L - 6, hgt - 6, tone, None))
            out.append(line(x, y, x, y + hgt, seam, 3))
            x += L
        y += hgt
        row += 1
    return out


def room_files(vby, body, anchors, trash, items=None):
    svg = background(vby, body)
    layout = {'anchors': anchors, 'trash': trash}
    if items:
        layout['items'] = items
    return {'background.svg': svg, 'layout.json': json.dumps(layout, indent=1) + '\n'}


def sorted_anchors(a, rows, ends):
    """Fills in the rows of floor slots and the end places, then lists them A1, A2, ... as whole pixels."""
    for y, slots in rows.items():
        for x, name in slots:
            a[name] = (x, y)
    a.update(ends)
    order = sorted(a, key=lambda k: (k[0], int(k[1:])))
    return {k: [int(round(a[k][0])), int(round(a[k][1]))] for k in order}


def write(path_name, text):
    os.makedirs(os.path.dirname(path_name), exist_ok=True)
    with open(path_name, 'w') as f:
        f.write(text)


# ---- rubbish ----------------------------------------------------------------------------------------

def rotten_apple(w=100, h=110):
    """A bitten apple gone brown in places."""
    out = []
    red = '#c8433a'
    body = 'M0 -30 C22 -44 48 -30 46 2 C44 34 22 50 0 44 C-22 50 -44 34 -46 2 C-48 -30 -22 -44 0 -30 Z'
    out.append(path(body, red, '#7d2620', 4))
    # the bite, flesh turned brown
    out.append(path('M30 -30 C16 -18 16 -2 26 6 C14 14 16 30 32 38 C44 24 48 0 44 -16 C41 -24 36 -29 30 -30 Z',
                    '#e9cf93', '#9a7240', 3.5))
    out.append(ellipse(30, 6, 5, 8, '#b58446', None, fop=0.8))
    out.append(circle(36, 24, 4, '#a87436', None))
    # rot spots
    for x, y, r_ in ((-22, 6, 9), (-8, 26, 6), (-30, -14, 5), (4, 0, 4)):
        out.append(circle(x, y, r_, '#6d4a22', '#4a3012', 2))
        out.append(circle(x - 1.5, y - 1.5, r_ * 0.45, '#8a6232', None))
    out.append(ellipse(-20, -20, 9, 5, '#f08b80', None, fop=0.6))
    out.append(path('M0 -30 C-2 -40 0 -48 6 -52', None, '#5a3a1c', 5))
    out.append(path('M4 -46 C14 -56 28 -52 30 -46 C20 -40 10 -40 4 -46 Z', '#8a8a3a', '#55551f', 3))
    return item(w, h, out)


def broken_plate(rim='#3f6fb6', w=140, h=110):
    """The pieces of a plate with its coloured rim (svgkit draws every room's)."""
    return svgkit.broken_plate(w, h, '#f4f1ea', rim)
