"""Drawing helpers for the hallway (room 7) and the dressing room (room 8).

Every shape gets a soft outline: a darker tone of its own fill unless another stroke is given.
Only the SVG subset the game's reader draws is produced: no <use>, clip paths, masks, filters or text.
"""

import json
import math
import os
import re

import svgkit
from svgkit import banana_peel, cobweb, crumpled_paper, dirt, light, mix, stain  # noqa: F401  (the rooms take these from here)


f = svgkit.num1


def dark(c, f=0.38):
    # Darker tone of the same hue: scale the channels rather than greying them out.
    return svgkit.dark(c, 1 - f, blue=0.95)


PEN = svgkit.Pen(num=f, auto=None, outline=lambda fill: dark(fill) if fill and fill != "none" else "none",
                 strict_stroke=True, small_opacity=lambda op: "%.2f" % op, fill_opacity=lambda op: "%.2f" % op,
                 sep="\n", comma=" ")


def P(d, fill, stroke=None, sw=4, op=None, fop=None, extra=""):
    return PEN.path(d, fill, stroke, sw, opacity=op, fop=fop, extra=extra)


def R(x, y, w, h, fill, stroke=None, sw=4, rx=0, op=None, fop=None, extra=""):
    return PEN.rect(x, y, w, h, fill, stroke, sw, rx, opacity=op, fop=fop, extra=extra)


def C(cx, cy, r, fill, stroke=None, sw=4, op=None, fop=None, extra=""):
    return PEN.circle(cx, cy, r, fill, stroke, sw, opacity=op, fop=fop, extra=extra)


def E(cx, cy, rx, ry, fill, stroke=None, sw=4, op=None, fop=None, extra=""):
    return PEN.ellipse(cx, cy, rx, ry, fill, stroke, sw, opacity=op, fop=fop, extra=extra)


def L(x1, y1, x2, y2, stroke, sw=4, op=None):
    return PEN.line(x1, y1, x2, y2, stroke, sw, op)


def PL(points, stroke, sw=4, op=None):
    return PEN.polyline(points, stroke, sw, op)


def PG(points, fill, stroke=None, sw=4, op=None, fop=None):
    return PEN.polygon(points, fill, stroke, sw, opacity=op, fop=fop)


def S(d, stroke, sw=4, op=None):
    """An open stroked path without fill."""
    return PEN.stroke_path(d, stroke, sw, op)


