/*
 * Passes sound calls on to the page's TRWeb object through small EM_JS bridges. Play first asks
 * LoadClip for the clip's length; LoadClip finds the file, measures it and hands it to the page
 * once, then answers from m_lengths. Voice numbers go through unchanged, and whether a voice is
 * sounding is asked of the page, not kept here.
 */
#include "platform/backend/web/WebAudio.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/backend/common/ClipLength.h"
#include "platform/backend/common/SimulatedAudio.h"

namespace tr {

namespace {

// clang-format off
EM_JS(void, tr_js_load_clip, (const char* clip, const char* path), {
    TRWeb.loadClip(UTF8ToString(clip), UTF8ToString(path));
});
EM_JS(void, tr_js_play, (int voice, const char* clip, float length, float volume, int loop, int muted), {
    TRWeb.play(voice, UTF8ToString(clip), length, volume, loop, muted);
});
EM_JS(void, tr_js_stop, (int voice), { TRWeb.stop(voice); });
EM_JS(void, tr_js_set_volume, (int voice, float volume, int muted), { TRWeb.setVolume(voice, volume, muted); });
EM_JS(int, tr_js_is_playing, (int voice), { return TRWeb.isPlaying(voice); });
EM_JS(void, tr_js_pause_audio, (int paused), { TRWeb.pauseAudio(paused); });
// clang-format on

}  // namespace

float WebAudio::LoadClip(const std::string& clip) {
    auto it = m_lengths.find(clip);
    if (it != m_lengths.end()) return it->second;
    const std::string path = SimulatedAudio::ClipPath(m_assetsDir, clip);
    std::string error;
    // An empty path means no file was found and takes the same failure route as an unreadable
    // clip; a length of 0 still counts as loaded.
    const double length = path.empty() ? -1 : ReadClipLength(path, &error);
    if (length < 0) {
        if (m_warned.insert(clip).second)
            std::fprintf(stderr, "warning: sound %s cannot be played (%s)\n", clip.c_str(),
                         path.empty() ? ("no " + clip + ".wav or .ogg in " + m_assetsDir + "/audio").c_str()
                                      : error.c_str());
        // The failure is stored too, so later plays neither search for the file nor print again.
        m_lengths[clip] = -1;
        return -1;
    }
    tr_js_load_clip(clip.c_str(), path.c_str());
    m_lengths[clip] = float(length);
    return float(length);
}

void WebAudio::Play(int voice, const std::string& clip, float volume, bool loop, bool muted) {
    const float length = LoadClip(clip);
    if (length < 0) {
        // The voice may still be sounding an earlier clip, which would otherwise play on in place
        // of this one.
        Stop(voice);
        return;
    }
    tr_js_play(voice, clip.c_str(), length, volume, loop ? 1 : 0, muted ? 1 : 0);
}

void WebAudio::Stop(int voice) {
    tr_js_stop(voice);
}

void WebAudio::SetVolume(int voice, float volume, bool muted) {
    tr_js_set_volume(voice, volume, muted ? 1 : 0);
}

bool WebAudio::IsPlaying(int voice) {
    return tr_js_is_playing(voice) != 0;
}

void WebAudio::Pause(bool paused) {
    tr_js_pause_audio(paused ? 1 : 0);
}

}  // namespace tr
