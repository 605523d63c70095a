"""The one SVG kit every art generator draws with: colours, numbers, outlined shapes, curves, documents,
files, and the junk every room has (cobwebs, dirt, stains, rubbish).

Only the subset the game's SVG reader draws is written: rect, circle, ellipse, line, polyline, polygon,
path and g with transforms, gradients in <defs> before use; no <use>, <text>, clipping, masks or CSS.

Each family of generators keeps its own way of writing numbers and outlines (a `Pen`), so the files it
writes stay the same from run to run; the drawing code lives here once.
"""

import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


# ---------------------------------------------------------------- colours

def rgb(colour):
    c = colour.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def to_hex(channels, upper=False):
    text = "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in channels)
    return text.upper() if upper else text


def dark(c, f=0.62, upper=False, blue=1.0):
    """The outline tone of a fill: the same hue with every channel scaled by f."""
    r, g, b = rgb(c)
    return to_hex((r * f, g * f, b * f * blue), upper)


def light(c, f=0.35, upper=False):
    """A highlight tone of a fill: mixed towards white by f."""
    return to_hex([v + (255 - v) * f for v in rgb(c)], upper)


def mix(a, b, t, upper=False):
    ra, rb = rgb(a), rgb(b)
    return to_hex([x + (y - x) * t for x, y in zip(ra, rb)], upper)


# ---------------------------------------------------------------- numbers

def num1(v):
    """One decimal at most: short files, exact enough for the eye."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def num2(v):
    """Two decimals at most for floats, integers as they are."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


# ---------------------------------------------------------------- geometry

def points_around(cx, cy, radii, start_deg=0.0, sx=1.0, sy=1.0):
    """Points at the given radii (numbers or (rx, ry) pairs), evenly spread around (cx, cy)."""
    k = len(radii)
    pts = []
    for i, r in enumerate(radii):
        a = math.radians(start_deg + 360.0 * i / k)
        rx, ry = r if isinstance(r, tuple) else (r, r)
        pts.append((cx + rx * math.cos(a) * sx, cy + ry * math.sin(a) * sy))
    return pts


def lerp_polyline(pts, t):
    """The point at fraction t of the way along a polyline."""
    seg = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:])]
    goal = sum(seg) * t
    for (a, b), s in zip(zip(pts, pts[1:]), seg):
        if goal <= s:
            k = goal / s if s else 0
            return (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)
        goal -= s
    return pts[-1]


def star_coords(cx, cy, outer, inner, points=5, turn=-90.0):
    out = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return out


# ---------------------------------------------------------------- the pen: shapes with soft outlines

