"""Small SVG toolkit for the study (room 5) and the playroom (room 6).

Everything is drawn in the plain subset the game's SVG reader understands: flat shapes with a soft,
darker outline of the same hue, round joins, gradients only in <defs> with userSpaceOnUse coordinates.
Item art is drawn around the origin (the item's pivot) in the way it should finally look on screen;
`item()` turns it by the rotation the game will add so that both together land upright.
"""

import math
import os


def clamp(v):
    return max(0, min(255, int(round(v))))


def rgb(hexcolour):
    h = hexcolour.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(r, g, b):
    return '#%02x%02x%02x' % (clamp(r), clamp(g), clamp(b))


def dark(c, f=0.62):
    """The outline colour: the same hue, darker."""
    r, g, b = rgb(c)
    return hexof(r * f, g * f, b * f)


def light(c, f=0.35):
    r, g, b = rgb(c)
    return hexof(r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)


def mix(a, b, t):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexof(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def num(v):
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def attrs(fill=None, stroke='auto', sw=4, op=None, fop=None, sop=None, extra=''):
    a = []
    if fill is None:
        a.append('fill="none"')
    else:
        a.append('fill="%s"' % fill)
    if stroke == 'auto':
        stroke = dark(fill) if fill and fill.startswith('#') else None
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, num(sw)))
    if op is not None:
        a.append('opacity="%s"' % num(op))
    if fop is not None:
        a.append('fill-opacity="%s"' % num(fop))
    if sop is not None:
        a.append('stroke-opacity="%s"' % num(sop))
    if extra:
        a.append(extra)
    return ' '.join(a)


def path(d, fill=None, stroke='auto', sw=4, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, **kw))


def rect(x, y, w, h, fill=None, stroke='auto', sw=4, rx=0, **kw):
    r = ' rx="%s"' % num(rx) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (num(x), num(y), num(w), num(h), r,
                                                                    attrs(fill, stroke, sw, **kw))


def circle(cx, cy, r, fill=None, stroke='auto', sw=4, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), attrs(fill, stroke, sw, **kw))


