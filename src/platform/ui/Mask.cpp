/*
 * The clip is pushed when the canvas walk enters the object, before its own graphics draw, so
 * those are cut along with the children.
 */
#include "platform/ui/Mask.h"

#include <cmath>

#include "platform/ui/UiDrawState.h"

namespace tr {

ComponentHooks Mask::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.enterUi = [](const Component&, UiDrawState& st) {
        if (!st.rect) return;
        // Absolute sizes keep the clip's width and height positive when the rectangle's are
        // negative.
        float w = std::fabs(st.width), hgt = std::fabs(st.height);
        st.PushClip({static_cast<int>(st.center.x - w / 2), static_cast<int>(st.center.y - hgt / 2),
                     static_cast<int>(w), static_cast<int>(hgt)});
    };
    return h;
}

}  // namespace tr
