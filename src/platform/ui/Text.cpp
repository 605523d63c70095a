/*
 * Gives a label its drawing, hit-test and dump hooks, and keeps its text in step with the
 * language. SetKey and Relocalise store the looked-up text both in text and in m_keyed; a
 * difference between the two later shows that the game has written its own. SwitchLanguage walks
 * the live objects and refreshes their labels through Relocalise.
 */
#include "platform/ui/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/draw/SortingLayers.h"
#include "platform/engine/Engine.h"
#include "platform/input/HitTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawState.h"

namespace tr {

ComponentHooks Text::Hooks() {
    ComponentHooks h;
    h.engine = true;
    // A label draws over its object's picture.
    h.uiDrawRank = 1;
    h.drawUi = [](const Component& c, UiDrawState& st) {
        auto& tx = static_cast<const Text&>(c);
        if (tx.text.empty()) return;
        TextDraw d;
        d.text = tx.text;
        d.centerX = st.center.x;
        d.centerY = st.center.y;
        d.boxWidth = std::fabs(st.width);
        d.boxHeight = std::fabs(st.height);
        // Font size in screen pixels: fontSize 48 with scaleY 0.01 and ppu 100 gives 48. The sign
        // of scaleY is dropped, so a mirrored parent cannot make it negative.
        d.fontPx = tx.fontSize * std::fabs(st.scaleY) * st.ctx.ppu;
        d.sizeScale = std::fabs(st.scaleY) * st.ctx.ppu;
        d.bold = tx.bold;
        d.align = tx.align;
        d.color = tx.color;
        d.color.a *= st.alpha;
        d.angleDeg = st.angleDeg;
        if (d.color.a > 0.001f) st.ctx.renderer.DrawText(d);
    };
    h.hitTest = [](const Component& c, const HitQuery& q, HitKey* key) {
        auto& tx = static_cast<const Text&>(c);
        if (!tx.raycastTarget) return false;
        const GameObject* g = tx.gameObject;
        auto* rt = g->GetComponent<RectTransform>();
        Canvas* cv = OwningCanvas(g);
        // A label without a rectangle or an owning canvas cannot be hit.
        if (!rt || !cv || RaycastBlockedByGroup(g) || !rt->ContainsWorld(q.world)) return false;
        *key = {SortingLayers::Index(cv->sortingLayer), cv->sortingOrder, q.seq};
        return true;
    };
    h.dump = [](const Component& c, nlohmann::json& o) { o["text"] = static_cast<const Text&>(c).text; };
    return h;
}

void Text::SetKey(const std::string& textKey, TextArgs values) {
    key = textKey;
    args = std::move(values);
    text = m_keyed = Strings::Get(key, args);
}

void Text::Relocalise() {
    // A label set to "Level" and then overwritten with "3" differs from m_keyed and is left alone.
    if (key.empty() || text != m_keyed) return;
    text = m_keyed = Strings::Get(key, args);
}

void SwitchLanguage(const std::string& code) {
    // Must come first, since Relocalise reads the current language's table.
    Strings::SetCurrent(code);
    Engine& e = Engine::Get();
    e.ForEachObject([](GameObject* g) {
        for (auto& c : g->Components())
            if (&c->Type() == &Text::StaticType()) static_cast<Text*>(c.get())->Relocalise();
    });
    if (IBackend* b = e.Backend()) b->LanguageChanged(Strings::Current());
}

}  // namespace tr
