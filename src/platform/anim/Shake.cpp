/*
 * Swings the object along x on a sine that shrinks steadily, one step a frame, measuring each
 * offset from the starting position so that errors do not add up.
 */
#include "platform/anim/Shake.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace tr {

Routine ShakeInPlace(GameObject* object, float seconds, float amplitude) {
    const Vec3 home = object->Position();
    for (float t = 0; t < seconds; t += Engine::Get().Time().deltaTime) {
        const float k = t / seconds;
        const float swing = std::sin(2 * std::numbers::pi_v<float> * kShakeSwings * k) * amplitude * (1 - k);
        object->SetPosition({home.x + swing, home.y, home.z});
        co_await WaitForNextFrame{};
    }
    // The last step has k below 1 and may leave an offset.
    object->SetPosition(home);
}

}  // namespace tr
