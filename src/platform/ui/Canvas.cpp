/*
 * Draws a tree of UI objects by recursion and answers, by walking up the parents, what the hit
 * tests ask about an object: its canvas, its groups and its masks. DrawObject builds one
 * UiDrawState per object, lets the enterUi hooks change its alpha and clip, then draws the
 * object's graphics and after them its children. Alpha is handed down by value, while the clip
 * stack is shared by the whole walk, so an object that pushed a clip pops it once its children are
 * done.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawState.h"

namespace tr {

// Cuts the new rectangle down to the current clip, so a nested mask cannot show more than the one
// around it: x 80 width 50 inside x 0 width 100 becomes x 80 width 20. Rectangles that do not meet
// give a size of 0, not a negative one.
void UiDrawState::PushClip(ClipRect cr) {
    if (!clips.empty()) {
        const ClipRect& p = clips.back();
        int x0 = std::max(cr.x, p.x), y0 = std::max(cr.y, p.y);
        int x1 = std::min(cr.x + cr.w, p.x + p.w), y1 = std::min(cr.y + cr.h, p.y + p.h);
        cr = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips.push_back(cr);
    ctx.renderer.SetClip(&clips.back());
    pushedClip = true;
}

// The search starts at g itself and the nearest canvas wins; a null g gives null.
Canvas* OwningCanvas(const GameObject* g) {
    for (const GameObject* p = g; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool RaycastBlockedByGroup(const GameObject* g) {
    for (const GameObject* p = g; p; p = p->Parent()) {
        auto* cg = p->GetComponent<CanvasGroup>();
        if (cg && cg->enabled && !cg->blocksRaycasts) return true;
    }
    return false;
}

// Starts at the parent: a mask on g itself covers the same rectangle that Image's hit test checks
// separately.
bool OutsideMasks(const GameObject* g, Vec2 world) {
    for (const GameObject* p = g->Parent(); p; p = p->Parent()) {
        auto* m = p->GetComponent<Mask>();
        auto* rt = p->GetComponent<RectTransform>();
        if (m && m->enabled && rt && !rt->ContainsWorld(world)) return true;
    }
    return false;
}

namespace {

// A canvas draws its graphics in hierarchy order, clipped by masks, faded by groups.
void DrawObject(const GameObject* g, float alpha, DrawContext& ctx, std::vector<ClipRect>& clips) {
    if (!g->activeSelf || g->destroyed) return;
    UiDrawState st{ctx, clips, alpha, g->GetComponent<RectTransform>(), {}, 0, 0, 0, 1, false};
    Affine m = g->WorldMatrix();
    float sx, sy;
    MatrixParts(m, &sx, &sy, &st.angleDeg);
    st.scaleY = sy;
    Vec2 mn{0, 0}, sz{0, 0};
    if (st.rect) st.rect->LocalRect(&mn, &sz);
    // Graphics are placed by their centre, which is the object's origin only when the pivot is
    // 0.5. With pivot 0 and width 100, mn.x is 0 and the centre lies at 50.
    Vec2 wc = m.Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
    st.center = ctx.view.WorldToScreen({wc.x, wc.y, 0});
    st.width = sz.x * sx * ctx.ppu;
    st.height = sz.y * sy * ctx.ppu;
    // Groups and masks first, then the graphics in their rank order.
    const Component* graphics[8];
    int count = 0;
    for (auto& c : g->Components()) {
        if (!c->enabled) continue;
        const ComponentHooks& h = c->Type().hooks;
        if (h.enterUi) h.enterUi(*c, st);
        // Without a rectangle there is no size to draw at; such an object draws nothing itself but
        // still passes its alpha and clip on to its children.
        if (h.drawUi && st.rect && count < 8) graphics[count++] = c.get();
    }
    // The sort is stable so that graphics of equal rank keep the order of their components.
    std::stable_sort(graphics, graphics + count, [](const Component* a, const Component* b) {
        return a->Type().hooks.uiDrawRank < b->Type().hooks.uiDrawRank;
    });
    for (int i = 0; i < count; ++i) graphics[i]->Type().hooks.drawUi(*graphics[i], st);
    for (size_t i = 0; i < g->Children().size(); ++i)
        DrawObject(g->Children()[i].get(), st.alpha, ctx, clips);
    // Popped only after the children, so the mask covers them, and before the next sibling, which
    // must not be clipped by it.
    if (st.pushedClip) {
        clips.pop_back();
        ctx.renderer.SetClip(clips.empty() ? nullptr : &clips.back());
    }
}

}  // namespace

ComponentHooks Canvas::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.collectDraw = [](const Component& c, DrawList& list) {
        // A canvas inside another canvas draws as part of it.
        const GameObject* g = c.gameObject;
        if (g->Parent() && OwningCanvas(g->Parent())) return;
        auto& cv = static_cast<const Canvas&>(c);
        list.Add(cv.sortingLayer, cv.sortingOrder, cv, [](const Component& self, DrawContext& ctx) {
            std::vector<ClipRect> clips;
            DrawObject(self.gameObject, 1.0f, ctx, clips);
        });
    };
    return h;
}

}  // namespace tr
