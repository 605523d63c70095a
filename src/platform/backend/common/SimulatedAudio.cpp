/*
 * Runs voices on a clock instead of a sound device: a voice is its clip's length plus the seconds
 * played so far. Play takes the length from LoadClip, which looks a clip up once and remembers the
 * result, and Advance adds time and drops one-shots that have reached their end. Without calls to
 * Advance, no started sound ends by itself.
 */
#include "platform/backend/common/SimulatedAudio.h"

#include <cstdio>
#include <filesystem>

#include "platform/backend/common/ClipLength.h"

namespace tr {

namespace {
// Keeps a clip whose length is an exact number of frames from lingering one frame on rounding.
constexpr double kClockSlack = 1e-9;
}  // namespace

std::string SimulatedAudio::ClipPath(const std::string& assetsDir, const std::string& clip) {
    const std::filesystem::path base = std::filesystem::path(assetsDir) / "audio";
    std::error_code ec;
    // The bare name is tried first, so a clip given with its extension is found as it stands; when
    // both files exist, .wav wins over .ogg.
    for (const char* ext : {"", ".wav", ".ogg"}) {
        const std::filesystem::path p = base / (clip + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

float SimulatedAudio::LoadClip(const std::string& clip) {
    auto it = m_lengths.find(clip);
    if (it != m_lengths.end()) return float(it->second);
    const std::string path = ClipPath(m_assetsDir, clip);
    std::string error = "no " + clip + ".wav or .ogg in " + m_assetsDir + "/audio";
    const double length = path.empty() ? -1 : ReadClipLength(path, &error);
    if (length < 0 && m_warned.insert(clip).second) {
        std::fprintf(stderr, "warning: sound clip \"%s\" cannot be loaded (%s)\n", clip.c_str(),
                     error.c_str());
    }
    // Failures are stored too, as a negative length, so a missing clip is not searched for again.
    m_lengths[clip] = length;
    return float(length);
}

void SimulatedAudio::Play(int voice, const std::string& clip, float volume, bool loop, bool muted) {
    const double length = LoadClip(clip);
    if (length < 0) {
        // A clip that cannot be loaded still ends whatever the voice was playing.
        m_voices.erase(voice);
        return;
    }
    m_voices[voice] = Voice{length, 0, loop, volume, muted};
}

void SimulatedAudio::Stop(int voice) {
    m_voices.erase(voice);
}

void SimulatedAudio::SetVolume(int voice, float volume, bool muted) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    it->second.volume = volume;
    it->second.muted = muted;
}

bool SimulatedAudio::IsPlaying(int voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return false;
    const Voice& v = it->second;
    return v.loop || v.played < v.length - kClockSlack;
}

void SimulatedAudio::Advance(double seconds) {
    if (m_paused || seconds <= 0) return;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        v.played += seconds;
        // A finished one-shot frees its voice, as a mixer channel would.
        if (!v.loop && v.played >= v.length - kClockSlack) {
            it = m_voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tr
