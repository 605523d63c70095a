"""The drawing kit of rooms 1 and 2, in this family's argument order: flat shapes with a soft darker
outline, drawn with the shared pen (tools/art/svgkit.py).

Only the SVG subset the game's reader draws is written: rect, circle, ellipse, line, polyline,
polygon, path and g with transforms; no <use>, <text>, clipping or CSS.
"""

import math

import svgkit
from svgkit import light, mix, star_coords

n = svgkit.num1


def dark(c, f=0.66):
    """The same hue, darker: used for outlines and shadows."""
    return svgkit.dark(c, f)


PEN = svgkit.Pen(num=n, auto=None, outline=lambda fill: dark(fill) if fill and fill != "none" else None,
                 strict_stroke=True, small_opacity=lambda op: str(round(op, 2)), sep="")

__all__ = ["circle", "dark", "ellipse", "g", "light", "line", "mix", "n", "path", "poly", "polyline", "rect",
           "round_poly", "smooth_blob", "star_points", "stroke_path", "svg_root", "turned_ccw", "turned_cw"]


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=4, op=None, extra=""):
    return PEN.rect(x, y, w, h, fill, stroke, sw, rx, opacity=op, extra=extra)


def circle(cx, cy, r, fill, stroke=None, sw=4, op=None, extra=""):
    return PEN.circle(cx, cy, r, fill, stroke, sw, opacity=op, extra=extra)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=4, op=None, extra=""):
    return PEN.ellipse(cx, cy, rx, ry, fill, stroke, sw, opacity=op, extra=extra)


def path(d, fill, stroke=None, sw=4, op=None, extra=""):
    return PEN.path(d, fill, stroke, sw, opacity=op, extra=extra)


def poly(points, fill, stroke=None, sw=4, op=None, extra=""):
    return PEN.polygon(points, fill, stroke, sw, opacity=op, extra=extra)


def line(x1, y1, x2, y2, stroke, sw=4, op=None):
    return PEN.line(x1, y1, x2, y2, stroke, sw, op)


def polyline(points, stroke, sw=4, op=None):
    return PEN.polyline(points, stroke, sw, op)


def stroke_path(d, stroke, sw=4, op=None):
    return PEN.stroke_path(d, stroke, sw, op)


def g(content, transform=None, op=None):
    return PEN.g(content, transform, op)


def smooth_blob(cx, cy, radii, start_deg=0):
    """A closed rounded outline through points at the given radii, evenly spread around (cx, cy).

    Each radius is a number or an (rx, ry) pair. Quadratic curves through the midpoints keep it soft.
    """
    return PEN.quad_closed(svgkit.points_around(cx, cy, radii, start_deg))


def round_poly(points, radius=8):
    """A polygon path whose corners are rounded by quadratic curves."""
    k = len(points)
    d = ""
    for i in range(k):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % k]
        a = _towards(p1, p0, radius)
        b = _towards(p1, p2, radius)
        d += ("M" if i == 0 else " L") + f"{n(a[0])},{n(a[1])} Q{n(p1[0])},{n(p1[1])} {n(b[0])},{n(b[1])}"
    return d + " Z"


def _towards(a, b, dist):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1
    t = min(dist, length / 2) / length
    return (a[0] + dx * t, a[1] + dy * t)


def star_points(cx, cy, r_out, r_in, k=5, start_deg=-90):
    return star_coords(cx, cy, r_out, r_in, k, start_deg)


def svg_root(w, h, body, viewbox=None):
    return PEN.doc(w, h, body, viewbox)


def turned_cw(w, h, body):
    """Draws a picture of w x h turned a quarter clockwise, for items the game turns a quarter back.

    Returns the new (width, height, body)."""
    return h, w, g(body, f"translate({n(h)},0) rotate(90)")


def turned_ccw(w, h, body):
    """Draws a picture of w x h turned a quarter counter-clockwise (the game turns it clockwise)."""
    return h, w, g(body, f"translate(0,{n(w)}) rotate(-90)")


def trash_bin(x, y, c):
    """The ribbed bin of colour `c` with a lid and handle, its opening at (x, y)."""
    return [ellipse(x, y + 62, 46, 10, "#000000", stroke="none", op=0.15),
            path(f"M{x - 40},{y - 40} L{x + 40},{y - 40} L{x + 32},{y + 62} L{x - 32},{y + 62} Z", c,
                 stroke=dark(c, 0.6), sw=4.5),
            line(x - 18, y - 24, x - 14, y + 50, dark(c, 0.7), sw=4),
            line(x, y - 24, x, y + 50, dark(c, 0.7), sw=4),
            line(x + 18, y - 24, x + 14, y + 50, dark(c, 0.7), sw=4),
            rect(x - 47, y - 54, 94, 17, light(c, 0.2), rx=8, stroke=dark(c, 0.6), sw=4),
            path(f"M{x - 14},{y - 54} Q{x},{y - 74} {x + 14},{y - 54}", "none", stroke=dark(c, 0.6), sw=5)]
