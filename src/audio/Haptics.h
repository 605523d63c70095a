// What the player feels: a short pulse for a task done, a double pulse for a drop in the wrong place;
// nothing while the settings' vibration switch is off.
#pragma once

#include "platform/engine/Engine.h"
#include "state/Rewards.h"

namespace haptics {

inline void TaskDone() {
    if (rewards::VibrationOn()) tr::Engine::Get().Vibrate("short", {35});
}

inline void WrongDrop() {
    if (rewards::VibrationOn()) tr::Engine::Get().Vibrate("double", {40, 90, 40});
}

}  // namespace haptics
