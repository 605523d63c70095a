// Draws a sprite at its object's transform, ordered by sorting layer and order.
#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Component.h"

namespace tr {

class SpriteRenderer final : public Component {
public:
    TR_COMPONENT(SpriteRenderer);
    static ComponentHooks Hooks();
    Sprite sprite;
    Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    void DumpFields(nlohmann::json& out) const override { out["spriteSize"] = {sprite.width, sprite.height}; }
};

}  // namespace tr
