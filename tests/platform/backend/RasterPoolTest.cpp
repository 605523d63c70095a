// The raster workers share the cores with the thread that draws and the display server: there are only as
// many as the cores the process may use leave room for.
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "platform/backend/common/RasterPool.h"

namespace tr {
namespace {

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
