/*
 * Holds the preferences in memory and decides when they may replace the file at m_path. Open loads
 * the file, moves a damaged one aside or blocks saving. The setters change memory and count the
 * change; Save formats a snapshot and writes it here or posts it to the writer, whose outcome
 * CollectWrite picks up on a later call. m_changes numbers the states of the data, so that an
 * outcome can be matched to the state it carried.
 */
#include "platform/core/PreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/core/PreferenceWriter.h"

namespace tr {

namespace fs = std::filesystem;

namespace {

// NotOurs lets Open move the file aside, while Unreadable leaves it in place and blocks saving. Ok
// means only that the bytes were read; the parser may still refuse them.
enum class ReadResult { Ok, NotOurs, Unreadable };

// Reads the file without following a link at its name and without reading more than a store can be.
ReadResult ReadStoreFile(const std::string& path, std::string* text, std::string* reason) {
    // O_NOFOLLOW makes a link fail with ELOOP. O_NONBLOCK keeps the open from hanging on a FIFO,
    // which the S_ISREG test then turns away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = errno == ELOOP ? "it is a symbolic link, which is not followed"
                                 : std::string("cannot be opened: ") + std::strerror(errno);
        return ReadResult::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *reason = S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file";
        return ReadResult::Unreadable;
    }
    if (size_t(st.st_size) > kMaxPreferenceBytes) {
        ::close(fd);
        *reason = "larger than " + std::to_string(kMaxPreferenceBytes / 1024) + " KB";
        return ReadResult::NotOurs;
    }
    // One byte more than the limit tells a file that grew since fstat.
    text->resize(kMaxPreferenceBytes + 1);
    size_t got = 0;
    while (got < text->size()) {
        const ssize_t n = ::read(fd, text->data() + got, text->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may change errno.
            const int err = errno;
            ::close(fd);
            *reason = std::string("cannot be read: ") + std::strerror(err);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // A file that grew past the limit arrives here with kMaxPreferenceBytes + 1 bytes, and
    // ParsePreferences refuses it by its size.
    text->resize(got);
    return ReadResult::Ok;
}

}  // namespace

// Defined here, where PreferenceWriter is a complete type; the unique_ptr to it could not be
// destroyed from the header, which only declares the class.
PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

void PreferenceStore::Open(const std::string& path, const std::function<void(const std::string&)>& warn) {
    Reset();
    m_path = path;
    struct stat st {};
    // lstat sees a dangling link as existing, so it does not pass for a first start. Errors other
    // than ENOENT go on to ReadStoreFile, which gives the reason.
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return;  // a first start

    std::string text, reason;
    const ReadResult read = ReadStoreFile(path, &text, &reason);
    const std::string head = "preferences file " + path + " could not be read (";
    if (read == ReadResult::Unreadable) {
        m_saveBlocked = "the existing file could not be read (" + reason + ")";
        if (warn)
            warn(head + reason +
                 "); it is left as it is and will not be overwritten; starting with defaults");
        return;
    }
    if (read == ReadResult::Ok) {
        PreferenceData data;
        const auto notOurs = ParsePreferences(text, &data);
        if (!notOurs) {
            m_data = std::move(data);
            return;
        }
        reason = *notOurs;
    }
    std::string backup, moveError;
    if (MoveAside(&backup, &moveError)) {
        if (warn) warn(head + reason + "); moved to " + backup + "; starting with defaults");
    } else {
        // Lets Save try the move again. The Unreadable case leaves this false, so its block lasts
        // until the next Open or Reset.
        m_retryMoveAside = true;
        m_saveBlocked = "the unreadable file could not be moved aside (" + moveError + ")";
        if (warn)
            warn(head + reason + "); " + m_saveBlocked +
                 " and will not be overwritten; starting with defaults");
    }
}

bool PreferenceStore::MoveAside(std::string* backup, std::string* error) const {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = m_path + ".corrupt-" + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as taken; rename
        // would replace it. With .corrupt-1 present, the file becomes .corrupt-2.
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        // rename(2) keeps the original bytes; nothing is copied or rewritten.
        if (std::rename(m_path.c_str(), candidate.c_str()) != 0) {
            *error = std::strerror(errno);
            return false;
        }
        *backup = candidate;
        return true;
    }
    *error = "no free backup name";
    return false;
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

void PreferenceStore::Changed() {
    m_dirty = true;
    // Setting a key to the value it already has counts as a change too.
    ++m_changes;
}

// A key holds one kind of value: writing an int replaces a string of that name and back.
void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    m_data.strings.erase(key);
    m_data.ints[key] = value;
    Changed();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    m_data.ints.erase(key);
    m_data.strings[key] = value;
    Changed();
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Adding the two counts runs both erases. A key that was not there leaves the store clean.
    if (m_data.ints.erase(key) + m_data.strings.erase(key) > 0) Changed();
}

void PreferenceStore::DeleteAll() {
    m_data = {};
    Changed();
}

nlohmann::json PreferenceStore::Dump() const {
    // Goes through the stored text, so the dump shows what a save would write, U+FFFD replacements
    // included.
    return nlohmann::json::parse(FormatPreferences(m_data));
}

bool PreferenceStore::SaveIfChanged(std::string* error) {
    // After a failed save at change 5 both counters are 5, so no new attempt is made until a
    // setter moves m_changes to 6. Until then only the writer's outcome is collected.
    if (m_dirty && m_attemptedAt != m_changes) return Save(error);
    return CollectWrite(error);
}

bool PreferenceStore::CollectWrite(std::string* error) {
    if (!m_writer) return true;
    const std::optional<PreferenceWriter::Result> r = m_writer->TakeResult();
    if (!r) return true;
    if (r->ok) {
        // If version 4 reaches the disk when m_changes is already 5, the store stays dirty, since
        // the newest change is not in the file.
        if (r->version == m_changes) m_dirty = false;
        return true;
    }
    // Save can post unchanged data after a success has cleared the flag, so a failure has to set
    // it again.
    m_dirty = true;
    if (error) *error = "cannot write preferences file " + m_path + ": " + r->why;
    return false;
}

bool PreferenceStore::Save(std::string* error) {
    std::string earlier;
    // Collected before the new post, whose outcome could otherwise replace an unread failure in
    // the writer's single result slot.
    const bool earlierOk = CollectWrite(&earlier);
    // Set before any early return, so a failed or blocked save counts as an attempt too.
    m_attemptedAt = m_changes;
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write preferences file " + m_path + ": " + why;
        return false;
    };
    if (m_path.empty()) return fail("no preferences file is open");
    if (!m_saveBlocked.empty()) {
        std::string backup, moveError;
        if (!m_retryMoveAside || !MoveAside(&backup, &moveError)) return fail(m_saveBlocked);
        m_saveBlocked.clear();
        m_retryMoveAside = false;
    }
    // The snapshot is taken here, so what reaches the disk is the data as it is now.
    std::string text = FormatPreferences(m_data);
    if (m_writer) {
        // m_dirty stays set until CollectWrite sees this version succeed. A false return below is
        // about the earlier write; the new snapshot is posted all the same.
        m_writer->Post(m_path, std::move(text), m_changes);
        if (!earlierOk && error) *error = earlier;
        return earlierOk;
    }
    std::string why;
    if (!WritePreferenceFile(m_path, text, &why)) return fail(why);
    m_dirty = false;
    return true;
}

bool PreferenceStore::SetBackgroundWriting(bool on, std::string* error) {
    if (on) {
        if (!m_writer) m_writer = std::make_unique<PreferenceWriter>();
        return true;
    }
    // The flush must come before the reset, because an outcome not yet collected goes away with
    // the writer.
    const bool ok = Flush(error);
    m_writer.reset();
    return ok;
}

bool PreferenceStore::Flush(std::string* error) {
    if (!m_writer) return true;
    m_writer->Wait();
    return CollectWrite(error);
}

void PreferenceStore::Reset() {
    m_writer.reset();  // writes what is waiting first
    m_path.clear();
    m_data = {};
    m_dirty = false;
    m_changes = m_attemptedAt = 0;
    m_saveBlocked.clear();
    m_retryMoveAside = false;
}

std::string PreferenceStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tidyrooms/prefs.json";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        // With HOME unset or empty, the user database supplies the folder; failing that too, the
        // path is relative to the working directory.
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !home[0]) return "tidyrooms/prefs.json";
    return std::string(home) + "/.local/share/tidyrooms/prefs.json";
}

}  // namespace tr
