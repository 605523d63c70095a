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


def dirt(w=130, h=96, soil="#7A5230"):
    """Brown crumbly soil clumps with specks: the brush's job."""
    p = PEN
    out = []
    dk, lt = _dk(soil, 0.7), _lt(soil, 0.25)
    out.append(p.ellipse(w * 0.5, h * 0.72, w * 0.46, h * 0.2, _dk(soil, 0.5), None, fop=0.22))
    clumps = [(0.34, 0.55, 0.26, 0.3), (0.62, 0.5, 0.24, 0.32), (0.5, 0.66, 0.3, 0.22), (0.17, 0.68, 0.12, 0.13),
              (0.84, 0.7, 0.1, 0.12), (0.72, 0.3, 0.1, 0.11)]
    for i, (x, y, rx, ry) in enumerate(clumps):
        radii = [(rx * w * (0.85 + 0.15 * ((j * 7 + i) % 3) / 2), ry * h * (0.85 + 0.15 * ((j * 5 + i) % 3) / 2))
                 for j in range(8)]
        out.append(p.path(p.catmull(points_around(x * w, y * h, radii, i * 17)), soil, dk, 3.5))
    for (x, y, r) in [(0.3, 0.45, 5), (0.6, 0.38, 4), (0.52, 0.62, 5), (0.7, 0.58, 3.5), (0.4, 0.7, 3)]:
        out.append(p.circle(x * w, y * h, r, lt, None))
    for (x, y, r) in [(0.08, 0.5, 3), (0.93, 0.52, 3.5), (0.1, 0.88, 2.5), (0.95, 0.9, 3), (0.5, 0.2, 3),
                      (0.88, 0.25, 2.5), (0.22, 0.3, 2.5), (0.65, 0.9, 3)]:
        out.append(p.circle(x * w, y * h, r, dk, None))
    out.append(p.path("M%.1f,%.1f q6,-8 14,-4" % (w * 0.56, h * 0.4), None, lt, 3))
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
