#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace tr {

namespace {
RectTransform* ParentRectTransform(const GameObject* go) {
    GameObject* p = go->Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}
// Deeper chains than this finish by recursion; no screen comes near it.
constexpr int kChainDepth = 32;
}  // namespace

void RectTransform::ParentRect(Vec2* min, Vec2* size) const {
    RectTransform* prt = ParentRectTransform(gameObject);
    if (!prt) {
        *min = {0, 0};
        *size = {0, 0};
        return;
    }
    prt->LocalRect(min, size);
}

Vec2 RectTransform::Size() const {
    // A size hangs on every size above it: walk up once to the canvas (or the first object without a
    // rectangle), then work down, instead of asking each parent again per level.
    const RectTransform* chain[kChainDepth];
    int n = 0;
    Vec2 s{0, 0};
    for (const RectTransform* rt = this; rt;) {
        if (rt->isCanvasRoot) {
            s = rt->canvasSize;
            break;
        }
        if (n == kChainDepth) {
            s = rt->Size();
            break;
        }
        chain[n++] = rt;
        rt = ParentRectTransform(rt->gameObject);
    }
    while (n > 0) {
        const RectTransform* rt = chain[--n];
        s = {s.x * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
             s.y * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
    }
    return s;
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 now = Size();
    sizeDelta.x += size.x - now.x;
    sizeDelta.y += size.y - now.y;
}

void RectTransform::LocalRect(Vec2* min, Vec2* size) const {
    Vec2 s = Size();
    *size = s;
    *min = {-pivot.x * s.x, -pivot.y * s.y};
}

static Vec2 AnchorRef(const RectTransform& rt) {
    Vec2 pmin, psize;
    rt.ParentRect(&pmin, &psize);
    float ax = rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x;
    float ay = rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y;
    return {pmin.x + psize.x * ax, pmin.y + psize.y * ay};
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec2 ref = AnchorRef(*this);
    return {gameObject->localPosition.x - ref.x, gameObject->localPosition.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorRef(*this);
    gameObject->localPosition.x = ref.x + p.x;
    gameObject->localPosition.y = ref.y + p.y;
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    // Keeps the pivot where the offsets put the rectangle's corners.
    Vec2 pmin, psize;
    ParentRect(&pmin, &psize);
    sizeDelta = {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    Vec2 s = Size();
    Vec2 cornerMin{pmin.x + psize.x * anchorMin.x + offsetMin.x,
                   pmin.y + psize.y * anchorMin.y + offsetMin.y};
    gameObject->localPosition.x = cornerMin.x + pivot.x * s.x;
    gameObject->localPosition.y = cornerMin.y + pivot.y * s.y;
}

bool RectTransform::ContainsWorld(Vec2 world) const {
    // A rectangle folded flat (a menu scaled to zero width) covers nothing.
    Affine m = gameObject->WorldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    Vec2 l = gameObject->InverseTransformPoint(world);
    Vec2 mn, sz;
    LocalRect(&mn, &sz);
    return l.x >= mn.x && l.x <= mn.x + sz.x && l.y >= mn.y && l.y <= mn.y + sz.y;
}

void RectTransform::DumpFields(nlohmann::json& out) const {
    Vec2 a = AnchoredPosition();
    Vec2 s = Size();
    out["anchoredPosition"] = {a.x, a.y};
    out["size"] = {s.x, s.y};
    // Where it is on the screen, in screen pixels: {x, y, w, h} around its four corners.
    Vec2 mn, sz;
    LocalRect(&mn, &sz);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const View view = Engine::Get().CurrentView();
    for (Vec2 c : {mn, Vec2{mn.x + sz.x, mn.y}, Vec2{mn.x, mn.y + sz.y}, Vec2{mn.x + sz.x, mn.y + sz.y}}) {
        const Vec2 w = gameObject->TransformPoint(c);
        const Vec2 p = view.WorldToScreen({w.x, w.y, 0});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    out["screenRect"] = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tr
