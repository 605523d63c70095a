// Routines that await routines, on a clock the test holds: the scheduler alone, no engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Glide.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"

using namespace tr;

namespace {

struct Sentinel {
    int* alive;
    explicit Sentinel(int* a) : alive(a) { ++*alive; }
    ~Sentinel() { --*alive; }
};

Routine Child(std::vector<std::string>* log, int* alive) {
    Sentinel s(alive);
    log->push_back("child waits");
    co_await WaitForSeconds{0.5f};
    log->push_back("child done");
}

Routine Parent(std::vector<std::string>* log, int* alive) {
    log->push_back("parent starts");
    co_await Child(log, alive);
    log->push_back("parent goes on");
    co_await WaitForNextFrame{};
    log->push_back("parent done");
}

// A stand-in owner: the scheduler only compares the pointer and the id.
const Component* const kOwner = reinterpret_cast<const Component*>(0x10);

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // One frame of the held clock: the seconds/next-frame resume point, then the end-of-frame one.
    void Frame(double time) {
        ++m_frame;
        s.SetClock(time, m_frame);
        s.Resume(false);
        s.Resume(true);
    }
    RoutineScheduler s;
    long long m_frame = 0;
};

}  // namespace

TEST_F(RoutineSchedulerTest, AnAwaitedRoutineRunsOnTheCallersClockAndHandsBackWhenItEnds) {
    std::vector<std::string> log;
    int alive = 0;
    s.SetClock(10.0, 0);
    s.Start(const_cast<Component*>(kOwner), 1, "Parent", Parent(&log, &alive));
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child waits"}));

    // The clock is held: however many frames pass, half a second has not.
    for (int i = 0; i < 5; ++i) Frame(10.2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(s.IsRunning(kOwner, 1, "Parent"));

    // The child's wait ends; the parent goes on in the same resume and waits for the next frame.
    Frame(10.5);
    EXPECT_EQ(log.back(), "parent goes on");
    EXPECT_EQ(alive, 0) << "the child's frame is gone once it has ended";
    Frame(10.6);
    EXPECT_EQ(log.back(), "parent done");
    EXPECT_EQ(s.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StoppingTheCallerEndsTheRoutineItAwaits) {
    std::vector<std::string> log;
    int alive = 0;
    s.Start(const_cast<Component*>(kOwner), 1, "Parent", Parent(&log, &alive));
    ASSERT_EQ(alive, 1);
    // Another owner at the same address (a reused one) is not this routine's owner.
    s.StopAll(kOwner, 2);
    Frame(0.1);
    EXPECT_EQ(alive, 1);
    s.StopAll(kOwner, 1);
    Frame(0.2);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_EQ(log.back(), "child waits");
}

TEST_F(RoutineSchedulerTest, GlideTakesTenStepsOfTheRestAndLandsExactly) {
    GameObject g("glider");
    g.SetPosition({0, 0, 0});
    const Vec3 target{10, -5, 0};
    s.SetClock(0, 0);
    s.Start(const_cast<Component*>(kOwner), 1, "Glide", GlideTo(&g, target));
    // Step k moves by the fraction k/10 of what is left, from where the object is.
    Vec3 expected{0, 0, 0};
    expected = Vec3::LerpUnclamped(expected, target, 0.1f);
    EXPECT_FLOAT_EQ(g.Position().x, expected.x);
    double t = 0;
    for (int k = 2; k <= 9; ++k) {
        t += 0.02;
        Frame(t);
        expected = Vec3::LerpUnclamped(expected, target, static_cast<float>(k) * 0.1f);
        EXPECT_FLOAT_EQ(g.Position().x, expected.x) << "step " << k;
        EXPECT_FLOAT_EQ(g.Position().y, expected.y) << "step " << k;
    }
    t += 0.02;
    Frame(t);
    EXPECT_EQ(g.Position().x, target.x);
    EXPECT_EQ(g.Position().y, target.y);
    EXPECT_TRUE(s.IsRunning(kOwner, 1, "Glide")) << "the last step still takes its 0.02 s";
    Frame(t + 0.02);
    EXPECT_EQ(s.Count(), 0u);
}