def G(children, t="", op=None):
    return PEN.g(children, t, op)


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom curve through the points, as cubic Bezier path data."""
    if len(points) < 3:
        return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return PEN.catmull(points, closed, tension)


def blob(cx, cy, radii, sx=1.0, sy=1.0, rot=0.0):
    """A lumpy closed shape: one radius per evenly spaced direction."""
    return smooth(svgkit.points_around(cx, cy, radii, rot, sx, sy))


def poly_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def doc(w, h, body, viewbox=None):
    return PEN.doc(w, h, body, viewbox)


lin_grad = PEN.linear


def rad_grad(gid, cx, cy, r, stops):
    return PEN.radial(gid, cx, cy, r, stops, always_opacity=True)


def rotated(w, h, body, angle_cw):
    """Body drawn in a w x h box, turned by angle_cw degrees clockwise on screen about the box centre."""
    return G(body, "rotate(%s %s %s)" % (f(angle_cw), f(w / 2), f(h / 2)))


# ---- Rubbish both rooms share ----

def apple_bad(w=104, h=110):
    out = []
    body = "M52 30 C34 18 8 26 8 56 C8 84 30 104 48 100 C52 99 54 98 58 100 C74 104 94 86 96 62 C98 36 76 20 52 30 Z"
    out.append(P(body, "#b65a3a", "#6e2f1c", 4))
    # the bite, showing browned flesh
    bite = "M96 48 C84 44 78 54 82 62 C76 66 78 78 90 80 C95 70 98 60 96 48 Z"
    out.append(P(bite, "#e8d49a", "#9c7a3c", 3))
    out.append(P("M90 56 C86 58 86 64 89 66", "none", "#b08a48", 2))
    out.append(C(86, 72, 3, "#a97a3a", "none", 0))
    # rot spots
    for x, y, r in [(30, 52, 11), (48, 78, 9), (24, 78, 6), (60, 50, 6), (40, 38, 4.5)]:
        out.append(C(x, y, r, "#6b4421", "#4a2c12", 2))
        out.append(C(x - r * 0.25, y - r * 0.25, r * 0.45, "#8a5a2c", "none", 0))
    out.append(E(26, 42, 7, 4, "#e9a17c", "none", 0, fop=0.6))
    # stalk and a withered leaf
    out.append(P("M52 30 C50 20 52 12 58 6", "none", "#5a3a1c", 5))
    out.append(P("M56 14 C64 4 78 6 82 12 C72 18 62 18 56 14 Z", "#8b8a3a", "#55541e", 3))
    return doc(w, h, out)


def broken_plate(w=154, h=112, rim="#4a78b8"):
    """The pieces of a plate with its blue rim (svgkit draws every room's)."""
    return svgkit.broken_plate(w, h, "#f7f4ec", rim)


def tilted(w, h, body, angle_cw):
    """A w x h drawing turned by angle_cw degrees clockwise in a box grown to hold it; returns (W, H, body)."""
    if not angle_cw:
        return w, h, body
    a = math.radians(abs(angle_cw))
    nw = math.ceil(w * math.cos(a) + h * math.sin(a)) + 2
    nh = math.ceil(w * math.sin(a) + h * math.cos(a)) + 2
    return nw, nh, [G(body, "translate(%s %s) rotate(%s) translate(%s %s)" % (
        f(nw / 2), f(nh / 2), f(angle_cw), f(-w / 2), f(-h / 2)))]


def picture_body(w, h, frame, mat, scene):
    body = []
    body.append(R(4, 4, w - 8, h - 8, frame, dark(frame, 0.4), 4, rx=5))
    body.append(R(12, 12, w - 24, h - 24, light(frame, 0.25), "none", 0, rx=2))
    body.append(R(16, 16, w - 32, h - 32, mat, dark(mat, 0.25), 2.5))
    body.append(scene(22, 22, w - 44, h - 44))
    return body


def picture(w, h, frame, mat, scene, tilt_cw=0.0):
    """A framed picture; tilt_cw turns the drawing so that the game's end rotation hangs it straight."""
    return doc(*tilted(w, h, picture_body(w, h, frame, mat, scene), tilt_cw))


def trash_bin(cx, top, w=150, h=160, body="#5f8a8e"):
    out = []
    x0, x1 = cx - w / 2, cx + w / 2
    bx0, bx1 = cx - w * 0.42, cx + w * 0.42
    out.append(E(cx, top + h + 4, w * 0.55, 14, "#000000", "none", 0, fop=0.14))
    out.append(P(poly_d([(x0 + 6, top + 12), (x1 - 6, top + 12), (bx1, top + h), (bx0, top + h)]), body,
                 dark(body, 0.45), 5))
    for i in range(1, 6):
        t = i / 6.0
        xa = x0 + 6 + (x1 - x0 - 12) * t
        xb = bx0 + (bx1 - bx0) * t
        out.append(L(xa, top + 26, xb, top + h - 10, dark(body, 0.2), 4))
    out.append(P(poly_d([(x0 + 14, top + 18), (x0 + 30, top + 18), (bx0 + 18, top + h - 8), (bx0 + 6, top + h - 8)]),
                 light(body, 0.3), "none", 0, fop=0.5))
    # rim with the dark opening
    out.append(E(cx, top + 12, w / 2, 16, light(body, 0.15), dark(body, 0.45), 5))
    out.append(E(cx, top + 13, w / 2 - 10, 10, "#2a3436", "none", 0))
    # a recycling band
    out.append(R(cx - 24, top + 62, 48, 34, light(body, 0.55), dark(body, 0.3), 3, rx=8))
    out.append(P("M%s %s l10 -14 l10 14 z" % (f(cx - 10), f(top + 88)), "none", dark(body, 0.35), 3))
    return out


def silhouette(body, colour):
    """One flat colour for every shape of a drawing: the marked place where a thing belongs."""
    text = "\n".join(body) if isinstance(body, (list, tuple)) else body
    text = re.sub(r'fill="#[0-9a-fA-F]{6}"', 'fill="%s"' % colour, text)
    text = re.sub(r'stroke="#[0-9a-fA-F]{6}"', 'stroke="%s"' % colour, text)
    text = re.sub(r' (fill-)?opacity="[^"]*"', "", text)
    return text


def svg_size(text):
    """The width and height a finished template declares."""
    m = re.search(r'width="([0-9.]+)" height="([0-9.]+)"', text)
    return float(m.group(1)), float(m.group(2))


def templates_from(items, ready):
    """Every template of a room: `items` give (w, h, body) to wrap, `ready` give finished documents."""
    out = {}
    for name, fn in items.items():
        w, h, body = fn()
        out[name] = doc(w, h, body)
    for name, fn in ready.items():
        out[name] = fn()
    return out


def floor_planks(y0, y1, floor, seam, shine, stagger, plank, widen, top_seam=False, x0=-240, x1=2160):
    """Plank rows that widen towards the viewer; every other row a little lighter, the butt joints staggered."""
    out = [R(x0, y0, x1 - x0, y1 - y0, floor, "none", 0)]
    ys = [y0]
    step = 34
    while ys[-1] < y1:
        ys.append(ys[-1] + step)
        step *= 1.16
    for i in range(len(ys) - 1):
        ya, yb = ys[i], ys[i + 1]
        out.append(L(x0, ya, x1, ya, seam, 3))
        if i % 2:
            out.append(R(x0, ya, x1 - x0, yb - ya, mix(floor, "#ffffff", shine), "none", 0))
        off = (i * stagger) % plank
        for x in range(x0 - plank + off, x1, plank + i * widen):
            out.append(L(x, ya + 2, x, yb - 2, seam, 2.5))
    if top_seam:
        out.append(L(x0, y0, x1, y0, seam, 3))
    return out


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)


def write_layout(path, anchors, trash, items=None):
    order = sorted(anchors, key=lambda a: (a[0], int(a[1:])))
    lines = ['{', '  "anchors": {']
    body = ",\n".join('    "%s": [%d, %d]' % (a, round(anchors[a][0]), round(anchors[a][1])) for a in order)
    lines.append(body)
    lines.append('  },')
    lines.append('  "trash": {"x": %d, "y": %d, "radius": %d}' % (trash[0], trash[1], trash[2]) + (',' if items else ''))
    if items:
        lines.append('  "items": {')
        lines.append(",\n".join('    "%s": %s' % (k, json.dumps(v)) for k, v in items.items()))
        lines.append('  }')
    lines.append('}')
    write(path, "\n".join(lines) + "\n")