def ellipse(cx, cy, rx, ry, fill=None, stroke='auto', sw=4, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (num(cx), num(cy), num(rx), num(ry),
                                                               attrs(fill, stroke, sw, **kw))


def line(x1, y1, x2, y2, stroke, sw=4, **kw):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (num(x1), num(y1), num(x2), num(y2),
                                                          attrs(None, stroke, sw, **kw))


def poly(points, fill=None, stroke='auto', sw=4, closed=True, **kw):
    pts = ' '.join('%s,%s' % (num(x), num(y)) for x, y in points)
    tag = 'polygon' if closed else 'polyline'
    return '<%s points="%s" %s/>' % (tag, pts, attrs(fill, stroke, sw, **kw))


def g(body, transform=None, op=None):
    t = ' transform="%s"' % transform if transform else ''
    o = ' opacity="%s"' % num(op) if op is not None else ''
    return '<g%s%s>%s</g>' % (t, o, ''.join(body) if isinstance(body, (list, tuple)) else body)


def rot(angle, x=0, y=0):
    return 'rotate(%s %s %s)' % (num(angle), num(x), num(y))


def blob(cx, cy, rx, ry, bumps, seed, wobble=0.18):
    """A closed wobbly outline (puddles, clumps, bushes), smooth through quadratic midpoints."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        k = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233) * math.cos(seed * 3.1 + i * 1.7)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts):
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = 'M%s %s' % (num(mids[-1][0]), num(mids[-1][1]))
    for i in range(n):
        d += ' Q%s %s %s %s' % (num(pts[i][0]), num(pts[i][1]), num(mids[i][0]), num(mids[i][1]))
    return d + ' Z'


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
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (num(o), c, '' if op is None else
                                                                 ' stop-opacity="%s"' % num(op))
                    for o, c, op in [(t + (None,))[:3] for t in stops])
        self.items.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                          'y2="%s">%s</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return 'url(#%s)' % gid

    def radial(self, cx, cy, r, stops):
        gid = '%s%d' % (self.prefix, len(self.items))
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (num(o), c, '' if op is None else
                                                                 ' stop-opacity="%s"' % num(op))
                    for o, c, op in [(t + (None,))[:3] for t in stops])
        self.items.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
                          'fx="%s" fy="%s">%s</radialGradient>' % (gid, num(cx), num(cy), num(r), num(cx),
                                                                    num(cy), s))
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


def write(path_name, text):
    os.makedirs(os.path.dirname(path_name), exist_ok=True)
    with open(path_name, 'w') as f:
        f.write(text)


# ---- shared kinds of things: dirt, rubbish ---------------------------------------------------------

def cobweb(seed=1):
    """Grey-white radial web with a tiny spider: the duster's job. 150 x 150."""
    r = rnd(seed)
    spokes = 9
    rings = [18, 34, 50, 64]
    angles = [2 * math.pi * i / spokes + (r() - 0.5) * 0.3 for i in range(spokes)]
    out = []
    web = '#eef0f4'
    shade = '#8d93a3'
    ends = [(70 * math.cos(a), 70 * math.sin(a)) for a in angles]
    for (x, y) in ends:
        out.append(line(0, 0, x, y, shade, 5.5, sop=0.55))
    for rad in rings:
        d = ''
        for i in range(spokes):
            a0, a1 = angles[i], angles[(i + 1) % spokes]
            x0, y0 = rad * math.cos(a0), rad * math.sin(a0)
            x1, y1 = rad * math.cos(a1), rad * math.sin(a1)
            mx, my = (x0 + x1) / 2 * 0.82, (y0 + y1) / 2 * 0.82
            d += ('M%s %s ' % (num(x0), num(y0)) if i == 0 else '') + 'Q%s %s %s %s ' % (num(mx), num(my), num(x1),
                                                                                      num(y1))
        out.append(path(d, None, shade, 5, sop=0.55))
        out.append(path(d, None, web, 2.6))
    for (x, y) in ends:
        out.append(line(0, 0, x, y, web, 3))
    # the spider, hanging on a thread from one ring
    sx, sy = 30, 44
    out.append(line(rings[1] * math.cos(1.1), rings[1] * math.sin(1.1), sx, sy - 6, web, 1.6))
    for k in (-1, 1):
        for j in range(4):
            a = (-0.9 + j * 0.6)
            x1, y1 = sx + k * 7, sy + a * 6
            out.append(path('M%s %s Q%s %s %s %s' % (num(sx), num(sy), num(x1 + k * 5), num(y1 - 7),
                                                     num(x1 + k * 10), num(y1 + 4)), None, '#24242b', 2.4))
    out.append(ellipse(sx, sy + 4, 7, 8, '#2c2c34', '#15151a', 2))
    out.append(circle(sx, sy - 5, 4.5, '#2c2c34', '#15151a', 2))
    out.append(circle(sx - 1.6, sy - 6, 1.2, '#ffffff', None))
    out.append(circle(sx + 1.6, sy - 6, 1.2, '#ffffff', None))
    return item(150, 150, out)


def splat(cx, cy, rx, ry, n, seed):
    """A splash outline: lobes of uneven length all round."""
    r = rnd(seed)
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n
        k = (1.0 + 0.22 * r()) if i % 2 == 0 else (0.68 + 0.12 * r())
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def stain(colour='#6b57c9', seed=3, w=130, h=100):
    """A translucent splash with droplets: the sponge's job."""
    out = []
    edge = dark(colour, 0.7)
    out.append(path(splat(0, 2, w * 0.36, h * 0.36, 7, seed), colour, edge, 4, fop=0.55, sop=0.8))
    out.append(path(splat(-w * 0.04, 0, w * 0.2, h * 0.2, 5, seed + 3), dark(colour, 0.85), None, fop=0.35))
    r = rnd(seed + 1)
    for i in range(7):
        a = 2 * math.pi * (i / 7 + r() * 0.08)
        dist = 0.38 + r() * 0.04
        rr = 3 + r() * 4
        out.append(circle(w * dist * math.cos(a), h * dist * math.sin(a), rr, colour, edge, 2.5, fop=0.6, sop=0.8))
    out.append(ellipse(-w * 0.12, -h * 0.12, w * 0.07, h * 0.045, '#ffffff', None, fop=0.5))
    out.append(ellipse(-w * 0.02, -h * 0.17, w * 0.025, h * 0.02, '#ffffff', None, fop=0.5))
    return item(w, h, out)


def dirt(seed=5, w=130, h=95):
    """Brown crumbly soil clumps with specks: the brush's job."""
    out = []
    r = rnd(seed)
    soil = '#7a5230'
    clumps = [(-28, 10, 30, 22), (14, 14, 34, 24), (-2, -10, 26, 18), (36, -8, 18, 14), (-44, -14, 16, 12)]
    for i, (x, y, rx, ry) in enumerate(clumps):
        out.append(path(blob(x, y, rx, ry, 9, seed + i, 0.25), soil, '#4a2f18', 4))
        out.append(path(blob(x - rx * 0.2, y - ry * 0.3, rx * 0.55, ry * 0.4, 7, seed + i + 9, 0.2), '#9a6b40',
                        None))
    for i in range(22):
        x = (r() - 0.5) * w * 0.9
        y = (r() - 0.5) * h * 0.85
        out.append(circle(x, y, 1.6 + r() * 2.6, '#3f2714' if i % 3 else '#b8895a', None))
    return item(w, h, out)


def crumpled_paper(seed=7, colour='#f1efe6', w=100, h=95):
    out = []
    pts = []
    r = rnd(seed)
    n = 13
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 0.78 + r() * 0.3
        pts.append((w * 0.42 * k * math.cos(a), h * 0.42 * k * math.sin(a)))
    out.append(poly(pts, colour, '#8f8c80', 4))
    crease = '#b9b5a6'
    for i in range(7):
        a = r() * 2 * math.pi
        b = a + 1.2 + r()
        out.append(path('M%s %s L%s %s L%s %s' % (num(w * 0.36 * math.cos(a)), num(h * 0.36 * math.sin(a)),
                                                  num((r() - 0.5) * 20), num((r() - 0.5) * 20),
                                                  num(w * 0.3 * math.cos(b)), num(h * 0.3 * math.sin(b))),
                        None, crease, 2.5))
    out.append(poly([(-20, -18), (-4, -28), (6, -12), (-10, -4)], '#ffffff', None, fop=0.6))
    out.append(poly([(8, 6), (26, 0), (22, 20), (6, 22)], '#d8d4c6', None))
    out.append(path('M-24 8 L-8 12 M-20 16 L-2 18', None, '#7f8fb0', 2.5))
    return item(w, h, out)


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


def banana_peel(w=130, h=110):
    """An eaten banana's peel: three flaps flopped open around the stem, black spots, brown tips."""
    out = []
    yel = '#f0cf48'
    edge = '#9c7a1a'
    inner = '#f8eeb8'
    flaps = [
        ('M-10 -6 C-30 -2 -52 14 -58 40 C-46 38 -30 24 -4 8 Z', 'M-12 0 C-30 8 -44 22 -50 34'),
        ('M10 -6 C30 -4 50 12 58 38 C46 36 30 24 4 8 Z', 'M12 0 C30 8 42 20 50 32'),
        ('M-8 4 C-12 22 -10 40 0 52 C10 40 12 22 8 4 Z', 'M0 8 L0 44'),
    ]
    for d, rib in flaps:
        out.append(path(d, yel, edge, 4))
        out.append(path(rib, None, inner, 3.5))
    for x, y in ((-56, 39), (56, 37), (0, 51)):
        out.append(circle(x, y, 5, '#5a3d12', None))
    out.append(path('M-14 -4 C-16 -22 -8 -34 0 -36 C8 -34 16 -22 14 -4 C8 4 -8 4 -14 -4 Z', '#e7c23f', edge, 4))
    out.append(path('M-6 -30 C-10 -20 -10 -10 -8 -2', None, '#f7e48a', 3))
    out.append(path('M-3 -35 L-1 -50 L5 -49 L3 -35 Z', '#6b5418', '#3e300c', 3))
    spots = [(-40, 20, 4.5), (-26, 10, 3), (34, 22, 4.5), (22, 10, 3), (-2, 30, 3.5), (6, -18, 3.5),
             (-6, -8, 2.5), (44, 30, 3), (-48, 30, 3)]
    for x, y, r_ in spots:
        out.append(circle(x, y, r_, '#3b2a12', None))
    return item(w, h, g(out, 'translate(0 2)'))


def broken_plate(rim='#3f6fb6', w=140, h=110):
    """Shards of a plate with a blue rim band, lying apart."""
    out = []
    plate = '#f4f1ea'
    shards = [
        [(-60, -8), (-40, -40), (-6, -46), (-12, -14), (-30, 2)],
        [(-4, -44), (34, -38), (58, -10), (22, -2), (-6, -14)],
        [(-54, 6), (-26, 6), (-8, 14), (-18, 44), (-46, 30)],
        [(8, 8), (52, 2), (46, 30), (20, 44), (2, 26)],
    ]
    for i, s in enumerate(shards):
        out.append(poly(s, plate, '#8a877e', 4))
    # the rim band near the outer edges
    out.append(path('M-52 -10 L-38 -33 L-8 -38', None, rim, 5))
    out.append(path('M0 -37 L30 -32 L50 -10', None, rim, 5))
    out.append(path('M-48 10 L-42 26 L-20 36', None, rim, 5))
    out.append(path('M46 8 L42 26 L20 37', None, rim, 5))
    out.append(path('M-24 -24 L-16 -20 M14 -22 L22 -16 M-30 18 L-22 24 M26 16 L30 24', None, '#c7c2b5', 2.5))
    out.append(poly([(60, 40), (66, 34), (68, 44)], plate, '#8a877e', 2.5))
    out.append(poly([(-66, 40), (-58, 44), (-64, 48)], plate, '#8a877e', 2.5))
    return item(w, h, out)
