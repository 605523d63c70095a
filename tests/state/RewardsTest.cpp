// Stars by the time left, and what the store says about them: only raised, and a store from elsewhere
// (no keys, odd values) reads as no stars.
#include <gtest/gtest.h>

#include "platform/core/PreferenceStore.h"
#include "state/Rewards.h"

namespace {

struct StarsCase {
    int timeLeft;
    int startTime;
    bool extraTime;
    int stars;
};

class StarsFor : public ::testing::TestWithParam<StarsCase> {};

// The cases stand on both sides of each limit. 143 of 285 s is just over half and earns 3 stars,
// 142 is just under and earns 2; 72 and 71 do the same for a quarter. With 180 s, 90 and 45 hit
// the limits exactly and still earn 3 and 2, so both limits are inclusive. Extra time gives 1 star
// even with all 285 s left.
TEST_P(StarsFor, HalfAndAQuarterOfTheStartingTime) {
    const StarsCase c = GetParam();
    EXPECT_EQ(rewards::StarsFor(c.timeLeft, c.startTime, c.extraTime), c.stars);
}

// Room 1 starts with 285 s: half is 142.5, a quarter 71.25.
INSTANTIATE_TEST_SUITE_P(, StarsFor,
                         ::testing::Values(StarsCase{285, 285, false, 3}, StarsCase{143, 285, false, 3},
                                           StarsCase{142, 285, false, 2}, StarsCase{72, 285, false, 2},
                                           StarsCase{71, 285, false, 1}, StarsCase{0, 285, false, 1},
                                           StarsCase{90, 180, false, 3}, StarsCase{45, 180, false, 2},
                                           StarsCase{60, 285, true, 1}, StarsCase{285, 285, true, 1}));

class StoredStars : public ::testing::Test {
protected:
    // The store is one instance shared by the whole process, so a test must neither find the stars
    // of an earlier one nor leave its own.
    void SetUp() override { tr::PreferenceStore::Instance().Reset(); }
    void TearDown() override { tr::PreferenceStore::Instance().Reset(); }
};

TEST_F(StoredStars, OnlyEverRaised) {
    EXPECT_EQ(rewards::RecordStars(1, 2), 2);
    EXPECT_EQ(rewards::RecordStars(1, 1), 2);
    EXPECT_EQ(rewards::RecordStars(1, 3), 3);
    EXPECT_EQ(rewards::RecordStars(1, 2), 3);
    EXPECT_EQ(tr::PreferenceStore::Instance().GetInt("RoomStars1"), 3);
    EXPECT_EQ(rewards::TotalStars(), 3);
}

// The odd values are dropped, not clamped: 7 reads as 0 and not as 3, and neither 7 nor -1 makes
// its room finished. Room 4 has only the done flag, so it is finished without stars; room 5 has no
// keys.
TEST_F(StoredStars, MissingOrOddValuesReadAsNone) {
    auto& prefs = tr::PreferenceStore::Instance();
    prefs.SetInt("RoomStars1", 3);
    prefs.SetInt("RoomStars2", 7);
    prefs.SetInt("RoomStars3", -1);
    prefs.SetInt("RoomDone4", 1);
    struct Case {
        int room;
        int stars;
        bool finished;
    };
    for (Case c :
         {Case{1, 3, true}, Case{2, 0, false}, Case{3, 0, false}, Case{4, 0, true}, Case{5, 0, false}}) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(rewards::BestStars(c.room), c.stars);
        EXPECT_EQ(rewards::Finished(c.room), c.finished);
    }
    EXPECT_EQ(rewards::TotalStars(), 3);
}

TEST_F(StoredStars, SwitchesReadTheirDefaultsWhenAbsent) {
    EXPECT_FALSE(rewards::RelaxedMode());
    EXPECT_TRUE(rewards::VibrationOn());
    rewards::SetRelaxedMode(true);
    rewards::SetVibrationOn(false);
    EXPECT_TRUE(rewards::RelaxedMode());
    EXPECT_FALSE(rewards::VibrationOn());
}

}  // namespace
