// Clips the drawing of everything under this object to its rectangle (screen-aligned).
#pragma once

#include "platform/scene/Component.h"

namespace tr {

class Mask final : public Component {
public:
    TR_COMPONENT(Mask);
    static ComponentHooks Hooks();
};

}  // namespace tr
