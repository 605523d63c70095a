/*
 * Reads a regular file into a string with raw POSIX calls. Both public functions go through
 * ReadUpTo and differ only in the byte limit; the bytes gather in a local string that reaches *out
 * only on success.
 */
#include "platform/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tr {

namespace {

bool ReadUpTo(const std::string& path, std::size_t maxBytes, std::string* out) {
    out->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is only where to start: a file that grew since is still read to its end (or the limit).
    std::size_t want = st.st_size > 0 ? std::size_t(st.st_size) : 4096;
    if (want > maxBytes) want = maxBytes;
    std::string text(want, '\0');
    std::size_t got = 0;
    while (got < maxBytes) {
        // Runs when the bytes read so far fill the buffer, also at the exact end of the file: with
        // a size of 100 and a far limit, 100 bytes are read, the buffer grows to 200, the next
        // read gives 0, and the text is cut back to 100.
        if (got == text.size()) text.resize(text.size() * 2 < maxBytes ? text.size() * 2 : maxBytes);
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    text.resize(got);
    *out = std::move(text);
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string* out) {
    return ReadUpTo(path, std::string().max_size(), out);
}

bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::string* out) {
    return ReadUpTo(path, maxBytes, out);
}

}  // namespace tr
