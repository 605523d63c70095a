// A 2D collider (box or circle, in the object's local units) for pointer hits and overlap tests.
// Its collision layer is the object's layer.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tr {

class Collider2D final : public Component {
public:
    TR_COMPONENT(Collider2D);
    static ComponentHooks Hooks();
    enum class Shape { Box, Circle } shape = Shape::Box;
    Vec2 size{1, 1};      // box
    float radius = 0.5f;  // circle
    Vec2 offset;
    bool OverlapsPoint(Vec2 world) const;
    bool OverlapsCircle(Vec2 center, float radius) const;
};

class Physics2D {
public:
    // Every enabled collider of an active object on that layer that touches the circle, in creation order.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, const std::string& layer);
};

}  // namespace tr
