#include "platform/core/PreferenceMerge.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/PreferenceWriter.h"

namespace tr {

namespace fs = std::filesystem;

namespace {

// Held while a copy reads, merges and writes the store. The browser has no second process to meet:
// its tabs take a lock of their own (navigator.locks) around the same steps.
class StoreLock {
public:
    explicit StoreLock(const std::string& path) {
#ifndef __EMSCRIPTEN__
        m_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) return;  // a folder that takes no new file cannot take the save either
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
#else
        (void)path;
#endif
    }
    ~StoreLock() {
        if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int m_fd = -1;
};

void Erase(PreferenceData* d, const std::string& key) {
    d->ints.erase(key);
    d->strings.erase(key);
}

}  // namespace

bool GrowingKeys::Contains(const std::string& key) const {
    if (names.count(key)) return true;
    for (const auto& prefix : numbered)
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
            std::all_of(key.begin() + long(prefix.size()), key.end(),
                        [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    return false;
}

PreferenceData MergePreferences(const PreferenceData& disk, const PreferenceData& mine,
                                const PreferenceChanges& changed, const GrowingKeys& growing) {
    // A copy that cleared its store means all of it; otherwise only what it changed is its word.
    if (changed.cleared) return mine;
    PreferenceData out = disk;
    for (const auto& key : changed.keys) {
        Erase(&out, key);
        if (auto i = mine.ints.find(key); i != mine.ints.end()) out.ints[key] = i->second;
        if (auto s = mine.strings.find(key); s != mine.strings.end()) out.strings[key] = s->second;
    }
    // Progress from either side stands: the larger value of the two, whoever changed what.
    for (const PreferenceData* side : {&disk, &mine})
        for (const auto& [key, value] : side->ints) {
            if (!growing.Contains(key) || out.strings.count(key)) continue;
            auto o = out.ints.find(key);
            if (o == out.ints.end() || o->second < value) out.ints[key] = value;
        }
    return out;
}

StoreRead ReadPreferenceFile(const std::string& path, std::string* text, std::string* reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return StoreRead::Absent;
        *reason = errno == ELOOP ? "it is a symbolic link, which is not followed"
                                 : std::string("cannot be opened: ") + std::strerror(errno);
        return StoreRead::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *reason = S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file";
        return StoreRead::Unreadable;
    }
    if (size_t(st.st_size) > kMaxPreferenceBytes) {
        ::close(fd);
        *reason = "larger than " + std::to_string(kMaxPreferenceBytes / 1024) + " KB";
        return StoreRead::NotOurs;
    }
    // Read to its end, and at most one byte more than the limit (which tells a file that grew since fstat);
    // the room made is the file's size (plus that byte), grown only for a file that grew.
    constexpr size_t kMost = kMaxPreferenceBytes + 1;
    text->resize(size_t(st.st_size) + 1);
    size_t got = 0;
    while (true) {
        if (got == text->size()) {
            if (got == kMost) break;
            text->resize(std::min(2 * got, kMost));
        }
        const ssize_t n = ::read(fd, text->data() + got, text->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            *reason = std::string("cannot be read: ") + std::strerror(err);
            return StoreRead::Unreadable;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    text->resize(got);
    return StoreRead::Ok;
}

bool MovePreferenceFileAside(const std::string& path, std::string* backup, std::string* error) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        // rename(2) keeps the original bytes; nothing is copied or rewritten.
        if (std::rename(path.c_str(), candidate.c_str()) != 0) {
            *error = std::strerror(errno);
            return false;
        }
        *backup = candidate;
        return true;
    }
    *error = "no free backup name";
    return false;
}

MergedSave SavePreferencesMerged(const std::string& path, const PreferenceData& mine,
                                 const PreferenceChanges& changed, const GrowingKeys& growing) {
    MergedSave r;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::create_directories(parent, ec) && ec) {
        r.why = "cannot make folder " + parent.string() + " (" + ec.message() + ")";
        return r;
    }
    StoreLock lock(path);
    std::string text, reason;
    PreferenceData disk;
    const StoreRead read = ReadPreferenceFile(path, &text, &reason);
    if (read == StoreRead::Unreadable) {
        r.why = "the file there could not be read (" + reason + ")";
        return r;
    }
    bool ours = read != StoreRead::NotOurs;
    if (read == StoreRead::Ok) {
        const auto notOurs = ParsePreferences(text, &disk);
        if (notOurs) reason = *notOurs;
        ours = !notOurs;
    }
    if (!ours) {
        // Something else wrote there since: kept aside byte for byte, and this copy's store written.
        std::string backup, error;
        if (!MovePreferenceFileAside(path, &backup, &error)) {
            r.why =
                "the file there is not a store (" + reason + ") and could not be moved aside (" + error + ")";
            return r;
        }
        disk = {};
        r.note = "preferences file " + path + " could not be read (" + reason + "); moved to " + backup;
    }
    r.merged = MergePreferences(disk, mine, changed, growing);
    r.ok = WritePreferenceFile(path, FormatPreferences(r.merged), &r.why);
    return r;
}

}  // namespace tr
