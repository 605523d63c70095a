/*
 * Moves an object to a point in ten timed coroutine steps, quickest in the middle.
 */
#include "platform/anim/Glide.h"

#include "platform/scene/GameObject.h"

namespace tr {

Routine GlideTo(GameObject* object, Vec3 target) {
    for (int k = 1; k < 10; ++k) {
        // From 1 unit away, the distance left runs 0.9, 0.72, 0.504.
        object->SetPosition(Vec3::LerpUnclamped(object->Position(), target, static_cast<float>(k) * 0.1f));
        co_await WaitForSeconds{0.02f};
    }
    object->SetPosition(target);
    co_await WaitForSeconds{0.02f};
}

}  // namespace tr