class Pen:
    """Writes shapes in one family's style.

    num: number text; auto: the stroke value that means "a darker tone of the fill"; outline(fill): that
    tone (None for no outline); strict_stroke: also leave the outline out when it is "none" or zero wide;
    small_opacity: text for opacities under 0.1; fill_opacity: text for fill-opacity; sep: what joins the
    children of a group or document; comma: what joins x and y in path data.
    """

    def __init__(self, num=num2, auto="auto", outline=None, strict_stroke=False, small_opacity=None,
                 fill_opacity=None, sep="\n", comma=","):
        self.num = num
        self.auto = auto
        self.outline = outline or (lambda fill: dark(fill))
        self.strict_stroke = strict_stroke
        self.small_opacity = small_opacity or num
        self.fill_opacity = fill_opacity or num
        self.sep = sep
        self.comma = comma

    # -- attributes

    def paint(self, fill, stroke, sw=4, opacity=None, fop=None, sop=None, extra=None):
        none_fill = not fill if self.strict_stroke else fill is None
        parts = ['fill="none"' if none_fill else 'fill="%s"' % fill]
        if stroke == self.auto:
            stroke = self.outline(fill)
        shown = stroke and (not self.strict_stroke or (stroke != "none" and sw))
        if shown:
            parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                         % (stroke, self.num(sw)))
        if opacity is not None:
            parts.append('opacity="%s"' % (self.num(opacity) if opacity >= 0.1 else self.small_opacity(opacity)))
        if fop is not None:
            parts.append('fill-opacity="%s"' % self.fill_opacity(fop))
        if sop is not None:
            parts.append('stroke-opacity="%s"' % self.num(sop))
        if extra:
            parts.append(extra)
        return " ".join(parts)

    def shape(self, tag, geometry, fill, stroke, sw=4, **paint):
        attrs = "".join(' %s="%s"' % (k, self.num(v)) for k, v in geometry)
        return "<%s%s %s/>" % (tag, attrs, self.paint(fill, stroke, sw, **paint))

    def points(self, pts):
        return " ".join("%s,%s" % (self.num(x), self.num(y)) for x, y in pts)

    # -- shapes

    def rect(self, x, y, w, h, fill, stroke, sw=4, rx=0, **paint):
        geometry = [("x", x), ("y", y), ("width", w), ("height", h)] + ([("rx", rx)] if rx else [])
        return self.shape("rect", geometry, fill, stroke, sw, **paint)

    def circle(self, cx, cy, r, fill, stroke, sw=4, **paint):
        return self.shape("circle", [("cx", cx), ("cy", cy), ("r", r)], fill, stroke, sw, **paint)

    def ellipse(self, cx, cy, rx, ry, fill, stroke, sw=4, **paint):
        return self.shape("ellipse", [("cx", cx), ("cy", cy), ("rx", rx), ("ry", ry)], fill, stroke, sw, **paint)

    def path(self, d, fill, stroke, sw=4, **paint):
        return '<path d="%s" %s/>' % (d, self.paint(fill, stroke, sw, **paint))

    def polygon(self, pts, fill, stroke, sw=4, **paint):
        return '<polygon points="%s" %s/>' % (self.points(pts), self.paint(fill, stroke, sw, **paint))

    def polyline(self, pts, stroke, sw=4, opacity=None):
        return '<polyline points="%s" %s/>' % (self.points(pts), self.paint(None, stroke, sw, opacity))

    def stroke_path(self, d, stroke, sw=4, opacity=None):
        return '<path d="%s" %s/>' % (d, self.paint(None, stroke, sw, opacity))

    def line(self, x1, y1, x2, y2, stroke, sw=4, opacity=None):
        o = ' opacity="%s"' % self.num(opacity) if opacity is not None else ""
        return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
                % (self.num(x1), self.num(y1), self.num(x2), self.num(y2), stroke, self.num(sw), o))

    def join(self, content):
        return self.sep.join(content) if isinstance(content, (list, tuple)) else content

    def g(self, content, transform=None, opacity=None):
        t = ' transform="%s"' % transform if transform else ""
        o = ' opacity="%s"' % self.num(opacity) if opacity is not None else ""
        return "<g%s%s>%s%s%s</g>" % (t, o, self.sep, self.join(content), self.sep)

    def rotate(self, deg, cx=0, cy=0):
        return "rotate(%s %s %s)" % (self.num(deg), self.num(cx), self.num(cy))

    def doc(self, w, h, body, viewbox=None, defs=None):
        vb = viewbox or "0 0 %s %s" % (self.num(w), self.num(h))
        d = "<defs>\n%s\n</defs>\n" % "\n".join(defs) if defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n%s%s\n</svg>\n'
                % (self.num(w), self.num(h), vb, d, self.join(body)))

    # -- curves

    def xy(self, x, y):
        return "%s%s%s" % (self.num(x), self.comma, self.num(y))

    def quad_closed(self, pts):
        """A soft closed outline: quadratic curves through the midpoints, the points as controls."""
        k = len(pts)
        mids = [((pts[i][0] + pts[(i + 1) % k][0]) / 2, (pts[i][1] + pts[(i + 1) % k][1]) / 2) for i in range(k)]
        d = "M" + self.xy(*mids[-1])
        for i in range(k):
            d += " Q%s %s" % (self.xy(*pts[i]), self.xy(*mids[i]))
        return d + " Z"

    def catmull(self, pts, closed=True, tension=1.0):
        """A Catmull-Rom curve through the points, written as cubic Beziers."""
        n = len(pts)
        d = "M" + self.xy(*pts[0])
        for i in (range(n) if closed else range(n - 1)):
            p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
            p1, p2 = pts[i], pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
            c1 = (p1[0] + (p2[0] - p0[0]) / 6.0 * tension, p1[1] + (p2[1] - p0[1]) / 6.0 * tension)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6.0 * tension, p2[1] - (p3[1] - p1[1]) / 6.0 * tension)
            d += " C%s %s %s" % (self.xy(*c1), self.xy(*c2), self.xy(*p2))
        return d + (" Z" if closed else "")

    # -- gradients (always in user space: the reader ignores bounding-box units)

    def stops(self, pairs, always_opacity=False):
        out = ""
        for stop in pairs:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            op = ' stop-opacity="%s"' % self.num(opacity) if opacity is not None or always_opacity else ""
            out += '<stop offset="%s" stop-color="%s"%s/>' % (self.num(offset), colour, op)
        return out

    def linear(self, gid, x1, y1, x2, y2, pairs):
        return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                '</linearGradient>' % (gid, self.num(x1), self.num(y1), self.num(x2), self.num(y2), self.stops(pairs)))

    def radial(self, gid, cx, cy, r, pairs, focus=False, always_opacity=False):
        f = ' fx="%s" fy="%s"' % (self.num(cx), self.num(cy)) if focus else ""
        return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s'
                '</radialGradient>' % (gid, self.num(cx), self.num(cy), self.num(r), f,
                                       self.stops(pairs, always_opacity)))


