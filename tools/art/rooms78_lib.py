"""Drawing helpers for the hallway (room 7) and the dressing room (room 8).

Every shape gets a soft outline: a darker tone of its own fill unless another stroke is given.
Only the SVG subset the game's reader draws is produced: no <use>, clip paths, masks, filters or text.
"""

import json
import math
import os


def _rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def dark(c, f=0.38):
    # Darker tone of the same hue: scale the channels rather than greying them out.
    r, g, b = _rgb(c)
    return _hex((r * (1 - f), g * (1 - f), b * (1 - f) * 0.95 + 0))


def light(c, f=0.35):
    return mix(c, "#ffffff", f)


def f(v):
    """Compact number text."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


def _paint(fill, stroke, sw, op=None, fop=None, extra=""):
    parts = []
    parts.append('fill="%s"' % (fill if fill else "none"))
    if stroke is None:
        stroke = dark(fill) if fill and fill != "none" else "none"
    if stroke != "none" and sw:
        parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw)))
    if op is not None:
        parts.append('opacity="%s"' % f(op) if op >= 0.1 else 'opacity="%.2f"' % op)
    if fop is not None:
        parts.append('fill-opacity="%.2f"' % fop)
    if extra:
        parts.append(extra)
    return " ".join(parts)


def P(d, fill, stroke=None, sw=4, op=None, fop=None, extra=""):
    return '<path d="%s" %s/>' % (d, _paint(fill, stroke, sw, op, fop, extra))


def R(x, y, w, h, fill, stroke=None, sw=4, rx=0, op=None, fop=None, extra=""):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        f(x), f(y), f(w), f(h), r, _paint(fill, stroke, sw, op, fop, extra))


def C(cx, cy, r, fill, stroke=None, sw=4, op=None, fop=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, sw, op, fop, extra))


def E(cx, cy, rx, ry, fill, stroke=None, sw=4, op=None, fop=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, stroke, sw, op, fop, extra))


def L(x1, y1, x2, y2, stroke, sw=4, op=None):
    o = ' opacity="%s"' % f(op) if op is not None else ""
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        f(x1), f(y1), f(x2), f(y2), stroke, f(sw), o)


def PL(points, stroke, sw=4, op=None):
    o = ' opacity="%s"' % f(op) if op is not None else ""
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (pts, stroke, f(sw), o))


def PG(points, fill, stroke=None, sw=4, op=None, fop=None):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, _paint(fill, stroke, sw, op, fop))


def S(d, stroke, sw=4, op=None):
    """An open stroked path without fill."""
    o = ' opacity="%s"' % f(op) if op is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, stroke, f(sw), o))


def G(children, t="", op=None):
    if isinstance(children, (list, tuple)):
        children = "\n".join(children)
    attrs = ""
    if t:
        attrs += ' transform="%s"' % t
    if op is not None:
        attrs += ' opacity="%s"' % f(op)
    return "<g%s>\n%s\n</g>" % (attrs, children)


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom curve through the points, as cubic Bezier path data."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def blob(cx, cy, radii, sx=1.0, sy=1.0, rot=0.0):
    """A lumpy closed shape: one radius per evenly spaced direction."""
    n = len(radii)
    pts = []
    for i, r in enumerate(radii):
        a = math.radians(rot + 360.0 * i / n)
        pts.append((cx + math.cos(a) * r * sx, cy + math.sin(a) * r * sy))
    return smooth(pts)


def poly_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def doc(w, h, body, viewbox=None):
    vb = viewbox or "0 0 %s %s" % (f(w), f(h))
    if isinstance(body, (list, tuple)):
        body = "\n".join(body)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n%s\n</svg>\n'
            % (f(w), f(h), vb, body))


def lin_grad(gid, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))


def rad_grad(gid, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
            '</radialGradient>' % (gid, f(cx), f(cy), f(r), s))


def rotated(w, h, body, angle_cw):
    """Body drawn in a w x h box, turned by angle_cw degrees clockwise on screen about the box centre."""
    return G(body, "rotate(%s %s %s)" % (f(angle_cw), f(w / 2), f(h / 2)))


# ---- Shared pieces for both rooms ----

def cobweb(w=150, h=150):
    cx, cy = w / 2, h / 2 - 6
    spokes = 9
    out = []
    radii = [17, 34, 51, 66]
    angs = [360.0 * i / spokes + (7 if i % 2 else -4) for i in range(spokes)]
    lengths = [70 + (6 if i % 3 == 0 else -3 if i % 3 == 1 else 2) for i in range(spokes)]
    lines_dark, lines_light = [], []
    for a, ln in zip(angs, lengths):
        x = cx + math.cos(math.radians(a)) * ln
        y = cy + math.sin(math.radians(a)) * ln
        lines_dark.append(L(cx, cy, x, y, "#7d8390", 4.5, op=0.55))
        lines_light.append(L(cx, cy, x, y, "#f4f6fa", 2.2))
    rings_dark, rings_light = [], []
    for r in radii:
        d = []
        for i in range(spokes + 1):
            a0 = angs[i % spokes]
            a1 = angs[(i + 1) % spokes] + (360 if i + 1 >= spokes else 0)
            p0 = (cx + math.cos(math.radians(a0)) * r, cy + math.sin(math.radians(a0)) * r)
            p1 = (cx + math.cos(math.radians(a1)) * r, cy + math.sin(math.radians(a1)) * r)
            am = (a0 + a1) / 2
            sag = r * 0.72
            q = (cx + math.cos(math.radians(am)) * sag, cy + math.sin(math.radians(am)) * sag)
            if i == 0:
                d.append("M%s %s" % (f(p0[0]), f(p0[1])))
            if i < spokes:
                d.append("Q%s %s %s %s" % (f(q[0]), f(q[1]), f(p1[0]), f(p1[1])))
        rings_dark.append(S(" ".join(d), "#7d8390", 4.0, op=0.5))
        rings_light.append(S(" ".join(d), "#eef1f6", 2.0))
    out += lines_dark + rings_dark + lines_light + rings_light
    # the spider on its thread
    sx, sy = cx + 34, cy + 58
    out.append(L(cx + 30, cy + 20, sx, sy - 6, "#3b3b44", 1.6))
    legs = []
    for side in (-1, 1):
        for k, (dx, dy) in enumerate([(10, -7), (12, -1), (11, 5), (8, 10)]):
            legs.append(PL([(sx, sy), (sx + side * dx * 0.7, sy + dy - 5), (sx + side * dx, sy + dy)], "#23232a", 2.2))
    out += legs
    out.append(E(sx, sy + 1, 6.5, 8, "#2e2e36", "#15151a", 1.5))
    out.append(C(sx, sy - 7, 4.2, "#2e2e36", "#15151a", 1.5))
    out.append(C(sx - 1.6, sy - 8, 1.2, "#ffffff", "none", 0))
    out.append(C(sx + 1.6, sy - 8, 1.2, "#ffffff", "none", 0))
    return doc(w, h, out)


def stain(w, h, base, seed_radii, drops):
    cx, cy = w / 2, h / 2
    out = []
    out.append(P(blob(cx, cy, seed_radii, 1.0, 0.8, 10), base, dark(base, 0.3), 3, fop=0.62))
    inner = [r * 0.62 for r in seed_radii[3:] + seed_radii[:3]]
    out.append(P(blob(cx - 6, cy - 4, inner, 1.0, 0.75, 30), light(base, 0.25), "none", 0, fop=0.45))
    out.append(E(cx - 18, cy - 14, 13, 6, "#ffffff", "none", 0, fop=0.45, extra='transform="rotate(-20 %s %s)"' % (f(cx - 18), f(cy - 14))))
    for (dx, dy, r) in drops:
        out.append(C(cx + dx, cy + dy, r, base, dark(base, 0.3), 2.5, fop=0.62))
    return doc(w, h, out)


def dirt(w=124, h=94, tones=("#8a5a2c", "#74471f", "#9d6a38")):
    out = []
    clumps = [
        (40, 54, [20, 23, 18, 22, 19, 24, 21], 0),
        (70, 44, [24, 20, 26, 22, 25, 19, 23], 1),
        (92, 60, [16, 19, 15, 18, 17, 15], 2),
        (56, 70, [14, 17, 15, 16, 13, 15], 1),
        (26, 36, [10, 12, 11, 9, 12], 2),
    ]
    for cx, cy, rr, t in clumps:
        c = tones[t]
        out.append(P(blob(cx, cy, rr, 1.0, 0.8, cx), c, dark(c, 0.4), 3.5))
        out.append(P(blob(cx - 4, cy - 5, [r * 0.45 for r in rr], 1.0, 0.7, 20), light(c, 0.18), "none", 0))
    specks = [(14, 62, 3.5), (20, 74, 2.5), (104, 36, 3), (112, 72, 3.5), (86, 82, 2.5), (36, 82, 3),
              (64, 18, 2.5), (50, 28, 2), (100, 84, 2), (8, 48, 2)]
    for x, y, r in specks:
        out.append(C(x, y, r, "#5c3816", "none", 0))
    for x, y in [(44, 50), (74, 38), (90, 58), (62, 66), (30, 40)]:
        out.append(C(x, y, 2.2, "#3e250e", "none", 0))
    return doc(w, h, out)


def crumpled_paper(w=104, h=98, paper="#f4f1e6"):
    cx, cy = w / 2, h / 2 + 2
    outline = [(14, 44), (22, 20), (40, 12), (52, 18), (70, 8), (88, 22), (92, 42), (98, 58), (84, 80),
               (66, 90), (48, 86), (30, 92), (12, 74), (8, 58)]
    out = [PG(outline, paper, "#9d9684", 3.5)]
    facets = [
        ([(22, 20), (40, 12), (52, 18), (44, 40), (26, 38)], "#e3ddcb"),
        ([(70, 8), (88, 22), (72, 38), (58, 30)], "#ebe6d6"),
        ([(92, 42), (98, 58), (84, 80), (70, 62)], "#ddd6c2"),
        ([(30, 92), (12, 74), (30, 64), (48, 86)], "#e0dac7"),
        ([(44, 40), (58, 30), (72, 38), (70, 62), (50, 62)], "#faf8f0"),
    ]
    for pts, c in facets:
        out.append(PG(pts, c, "none", 0))
    creases = [[(26, 38), (44, 40), (58, 30)], [(44, 40), (50, 62), (30, 64)], [(72, 38), (70, 62), (84, 80)],
               [(50, 62), (70, 62)], [(50, 62), (48, 86)], [(14, 44), (26, 38)], [(72, 38), (92, 42)],
               [(52, 18), (58, 30)], [(66, 90), (70, 62)]]
    for c in creases:
        out.append(PL(c, "#a9a290", 2.2))
    # a few lines of writing on the crumpled sheet
    out.append(PL([(56, 48), (66, 47)], "#7d8fb3", 2))
    out.append(PL([(54, 54), (64, 53)], "#7d8fb3", 2))
    return doc(w, h, out)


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


def banana_bad(w=144, h=104):
    out = []
    yel, spot = "#eccb4a", "#3a2c14"
    flaps = [
        "M70 58 C54 50 28 40 10 44 C14 54 34 62 66 66 Z",
        "M72 56 C66 40 62 20 70 6 C80 16 80 38 78 58 Z",
        "M76 58 C92 44 114 36 134 40 C128 52 104 60 80 66 Z",
        "M74 64 C90 72 108 84 118 98 C100 98 86 86 72 70 Z",
    ]
    for d in flaps:
        out.append(P(d, yel, "#8a6a18", 4))
    # inner side of the peel
    out.append(P("M66 60 C50 54 32 48 18 48 C34 56 50 60 66 62 Z", "#f6e7a6", "none", 0))
    out.append(P("M78 60 C94 50 110 44 126 44 C110 52 94 58 80 62 Z", "#f6e7a6", "none", 0))
    # bottom stem
    out.append(P("M66 60 C68 70 72 80 70 90 L80 90 C80 80 78 70 80 60 Z", "#b89a3a", "#6e5a1c", 3))
    out.append(R(68, 86, 14, 10, "#4a3a1a", "#2a200c", 2, rx=3))
    # black spots and brown tips
    for x, y, r in [(30, 48, 3.5), (44, 55, 2.5), (20, 46, 2), (70, 20, 3), (74, 34, 2.5), (100, 46, 3.5),
                    (116, 42, 2.5), (92, 74, 3), (104, 86, 3.5), (56, 56, 2), (84, 52, 2)]:
        out.append(E(x, y, r * 1.3, r, spot, "none", 0))
    out.append(P("M10 44 C14 42 18 42 22 43 C18 48 14 48 10 44 Z", "#6b4a1c", "none", 0))
    out.append(P("M70 6 C72 8 73 12 72 14 C68 12 68 9 70 6 Z", "#6b4a1c", "none", 0))
    out.append(P("M134 40 C130 40 126 41 124 43 C128 46 132 44 134 40 Z", "#6b4a1c", "none", 0))
    return doc(w, h, out)


def broken_plate(w=154, h=112, rim="#4a78b8"):
    out = []
    shards = [
        [(14, 60), (30, 28), (62, 16), (70, 50), (46, 62)],
        [(74, 14), (110, 20), (132, 44), (96, 58), (78, 46)],
        [(20, 70), (52, 68), (66, 96), (36, 96)],
        [(88, 68), (136, 56), (140, 78), (118, 98), (84, 92)],
    ]
    for pts in shards:
        out.append(PG(pts, "#f7f4ec", "#8e97a3", 3.5))
    # blue rim along the outer edges of the shards
    out.append(PL([(16, 58), (31, 30), (62, 18)], rim, 6))
    out.append(PL([(76, 16), (109, 22), (130, 44)], rim, 6))
    out.append(PL([(22, 72), (36, 94), (64, 94)], rim, 5))
    out.append(PL([(137, 58), (138, 77), (117, 96)], rim, 6))
    out.append(PL([(34, 40), (52, 34)], light(rim, 0.4), 2.5))
    out.append(PL([(96, 30), (112, 36)], light(rim, 0.4), 2.5))
    crumbs = [[(70, 60), (76, 58), (74, 66)], [(74, 100), (82, 98), (80, 106)], [(140, 94), (148, 96), (142, 102)],
              [(6, 76), (12, 72), (12, 82)]]
    for c in crumbs:
        out.append(PG(c, "#f7f4ec", "#8e97a3", 2))
    return doc(w, h, out)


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
