// What a component's hit-test hook is asked and answers: does the pointer's world point hit it, and where
// does the hit rank (sorting layer, order, then later in the hierarchy above earlier).
#pragma once

#include "platform/core/Math.h"

namespace tr {

class GameObject;

struct HitQuery {
    Vec2 world;
    long long seq = 0;  // the object's place in a walk of the hierarchy
};

struct HitKey {
    int layer = -1000, order = 0;
    long long seq = -1;
    bool operator<(const HitKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        return seq < o.seq;
    }
};

// The first object from g up the parent chain with an enabled component that wants any of mask's events.
GameObject* PointerHandlerUp(GameObject* g, unsigned mask);

}  // namespace tr