# The pen of the shared pieces below.
PEN = Pen(num=num2, auto="auto", outline=lambda fill: dark(fill if fill else "#808080", upper=True))


def _dk(c, f=0.62):
    return dark(c, f, upper=True)


def _lt(c, f=0.35):
    return light(c, f, upper=True)


# ---------------------------------------------------------------- files

def size_of(document):
    """The width and height written on a document's <svg> element."""
    head = document[:document.index(">")]
    return tuple(float(head.split(' %s="' % k)[1].split('"')[0]) for k in ("width", "height"))


def write(path, text):
    """Writes text to path (relative paths are taken from the repository root)."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
    return full


# ---------------------------------------------------------------- the junk every room has
# Every room shows the same kind of mess the same way, so a player learns once which tool takes what.

def cobweb(w=150, h=150, thread="#E9ECEF", spider="#3A3340"):
    """Grey-white radial web, with a tiny spider on a thread: the duster's job."""
    p = PEN
    cx, cy = w * 0.5, h * 0.45
    out = []
    spokes = 9
    R = min(w, h) * 0.46
    ends = []
    for i in range(spokes):
        a = math.radians(-90 + 360.0 * i / spokes + 8)
        ends.append((cx + R * math.cos(a) * 1.02, cy + R * math.sin(a) * 0.98))
    shade = "#8C939B"
    # soft backing so the web reads on light and dark walls alike
    out.append(p.path(p.catmull(points_around(cx, cy, [R * 0.95] * 9)), "#FFFFFF", None, fop=0.18))
    for (x, y) in ends:
        out.append(p.line(cx, cy, x, y, shade, 5, opacity=0.55))
        out.append(p.line(cx, cy, x, y, thread, 2.6))
    for k in (0.28, 0.5, 0.72, 0.95):
        pts = []
        for i in range(spokes + 1):
            a0 = math.radians(-90 + 360.0 * (i % spokes) / spokes + 8)
            pts.append((cx + R * k * math.cos(a0), cy + R * k * math.sin(a0)))
        d = "M%.1f,%.1f" % pts[0]
        for i in range(1, len(pts)):
            # threads sag a little towards the centre between two spokes
            mx = (pts[i - 1][0] + pts[i][0]) / 2 * 0.9 + cx * 0.1
            my = (pts[i - 1][1] + pts[i][1]) / 2 * 0.9 + cy * 0.1
            d += " Q%.1f,%.1f %.1f,%.1f" % (mx, my, pts[i][0], pts[i][1])
        out.append(p.path(d, None, shade, 4.5, sop=0.5))
        out.append(p.path(d, None, thread, 2.2))
    # the spider hangs below the web on its own thread
    sx, sy = cx + R * 0.35, cy + R * 0.95
    out.append(p.line(sx, cy + R * 0.45, sx, sy - 6, "#6E737A", 1.6))
    for side in (-1, 1):
        for j, dy in enumerate((-4, 0, 4, 7)):
            out.append(p.path("M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" % (sx, sy + dy * 0.4, side * 7, -5 + j * 2.5,
                                                                 side * 12, 2 + j * 2.5), None, spider, 2))
    out.append(p.ellipse(sx, sy + 1, 7, 8, spider, "#1E1A22", 1.5))
    out.append(p.circle(sx, sy - 7, 4.5, spider, "#1E1A22", 1.5))
    out.append(p.circle(sx - 2, sy - 8, 1.3, "#FFFFFF", None))
    out.append(p.circle(sx + 2, sy - 8, 1.3, "#FFFFFF", None))
    return p.doc(w, h, out)


