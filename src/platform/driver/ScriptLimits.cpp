// How much a script may be: its size on reading, its lines, and the time it plays in all.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/driver/DriverText.h"
#include "platform/driver/HeadlessDriver.h"

namespace tr {

using namespace drivertext;

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
    const bool standardInput = path == "-";
    const int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot read the script " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    // Never more than the limit and one byte in memory, whatever the file is (/dev/zero, a pipe).
    text->assign(kMaxScriptBytes + 1, '\0');
    // The buffer holds one byte more than the limit, so a script of exactly kMaxScriptBytes passes
    // while a larger one fills the last byte and is refused below.
    size_t got = 0;
    int err = 0;
    // A pipe may hand over its data in pieces, so reading goes on until the end of the input, an
    // error or a full buffer.
    while (got < text->size()) {
        const ssize_t n = ::read(fd, text->data() + got, text->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        got += size_t(n);
    }
    // The read error is already kept in err, because close may overwrite errno.
    if (!standardInput) ::close(fd);
    text->resize(got);
    const std::string name = standardInput ? "on standard input" : path;
    if (err != 0) {
        *error = "cannot read the script " + name + " (" + std::strerror(err) + ")";
        return false;
    }
    if (got > kMaxScriptBytes) {
        text->clear();
        *error = "the script " + name + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
        return false;
    }
    return true;
}

bool CheckScriptLines(const std::string& text, std::string* error) {
    int line = 1;
    // A final newline adds no line: for "ab\n" the newline is at 2, from becomes 3, the size of
    // the text, and the loop ends. The newline itself is not counted in a line's length.
    for (size_t from = 0; from < text.size(); ++line) {
        size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        if (to - from > kMaxScriptLine) {
            *error = "line " + std::to_string(line) + ": longer than " +
                     std::to_string(kMaxScriptLine >> 10) + " KB (" + std::to_string(to - from) + " bytes)";
            return false;
        }
        from = to + 1;
    }
    return true;
}

// Counts at 60 frames a second, so "wait 0.5" gives 30. A verb not named here counts as 0 frames.
// The arguments must have been checked already: "frames" reads args[0] without looking at the
// size.
long long FramesPlayed(const ScriptCommand& c) {
    const std::string& v = c.verb;
    auto seconds = [&](size_t i, float otherwise) {
        float f = otherwise;
        if (i < c.args.size()) ToFloat(c.args[i], &f);
        return double(f);
    };
    if (v == "wait") return std::llround(seconds(0, 0) * 60);
    if (v == "frames") {
        long long n = 0;
        ToInt(c.args[0], &n);
        return n;
    }
    // The duration is the fifth argument of drag but the third of drag-object. Left out, it is 0.3
    // seconds: 18 frames and 2 more, 20 in all. A duration of 0 still counts 3.
    if (v == "drag" || v == "drag-object")
        return 2 + std::max(1LL, std::llround(seconds(v == "drag" ? 4 : 2, 0.3f) * 60));
    if (v == "tap" || v == "tap-object") return 2;
    for (const char* one : {"press", "move", "release", "back", "app-pause", "app-resume", "screenshot"})
        if (v == one) return 1;
    return 0;
}

bool CheckScriptLength(const std::vector<ScriptCommand>& cmds, std::string* error) {
    long long frames = 0;
    for (const auto& c : cmds) {
        frames += FramesPlayed(c);
        // Checked after each command, so the message names the line that crosses the limit. A
        // total of exactly kMaxFrames passes.
        if (frames > kMaxFrames) {
            *error = "line " + std::to_string(c.line) + ": the script would play longer than a day (" +
                     std::to_string(kMaxFrames / 60) + " seconds in all)";
            return false;
        }
    }
    return true;
}

}  // namespace tr
