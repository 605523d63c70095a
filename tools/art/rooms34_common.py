"""Shared drawing helpers for the kitchen (room 3) and living room (room 4) art.

Everything is written as plain SVG that the game's SVG reader understands: flat shapes, a soft darker
outline of the same hue, no <use>, clip paths, masks, filters, text or CSS.
"""

import json
import math
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02X" % max(0, min(255, int(round(v)))) for v in rgb)


def dark(c, f=0.62):
    """The outline tone of a fill: same hue, darker."""
    return _hex([v * f for v in _rgb(c)])


def light(c, f=0.35):
    """A highlight tone of a fill: mixed towards white."""
    return _hex([v + (255 - v) * f for v in _rgb(c)])


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


# ---------------------------------------------------------------- elements

def _fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _attrs(fill=None, stroke="auto", sw=4, opacity=None, fo=None, so=None, extra=None, base_fill=None):
    a = []
    if fill is None:
        a.append('fill="none"')
    else:
        a.append('fill="%s"' % fill)
    if stroke == "auto":
        stroke = dark(fill if fill else (base_fill or "#808080"))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                 % (stroke, _fmt(sw)))
    if opacity is not None:
        a.append('opacity="%s"' % _fmt(opacity))
    if fo is not None:
        a.append('fill-opacity="%s"' % _fmt(fo))
    if so is not None:
        a.append('stroke-opacity="%s"' % _fmt(so))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, fill, stroke="auto", sw=4, rx=0, **k):
    r = ' rx="%s"' % _fmt(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        _fmt(x), _fmt(y), _fmt(w), _fmt(h), r, _attrs(fill, stroke, sw, **k))


def circle(cx, cy, r, fill, stroke="auto", sw=4, **k):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (_fmt(cx), _fmt(cy), _fmt(r), _attrs(fill, stroke, sw, **k))


def ellipse(cx, cy, rx, ry, fill, stroke="auto", sw=4, **k):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        _fmt(cx), _fmt(cy), _fmt(rx), _fmt(ry), _attrs(fill, stroke, sw, **k))


def path(d, fill, stroke="auto", sw=4, **k):
    return '<path d="%s" %s/>' % (d, _attrs(fill, stroke, sw, **k))


def poly(points, fill, stroke="auto", sw=4, **k):
    pts = " ".join("%s,%s" % (_fmt(float(x)), _fmt(float(y))) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, _attrs(fill, stroke, sw, **k))


def polyline(points, stroke, sw=4, opacity=None):
    pts = " ".join("%s,%s" % (_fmt(float(x)), _fmt(float(y))) for x, y in points)
    return '<polyline points="%s" %s/>' % (pts, _attrs(None, stroke, sw, opacity=opacity))


def line(x1, y1, x2, y2, stroke, sw=4, opacity=None):
    o = ' opacity="%s"' % _fmt(opacity) if opacity is not None else ""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
            % (_fmt(x1), _fmt(y1), _fmt(x2), _fmt(y2), stroke, _fmt(sw), o))


def g(children, transform=None, opacity=None):
    t = ' transform="%s"' % transform if transform else ""
    o = ' opacity="%s"' % _fmt(opacity) if opacity is not None else ""
    return "<g%s%s>\n%s\n</g>" % (t, o, "\n".join(children))


def rot(deg, cx, cy):
    return "rotate(%s %s %s)" % (_fmt(float(deg)), _fmt(float(cx)), _fmt(float(cy)))


def smooth_blob(cx, cy, radii, start_deg=0.0):
    """A closed smooth outline through points at the given radii around (cx, cy)."""
    n = len(radii)
    pts = []
    for i, r in enumerate(radii):
        a = math.radians(start_deg + 360.0 * i / n)
        if isinstance(r, tuple):
            pts.append((cx + r[0] * math.cos(a), cy + r[1] * math.sin(a)))
        else:
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return closed_curve(pts)


