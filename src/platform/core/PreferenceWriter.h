// Writes preference files: the crash-safe file work itself, and one thread that does it off the main
// thread. The thread owns only the snapshot and the path it is handed; a newer snapshot replaces one it
// has not started, since only the latest needs to reach the disk. Each write merges with the file
// (PreferenceMerge.h).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/PreferenceMerge.h"

namespace tr {

// Writes text to a fresh temporary file beside path, fsyncs it, renames it over path and fsyncs the
// folder, so the file at path is always either the old one or the new one, whole. A link or folder at
// path is not replaced. False with the reason (without the path) when the file could not be written.
bool WritePreferenceFile(const std::string& path, const std::string& text, std::string* why);

class PreferenceWriter {
public:
    struct Result {
        bool ok = true;
        std::string why;        // the reason a write failed
        uint64_t version = 0;   // the snapshot's number, as Post was given it
        std::string note;       // what the merge found on the way
        PreferenceData merged;  // what the file holds after a write
    };

    PreferenceWriter();
    // Writes whatever is still waiting, then stops the thread.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    // Hands over a snapshot; returns at once. A snapshot still waiting is dropped for this one.
    void Post(std::string path, PreferenceData data, PreferenceChanges changes, GrowingKeys growing,
              uint64_t version);
    // Blocks until nothing is waiting and nothing is being written.
    void Wait();
    // The outcome of the latest finished write, once (nothing when none finished since the last call).
    std::optional<Result> TakeResult();

private:
    struct Job {
        std::string path;
        PreferenceData data;
        PreferenceChanges changes;
        GrowingKeys growing;
        uint64_t version = 0;
    };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Job> m_waiting;
    bool m_writing = false;
    bool m_stop = false;
    std::optional<Result> m_result;
    std::thread m_thread;  // last: it starts once the members above exist

    void Loop();
};

}  // namespace tr
