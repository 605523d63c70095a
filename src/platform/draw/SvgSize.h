// The pixel size an SVG declares on its root element, read without rasterising it.
#pragma once

#include <string>

namespace tr {

// Reads the root <svg> width/height (px, pt, pc, mm, cm, in at 96 dpi, as the rasteriser does), falling
// back to the viewBox size. False when the text has no usable size.
bool ParseSvgSize(const std::string& svgText, float* width, float* height);
// The same picture cut to a part: drawn (stretched) at width x height it would show (cropX, cropY, cropW,
// cropH) in pixels; the result is cropW x cropH at its own size. False when the root cannot be rewritten.
bool CropSvg(const std::string& svgText, int width, int height, int cropX, int cropY, int cropW, int cropH,
             std::string* out);
// The same picture drawn w x h pixels and turned angleDeg counter-clockwise on screen about its centre,
// as a picture of its own: *outW x *outH pixels (the turned picture's bounds and a pixel around them),
// centred in it. False when the root cannot be rewritten.
bool TurnSvg(const std::string& svgText, int w, int h, float angleDeg, std::string* out, int* outW,
             int* outH);

}  // namespace tr
