// A player for one clip: play (from the start), stop, volume, mute, loop, is-playing.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace tr {

class AudioSource final : public Component {
public:
    TR_COMPONENT(AudioSource);
    static ComponentHooks Hooks() { return EngineHooks(); }
    std::string clip;  // file stem under assets/audio; "" = no clip
    bool loop = false;
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return m_volume; }
    void SetVolume(float v);
    bool Mute() const { return m_mute; }
    void SetMute(bool m);
    void OnDestroyed() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    int Voice() const { return static_cast<int>(id); }
    float m_volume = 1;
    bool m_mute = false;
};

}  // namespace tr
