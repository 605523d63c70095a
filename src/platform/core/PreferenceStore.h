// The persistent key-value store of 32-bit ints and strings under text keys.
// Writes stay in memory until Save(); a save writes a temporary file and renames it over the old one,
// on the calling thread or, with background writing on, on one writer thread.
// The stored form and its checks live in PreferenceFormat.h, shared with other backends' stores.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/PreferenceFormat.h"

namespace tr {

class PreferenceWriter;

class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    static PreferenceStore& Instance();
    // Opens (or starts) the store at path. A file that is not ours (corrupt, too large, not JSON) is
    // moved aside to "<path>.corrupt-<n>" and the store starts empty. A file that exists but cannot be
    // read (no permission, a symbolic link, a folder) is left alone and never overwritten. Either way
    // the problem goes to the log callback.
    void Open(const std::string& path, const std::function<void(const std::string&)>& warn);
    const std::string& Path() const { return m_path; }

    bool HasKey(const std::string& key) const;
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Flushes to disk; false (and the message) when it could not be written. Nothing is lost in memory.
    // With background writing on it returns once the snapshot is handed to the writer, and a write that
    // failed since the last report is reported here (or by SaveIfChanged / Flush), its changes unsaved.
    bool Save(std::string* error = nullptr);
    // Saves when something changed since the last attempt (the end of a frame); a failed save is tried
    // again only after the next change, so a blocked store does not fill the log.
    bool SaveIfChanged(std::string* error);
    // Background writing: the snapshot is formatted by the caller and written by one writer thread, so
    // the caller never waits for the disk. Off until switched on; Open and Reset switch it off. Switching
    // it off waits for the writer, as Flush does.
    bool SetBackgroundWriting(bool on, std::string* error = nullptr);
    bool BackgroundWriting() const { return m_writer != nullptr; }
    // Waits until the writer has put the last snapshot on disk (going to the background, quitting);
    // false and the message when a write failed since the last report. Synchronous: true at once.
    bool Flush(std::string* error = nullptr);
    bool Dirty() const { return m_dirty; }
    nlohmann::json Dump() const;
    void Reset();  // forget everything, no file (tests)

    // The default file: $XDG_DATA_HOME/tidyrooms/prefs.json, else ~/.local/share/tidyrooms/prefs.json.
    static std::string DefaultPath();

private:
    std::string m_path;
    PreferenceData m_data;
    bool m_dirty = false;
    uint64_t m_changes = 0;
    uint64_t m_attemptedAt = 0;
    // Why the file at m_path must not be overwritten.
    std::string m_saveBlocked;
    // The unreadable file could not be moved aside: try again before the first save.
    bool m_retryMoveAside = false;
    std::unique_ptr<PreferenceWriter> m_writer;

    void Changed();
    // Takes the writer's latest outcome: a success of the current data clears m_dirty, a failure
    // leaves the changes unsaved and is returned as the message.
    bool CollectWrite(std::string* error);
    bool MoveAside(std::string* backup, std::string* error) const;
};

}  // namespace tr
