// A pressable UI button: runs its click handlers on a click while pressable; darkens while held.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace tr {

class Button : public Component {
public:
    const char* TypeName() const override { return "Button"; }
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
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
    void DumpFields(nlohmann::json& out) const override { out["interactable"] = interactable; }
};

}  // namespace tr
