#include "platform/draw/SortingLayers.h"

namespace tr {

int SortingLayers::Index(const std::string& layer) {
    static const char* kLayers[] = {"Background", "Default", "MOVE", "HINT", "UI", "TOOL", "Overlay"};
    for (int i = 0; i < 7; ++i)
        if (layer == kLayers[i]) return i;
    return 1;
}

}  // namespace tr
