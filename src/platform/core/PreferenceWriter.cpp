/*
 * Replaces the preferences file by way of a temporary file and a rename, on the calling thread or
 * on a background one. PreferenceWriter keeps at most one waiting job and one result: Post fills
 * the first, Loop takes it, writes without holding the lock and stores the result, and TakeResult
 * empties that slot. One mutex guards this state, and one condition variable announces both new
 * and finished work.
 */
#include "platform/core/PreferenceWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tr {

namespace fs = std::filesystem;

namespace {

// write may accept fewer bytes than asked, so the loop goes on from done, and a call interrupted
// by a signal is repeated.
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

bool WritePreferenceFile(const std::string& path, const std::string& text, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    // create_directories also returns false when the folder already exists, so only a set ec means
    // failure.
    if (!parent.empty() && !fs::create_directories(parent, ec) && ec) {
        return fail("cannot make folder " + parent.string() + " (" + ec.message() + ")");
    }
    // A link or folder planted at the store's name since it was opened is not replaced.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail(S_ISLNK(st.st_mode) ? "it is a symbolic link, which is not replaced"
                                        : "not a regular file");
    // The temporary name is made fresh: whatever lies there (a link, a file left by a kill) is removed,
    // never written through, and O_EXCL refuses anything planted in between.
    const std::string tmp = path + ".tmp";
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return fail(tmp + ": " + std::strerror(errno));
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(tmp + ": " + std::strerror(errno));
    // The fsync comes before the rename; otherwise a power cut could leave the store's name on a
    // file whose bytes never reached the disk.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept because close may change errno; close's own error is used only when the writing went
    // well.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int err = written ? errno : writeErrno;
        ::unlink(tmp.c_str());
        return fail(tmp + ": " + std::strerror(err));
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    // The rename itself reaches the disk only with its folder.
    const int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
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

void PreferenceWriter::Post(std::string path, std::string text, uint64_t version) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Replaces a job still waiting: if version 3 waits when 4 is posted, only 4 is written,
        // which is enough because each text holds the whole store.
        m_waiting = Job{std::move(path), std::move(text), version};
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
        // Released during the disk work, so Post and TakeResult do not wait for it.
        lock.unlock();
        Result r;
        r.version = job.version;
        r.ok = WritePreferenceFile(job.path, job.text, &r.why);
        lock.lock();
        m_writing = false;
        // Stored under the same lock that clears m_writing, so a caller returning from Wait finds
        // the outcome in place.
        m_result = std::move(r);
        m_changed.notify_all();
    }
}

}  // namespace tr
