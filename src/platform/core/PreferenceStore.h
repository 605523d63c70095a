// The persistent key-value store of 32-bit ints and strings under text keys.
// Writes stay in memory until Save(); a save writes a temporary file and renames it over the old one,
// on the calling thread or, with background writing on, on one writer thread. Several copies of the
// game may share the file: a save merges with it (PreferenceMerge.h), and the store then holds what the
// file holds, with this copy's unsaved changes on top.
// The stored form and its checks live in PreferenceFormat.h, shared with other backends' stores.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/PreferenceFormat.h"
#include "platform/core/PreferenceMerge.h"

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
    // Something changed since the last attempt to save.
    bool SavePending() const { return m_dirty && m_attemptedAt != m_changes; }
    // Takes in what other copies saved to the file since (keys this copy changed and has not saved keep
    // its values); true when anything changed. The engine calls it as a scene loads.
    bool Refresh();
    // The int keys that only grow (the game's progress), for every merge.
    void SetGrowingKeys(GrowingKeys keys) { m_growing = std::move(keys); }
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
    std::function<void(const std::string&)> m_warn;
    // The keys changed since the file was last read or written, each with the change's number.
    std::map<std::string, uint64_t> m_touched;
    uint64_t m_clearedAt = 0;  // the change that cleared everything, or 0
    GrowingKeys m_growing;

    void Changed(const std::string& key);
    PreferenceChanges Changes() const;
    // Takes the file's contents after a save of snapshot `version` (0: a plain read); changes made
    // after that snapshot keep this store's values.
    void Adopt(const PreferenceData& file, uint64_t version);
    // Takes the writer's latest outcome: a success of the current data clears m_dirty, a failure
    // leaves the changes unsaved and is returned as the message.
    bool CollectWrite(std::string* error);
};

}  // namespace tr
