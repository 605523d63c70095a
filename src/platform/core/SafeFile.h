// Every file the program writes goes through here, so none is ever written through a link planted at
// its name or at its temporary name, and none replaces a device, a folder, a FIFO or a socket.
// A whole file goes to a fresh temporary file beside it (created O_CREAT|O_EXCL|O_NOFOLLOW), is
// fsynced and renamed over the name, so the name always holds the old file or the new one, whole.
// A file written as the run goes (the log, a recording) is made the same way and put in place at once,
// so what was written before a kill is kept.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace tr::safefile {

// Why path cannot take a file the program writes ("it is a symbolic link, which is not followed"),
// or "" when it names a regular file or nothing.
std::string RefusedTarget(const std::string& path);

struct WriteOptions {
    mode_t newMode = 0644;  // the mode of a file that did not exist
    // An existing file keeps its mode and, where the process may, its owner.
    bool keepMode = true;
    // The temporary name is path + ".tmp" (one writer at a time, e.g. under a lock; whatever lies
    // there is removed first) instead of a fresh name of its own.
    bool fixedTemp = false;
};

// Writes bytes as the whole file at path; false with the reason (without the path) when it could
// not. The folder must exist.
bool WriteWhole(const std::string& path, std::string_view bytes, std::string* why,
                const WriteOptions& options = {});

// A file written piece by piece. Writes after a failure are dropped; Close reports it.
// Open and Close give their reason as "cannot write PATH (reason)".
class Stream {
public:
    Stream() = default;
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool Open(const std::string& path, std::string* why);
    bool IsOpen() const { return m_fd >= 0; }
    void Write(std::string_view bytes);
    // fsyncs and closes; false with the reason when any write failed.
    bool Close(std::string* why);
    bool Failed() const { return !m_error.empty(); }

private:
    int m_fd = -1;
    std::string m_path;
    std::string m_error;
};

}  // namespace tr::safefile
