// The sorting layers in drawing order (later draws on top); sprites, canvases and particles name one.
// The game registers its layers; the engine itself knows only "Default", where its components start.
// A name that is not registered is an error in the log (once per name) and draws with "Default".
#pragma once

#include <string>
#include <vector>

namespace tr {

class SortingLayers {
public:
    // The layers from the bottom up; "Default" is added at the bottom unless the list places it.
    static void Register(std::vector<std::string> bottomToTop);
    // Back to "Default" alone (a new engine world).
    static void Reset();
    static const std::vector<std::string>& Names();
    // The layer's place in the drawing order.
    static int Index(const std::string& layer);
};

}  // namespace tr
