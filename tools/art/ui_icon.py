"""The program's icon (assets/ui/appIcon.svg): the logo's broom and foaming bucket with its sparkles on a
rounded tile in the logo's ribbon colours. The desktop's icon sizes are rasterised from it by the build."""
from ui_scenes import OUT, broom, bucket
from ui_svg import group, linear, radial, sparkle, svg, write


def make_icon():
    defs = (linear("tile", [("0%", "#FF8A65"), ("100%", "#E05A3F")]) +
            radial("halo", [("0%", "#FFF6C8", 0.95), ("60%", "#FFE27A", 0.55), ("100%", "#FFE27A", 0)]))
    body = ('<rect x="16" y="16" width="480" height="480" rx="100" fill="url(#tile)" stroke="#9C3522" '
            'stroke-width="12"/>\n'
            '<ellipse cx="256" cy="270" rx="210" ry="190" fill="url(#halo)"/>\n'
            '<path d="M70,70 Q256,30 442,70" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.3" '
            'stroke-linecap="round"/>\n')
    body += group(broom(), "translate(170,268) rotate(-24) scale(1.45)")
    body += group(bucket(), "translate(330,330) scale(1.35) rotate(8)")
    for x, y, r in ((392, 120, 40), (300, 96, 24), (96, 420, 22), (440, 236, 18)):
        body += sparkle(x, y, r, "#FFE27A", 1.0, "#E0A100")
    write(OUT, "appIcon.svg", svg(512, 512, body, defs))


if __name__ == "__main__":
    make_icon()
