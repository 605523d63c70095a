// Voices over SDL2_mixer: each voice plays on a mixer channel of its own while it sounds.
// Without a sound device every call goes to a simulated clock instead, so the game runs the same. The
// clips are decoded ahead, off the frames (ClipLoader).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/common/SimulatedAudio.h"
#include "platform/backend/sdl/ClipLoader.h"

struct Mix_Chunk;

namespace tr {

class MixerAudio : public IAudio {
public:
    // Opens the device; the audio subsystem must be up (else the voices are simulated).
    MixerAudio(std::string assetsDir, bool audioSubsystemUp);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    float LoadClip(const std::string& clip) override;
    void Play(int voice, const std::string& clip, float volume, bool loop, bool muted) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume, bool muted) override;
    bool IsPlaying(int voice) override;
    void Pause(bool paused) override;

    bool Silent() const { return !m_open; }
    // The frame's wall-clock time, for the simulated voices when there is no device.
    void Advance(double seconds) { m_silent.Advance(seconds); }

private:
    Mix_Chunk* Chunk(const std::string& clip);
    int ChannelFor(int voice);
    int ChannelOf(int voice) const;

    std::string m_assetsDir;
    bool m_open = false;
    bool m_paused = false;
    SimulatedAudio m_silent;
    std::map<std::string, Mix_Chunk*> m_chunks;  // nullptr: cannot be loaded
    std::unique_ptr<ClipLoader> m_loader;        // the clips decoded ahead
    std::map<int, int> m_voiceChannel;
    std::vector<int> m_channelVoice;  // -1: free
};

}  // namespace tr
