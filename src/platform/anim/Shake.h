// A short shake in place, side to side: the object swings about where it stands, the swings dying away,
// and ends exactly where it started. Awaited by a routine: `co_await ShakeInPlace(gameObject);`.
#pragma once

#include "platform/routine/Routine.h"

namespace tr {

class GameObject;

inline constexpr float kShakeSeconds = 0.3f;
inline constexpr float kShakeAmplitude = 0.12f;  // world units at the first swing
inline constexpr int kShakeSwings = 3;

Routine ShakeInPlace(GameObject* object, float seconds = kShakeSeconds, float amplitude = kShakeAmplitude);

}  // namespace tr
