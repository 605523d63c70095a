/*
 * Keeps preferences in memory and reconciles them with a file that other copies of the game may
 * also write. Setters edit the maps and number each change from one running counter; a save hands
 * a snapshot with its number to the merge, and Adopt folds the merged result back in. Comparing
 * numbers tells which changes a snapshot already covered and which came later. With a writer
 * thread, that result is picked up only by a later Save, SaveIfChanged or Flush, so one of these
 * must keep being called.
 */
#include "platform/core/PreferenceStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/core/PreferenceWriter.h"

namespace tr {

// Constructor and destructor are defined here because PreferenceWriter is only declared in the
// header, and unique_ptr needs the complete type to destroy it.
PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

void PreferenceStore::Open(const std::string& path, const std::function<void(const std::string&)>& warn) {
    Reset();
    m_path = path;
    m_warn = warn;
    std::string text, reason;
    const StoreRead read = ReadPreferenceFile(path, &text, &reason);
    if (read == StoreRead::Absent) return;  // a first start
    const std::string head = "preferences file " + path + " could not be read (";
    if (read == StoreRead::Unreadable) {
        // With m_retryMoveAside left false, this block lasts until the next Open or Reset: Save
        // fails and Refresh does nothing.
        m_saveBlocked = "the existing file could not be read (" + reason + ")";
        if (warn)
            warn(head + reason +
                 "); it is left as it is and will not be overwritten; starting with defaults");
        return;
    }
    if (read == StoreRead::Ok) {
        PreferenceData data;
        const auto notOurs = ParsePreferences(text, &data);
        if (!notOurs) {
            m_data = std::move(data);
            return;
        }
        reason = *notOurs;
    }
    std::string backup, moveError;
    if (MovePreferenceFileAside(m_path, &backup, &moveError)) {
        if (warn) warn(head + reason + "); moved to " + backup + "; starting with defaults");
    } else {
        m_retryMoveAside = true;
        m_saveBlocked = "the unreadable file could not be moved aside (" + moveError + ")";
        if (warn)
            warn(head + reason + "); " + m_saveBlocked +
                 " and will not be overwritten; starting with defaults");
    }
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return m_data.ints.count(key) || m_data.strings.count(key);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t def) const {
    auto it = m_data.ints.find(key);
    return it == m_data.ints.end() ? def : it->second;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    auto it = m_data.strings.find(key);
    return it == m_data.strings.end() ? def : it->second;
}

void PreferenceStore::Changed(const std::string& key) {
    m_dirty = true;
    // Numbers start at 1, so version 0 in Adopt is older than any change. Writing a key again
    // replaces its number with the newer one.
    m_touched[key] = ++m_changes;
}

// A key holds one kind of value: writing an int replaces a string of that name and back.
void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    m_data.strings.erase(key);
    m_data.ints[key] = value;
    Changed(key);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    m_data.ints.erase(key);
    m_data.strings[key] = value;
    Changed(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // The sum makes both erases run, where || could skip the second. Deleting an absent key
    // records no change and so causes no save.
    if (m_data.ints.erase(key) + m_data.strings.erase(key) > 0) Changed(key);
}

void PreferenceStore::DeleteAll() {
    m_data = {};
    m_dirty = true;
    m_clearedAt = ++m_changes;
}

// Covers everything not yet adopted from a successful save, not just changes since the last Post.
// A waiting snapshot can therefore be replaced by a newer one without losing its keys.
PreferenceChanges PreferenceStore::Changes() const {
    PreferenceChanges c;
    for (const auto& [key, at] : m_touched) c.keys.insert(key);
    c.cleared = m_clearedAt > 0;
    return c;
}

// Example: A is change 5 and B is change 6 when the result for version 5 arrives. A takes the
// merged file's value and leaves m_touched; B keeps its value here and stays listed for the next
// save.
void PreferenceStore::Adopt(const PreferenceData& file, uint64_t version) {
    // Changed here after that snapshot: the store's own value stands until its own save.
    if (m_clearedAt > version) return;
    PreferenceData next = file;
    for (const auto& [key, at] : m_touched) {
        if (at <= version) continue;
        // Erased first so that a key deleted here, found in neither map below, stays out of the
        // result.
        next.ints.erase(key);
        next.strings.erase(key);
        if (auto i = m_data.ints.find(key); i != m_data.ints.end()) next.ints[key] = i->second;
        if (auto s = m_data.strings.find(key); s != m_data.strings.end()) next.strings[key] = s->second;
    }
    // Growing keys never step back: with 9 in memory and 7 in the file, 9 stays, even if the key
    // was not touched here.
    for (const auto& [key, value] : m_data.ints)
        if (m_growing.Contains(key) && !next.strings.count(key) &&
            (!next.ints.count(key) || next.ints[key] < value))
            next.ints[key] = value;
    m_data = std::move(next);
    for (auto it = m_touched.begin(); it != m_touched.end();)
        it = it->second <= version ? m_touched.erase(it) : ++it;
    if (m_clearedAt <= version) m_clearedAt = 0;
}

bool PreferenceStore::Refresh() {
    if (m_path.empty() || !m_saveBlocked.empty()) return false;
    std::string text, reason;
    PreferenceData file;
    // ParsePreferences returns a reason on failure, so a true value here means the text was
    // rejected.
    if (ReadPreferenceFile(m_path, &text, &reason) != StoreRead::Ok || ParsePreferences(text, &file))
        return false;
    const PreferenceData before = m_data;
    Adopt(file, 0);
    return !(m_data == before);
}

nlohmann::json PreferenceStore::Dump() const {
    return nlohmann::json::parse(FormatPreferences(m_data));
}

bool PreferenceStore::SaveIfChanged(std::string* error) {
    // After a failed save, or while a posted one is still being written, the two numbers are
    // equal, so this only polls for an outcome until something changes again.
    if (m_dirty && m_attemptedAt != m_changes) return Save(error);
    return CollectWrite(error);
}

bool PreferenceStore::CollectWrite(std::string* error) {
    if (!m_writer) return true;
    const std::optional<PreferenceWriter::Result> r = m_writer->TakeResult();
    if (!r) return true;
    // Reported before the outcome is checked, since a file can be moved aside and the write after
    // it still fail.
    if (!r->note.empty() && m_warn) m_warn(r->note);
    if (r->ok) {
        Adopt(r->merged, r->version);
        // If anything changed after the snapshot, the numbers differ and the store stays dirty.
        if (r->version == m_changes) m_dirty = false;
        return true;
    }
    m_dirty = true;
    if (error) *error = "cannot write preferences file " + m_path + ": " + r->why;
    return false;
}

bool PreferenceStore::Save(std::string* error) {
    std::string earlier;
    // Collected first, so the new snapshot starts from the last merged contents and an earlier
    // failure is not lost.
    const bool earlierOk = CollectWrite(&earlier);
    m_attemptedAt = m_changes;
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write preferences file " + m_path + ": " + why;
        return false;
    };
    if (m_path.empty()) return fail("no preferences file is open");
    if (!m_saveBlocked.empty()) {
        std::string backup, moveError;
        if (!m_retryMoveAside || !MovePreferenceFileAside(m_path, &backup, &moveError))
            return fail(m_saveBlocked);
        m_saveBlocked.clear();
        m_retryMoveAside = false;
    }
    // The snapshot is taken here, so what reaches the disk is the data as it is now, merged with the
    // file as it is then (another copy may have saved since).
    if (m_writer) {
        m_writer->Post(m_path, m_data, Changes(), m_growing, m_changes);
        // The new snapshot is already posted; false here speaks of the previous write.
        if (!earlierOk && error) *error = earlier;
        return earlierOk;
    }
    MergedSave saved = SavePreferencesMerged(m_path, m_data, Changes(), m_growing);
    if (!saved.note.empty() && m_warn) m_warn(saved.note);
    if (!saved.ok) return fail(saved.why);
    Adopt(saved.merged, m_changes);
    m_dirty = false;
    return true;
}

bool PreferenceStore::SetBackgroundWriting(bool on, std::string* error) {
    if (on) {
        if (!m_writer) m_writer = std::make_unique<PreferenceWriter>();
        return true;
    }
    // The outcome must be collected before the writer is destroyed, as it is held there.
    const bool ok = Flush(error);
    m_writer.reset();
    return ok;
}

// Waits only for snapshots already posted. Changes made since the last Save are not written by
// this call.
bool PreferenceStore::Flush(std::string* error) {
    if (!m_writer) return true;
    m_writer->Wait();
    return CollectWrite(error);
}

// m_growing is kept, so growing keys set before Open still apply after it.
void PreferenceStore::Reset() {
    m_writer.reset();  // writes what is waiting first
    m_path.clear();
    m_data = {};
    m_dirty = false;
    m_changes = m_attemptedAt = 0;
    m_touched.clear();
    m_clearedAt = 0;
    m_saveBlocked.clear();
    m_retryMoveAside = false;
}

std::string PreferenceStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tidyrooms/prefs.json";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    // With no home folder known, the path is relative to the working directory.
    if (!home || !home[0]) return "tidyrooms/prefs.json";
    return std::string(home) + "/.local/share/tidyrooms/prefs.json";
}

}  // namespace tr