def closed_curve(pts, tension=1.0):
    """Catmull-Rom through the points, written as cubic Beziers."""
    n = len(pts)
    d = "M%s,%s" % (_fmt(float(pts[0][0])), _fmt(float(pts[0][1])))
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0 * tension, p1[1] + (p2[1] - p0[1]) / 6.0 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0 * tension, p2[1] - (p3[1] - p1[1]) / 6.0 * tension)
        d += " C%s,%s %s,%s %s,%s" % tuple(_fmt(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + " Z"


def open_curve(pts, tension=1.0):
    n = len(pts)
    d = "M%s,%s" % (_fmt(float(pts[0][0])), _fmt(float(pts[0][1])))
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0 * tension, p1[1] + (p2[1] - p0[1]) / 6.0 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0 * tension, p2[1] - (p3[1] - p1[1]) / 6.0 * tension)
        d += " C%s,%s %s,%s %s,%s" % tuple(_fmt(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d


def svg_doc(w, h, body, viewbox=None, defs=None):
    vb = viewbox or "0 0 %s %s" % (_fmt(w), _fmt(h))
    d = "<defs>\n%s\n</defs>\n" % "\n".join(defs) if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n%s%s\n</svg>\n'
            % (_fmt(w), _fmt(h), vb, d, "\n".join(body) if isinstance(body, list) else body))


def lingrad(gid, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (_fmt(o), c) for o, c in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (gid, _fmt(x1), _fmt(y1), _fmt(x2), _fmt(y2), s))


# ---------------------------------------------------------------- shared item drawings

def cobweb(w=150, h=150, thread="#E9ECEF", spider="#3A3340"):
    """Grey-white radial web hanging from a corner, with a tiny spider on a thread."""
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
    out.append(path(smooth_blob(cx, cy, [R * 0.95] * 9), "#FFFFFF", None, fo=0.18))
    for (x, y) in ends:
        out.append(line(cx, cy, x, y, shade, 5, opacity=0.55))
        out.append(line(cx, cy, x, y, thread, 2.6))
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
        out.append(path(d, None, shade, 4.5, so=0.5))
        out.append(path(d, None, thread, 2.2))
    # the spider hangs below the web on its own thread
    sx, sy = cx + R * 0.35, cy + R * 0.95
    out.append(line(sx, cy + R * 0.45, sx, sy - 6, "#6E737A", 1.6))
    for side in (-1, 1):
        for j, dy in enumerate((-4, 0, 4, 7)):
            out.append(path("M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" % (sx, sy + dy * 0.4, side * 7, -5 + j * 2.5,
                                                               side * 12, 2 + j * 2.5), None, spider, 2))
    out.append(ellipse(sx, sy + 1, 7, 8, spider, "#1E1A22", 1.5))
    out.append(circle(sx, sy - 7, 4.5, spider, "#1E1A22", 1.5))
    out.append(circle(sx - 2, sy - 8, 1.3, "#FFFFFF", None))
    out.append(circle(sx + 2, sy - 8, 1.3, "#FFFFFF", None))
    return svg_doc(w, h, out)


def dirt(w=130, h=96, soil="#7A5230"):
    """Brown crumbly soil clumps with specks."""
    out = []
    dk, lt = dark(soil, 0.7), light(soil, 0.25)
    out.append(ellipse(w * 0.5, h * 0.72, w * 0.46, h * 0.2, dark(soil, 0.5), None, fo=0.22))
    clumps = [(0.34, 0.55, 0.26, 0.3), (0.62, 0.5, 0.24, 0.32), (0.5, 0.66, 0.3, 0.22), (0.17, 0.68, 0.12, 0.13),
              (0.84, 0.7, 0.1, 0.12), (0.72, 0.3, 0.1, 0.11)]
    for i, (x, y, rx, ry) in enumerate(clumps):
        radii = [(rx * w * (0.85 + 0.15 * ((j * 7 + i) % 3) / 2), ry * h * (0.85 + 0.15 * ((j * 5 + i) % 3) / 2))
                 for j in range(8)]
        out.append(path(smooth_blob(x * w, y * h, radii, i * 17), soil, dk, 3.5))
    for (x, y, r) in [(0.3, 0.45, 5), (0.6, 0.38, 4), (0.52, 0.62, 5), (0.7, 0.58, 3.5), (0.4, 0.7, 3)]:
        out.append(circle(x * w, y * h, r, lt, None))
    for (x, y, r) in [(0.08, 0.5, 3), (0.93, 0.52, 3.5), (0.1, 0.88, 2.5), (0.95, 0.9, 3), (0.5, 0.2, 3),
                      (0.88, 0.25, 2.5), (0.22, 0.3, 2.5), (0.65, 0.9, 3)]:
        out.append(circle(x * w, y * h, r, dk, None))
    out.append(path("M%.1f,%.1f q6,-8 14,-4" % (w * 0.56, h * 0.4), None, lt, 3))
    return svg_doc(w, h, out)


def stain(w=130, h=100, colour="#F29A2E"):
    """A translucent splash of spilt juice with a few drops."""
    out = []
    cx, cy = w * 0.48, h * 0.52
    radii = [(w * 0.4, h * 0.38), (w * 0.33, h * 0.42), (w * 0.42, h * 0.36), (w * 0.3, h * 0.3),
             (w * 0.4, h * 0.4), (w * 0.28, h * 0.36), (w * 0.38, h * 0.4), (w * 0.32, h * 0.32),
             (w * 0.4, h * 0.37), (w * 0.3, h * 0.41)]
    d = smooth_blob(cx, cy, radii, 10)
    out.append(path(d, colour, dark(colour, 0.72), 3.5, fo=0.72, so=0.9))
    out.append(path(smooth_blob(cx - w * 0.04, cy - h * 0.02, [(w * 0.26, h * 0.24)] * 3 +
                                [(w * 0.2, h * 0.2)] * 3, 30), light(colour, 0.15), None, fo=0.55))
    for (x, y, r) in [(0.88, 0.22, 6), (0.93, 0.4, 4), (0.1, 0.84, 5), (0.78, 0.88, 4.5), (0.14, 0.18, 3.5)]:
        out.append(circle(x * w, y * h, r, colour, dark(colour, 0.72), 2.5, fo=0.75))
    out.append(path("M%.1f,%.1f q10,-9 24,-6" % (w * 0.3, h * 0.36), None, "#FFFFFF", 4, so=0.7))
    out.append(circle(w * 0.63, h * 0.33, 3, "#FFFFFF", None, fo=0.7))
    return svg_doc(w, h, out)


def apple_bad(w=100, h=106):
    """A bitten, rotten apple with brown spots."""
    red, out = "#C9583F", []
    body = ("M50,30 C38,20 14,22 10,46 C6,70 20,98 40,100 C46,101 50,97 54,97 C58,97 64,101 70,100 "
            "C84,98 92,80 92,70 C84,68 78,60 80,50 C82,42 86,38 89,37 C82,24 62,20 50,30 Z")
    out.append(ellipse(52, 101, 36, 5, "#000000", None, fo=0.12))
    out.append(path(body, red, dark(red)))
    # the bite: pale flesh showing in the notch
    out.append(path("M91,70 C84,68 78,60 80,50 C82,42 86,38 89,37 C84,46 84,60 91,70 Z", "#EFE0B0", "#B39A5E", 3))
    for (x, y, rx, ry) in [(30, 50, 10, 8), (46, 78, 13, 10), (66, 62, 7, 6), (24, 78, 6, 5), (60, 88, 5, 4)]:
        out.append(ellipse(x, y, rx, ry, "#6E4626", "#4F311A", 2.5))
        out.append(ellipse(x - 2, y - 2, rx * 0.4, ry * 0.35, "#8E6238", None))
    out.append(path("M50,30 C50,22 52,14 56,8", None, "#5B3A1E", 5))
    out.append(path("M55,14 C64,6 76,8 80,12 C72,18 62,18 55,14 Z", "#8E9A4A", "#5E6830", 3))
    out.append(path("M20,44 C22,36 28,32 34,31", None, light(red, 0.5), 4))
    return svg_doc(w, h, out)


def crumpled_paper(w=100, h=92, paper="#F1EEE6"):
    """A crumpled paper ball."""
    out = []
    pts = [(14, 40), (24, 16), (46, 8), (66, 12), (86, 24), (92, 48), (84, 72), (64, 86), (38, 86), (16, 72),
           (8, 56)]
    out.append(ellipse(50, 86, 38, 5, "#000000", None, fo=0.12))
    out.append(poly(pts, paper, "#9C978C", 4))
    shade = "#D3CEC3"
    out.append(poly([(46, 8), (66, 12), (58, 34), (40, 30)], shade, None))
    out.append(poly([(84, 72), (64, 86), (62, 58), (80, 50)], shade, None))
    out.append(poly([(16, 72), (8, 56), (30, 54)], shade, None))
    for a, b in [((24, 16), (40, 30)), ((40, 30), (58, 34)), ((58, 34), (86, 24)), ((58, 34), (62, 58)),
                 ((62, 58), (92, 48)), ((62, 58), (38, 86)), ((40, 30), (30, 54)), ((30, 54), (14, 40)),
                 ((30, 54), (62, 58)), ((30, 54), (38, 86))]:
        out.append(line(a[0], a[1], b[0], b[1], "#A9A397", 2.5))
    out.append(path("M22,30 l8,-8", None, "#FFFFFF", 3))
    return svg_doc(w, h, out)


def broken_plate(w=140, h=96, plate="#F7F4EC", rim="#4E9C9A"):
    """Shards of a broken plate with its coloured rim."""
    out = []
    out.append(ellipse(70, 84, 62, 8, "#000000", None, fo=0.12))
    shards = [
        [(10, 62), (20, 36), (44, 24), (52, 50), (36, 78)],
        [(56, 20), (88, 18), (84, 46), (60, 52)],
        [(94, 30), (122, 40), (130, 66), (100, 70), (92, 52)],
        [(44, 82), (60, 58), (86, 62), (76, 88)],
        [(104, 80), (118, 78), (112, 90)],
        [(20, 84), (30, 82), (26, 92)],
    ]
    for s in shards:
        out.append(poly(s, plate, "#9C9689", 3.5))
    # rim band along the outer edges of the bigger shards
    out.append(path("M14,58 L22,38 L42,28", None, rim, 5))
    out.append(path("M60,24 L86,22", None, rim, 5))
    out.append(path("M98,34 L118,43 L126,63", None, rim, 5))
    out.append(path("M48,80 L72,84", None, rim, 5))
    out.append(path("M30,44 l8,-5", None, "#FFFFFF", 3))
    out.append(path("M100,50 l10,4", None, "#FFFFFF", 3))
    return svg_doc(w, h, out)


def banana_bad(w=140, h=96):
    """A black-spotted banana peel, its flaps spread out."""
    out = []
    y, yd = "#E9C94A", "#A88A22"
    out.append(ellipse(70, 86, 58, 6, "#000000", None, fo=0.12))
    # three limp flaps around the stalk end
    out.append(path("M70,58 C52,62 30,74 12,70 C8,66 12,62 18,62 C34,60 48,52 62,48 Z", y, yd))
    out.append(path("M72,56 C90,62 112,76 128,70 C132,66 128,62 122,62 C108,60 92,50 80,46 Z", y, yd))
    out.append(path("M66,52 C56,40 46,24 52,12 C56,10 58,14 58,18 C60,30 68,40 76,46 Z", mix(y, "#C8A83A", 0.4), yd))
    out.append(path("M62,46 C68,42 78,42 84,48 C86,60 80,72 72,80 C64,72 58,60 62,46 Z", y, yd))
    out.append(rect(66, 74, 12, 14, "#5B4524", "#3A2C16", 3, rx=3))
    for (x, yy, r) in [(24, 66, 4), (40, 62, 3), (100, 64, 4.5), (116, 68, 3), (70, 58, 5), (76, 66, 3.5),
                       (54, 22, 3), (58, 34, 3.5), (90, 58, 3), (64, 70, 3)]:
        out.append(ellipse(x, yy, r * 1.2, r, "#3B2A14", None))
    out.append(path("M74,52 c4,2 6,8 5,14", None, "#FFF3B0", 3))
    return svg_doc(w, h, out)


def cactus(w=100, h=130, pot="#D9835A", green="#5FA35A", flower="#F27BA0"):
    """A round cactus with arms in a clay pot."""
    out = []
    gd = dark(green, 0.6)
    out.append(path("M50,16 C64,16 70,30 70,46 L70,86 L30,86 L30,46 C30,30 36,16 50,16 Z", green, gd))
    out.append(path("M30,62 C20,62 14,56 14,44 C14,38 22,38 22,44 C22,50 26,52 30,52", green, gd))
    out.append(path("M70,54 C80,54 86,48 86,36 C86,30 78,30 78,36 C78,42 74,44 70,44", green, gd))
    out.append(path("M50,24 L50,84", None, light(green, 0.3), 3))
    out.append(path("M40,32 L40,84", None, dark(green, 0.8), 2.5))
    out.append(path("M60,32 L60,84", None, dark(green, 0.8), 2.5))
    for (x, yy) in [(36, 40), (44, 56), (56, 46), (64, 62), (36, 72), (58, 76), (48, 34)]:
        out.append(line(x - 3, yy - 2, x + 3, yy + 2, "#F7F3DC", 2))
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(ellipse(50 + 6 * math.cos(a), 14 + 6 * math.sin(a), 5, 5, flower, dark(flower), 2))
    out.append(circle(50, 14, 3.5, "#F7D35A", None))
    # the pot, with a rim
    out.append(path("M24,92 L76,92 L70,126 L30,126 Z", pot, dark(pot)))
    out.append(rect(18, 82, 64, 14, light(pot, 0.1), dark(pot), rx=4))
    out.append(path("M30,104 L36,122", None, light(pot, 0.35), 3))
    return svg_doc(w, h, out)


# ---------------------------------------------------------------- output

def write(path_rel, text):
    p = os.path.join(REPO, path_rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(text)


def write_layout(room_dir, anchors, trash, items=None):
    data = {"anchors": {k: [int(round(v[0])), int(round(v[1]))] for k, v in anchors.items()},
            "trash": {"x": trash[0], "y": trash[1], "radius": trash[2]}}
    if items:
        data["items"] = items
    lines = ["{", '  "anchors": {']
    keys = list(data["anchors"].keys())
    for i, k in enumerate(keys):
        lines.append('    "%s": [%d, %d]%s' % (k, data["anchors"][k][0], data["anchors"][k][1],
                                               "," if i < len(keys) - 1 else ""))
    lines.append("  },")
    tail = ',' if items else ''
    lines.append('  "trash": %s%s' % (json.dumps(data["trash"]), tail))
    if items:
        lines.append('  "items": %s' % json.dumps(items))
    lines.append("}")
    write(os.path.join(room_dir, "layout.json"), "\n".join(lines) + "\n")
