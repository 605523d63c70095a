// The pixel size an SVG declares on its root element, read without rasterising it.
#pragma once

#include <string>

namespace tr {

// Reads the root <svg> width/height (px, pt, pc, mm, cm, in at 96 dpi, as the rasteriser does), falling
// back to the viewBox size. False when the text has no usable size.
bool ParseSvgSize(const std::string& svgText, float* width, float* height);

}  // namespace tr
