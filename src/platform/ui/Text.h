// A UI text label drawn with the game's font inside its rectangle.
#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/scene/Component.h"

namespace tr {

class Text final : public Component {
public:
    TR_COMPONENT(Text);
    static ComponentHooks Hooks();
    std::string text;
    float fontSize = 48;  // reference pixels
    bool bold = false;
    int align = 0;  // -1 left, 0 centre, 1 right
    Color color{0.2f, 0.15f, 0.1f, 1};
    bool raycastTarget = false;
    void DumpFields(nlohmann::json& out) const override {
        out["color"] = {color.r, color.g, color.b, color.a};
        out["fontSize"] = fontSize;
        out["bold"] = bold;
    }
};

}  // namespace tr
