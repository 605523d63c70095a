// Vibration through SDL's haptic devices: the first device that can rumble plays each pattern's pulses,
// the later ones at their times as the frames go by. Opened at the first pattern; where SDL finds no
// such device (most desktops) every pattern is silently dropped. Depends on: SDL2 (haptic).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tr {

class SdlHaptics {
public:
    SdlHaptics() = default;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    ~SdlHaptics();

    // On and off times in ms, starting with on.
    void Vibrate(const std::vector<int>& patternMs);
    // Plays the pulses whose time has come; called once a frame.
    void Tick();

private:
    struct Pulse {
        uint64_t atMs;
        int lengthMs;
    };
    void Open();

    bool m_tried = false;
    bool m_subsystemUp = false;
    SDL_Haptic* m_device = nullptr;
    std::vector<Pulse> m_pending;
};

}  // namespace tr
