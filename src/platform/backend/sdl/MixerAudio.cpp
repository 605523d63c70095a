/*
 * Plays each voice on a mixer channel, or passes the call to the simulated voices when the device
 * did not open. Play turns a clip name into a decoded chunk, then finds the voice a channel; Stop,
 * SetVolume and IsPlaying look up that same pairing. The pairing is kept in two tables, by voice
 * and by channel, which must change together. It outlasts the sound, until another voice takes the
 * channel over.
 */
#include "platform/backend/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace tr {

namespace {
constexpr int kInitialChannels = 16;

// Clamped before scaling to the mixer's 0 to 128: 0.5 gives 64, 1.7 gives 128.
int MixVolume(float volume, bool muted) {
    if (muted) return 0;
    return int(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(std::string assetsDir, bool audioSubsystemUp)
    : m_assetsDir(std::move(assetsDir)), m_silent(m_assetsDir) {
    std::string why = audioSubsystemUp ? "" : SDL_GetError();
    if (audioSubsystemUp) {
        Mix_Init(MIX_INIT_OGG);
        m_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!m_open) why = Mix_GetError();
    }
    if (!m_open) {
        std::fprintf(stderr, "warning: no sound device (%s); the game runs silent\n", why.c_str());
        return;
    }
    // Sized by what the mixer really allocated, so each index is a real channel.
    m_channelVoice.assign(size_t(Mix_AllocateChannels(kInitialChannels)), -1);
    m_loader = std::make_unique<ClipLoader>(m_assetsDir);
}

MixerAudio::~MixerAudio() {
    if (!m_open) return;
    m_loader.reset();  // its clips are freed while the mixer is still open
    // Silenced first, so that no channel is still reading a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
    auto it = m_chunks.find(clip);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string why;
    // Most clips were decoded ahead; one added since (or named with its extension) is decoded now.
    if (!m_loader || !m_loader->Take(clip, &chunk, &why)) {
        const std::string path = SimulatedAudio::ClipPath(m_assetsDir, clip);
        chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
        why = path.empty() ? "no " + clip + ".wav or .ogg in " + m_assetsDir + "/audio" : Mix_GetError();
    }
    if (!chunk) {
        std::fprintf(stderr, "warning: sound clip \"%s\" cannot be loaded (%s)\n", clip.c_str(), why.c_str());
    }
    // Failures are kept too, as null, so a bad clip is tried and warned about once. The loader
    // hands a clip over only once, so this map owns it from here on.
    m_chunks[clip] = chunk;
    return chunk;
}

float MixerAudio::LoadClip(const std::string& clip) {
    if (!m_open) return m_silent.LoadClip(clip);
    Mix_Chunk* chunk = Chunk(clip);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels)) return -1;
    // Chunks are held in the device's format: 44100 Hz, stereo, 16 bits is 176400 bytes a second,
    // so 352800 bytes last 2 s.
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? float(chunk->alen / bytesPerSecond) : -1;
}

int MixerAudio::ChannelOf(int voice) const {
    auto it = m_voiceChannel.find(voice);
    return it == m_voiceChannel.end() ? -1 : it->second;
}

int MixerAudio::ChannelFor(int voice) {
    const int own = ChannelOf(voice);
    if (own >= 0) return own;
    // A channel whose voice has finished is free again, so voices of dead scenes do not pile up.
    int channel = -1;
    for (size_t c = 0; c < m_channelVoice.size() && channel < 0; ++c) {
        if (m_channelVoice[c] < 0 || !Mix_Playing(int(c))) channel = int(c);
    }
    if (channel < 0) {
        channel = int(m_channelVoice.size());
        // With all 16 busy, the new voice gets channel 16 and the table grows to 32.
        m_channelVoice.resize(size_t(Mix_AllocateChannels(int(m_channelVoice.size() * 2))), -1);
        if (channel >= int(m_channelVoice.size())) return -1;
    }
    // Without this the finished voice would still point here, and stopping it would cut off the
    // new one.
    if (m_channelVoice[size_t(channel)] >= 0) m_voiceChannel.erase(m_channelVoice[size_t(channel)]);
    m_channelVoice[size_t(channel)] = voice;
    m_voiceChannel[voice] = channel;
    return channel;
}

void MixerAudio::Play(int voice, const std::string& clip, float volume, bool loop, bool muted) {
    if (!m_open) return m_silent.Play(voice, clip, volume, loop, muted);
    Mix_Chunk* chunk = Chunk(clip);
    // The voice's earlier clip must not play on in place of the missing one.
    if (!chunk) return Stop(voice);
    const int channel = ChannelFor(voice);
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(volume, muted));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Pausing reached only the channels active at that moment; one started since has to be held
    // until the resume.
    if (m_paused) Mix_Pause(channel);
}

void MixerAudio::Stop(int voice) {
    if (!m_open) return m_silent.Stop(voice);
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::SetVolume(int voice, float volume, bool muted) {
    if (!m_open) return m_silent.SetVolume(voice, volume, muted);
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume, muted));
}

bool MixerAudio::IsPlaying(int voice) {
    if (!m_open) return m_silent.IsPlaying(voice);
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::Pause(bool paused) {
    m_paused = paused;
    if (!m_open) return m_silent.Pause(paused);
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace tr
