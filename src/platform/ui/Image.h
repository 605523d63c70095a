// A UI picture filling its rectangle: a sprite (SVG texture), a colour and a fill amount.
#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/scene/Component.h"

namespace tr {

class Image final : public Component {
public:
    TR_COMPONENT(Image);
    static ComponentHooks Hooks();
    std::string sprite;  // texture path under assets/, "" draws the plain colour
    Color color;
    float fillAmount = 1;
    bool raycastTarget = true;
    bool preserveAspect = false;
    void DumpFields(nlohmann::json& out) const override {
        out["sprite"] = sprite;
        out["fillAmount"] = fillAmount;
    }
};

}  // namespace tr
