// The sounds and the sound switch of the menus, through the long-lived sound manager.
#pragma once

#include "audio/SoundManager.h"

// Switched on once the sound manager's operations (Instance, Play_*, SetSound) are in the build.
#define TR_UI_HAS_SOUND_MANAGER 1

namespace uisound {

inline bool SoundIsOn() {
    return SoundManager::soundOn != 0;
}

inline void ButtonClick() {
#if TR_UI_HAS_SOUND_MANAGER
    if (auto* sm = SoundManager::Instance()) sm->Play_ButtonClick();
#endif
}

inline void PopUp(float delay) {
#if TR_UI_HAS_SOUND_MANAGER
    if (auto* sm = SoundManager::Instance()) sm->Play_PopUp(delay);
#else
    (void)delay;
#endif
}

inline void SetSound(bool enabled) {
#if TR_UI_HAS_SOUND_MANAGER
    if (auto* sm = SoundManager::Instance()) sm->SetSound(enabled);
#else
    (void)enabled;
#endif
}

}  // namespace uisound
