/*
 * A press only marks the button as held; the click that follows runs the handlers. Both ask
 * IsPressable afresh, so a button switched off between the two runs nothing.
 */
#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace tr {

// Walks from this object up to the root, so a single enabled group with interactable off, here or
// on an ancestor, is enough to refuse the press.
bool Button::IsPressable() const {
    if (!interactable) return false;
    for (GameObject* g = gameObject; g; g = g->Parent()) {
        auto* cg = g->GetComponent<CanvasGroup>();
        if (cg && cg->enabled && !cg->interactable) return false;
    }
    return true;
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = IsPressable();
}

void Button::OnPointerClick(const PointerEvent&) {
    pressed = false;
    if (!IsPressable()) return;
    // Handlers may load a scene or replace this list; run a copy.
    auto handlers = onClick;
    // A handler may carry a name but no function; it is skipped, since calling an empty
    // std::function throws.
    for (auto& h : handlers)
        if (h.run) h.run();
}

std::string Button::HandlerNames() const {
    std::string out;
    for (const auto& h : onClick) out += (out.empty() ? "" : ", ") + h.name;
    return out;
}

ComponentHooks Button::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.dump = [](const Component& c, nlohmann::json& o) {
        auto& b = static_cast<const Button&>(c);
        o["interactable"] = b.interactable;
        o["onClick"] = b.HandlerNames();
    };
    return h;
}

}  // namespace tr
