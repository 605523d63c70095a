/*
 * Passes playback to the backend's audio under a voice number taken from the component's id, so
 * later calls reach the same voice. Volume and mute are also kept here, so they can be set without
 * a backend and go along with the next Play.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/SoundRecord.h"
#include "platform/engine/Engine.h"

namespace tr {

void AudioSource::Play() {
    Engine& e = Engine::Get();
    // Comes before the early return, so a start is recorded even with no clip or backend.
    SoundRecord::Add(gameObject->name);
    if (clip.empty() || !e.Backend()) return;
    e.Backend()->Audio().Play(Voice(), clip, m_volume, loop, m_mute);
}

void AudioSource::Stop() {
    if (auto* b = Engine::Get().Backend()) b->Audio().Stop(Voice());
}

bool AudioSource::IsPlaying() const {
    auto* b = Engine::Get().Backend();
    return b && b->Audio().IsPlaying(Voice());
}

void AudioSource::SetVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    if (auto* b = Engine::Get().Backend()) b->Audio().SetVolume(Voice(), m_volume, m_mute);
}

void AudioSource::SetMute(bool m) {
    m_mute = m;
    if (auto* b = Engine::Get().Backend()) b->Audio().SetVolume(Voice(), m_volume, m_mute);
}

void AudioSource::OnDestroyed() {
    Stop();
}

void AudioSource::DumpFields(nlohmann::json& out) const {
    out["clip"] = clip;
    out["volume"] = m_volume;
    out["mute"] = m_mute;
    out["loop"] = loop;
    out["isPlaying"] = IsPlaying();
}

}  // namespace tr
