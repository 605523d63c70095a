// An input-blocking group: its opacity multiplies everything under it; blocksRaycasts off lets
// the pointer through to what is behind; interactable off makes its buttons unpressable.
#pragma once

#include "platform/scene/Component.h"

namespace tr {

class CanvasGroup final : public Component {
public:
    TR_COMPONENT(CanvasGroup);
    static ComponentHooks Hooks();
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void DumpFields(nlohmann::json& out) const override {
        out["alpha"] = alpha;
        out["interactable"] = interactable;
        out["blocksRaycasts"] = blocksRaycasts;
    }
};

}  // namespace tr
