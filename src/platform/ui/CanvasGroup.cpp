/*
 * The group's alpha is multiplied into the draw state before the object's graphics and children
 * draw, so nested groups compound: 0.5 inside 0.5 leaves 0.25. The two input flags are read
 * elsewhere, by walks up the parents.
 */
#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "platform/ui/UiDrawState.h"

namespace tr {

ComponentHooks CanvasGroup::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.groupAlpha = [](const Component& c) { return static_cast<const CanvasGroup&>(c).alpha; };
    h.enterUi = [](const Component& c, UiDrawState& st) {
        st.alpha *= static_cast<const CanvasGroup&>(c).alpha;
    };
    h.dump = [](const Component& c, nlohmann::json& o) {
        auto& cg = static_cast<const CanvasGroup&>(c);
        o["alpha"] = cg.alpha;
        o["blocksRaycasts"] = cg.blocksRaycasts;
        o["interactable"] = cg.interactable;
    };
    return h;
}

}  // namespace tr
