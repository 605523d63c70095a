// The root of a UI tree: one reference pixel is 1/108 world unit; its size follows the screen.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace tr {

class Canvas final : public Component {
public:
    TR_COMPONENT(Canvas);
    static ComponentHooks Hooks();
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    static constexpr float kReferencePixelsPerUnit = 108.0f;
};

}  // namespace tr
