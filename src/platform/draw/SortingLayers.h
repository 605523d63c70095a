// The sorting layers in drawing order (later draws on top); sprites, canvases and particles name one.
#pragma once

#include <string>

namespace tr {

class SortingLayers {
public:
    // The layer's place in the drawing order.
    static int Index(const std::string& layer);
};

}  // namespace tr
