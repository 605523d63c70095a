/*
 * Turns a pattern of on and off times into pulses with absolute start times, kept in m_pending
 * until the clock reaches them. Vibrate() queues them and calls Tick() at once, so a first pulse
 * starts without waiting for a frame; later calls to Tick() play the rest.
 */
#include "platform/backend/sdl/SdlHaptics.h"

#include <algorithm>

namespace tr {

namespace {
constexpr float kStrength = 0.6f;
constexpr int kLongestPulseMs = 1000;
}  // namespace

SdlHaptics::~SdlHaptics() {
    if (m_device) SDL_HapticClose(m_device);
    if (m_subsystemUp) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Open() {
    // Set before the search, so a failed one is not repeated for every pattern.
    m_tried = true;
    m_subsystemUp = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!m_subsystemUp) return;
    for (int i = 0; i < SDL_NumHaptics() && !m_device; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            m_device = h;
        else
            SDL_HapticClose(h);
    }
}

void SdlHaptics::Vibrate(const std::vector<int>& patternMs) {
    if (!m_tried) Open();
    if (!m_device) return;
    uint64_t at = SDL_GetTicks64();
    for (size_t i = 0; i < patternMs.size(); ++i) {
        // {100, 50, 200} at time 1000 queues 100 ms at 1000 and 200 ms at 1150. A negative entry
        // counts as 0, so the unsigned `at` cannot run backwards.
        const int ms = std::clamp(patternMs[i], 0, kLongestPulseMs);
        if (i % 2 == 0 && ms > 0) m_pending.push_back({at, ms});
        at += static_cast<uint64_t>(ms);
    }
    Tick();
}

void SdlHaptics::Tick() {
    if (!m_device || m_pending.empty()) return;
    const uint64_t now = SDL_GetTicks64();
    auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                     [now](const Pulse& p) { return p.atMs <= now; });
    // Of the pulses due together only the last matters: a new rumble replaces the one playing.
    if (due != m_pending.begin())
        SDL_HapticRumblePlay(m_device, kStrength, static_cast<Uint32>((due - 1)->lengthMs));
    m_pending.erase(m_pending.begin(), due);
}

}  // namespace tr
