// Voices without a sound device: each plays for its clip's length on a clock the backend advances,
// so "is it still playing" answers the same as it would with speakers.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Backend.h"

namespace tr {

class SimulatedAudio : public IAudio {
public:
    explicit SimulatedAudio(std::string assetsDir) : m_assetsDir(std::move(assetsDir)) {}

    float LoadClip(const std::string& clip) override;
    void Play(int voice, const std::string& clip, float volume, bool loop, bool muted) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume, bool muted) override;
    bool IsPlaying(int voice) override;
    void Pause(bool paused) override { m_paused = paused; }

    // Moves the clock on; voices stand still while paused.
    void Advance(double seconds);
    // Where a clip's file is, or empty when neither .wav nor .ogg exists.
    static std::string ClipPath(const std::string& assetsDir, const std::string& clip);

private:
    struct Voice {
        double length = 0;
        double played = 0;
        bool loop = false;
        float volume = 1;
        bool muted = false;
    };
    std::string m_assetsDir;
    std::map<std::string, double> m_lengths;  // negative: cannot be loaded
    std::map<int, Voice> m_voices;            // only voices that were started and not stopped
    std::set<std::string> m_warned;
    bool m_paused = false;
};

}  // namespace tr
