// The persistent key-value store of 32-bit ints and strings under text keys.
// Writes stay in memory until Save(); a save writes a temporary file and renames it over the old one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace tr {

class PreferenceStore {
public:
    // Opens (or starts) the store at path. A file that cannot be read as ours is moved aside to
    // "<path>.corrupt-<n>" and the store starts empty; the backup's name goes to the log callback.
    static PreferenceStore& Instance();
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
    bool Save(std::string* error = nullptr);
    nlohmann::json Dump() const;
    void Reset();  // forget everything, no file (tests)

    // The default file: $XDG_DATA_HOME/tidyrooms/prefs.json, else ~/.local/share/tidyrooms/prefs.json.
    static std::string DefaultPath();

private:
    std::string m_path;
    std::map<std::string, int32_t> m_ints;
    std::map<std::string, std::string> m_strings;
    bool m_dirty = false;
    // Why the file at m_path must not be overwritten yet: it could not be read nor moved aside.
    std::string m_saveBlocked;

    bool MoveAside(std::string* backup, std::string* error) const;
};

}  // namespace tr
