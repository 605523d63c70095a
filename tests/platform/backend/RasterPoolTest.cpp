// The raster workers share the machine with the frames: they run below the thread that draws, and there are
// only as many as the cores the process may use leave room for.
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/common/RasterPool.h"
#include "platform/backend/common/ThreadPriority.h"

namespace tr {
namespace {

// This process's threads, by id, with their nice values.
std::set<std::pair<pid_t, int>> Threads() {
    std::set<std::pair<pid_t, int>> out;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t tid = pid_t(std::stol(entry.path().filename().string()));
        errno = 0;
        const int nice = getpriority(PRIO_PROCESS, id_t(tid));
        if (errno == 0) out.insert({tid, nice});
    }
    return out;
}

TEST(RasterPool, WorkersRunBelowTheFrameThread) {
    const int own = getpriority(PRIO_PROCESS, id_t(gettid()));
    std::set<pid_t> before;
    for (const auto& [tid, nice] : Threads()) before.insert(tid);
    RasterPool pool(2);
    // The workers lower themselves as they start; wait (without a deadline that could fail) until both have.
    int lowered = 0;
    for (int tries = 0; tries < 500 && lowered < 2; ++tries) {
        lowered = 0;
        for (const auto& [tid, nice] : Threads())
            if (!before.count(tid) && nice == std::min(own + kAheadThreadNice, 19)) ++lowered;
        if (lowered < 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(lowered, 2);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(gettid())), own) << "the thread that draws keeps its priority";
}

TEST(RasterPool, ThreadsFollowTheCoresTheProcessMayUse) {
    unsetenv("TR_RASTER_THREADS");
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed)) cpus.push_back(c);
    // One core, two, three ...: two are left to the frames and the display, at least one worker, at most
    // four.
    for (size_t k = 1; k <= std::min<size_t>(cpus.size(), 7); ++k) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t i = 0; i < k; ++i) CPU_SET(cpus[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(RasterPool::DefaultThreads(), std::clamp(int(k) - 2, 1, 4)) << k << " cores";
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    setenv("TR_RASTER_THREADS", "3", 1);
    EXPECT_EQ(RasterPool::DefaultThreads(), 3);
    unsetenv("TR_RASTER_THREADS");
}

}  // namespace
}  // namespace tr
