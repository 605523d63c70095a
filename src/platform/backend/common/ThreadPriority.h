// Work done ahead on threads of its own (pictures, sounds) gives way to the frames: where those threads
// and the render thread (or the display server) want the same cores, the frame goes first.
#pragma once

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tr {

// How much lower than the thread that draws such a thread runs (a nice value).
constexpr int kAheadThreadNice = 10;

// Lowers the calling thread by kAheadThreadNice. On Linux a thread's nice value is its own; elsewhere
// nothing.
inline void RunBelowFrames() {
#if defined(__linux__)
    const id_t self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, std::min(getpriority(PRIO_PROCESS, self) + kAheadThreadNice, 19));
#endif
}

}  // namespace tr
