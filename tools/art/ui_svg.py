"""Small helpers shared by the UI and tool art generators (plain SVG text, no dependencies).

Everything written here stays inside the subset the game's SVG reader draws: basic shapes, paths,
groups with transforms and gradients defined in <defs> before use. No text, no masks, no filters.
"""

import os

import svgkit

ROOT = svgkit.ROOT
num = svgkit.num2  # short numbers keep the files readable


def svg(width, height, body, defs="", view_box=None):
    vb = view_box or f"0 0 {width} {height}"
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb}">\n')
    d = f"<defs>\n{defs}</defs>\n" if defs else ""
    return head + d + body + "</svg>\n"


def write(folder, name, text):
    return svgkit.write(os.path.join(folder, name), text)


def stops(pairs):
    out = ""
    for offset, colour, *opacity in pairs:
        op = f' stop-opacity="{num(opacity[0])}"' if opacity else ""
        out += f'<stop offset="{offset}" stop-color="{colour}"{op}/>'
    return out


def linear(gid, pairs, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>'
            f"{stops(pairs)}</linearGradient>\n")


def vertical(gid, pairs, y1, y2):
    """A top-to-bottom gradient pinned to scene rows y1..y2, so a band keeps its colours however tall it is."""
    return linear(gid, pairs, x1="0", y1=str(y1), x2="0", y2=str(y2), user=True)


def radial(gid, pairs, cx="50%", cy="50%", r="50%", fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = ""
    if fx is not None:
        focus = f' fx="{fx}" fy="{fy}"'
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}{units}>'
            f"{stops(pairs)}</radialGradient>\n")


def star_points(cx, cy, outer, inner, points=5, turn=-90.0):
    return " ".join(f"{num(x)},{num(y)}" for x, y in svgkit.star_coords(cx, cy, outer, inner, points, turn))


def star_path(cx, cy, outer, inner, points=5, turn=-90.0):
    return "M" + " L".join(star_points(cx, cy, outer, inner, points, turn).split(" ")) + " Z"


def sparkle_path(cx, cy, r, waist=0.28):
    """A four-point twinkle: long points on the axes, pinched in between."""
    w = r * waist
    return (f"M{num(cx)},{num(cy - r)} Q{num(cx + w)},{num(cy - w)} {num(cx + r)},{num(cy)} "
            f"Q{num(cx + w)},{num(cy + w)} {num(cx)},{num(cy + r)} "
            f"Q{num(cx - w)},{num(cy + w)} {num(cx - r)},{num(cy)} "
            f"Q{num(cx - w)},{num(cy - w)} {num(cx)},{num(cy - r)} Z")


def sparkle(cx, cy, r, fill="#FFFFFF", opacity=1.0, stroke=None):
    st = f' stroke="{stroke}" stroke-width="{num(max(1.5, r * 0.12))}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{sparkle_path(cx, cy, r)}" fill="{fill}" opacity="{num(opacity)}"{st}/>\n'


def group(body, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{num(opacity)}"'
    return f"<g{attrs}>\n{body}</g>\n"
