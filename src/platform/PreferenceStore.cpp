/*
 * Keeps integer and string preferences in two in-memory maps and carries them to and from one
 * versioned JSON file. Open parses into temporary maps and adopts them only when the whole text is
 * valid. A file that fails is renamed aside; if even that fails, saving stays blocked until a
 * later Save manages the rename. Getters and setters touch memory alone, and Save turns the output
 * of Dump into a synced temporary file that replaces the old one in a single rename. Open has to
 * come before Save, which refuses to run without a path.
 */
#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace tr {

namespace fs = std::filesystem;

namespace {

constexpr int kFormatVersion = 1;

// The parser stores non-negative integers as unsigned, and is_number_integer() is true for those
// as well, so the unsigned case must be tested first. Fractions, strings and out-of-range numbers
// give nullopt: 2147483647 passes, 2147483648 and 1.0 do not.
std::optional<int32_t> AsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u <= uint64_t(std::numeric_limits<int32_t>::max())) return int32_t(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return int32_t(i);
    }
    return std::nullopt;
}

// Reads our format into ints and strings; the reason when the text is not it.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, int32_t>& ints,
                                 std::map<std::string, std::string>& strings) {
    // Blank text gets its own reason here; the parser would report it as input that ended early.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "the file is empty";
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // A cut-off file is told apart from a malformed one only by the wording of the library's
        // message; if that wording differs, the byte position below is reported instead.
        if (std::string(e.what()).find("unexpected end of input") != std::string::npos)
            return "the JSON ends too early";
        return "not JSON: syntax error at byte " + std::to_string(e.byte);
    }
    if (!doc.is_object()) return "not a JSON object";
    const auto version = doc.find("version");
    if (version == doc.end()) return "no \"version\"";
    // An empty optional never equals the number, so a version of the wrong type, such as the
    // string "1", is refused here too.
    if (AsInt32(*version) != kFormatVersion) return "unknown version " + version->dump();
    const auto intsIt = doc.find("ints");
    if (intsIt == doc.end() || !intsIt->is_object()) return "no \"ints\" object";
    const auto stringsIt = doc.find("strings");
    if (stringsIt == doc.end() || !stringsIt->is_object()) return "no \"strings\" object";
    for (const auto& [key, value] : intsIt->items()) {
        const auto i = AsInt32(value);
        if (!i) return "\"ints\" entry \"" + key + "\" is not a 32-bit integer";
        // Entries are stored as they are checked, so a failure further on leaves the maps partly
        // filled and the caller must discard them.
        ints[key] = *i;
    }
    for (const auto& [key, value] : stringsIt->items()) {
        if (!value.is_string()) return "\"strings\" entry \"" + key + "\" is not a string";
        strings[key] = value.get<std::string>();
    }
    return std::nullopt;
}

// write() may accept only part of the data. With 10 bytes and a first call that takes 4, the next
// call starts at offset 4 and asks for 6. An interrupted call is repeated; another error returns
// false with errno still set for the caller.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

void PreferenceStore::Open(const std::string& path, const std::function<void(const std::string&)>& warn) {
    // State of a previously opened file goes first, including changes that were not saved.
    Reset();
    m_path = path;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // The path is already stored, so the first Save creates the file.
    if (status.type() == fs::file_type::not_found) return;  // a first start

    std::optional<std::string> reason;
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> strings;
    if (!fs::is_regular_file(status)) {
        // The error code is set when the status query itself failed; it is clear for something
        // that exists but is, for example, a folder.
        reason = ec ? ec.message() : "not a regular file";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        // Streaming a zero-length file sets the fail bit on the output stream, not on the input,
        // so an empty file still reaches Parse and gets its proper reason.
        if (in) text << in.rdbuf();
        if (!in || in.bad()) {
            reason = std::string("cannot be opened: ") + std::strerror(errno);
        } else {
            reason = Parse(text.str(), ints, strings);
        }
    }
    if (!reason) {
        m_ints = std::move(ints);
        m_strings = std::move(strings);
        return;
    }
    std::string backup, moveError;
    const std::string head = "preferences file " + path + " could not be read (" + *reason + "); ";
    if (MoveAside(&backup, &moveError)) {
        if (warn) warn(head + "moved to " + backup + "; starting with defaults");
    } else {
        // A non-empty text is what blocks Save, and it doubles as the message Save reports.
        m_saveBlocked = "the unreadable file could not be moved aside (" + moveError + ")";
        if (warn) warn(head + m_saveBlocked + " and will not be overwritten; starting with defaults");
    }
}

