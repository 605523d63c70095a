"""Small SVG drawing kit for the art of rooms 1 and 2: flat shapes with a soft darker outline.

Only the SVG subset the game's reader draws is written: rect, circle, ellipse, line, polyline,
polygon, path and g with transforms; no <use>, <text>, clipping or CSS.
"""

import math


def _rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def dark(c, f=0.66):
    """The same hue, darker: used for outlines and shadows."""
    r, g, b = _rgb(c)
    return _hex((r * f, g * f, b * f))


def light(c, f=0.35):
    """The same hue mixed towards white: used for highlights."""
    r, g, b = _rgb(c)
    return _hex((r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def n(v):
    """A number short enough for the file and exact enough for the eye."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def _paint(fill, stroke, sw, op, extra):
    out = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke is None and fill and fill != "none":
        stroke = dark(fill)
    if stroke and stroke != "none" and sw:
        out += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    if op is not None:
        out += f' opacity="{n(op) if op >= 0.1 else round(op, 2)}"'
    if extra:
        out += " " + extra
    return out


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=4, op=None, extra=""):
    r = f' rx="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r}{_paint(fill, stroke, sw, op, extra)}/>'


def circle(cx, cy, r, fill, stroke=None, sw=4, op=None, extra=""):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{_paint(fill, stroke, sw, op, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=4, op=None, extra=""):
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"'
            f'{_paint(fill, stroke, sw, op, extra)}/>')


def path(d, fill, stroke=None, sw=4, op=None, extra=""):
    return f'<path d="{d}"{_paint(fill, stroke, sw, op, extra)}/>'


def poly(points, fill, stroke=None, sw=4, op=None, extra=""):
    pts = " ".join(f"{n(x)},{n(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_paint(fill, stroke, sw, op, extra)}/>'


def line(x1, y1, x2, y2, stroke, sw=4, op=None):
    o = f' opacity="{n(op)}"' if op is not None else ""
    return (f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" stroke="{stroke}" '
            f'stroke-width="{n(sw)}" stroke-linecap="round"{o}/>')


def polyline(points, stroke, sw=4, op=None):
    pts = " ".join(f"{n(x)},{n(y)}" for x, y in points)
    o = f' opacity="{n(op)}"' if op is not None else ""
    return (f'<polyline points="{pts}" fill="none" stroke="{stroke}" stroke-width="{n(sw)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{o}/>')


def stroke_path(d, stroke, sw=4, op=None):
    o = f' opacity="{n(op)}"' if op is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{n(sw)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{o}/>')


def g(content, transform=None, op=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{n(op)}"' if op is not None else ""
    body = "".join(content) if isinstance(content, (list, tuple)) else content
    return f"<g{t}{o}>{body}</g>"


def smooth_blob(cx, cy, radii, start_deg=0):
    """A closed rounded outline through points at the given radii, evenly spread around (cx, cy).

    Each radius is a number or an (rx, ry) pair. Quadratic curves through the midpoints keep it soft.
    """
    pts = []
    k = len(radii)
    for i, r in enumerate(radii):
        a = math.radians(start_deg + 360.0 * i / k)
        rx, ry = (r, r) if not isinstance(r, tuple) else r
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    mids = [((pts[i][0] + pts[(i + 1) % k][0]) / 2, (pts[i][1] + pts[(i + 1) % k][1]) / 2) for i in range(k)]
    d = f"M{n(mids[-1][0])},{n(mids[-1][1])}"
    for i in range(k):
        d += f" Q{n(pts[i][0])},{n(pts[i][1])} {n(mids[i][0])},{n(mids[i][1])}"
    return d + " Z"


def round_poly(points, radius=8):
    """A polygon path whose corners are rounded by quadratic curves."""
    k = len(points)
    d = ""
    for i in range(k):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % k]

        def towards(a, b, dist):
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy) or 1
            t = min(dist, length / 2) / length
            return (a[0] + dx * t, a[1] + dy * t)

        a = towards(p1, p0, radius)
        b = towards(p1, p2, radius)
        d += ("M" if i == 0 else " L") + f"{n(a[0])},{n(a[1])} Q{n(p1[0])},{n(p1[1])} {n(b[0])},{n(b[1])}"
    return d + " Z"


def star_points(cx, cy, r_out, r_in, k=5, start_deg=-90):
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + 180.0 * i / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def svg_root(w, h, body, viewbox=None):
    vb = viewbox or f"0 0 {n(w)} {n(h)}"
    content = "".join(body) if isinstance(body, (list, tuple)) else body
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" viewBox="{vb}">\n'
            f"{content}\n</svg>\n")


def turned_cw(w, h, body):
    """Draws a picture of w x h turned a quarter clockwise, for items the game turns a quarter back.

    Returns the new (width, height, body)."""
    return h, w, g(body, f"translate({n(h)},0) rotate(90)")


def turned_ccw(w, h, body):
    """Draws a picture of w x h turned a quarter counter-clockwise (the game turns it clockwise)."""
    return h, w, g(body, f"translate(0,{n(w)}) rotate(-90)")
