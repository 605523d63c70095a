"""Shared drawing helpers for the kitchen (room 3) and living room (room 4) art.

Everything is written as plain SVG that the game's SVG reader understands: flat shapes, a soft darker
outline of the same hue, no <use>, clip paths, masks, filters, text or CSS.
"""

import json
import math
import os

import svgkit
from svgkit import banana_peel, cobweb, crumpled_paper, dirt, lerp_polyline, stain  # noqa: F401  (the rooms take the shared junk from here)

REPO = svgkit.ROOT
PEN = svgkit.PEN
_fmt = svgkit.num2


def dark(c, f=0.62):
    """The outline tone of a fill: same hue, darker."""
    return svgkit.dark(c, f, upper=True)


def light(c, f=0.35):
    """A highlight tone of a fill: mixed towards white."""
    return svgkit.light(c, f, upper=True)


def mix(a, b, t):
    return svgkit.mix(a, b, t, upper=True)


# ---------------------------------------------------------------- elements, in this family's argument order

def rect(x, y, w, h, fill, stroke="auto", sw=4, rx=0, **k):
    return PEN.rect(x, y, w, h, fill, stroke, sw, rx, **_paint(k))


def circle(cx, cy, r, fill, stroke="auto", sw=4, **k):
    return PEN.circle(cx, cy, r, fill, stroke, sw, **_paint(k))


def ellipse(cx, cy, rx, ry, fill, stroke="auto", sw=4, **k):
    return PEN.ellipse(cx, cy, rx, ry, fill, stroke, sw, **_paint(k))


def path(d, fill, stroke="auto", sw=4, **k):
    return PEN.path(d, fill, stroke, sw, **_paint(k))


def poly(points, fill, stroke="auto", sw=4, **k):
    return PEN.polygon(points, fill, stroke, sw, **_paint(k))


def _paint(k):
    """This family names the opacities opacity / fo / so."""
    return {"opacity": k.get("opacity"), "fop": k.get("fo"), "sop": k.get("so"), "extra": k.get("extra")}


polyline = PEN.polyline
line = PEN.line
g = PEN.g


def rot(deg, cx, cy):
    return PEN.rotate(float(deg), float(cx), float(cy))


def smooth_blob(cx, cy, radii, start_deg=0.0):
    """A closed smooth outline through points at the given radii around (cx, cy)."""
    return PEN.catmull(svgkit.points_around(cx, cy, radii, start_deg))


def closed_curve(pts, tension=1.0):
    return PEN.catmull(pts, True, tension)


def open_curve(pts, tension=1.0):
    return PEN.catmull(pts, False, tension)


svg_doc = PEN.doc
lingrad = PEN.linear


# ---------------------------------------------------------------- shared item drawings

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


def broken_plate(w=140, h=96, plate="#F7F4EC", rim="#4E9C9A"):
    """The pieces of a plate with its coloured rim and dotted ring (svgkit draws every room's)."""
    return svgkit.broken_plate(w, h, plate, rim)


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


def write_room(room_dir, label, templates, background, anchors, trash):
    """Writes a room's item templates, background and layout, and says how much it wrote."""
    for name, text in templates.items():
        write(os.path.join(room_dir, "items", name + ".svg"), text)
    write(os.path.join(room_dir, "background.svg"), background)
    write_layout(room_dir, anchors, trash)
    print("%s: %d item templates, background, %d anchors" % (label, len(templates), len(anchors)))
