/*
 * Gathers the visuals of active objects through their collectDraw hooks, sorts them, and draws
 * them between BeginFrame and EndFrame.
 */
#include "platform/draw/DrawPass.h"

#include "platform/draw/DrawList.h"
#include "platform/scene/SceneTree.h"

namespace tr {

void DrawPass::Draw(IRenderer& r, const SceneTree& tree, const View& view, Color background,
                    const std::function<void(IRenderer&)>& overlay) {
    r.BeginFrame(background);
    DrawList list;
    long long seq = 0;
    tree.ForEachObject(
        [&](GameObject* g) {
            // Numbered in walk order before any component adds itself, so the sort can fall back
            // on the hierarchy when layer and order are equal.
            list.SetSequence(++seq);
            if (!g->ActiveInHierarchy()) return;
            for (auto& c : g->Components()) {
                if (!c->enabled) continue;
                if (auto collect = c->Type().hooks.collectDraw) collect(*c, list);
            }
        },
        false);
    list.Sort();
    DrawContext ctx{r, view, view.PixelsPerUnit()};
    for (const DrawList::Item& it : list.Items()) it.draw(*it.component, ctx);
    if (overlay) overlay(r);
    r.EndFrame();
}

}  // namespace tr
