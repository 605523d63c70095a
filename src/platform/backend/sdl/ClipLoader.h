// Sound clips decoded ahead on a thread of their own, from the moment the sound device opens: the first
// play of a clip (the music the first scene starts) then finds it decoded instead of decoding seconds of
// sound inside a frame. A clip asked for before its turn is decoded at once by whoever asks.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace tr {

class ClipLoader {
public:
    // Decodes every clip in assetsDir/audio, each under the name the game plays it by (the file as
    // SimulatedAudio::ClipPath finds it). The mixer must be open.
    explicit ClipLoader(const std::string& assetsDir);
    // Waits for the clip being decoded, if any; frees every clip never taken.
    ~ClipLoader();
    ClipLoader(const ClipLoader&) = delete;
    ClipLoader& operator=(const ClipLoader&) = delete;

    // False when the clip is none of the loader's. Else hands it over (null with why when it cannot be
    // decoded), decoding it now if its turn has not come, waiting if it is being decoded. Once per clip.
    bool Take(const std::string& clip, Mix_Chunk** chunk, std::string* error);

private:
    struct Entry {
        std::string path;
        enum class State { Queued, Decoding, Done, Taken } state = State::Queued;
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };
    // Decodes one entry (its state is already Decoding) with the lock released.
    void Decode(std::unique_lock<std::mutex>& lock, Entry& e);
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::map<std::string, Entry> m_entries;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace tr