bool PreferenceStore::MoveAside(std::string* backup, std::string* error) const {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = m_path + ".corrupt-" + std::to_string(n);
        // rename() would silently replace an existing target, so taken names are passed over: with
        // ".corrupt-1" present the file becomes ".corrupt-2". symlink_status does not follow
        // links, so a dangling link also counts as taken.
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
    return m_ints.count(key) || m_strings.count(key);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t def) const {
    // Only the int map is searched, so a key that holds a string yields the default.
    auto it = m_ints.find(key);
    return it == m_ints.end() ? def : it->second;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    auto it = m_strings.find(key);
    return it == m_strings.end() ? def : it->second;
}

// A key holds one kind of value: writing an int replaces a string of that name and back.
void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    m_strings.erase(key);
    m_ints[key] = value;
    m_dirty = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    m_ints.erase(key);
    m_strings[key] = value;
    m_dirty = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // The sum makes both erases run; a short-circuiting "or" would skip the second map after a hit
    // in the first.
    m_dirty |= m_ints.erase(key) + m_strings.erase(key) > 0;
}

void PreferenceStore::DeleteAll() {
    m_ints.clear();
    m_strings.clear();
    m_dirty = true;
}

nlohmann::json PreferenceStore::Dump() const {
    // Explicit objects make an empty map come out as {}. A default json value would be null, which
    // Parse rejects on the next start.
    nlohmann::json ints = nlohmann::json::object(), strings = nlohmann::json::object();
    for (const auto& [key, value] : m_ints) ints[key] = value;
    for (const auto& [key, value] : m_strings) strings[key] = value;
    return {{"version", kFormatVersion}, {"ints", ints}, {"strings", strings}};
}

bool PreferenceStore::Save(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write preferences file " + m_path + ": " + why;
        return false;
    };
    if (m_path.empty()) return fail("no preferences file is open");
    // The unreadable file is still in place, so each save first tries again to move it away and
    // goes on only when that works.
    if (!m_saveBlocked.empty()) {
        std::string backup, moveError;
        if (!MoveAside(&backup, &moveError)) return fail(m_saveBlocked);
        m_saveBlocked.clear();
    }
    std::error_code ec;
    const fs::path parent = fs::path(m_path).parent_path();
    // create_directories also returns false when the folder already exists, so only false together
    // with an error code is a failure. A bare file name has no parent to make.
    if (!parent.empty() && !fs::create_directories(parent, ec) && ec) {
        return fail("cannot make folder " + parent.string() + " (" + ec.message() + ")");
    }
    // Invalid UTF-8 in a string is written as U+FFFD rather than losing the whole file.
    const std::string text = Dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The temporary file sits in the same folder, since rename() cannot cross file systems.
    const std::string tmp = m_path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(tmp + ": " + std::strerror(errno));
    // The data must be on disk before the rename; otherwise a crash could leave the final name
    // pointing at incomplete contents.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close() may overwrite errno, so the write or sync error is kept before it runs.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // When writing succeeded, the failure came from close(), whose errno is still current.
        const int err = written ? errno : writeErrno;
        ::unlink(tmp.c_str());
        return fail(tmp + ": " + std::strerror(err));
    }
    if (std::rename(tmp.c_str(), m_path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    // The rename itself reaches the disk only with its folder.
    const int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place by now, so a folder that cannot be opened or synced does
    // not fail the save.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    m_dirty = false;
    return true;
}

// Leaves the path empty, so Save fails until the next Open.
void PreferenceStore::Reset() {
    m_path.clear();
    m_ints.clear();
    m_strings.clear();
    m_dirty = false;
    m_saveBlocked.clear();
}

std::string PreferenceStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tidyrooms/prefs.json";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        // With HOME unset or empty, the user database supplies the home folder.
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    // Last resort: a path relative to the working directory.
    if (!home || !home[0]) return "tidyrooms/prefs.json";
    return std::string(home) + "/.local/share/tidyrooms/prefs.json";
}

}  // namespace tr