def stain(w=130, h=100, colour="#F29A2E"):
    """A translucent splash of spilt juice with a few drops: the sponge's job."""
    p = PEN
    out = []
    cx, cy = w * 0.48, h * 0.52
    radii = [(w * 0.4, h * 0.38), (w * 0.33, h * 0.42), (w * 0.42, h * 0.36), (w * 0.3, h * 0.3),
             (w * 0.4, h * 0.4), (w * 0.28, h * 0.36), (w * 0.38, h * 0.4), (w * 0.32, h * 0.32),
             (w * 0.4, h * 0.37), (w * 0.3, h * 0.41)]
    d = p.catmull(points_around(cx, cy, radii, 10))
    out.append(p.path(d, colour, _dk(colour, 0.72), 3.5, fop=0.72, sop=0.9))
    out.append(p.path(p.catmull(points_around(cx - w * 0.04, cy - h * 0.02, [(w * 0.26, h * 0.24)] * 3 +
                                              [(w * 0.2, h * 0.2)] * 3, 30)), _lt(colour, 0.15), None, fop=0.55))
    for (x, y, r) in [(0.88, 0.22, 6), (0.93, 0.4, 4), (0.1, 0.84, 5), (0.78, 0.88, 4.5), (0.14, 0.18, 3.5)]:
        out.append(p.circle(x * w, y * h, r, colour, _dk(colour, 0.72), 2.5, fop=0.75))
    out.append(p.path("M%.1f,%.1f q10,-9 24,-6" % (w * 0.3, h * 0.36), None, "#FFFFFF", 4, sop=0.7))
    out.append(p.circle(w * 0.63, h * 0.33, 3, "#FFFFFF", None, fop=0.7))
    return p.doc(w, h, out)


def dirt(w=130, h=96, soil="#7A5230"):
    """Swept-up dust and crumbs: a soft grey fluff of dust with a few hairs caught in it and crumbs of
    bread and biscuit round it (a brown mound with pebbles read as something far worse than dirt). soil
    tints the crumbs, so each room's pile still belongs to its floor."""
    p = PEN
    out = []
    dust = "#B9B1A6"
    dk, lt = _dk(dust, 0.7), _lt(dust, 0.45)
    # a faint shadow, then the fluff: a soft outline of many small bumps
    out.append(p.ellipse(w * 0.5, h * 0.74, w * 0.42, h * 0.13, "#000000", None, fop=0.1))
    bumps = []
    for i in range(22):
        a = 2 * math.pi * i / 22
        r = 1 + 0.09 * math.sin(i * 2.7) + 0.05 * math.cos(i * 5.3)
        bumps.append((w * 0.5 + w * 0.36 * r * math.cos(a), h * 0.56 + h * 0.27 * r * math.sin(a)))
    out.append(p.path(p.catmull(bumps, 0.7), dust, dk, 2.5))
    for i in range(22):
        x, y = bumps[i]
        out.append(p.circle(x, y, 3.2 + (i % 3), dust, None))
    # lighter tufts inside, and the fibres that make it fluff and not a stone
    out.append(p.path(p.catmull(points_around(w * 0.42, h * 0.44, [(w * 0.16, h * 0.09), (w * 0.12, h * 0.11),
                                                                    (w * 0.17, h * 0.08), (w * 0.11, h * 0.1)])),
                      lt, None, fop=0.8))
    for i in range(9):
        x = w * (0.22 + 0.56 * ((i * 41) % 100) / 100)
        y = h * (0.42 + 0.3 * ((i * 67) % 100) / 100)
        out.append(p.stroke_path("M%s,%s q%s,%s %s,%s" % (p.num(x), p.num(y), p.num(w * 0.04), p.num(-h * 0.06),
                                                         p.num(w * 0.09), p.num(-h * 0.01)), dk, 1.6, opacity=0.8))
    # two hairs caught in the dust, curling out of it
    out.append(p.stroke_path("M%s,%s c%s,%s %s,%s %s,%s" % (p.num(w * 0.3), p.num(h * 0.5), p.num(-w * 0.12),
                                                           p.num(-h * 0.2), p.num(-w * 0.2), p.num(h * 0.02),
                                                           p.num(-w * 0.25), p.num(-h * 0.12)), "#5A524A", 1.6))
    out.append(p.stroke_path("M%s,%s c%s,%s %s,%s %s,%s" % (p.num(w * 0.66), p.num(h * 0.44), p.num(w * 0.06),
                                                           p.num(-h * 0.22), p.num(w * 0.2), p.num(-h * 0.1),
                                                           p.num(w * 0.27), p.num(-h * 0.26)), "#5A524A", 1.6))
    # crumbs: angular bits of crust and crumb, some on the fluff, some thrown out beside it
    crust = mix(soil, "#D89A4E", 0.6, upper=True)
    crumb = _lt(crust, 0.5)
    for k, (x, y, r) in enumerate([(0.36, 0.6, 6), (0.58, 0.64, 7), (0.5, 0.46, 4.5), (0.7, 0.52, 4),
                                   (0.08, 0.7, 4.5), (0.93, 0.66, 5), (0.16, 0.9, 3.5), (0.84, 0.9, 4),
                                   (0.5, 0.93, 3), (0.28, 0.74, 3.5)]):
        pts = []
        for j in range(5):
            a = 2 * math.pi * j / 5 + k * 0.9
            rr = r * (0.75 + 0.35 * (((k + 1) * (j + 3) * 7) % 5) / 4)
            pts.append((x * w + rr * math.cos(a), y * h + rr * 0.8 * math.sin(a)))
        out.append(p.polygon(pts, crust if k % 2 else crumb, _dk(crust, 0.6), 1.8))
    return p.doc(w, h, out)


