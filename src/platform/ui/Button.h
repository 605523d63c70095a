// A pressable UI button: runs its click handlers on a click while pressable; darkens while held.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace tr {

// A click handler and the name of what it runs ("RoomScene.btnPauseClick"): the dump shows the name, so a
// script can find the button that does a thing.
struct ClickHandler {
    std::string name;
    std::function<void()> run;
};

class Button final : public Component {
public:
    TR_COMPONENT(Button);
    static ComponentHooks Hooks();
    bool interactable = true;
    std::vector<ClickHandler> onClick;
    bool pressed = false;

    unsigned PointerEvents() const override {
        return kPointerDown | kPointerUp | kPointerClick | kPointerExit;
    }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }
    void OnPointerClick(const PointerEvent&) override;
    // Pressable: interactable itself and under no group that is switched off.
    bool IsPressable() const;
    // The handlers' names joined by ", " ("" when the button runs nothing).
    std::string HandlerNames() const;
    void DumpFields(nlohmann::json& out) const override { out["interactable"] = interactable; }
};

}  // namespace tr
