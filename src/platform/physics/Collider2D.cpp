/*
 * Tests colliders against points and circles in world space, and answers the pointer's hit test
 * for them. A point test is a circle test of radius zero, so both share one piece of geometry.
 * Physics2D walks the engine's objects with the same test, and the hit-test hook adds the rank
 * that decides which of several hits is on top.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/draw/SortingLayers.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/input/HitTest.h"

namespace tr {

bool Collider2D::OverlapsPoint(Vec2 world) const {
    return OverlapsCircle(world, 0);
}

bool Collider2D::OverlapsCircle(Vec2 center, float r) const {
    Affine m = gameObject->WorldMatrix();
    Vec2 c = gameObject->TransformPoint(offset);
    if (shape == Shape::Circle) {
        float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        // A circle stays a circle under uneven scaling and takes the larger axis: radius 0.5 at
        // scale (2, 3) gives 1.5 in world units.
        float wr = radius * std::max(sx, sy);
        float dx = center.x - c.x, dy = center.y - c.y;
        return dx * dx + dy * dy <= (wr + r) * (wr + r);
    }
    // Box: work in the collider's local frame, then measure the closest point's distance in world units.
    Vec2 l = m.Inverse().Apply(center);
    float hx = size.x / 2, hy = size.y / 2;
    // Clamping gives the box's closest point, or the centre itself when it lies inside. Size 1x1,
    // no offset, scale 2, centre (3, 0): l is (1.5, 0), q is (0.5, 0) and wq is (1, 0), so the
    // distance is 2.
    Vec2 q{std::clamp(l.x, offset.x - hx, offset.x + hx), std::clamp(l.y, offset.y - hy, offset.y + hy)};
    Vec2 wq = m.Apply(q);
    float dx = center.x - wq.x, dy = center.y - wq.y;
    // The small margin absorbs rounding from the trip through the inverse matrix and back. With r
    // = 0 a point inside the box might otherwise miss.
    return dx * dx + dy * dy <= r * r + 1e-9f;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, const std::string& layer) {
    std::vector<Collider2D*> out;
    Engine::Get().ForEachObject(
        [&](GameObject* g) {
            if (g->layer != layer || !g->ActiveInHierarchy()) return;
            for (auto& c : g->Components()) {
                auto* col = dynamic_cast<Collider2D*>(c.get());
                if (col && col->enabled && col->OverlapsCircle(center, radius)) out.push_back(col);
            }
        },
        false);
    // Sorting by id makes the result independent of the order in which the hierarchy is walked.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->id < b->id; });
    return out;
}

ComponentHooks Collider2D::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.hitTest = [](const Component& c, const HitQuery& q, HitKey* key) {
        auto& col = static_cast<const Collider2D&>(c);
        GameObject* g = col.gameObject;
        // Only colliders someone listens to take pointer hits (the trash area does not).
        if (!PointerHandlerUp(g, ~0u) || !col.OverlapsPoint(q.world)) return false;
        // The hit ranks where the object's sprite is drawn. Without a sprite it counts as order 0
        // on the "Default" layer, and q.seq settles ties.
        auto* sr = g->GetComponent<SpriteRenderer>();
        *key = {SortingLayers::Index(sr ? sr->sortingLayer : "Default"), sr ? sr->sortingOrder : 0, q.seq};
        return true;
    };
    h.dump = [](const Component& c, nlohmann::json& o) { o["colliderEnabled"] = c.enabled; };
    return h;
}

}  // namespace tr
