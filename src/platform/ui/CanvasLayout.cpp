/*
 * Centres each root object that has both a Canvas and a RectTransform on the view and sizes it to
 * the screen. Position and scale are written on every call; the tree below is walked only when the
 * size has changed.
 */
#include "platform/ui/CanvasLayout.h"

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/SceneTree.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tr {

void LayOutCanvases(const SceneTree& tree, const View& view) {
    float ppu = view.PixelsPerUnit();
    // Pixels become world units, then reference pixels: a height of 1080 at 216 pixels per unit is
    // 5 units, so 540. The scale of 1/108 set below turns that back into 5 units.
    Vec2 size{view.width / ppu * Canvas::kReferencePixelsPerUnit,
              view.height / ppu * Canvas::kReferencePixelsPerUnit};
    for (auto& r : tree.Roots()) {
        auto* cv = r->GetComponent<Canvas>();
        auto* rt = r->GetComponent<RectTransform>();
        if (!cv || !rt) continue;
        rt->isCanvasRoot = true;
        r->localPosition = {view.center.x, view.center.y, 0};
        r->localScale = {1 / Canvas::kReferencePixelsPerUnit, 1 / Canvas::kReferencePixelsPerUnit, 1};
        if (rt->canvasSize == size) continue;
        // An anchored position is derived from the parent's size, so all of them must be read
        // before canvasSize changes and written back after it.
        std::vector<std::pair<RectTransform*, Vec2>> keep;
        std::function<void(GameObject*)> collect = [&](GameObject* g) {
            for (auto& ch : g->Children()) {
                if (auto* crt = ch->GetComponent<RectTransform>())
                    keep.push_back({crt, crt->AnchoredPosition()});
                collect(ch.get());
            }
        };
        collect(r.get());
        rt->canvasSize = size;
        for (auto& [crt, a] : keep) crt->SetAnchoredPosition(a);
    }
}

}  // namespace tr