def broken_plate(w=140, h=100, plate="#F7F4EC", rim="#4E9C9A"):
    """A plate broken on the floor: five pieces that would still fit together, each keeping its share of
    the rim, the dotted ring and the well of the plate, so it is plain what broke (shards that showed only
    a rim colour could have been anything)."""
    p = PEN
    out = []
    cx, cy, rx, ry = w * 0.5, h * 0.5, w * 0.38, h * 0.34
    crack = (cx + w * 0.03, cy + h * 0.02)
    edges = [-100, -28, 38, 112, 178]

    def on_rim(a, s=1.0):
        t = math.radians(a)
        return (cx + rx * s * math.cos(t), cy + ry * s * math.sin(t))

    def arc(a0, a1, s):
        n = max(2, int(abs(a1 - a0) / 8))
        return [on_rim(a0 + (a1 - a0) * i / n, s) for i in range(n + 1)]

    def crack_line(a, k):
        ex, ey = on_rim(a)
        mx, my = (crack[0] + ex) / 2, (crack[1] + ey) / 2
        jx, jy = -(ey - crack[1]), ex - crack[0]
        n = math.hypot(jx, jy) or 1
        j = (0.12 if k % 2 else -0.1) * n
        return [crack, (mx + jx / n * j * 0.5, my + jy / n * j * 0.5), (ex, ey)]

    out.append(p.ellipse(cx, cy + ry * 0.9, rx * 1.02, ry * 0.28, "#000000", None, fop=0.12))
    for k in range(len(edges)):
        a0, a1 = edges[k], edges[(k + 1) % len(edges)] + (360 if k == len(edges) - 1 else 0)
        mid = math.radians((a0 + a1) / 2)
        dx, dy = math.cos(mid) * w * 0.07, math.sin(mid) * h * 0.08
        shape = crack_line(a0, k) + arc(a0, a1, 1.0)[1:] + list(reversed(crack_line(a1, k + 1)))[1:-1]
        piece = [p.polygon(shape, plate, "#9C9689", 2.5)]
        piece.append(p.polyline(arc(a0 + 3, a1 - 3, 0.88), rim, max(3.0, h * 0.07)))
        piece.append(p.polyline(arc(a0 + 6, a1 - 6, 0.55), _dk(plate, 0.82), 2.2))
        for a in range(int(a0 // 30 + 1) * 30, int(a1), 30):
            if a - a0 > 8 and a1 - a > 8:
                x, y = on_rim(a, 0.72)
                piece.append(p.circle(x, y, max(2.0, h * 0.025), rim, None))
        out.append(p.g(piece, "translate(%s,%s)" % (p.num(dx), p.num(dy))))
    # a glint on the biggest piece and two chips beside the pieces
    hx, hy = on_rim(-150, 0.7)
    out.append(p.stroke_path("M%s,%s q%s,%s %s,%s" % (p.num(hx), p.num(hy), p.num(w * 0.06), p.num(-h * 0.1),
                                                     p.num(w * 0.16), p.num(-h * 0.12)), "#FFFFFF", 3))
    for (x, y) in [(0.06, 0.9), (0.94, 0.86)]:
        out.append(p.polygon([(x * w - 4, y * h + 2), (x * w + 1, y * h - 4), (x * w + 5, y * h + 3)], plate,
                             "#9C9689", 2))
    return p.doc(w, h, out)


def crumpled_paper(w=100, h=92, paper="#F7F5EE"):
    """A crumpled ball of lined writing paper: soft wrinkled outline, ruled lines broken at the creases."""
    p = PEN
    sx, sy = w / 100.0, h / 92.0
    ink, margin, crease = "#7FA3D6", "#E07A7A", "#B0A99A"
    out = [p.ellipse(50 * sx, 86 * sy, 38 * sx, 5 * sy, "#000000", None, fop=0.12)]
    rim = [(14, 44), (20, 24), (34, 14), (48, 16), (60, 8), (76, 16), (88, 30), (90, 48), (94, 60), (82, 76),
           (66, 84), (50, 80), (34, 86), (18, 74), (10, 58)]
    pts = [(x * sx, y * sy) for x, y in rim]
    out.append(p.path(p.catmull(pts, 0.5), paper, "#9C978C", 3.5))
    # each facet of the ball shows a few ruled lines at its own slant
    facets = [((30, 32), -12, 3), ((62, 30), 18, 3), ((72, 58), -25, 3), ((40, 62), 10, 3), ((22, 52), 35, 2)]
    for (cx, cy), deg, count in facets:
        a = math.radians(deg)
        for k in range(count):
            off = (k - (count - 1) / 2) * 7
            mx, my = cx - math.sin(a) * off, cy + math.cos(a) * off
            dx, dy = math.cos(a) * 9, math.sin(a) * 9
            out.append(p.line((mx - dx) * sx, (my - dy) * sy, (mx + dx) * sx, (my + dy) * sy, ink, 2))
    out.append(p.line(48 * sx, 20 * sy, 44 * sx, 40 * sy, margin, 2))
    out.append(p.line(60 * sx, 62 * sy, 66 * sx, 78 * sy, margin, 2))
    # the creases, soft and curved
    for c in [[(20, 24), (32, 40), (50, 44)], [(60, 8), (54, 28), (50, 44)], [(50, 44), (74, 42), (90, 48)],
              [(50, 44), (56, 62), (66, 84)], [(50, 44), (34, 56), (18, 74)], [(76, 16), (70, 30)]]:
        out.append(p.path(p.catmull([(x * sx, y * sy) for x, y in c], False), None, crease, 2.5))
    out.append(p.path(p.catmull([(26 * sx, 22 * sy), (36 * sx, 18 * sy), (44 * sx, 22 * sy)], False), None,
                      "#FFFFFF", 3))
    return p.doc(w, h, out)


def banana_peel(w=140, h=96):
    """A half-eaten banana going brown: the curved fruit, bitten, its peel flaps hanging open."""
    p = PEN
    yellow, edge, inner, spot = "#EBC943", "#9C7A1A", "#F8EDB8", "#4A3414"
    out = [p.ellipse(70, 88, 58, 6, "#000000", None, fop=0.12)]
    body = []
    # the peel flap hanging behind and above
    body.append(p.path("M56,46 C48,30 36,20 20,18 C22,26 32,36 46,50 Z", yellow, edge, 3.5))
    body.append(p.path("M52,44 C46,34 38,28 28,24", None, inner, 3))
    # the fruit still in its peel, curved like a smile, stalk at the right
    body.append(p.path("M122,24 C118,54 92,74 58,74 L54,52 C82,52 104,40 114,18 Z", yellow, edge, 4))
    body.append(p.path("M112,28 C104,46 86,58 64,62", None, "#F6E38A", 3))
    body.append(p.path("M114,18 L118,6 L126,8 L122,24 Z", "#7A5C22", "#4A3414", 3))
    # the bitten fruit showing at the open end
    body.append(p.path("M56,52 C44,50 32,52 26,56 C20,58 18,64 24,68 C34,72 46,74 58,74 Z", "#F7EFCF", "#B8A470", 3))
    body.append(p.path("M26,56 C22,52 24,48 28,50 C26,54 30,56 26,56 Z", "#F7EFCF", "#B8A470", 2))
    body.append(p.ellipse(36, 64, 5, 3, "#D9C48A", None))
    # two flaps hanging down in front
    body.append(p.path("M58,72 C50,80 38,88 22,90 C26,82 36,74 50,66 Z", yellow, edge, 3.5))
    body.append(p.path("M60,66 C62,78 68,86 80,92 C82,82 74,72 66,62 Z", yellow, edge, 3.5))
    body.append(p.path("M50,74 C42,80 34,84 28,86", None, inner, 3))
    for (x, y, r) in [(100, 40, 3.5), (86, 54, 3), (74, 62, 3.5), (110, 30, 2.5), (94, 60, 2.5), (30, 88, 3),
                      (76, 86, 2.5), (26, 20, 3), (66, 68, 2)]:
        body.append(p.ellipse(x, y, r * 1.3, r, spot, None))
    out.append(p.g(body, "scale(%s %s)" % (num2(w / 140.0), num2(h / 96.0))))
    return p.doc(w, h, out)


def hair_rollers_body(colours=("#F6C34A", "#8FD1BD", "#F08FB0"), hair="#C98A3A"):
    """Three spiky hair rollers lying in a little pile, a lock of hair still wound round the top one, in a
    150 x 110 box (a list of shapes, so a room can scale it or print it as a silhouette). Lying down with
    their hollow ends and bristles showing they read as rollers, not as tins, rolls or lanterns."""
    p = PEN
    out = [p.ellipse(75, 102, 66, 6, "#000000", None, fop=0.12)]

    def roller(cx, cy, length, c):
        r, x0, x1 = 15, cx - length / 2, cx + length / 2
        for k in range(7):
            x = x0 + 5 + k * (length - 10) / 6
            for y0, y1 in ((cy - r, cy - r - 6), (cy + r, cy + r + 6)):
                out.append(p.line(x, y0, x, y1, _dk(c, 0.7), 2.5))
                out.append(p.circle(x, y1, 2.2, _lt(c, 0.4), _dk(c, 0.6), 1.2))
        out.append(p.rect(x0, cy - r, length, 2 * r, c, _dk(c), 4, rx=4))
        for row in (-7, 0, 7):
            for k in range(6):
                out.append(p.circle(x0 + 8 + k * (length - 16) / 5, cy + row, 1.8, _dk(c, 0.8), None))
        out.append(p.ellipse(x1, cy, 7, r, _lt(c, 0.3), _dk(c), 3.5))
        out.append(p.ellipse(x1, cy, 3.5, r - 7, _dk(c, 0.55), None))

    roller(44, 80, 60, colours[0])
    roller(108, 80, 60, colours[2])
    roller(72, 46, 66, colours[1])
    # the lock of hair: wound round the top roller, its end hanging down to the left
    for x in range(52, 92, 7):
        out.append(p.stroke_path("M%s,29 C%s,40 %s,52 %s,63" % (num2(x), num2(x + 8), num2(x - 6), num2(x + 2)),
                                 _dk(hair, 0.8), 5))
        out.append(p.stroke_path("M%s,30 C%s,40 %s,52 %s,62" % (num2(x), num2(x + 8), num2(x - 6), num2(x + 2)),
                                 hair, 3))
    out.append(p.stroke_path("M52,30 C36,22 26,32 30,44 C34,56 18,60 14,52", _dk(hair, 0.8), 6))
    out.append(p.stroke_path("M52,30 C36,22 26,32 30,44 C34,56 18,60 14,52", hair, 3.5))
    return out
