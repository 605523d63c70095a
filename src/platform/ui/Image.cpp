/*
 * Turns the state that the canvas walk worked out for an object into one sprite draw, and decides
 * whether a point lands on the picture. Both go by the object's rectangle, not by the shape of the
 * sprite.
 */
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

#include "platform/draw/SortingLayers.h"
#include "platform/input/HitTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawState.h"

namespace tr {

ComponentHooks Image::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.drawUi = [](const Component& c, UiDrawState& st) {
        auto& im = static_cast<const Image&>(c);
        SpriteDraw d;
        d.texture = im.sprite.empty() ? "@white" : im.sprite;
        d.centerX = st.center.x;
        d.centerY = st.center.y;
        d.width = st.width;
        d.height = st.height;
        d.angleDeg = st.angleDeg;
        d.tint = im.color;
        d.tint.a *= st.alpha;
        d.fillAmount = im.fillAmount;
        // A picture faded to nothing or with no fill is not sent to the renderer at all.
        if (d.tint.a > 0.001f && d.fillAmount > 0) st.ctx.renderer.DrawSprite(d);
    };
    h.hitTest = [](const Component& c, const HitQuery& q, HitKey* key) {
        auto& im = static_cast<const Image&>(c);
        // Only this flag takes a picture out of hit testing by its own fields; colour and alpha
        // are not looked at, so a fully transparent image can still catch the pointer.
        if (!im.raycastTarget) return false;
        const GameObject* g = im.gameObject;
        auto* rt = g->GetComponent<RectTransform>();
        Canvas* cv = OwningCanvas(g);
        // The null tests come first because the later ones and the key use rt and cv. The key is
        // written only on a hit, and ranks the picture by its canvas's layer and order before
        // q.seq.
        if (!rt || !cv || RaycastBlockedByGroup(g) || OutsideMasks(g, q.world) || !rt->ContainsWorld(q.world))
            return false;
        *key = {SortingLayers::Index(cv->sortingLayer), cv->sortingOrder, q.seq};
        return true;
    };
    h.dump = [](const Component& c, nlohmann::json& o) {
        auto& im = static_cast<const Image&>(c);
        o["sprite"] = im.sprite;
        o["color"] = {im.color.r, im.color.g, im.color.b, im.color.a};
        o["imageEnabled"] = im.enabled;
    };
    return h;
}

}  // namespace tr
