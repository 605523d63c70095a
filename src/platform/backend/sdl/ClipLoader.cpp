#include "platform/backend/sdl/ClipLoader.h"

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include <filesystem>
#include <system_error>

#include "platform/backend/common/SimulatedAudio.h"

namespace tr {

ClipLoader::ClipLoader(const std::string& assetsDir) {
    std::error_code ec;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(assetsDir) / "audio", ec)) {
        const std::filesystem::path& p = file.path();
        if (p.extension() != ".wav" && p.extension() != ".ogg") continue;
        // Only the file the game would play under that name (a .wav before an .ogg of the same name).
        const std::string clip = p.stem().string();
        if (SimulatedAudio::ClipPath(assetsDir, clip) != p.string()) continue;
        m_entries[clip].path = p.string();
    }
    // SDL keeps an error text per thread and frees it only for threads it started itself: this one frees its
    // own on the way out (a clip that would not decode leaves one).
    if (!m_entries.empty())
        m_thread = std::thread([this] {
            Work();
            SDL_TLSCleanup();
        });
}

ClipLoader::~ClipLoader() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    if (m_thread.joinable()) m_thread.join();
    for (auto& [clip, e] : m_entries)
        if (e.state == Entry::State::Done && e.chunk) Mix_FreeChunk(e.chunk);
}

void ClipLoader::Decode(std::unique_lock<std::mutex>& lock, Entry& e) {
    const std::string path = e.path;
    lock.unlock();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    const std::string error = chunk ? "" : Mix_GetError();  // SDL keeps its error per thread
    lock.lock();
    e.chunk = chunk;
    e.error = error;
    e.state = Entry::State::Done;
    m_done.notify_all();
}

void ClipLoader::Work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (auto& [clip, e] : m_entries) {
        if (m_stop) return;
        if (e.state != Entry::State::Queued) continue;
        e.state = Entry::State::Decoding;
        Decode(lock, e);
    }
}

bool ClipLoader::Take(const std::string& clip, Mix_Chunk** chunk, std::string* error) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_entries.find(clip);
    if (it == m_entries.end() || it->second.state == Entry::State::Taken) return false;
    Entry& e = it->second;
    if (e.state == Entry::State::Queued) {
        e.state = Entry::State::Decoding;
        Decode(lock, e);
    }
    m_done.wait(lock, [&] { return e.state == Entry::State::Done; });
    *chunk = e.chunk;
    if (error) *error = e.error;
    e.chunk = nullptr;
    e.state = Entry::State::Taken;
    return true;
}

}  // namespace tr
