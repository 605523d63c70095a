#include "platform/core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tr::safefile {

namespace {

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    // A rename reaches the disk only with its folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates the temporary file beside path; its descriptor, or -1 with errno set and *tmp its name.
// An existing target's mode (and owner, where the process may) is copied before a byte is written.
int CreateTemp(const std::string& path, const WriteOptions& o, std::string* tmp) {
    static std::atomic<unsigned> counter{0};
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = -1;
    if (o.fixedTemp) {
        *tmp = path + ".tmp";
        // Whatever lies at the temporary name (a link, a file left by a kill) is removed, never
        // written through; O_EXCL refuses anything planted in between.
        if (::unlink(tmp->c_str()) != 0 && errno != ENOENT) return -1;
        fd = ::open(tmp->c_str(), flags, o.newMode);
    } else {
        // A short name of its own, so a long target name still has room and two writers never meet.
        for (int tries = 0; tries < 100 && fd < 0; ++tries) {
            *tmp = Folder(path) + "/.tr-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                   ".tmp";
            fd = ::open(tmp->c_str(), flags, o.newMode);
            if (fd < 0 && errno != EEXIST) break;
        }
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (o.keepMode && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Not ours to give away: the file becomes ours, its mode stays.
        }
        ::fchmod(fd, st.st_mode & 07777);
    }
    return fd;
}

std::string Failure(const std::string& path, const std::string& reason) {
    return "cannot write " + path + " (" + reason + ")";
}

}  // namespace

std::string RefusedTarget(const std::string& path) {
    if (path.empty()) return "no file named";
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return "";
        if (errno == ENAMETOOLONG) return "the name is too long";
        return std::strerror(errno);
    }
    if (S_ISREG(st.st_mode)) return "";
    if (S_ISLNK(st.st_mode)) return "it is a symbolic link, which is not followed";
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
    if (S_ISFIFO(st.st_mode)) return "it is a FIFO";
    if (S_ISSOCK(st.st_mode)) return "it is a socket";
    return "not a regular file";
}

bool WriteWhole(const std::string& path, std::string_view bytes, std::string* why, const WriteOptions& o) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (const std::string refused = RefusedTarget(path); !refused.empty()) return fail(refused);
    std::string tmp;
    const int fd = CreateTemp(path, o, &tmp);
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int err = written ? errno : writeErrno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    // Looked at again just before: a link or node planted while the file was written is not replaced.
    if (const std::string refused = RefusedTarget(path); !refused.empty()) {
        ::unlink(tmp.c_str());
        return fail(refused);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    SyncFolder(Folder(path));
    return true;
}

Stream::~Stream() {
    Close(nullptr);
}

bool Stream::Open(const std::string& path, std::string* why) {
    Close(nullptr);
    m_error.clear();
    m_path = path;
    auto fail = [&](const std::string& reason) {
        if (why) *why = Failure(path, reason);
        return false;
    };
    if (const std::string refused = RefusedTarget(path); !refused.empty()) return fail(refused);
    std::string tmp;
    const int fd = CreateTemp(path, WriteOptions{}, &tmp);
    if (fd < 0) return fail(std::strerror(errno));
    if (const std::string refused = RefusedTarget(path); !refused.empty()) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(refused);
    }
    // In place from the start: the descriptor is the new file's own, whatever the name points at later.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    SyncFolder(Folder(path));
    m_fd = fd;
    return true;
}

void Stream::Write(std::string_view bytes) {
    if (m_fd < 0 || !m_error.empty()) return;
    if (!WriteAll(m_fd, bytes)) m_error = std::strerror(errno);
}

bool Stream::Close(std::string* why) {
    if (m_fd >= 0) {
        if (::fsync(m_fd) != 0 && m_error.empty() && errno != EINVAL) m_error = std::strerror(errno);
        if (::close(m_fd) != 0 && m_error.empty()) m_error = std::strerror(errno);
        m_fd = -1;
    }
    if (m_error.empty()) return true;
    if (why) *why = Failure(m_path, m_error);
    return false;
}

}  // namespace tr::safefile
