#include "platform/core/PreferenceWriter.h"

#include <filesystem>

#include "platform/core/SafeFile.h"

namespace tr {

namespace fs = std::filesystem;

bool WritePreferenceFile(const std::string& path, const std::string& text, std::string* why) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::create_directories(parent, ec) && ec) {
        if (why) *why = "cannot make folder " + parent.string() + " (" + ec.message() + ")";
        return false;
    }
    // A link or folder planted at the store's name since it was opened is not replaced.
    if (const std::string refused = safefile::RefusedTarget(path); !refused.empty()) {
        if (why) *why = refused;
        return false;
    }
    // Progress is the player's own: a new store is theirs alone, an existing one keeps its mode and
    // owner. One writer at a time (the store's lock), so the temporary name is always path.tmp.
    safefile::WriteOptions o;
    o.newMode = 0600;
    o.fixedTemp = true;
    std::string error;
    if (safefile::WriteWhole(path, text, &error, o)) return true;
    if (why) *why = error;
    return false;
}

// Loop may run before this constructor returns, so the members it uses must be declared ahead of
// m_thread.
PreferenceWriter::PreferenceWriter() : m_thread([this] { Loop(); }) {}

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so the change cannot slip between Loop's test of the flag and its
        // going to sleep.
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void PreferenceWriter::Post(std::string path, PreferenceData data, PreferenceChanges changes,
                            GrowingKeys growing, uint64_t version) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting = Job{std::move(path), std::move(data), std::move(changes), std::move(growing), version};
    }
    m_changed.notify_all();
}

void PreferenceWriter::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Loop empties m_waiting before it writes, so m_writing has to cover the time until the file
    // is done.
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

std::optional<PreferenceWriter::Result> PreferenceWriter::TakeResult() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<Result> r = std::move(m_result);
    // A moved-from optional still counts as filled; the reset is what makes the next call return
    // nothing.
    m_result.reset();
    return r;
}

void PreferenceWriter::Loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A stop still writes what is waiting: the last snapshot is never dropped.
        m_changed.wait(lock, [this] { return m_waiting || m_stop; });
        if (!m_waiting) return;
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        Result r;
        r.version = job.version;
        MergedSave saved = SavePreferencesMerged(job.path, job.data, job.changes, job.growing);
        r.ok = saved.ok;
        r.why = std::move(saved.why);
        r.note = std::move(saved.note);
        r.merged = std::move(saved.merged);
        lock.lock();
        m_writing = false;
        m_result = std::move(r);
        m_changed.notify_all();
    }
}

}  // namespace tr
