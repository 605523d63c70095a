// A short glide to a point: ten steps 0.02 s apart, step k covering the fraction k/10 of what is left from
// where the object then is, the tenth landing exactly on the target. Awaited by a routine:
// `co_await GlideTo(gameObject, target);`.
#pragma once

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace tr {

class GameObject;

Routine GlideTo(GameObject* object, Vec3 target);

}  // namespace tr
