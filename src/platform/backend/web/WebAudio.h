// Sound through Web Audio: each clip is decoded once into a buffer; a voice is one buffer source behind
// its own gain, so effects overlap and a looping voice repeats the clip without a gap.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Backend.h"

namespace tr {

class WebAudio : public IAudio {
public:
    explicit WebAudio(std::string assetsDir) : m_assetsDir(std::move(assetsDir)) {}

    float LoadClip(const std::string& clip) override;
    void Play(int voice, const std::string& clip, float volume, bool loop, bool muted) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume, bool muted) override;
    bool IsPlaying(int voice) override;
    void Pause(bool paused) override;

private:
    std::string m_assetsDir;
    std::map<std::string, float> m_lengths;  // negative: cannot be loaded
    std::set<std::string> m_warned;
};

}  // namespace tr
