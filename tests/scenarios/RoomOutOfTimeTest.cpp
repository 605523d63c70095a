// The end of the time with real input: the failed pop-up, the extra-time offer with each answer of the ad
// network, and the buttons that leave a lost room.
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomScript.h"

using nlohmann::json;
using namespace roomscript;

namespace {

const std::string kPopUps = "Canvas/PopUps/";
const std::string kOffer = kPopUps + "PopUpWatchVideoForTime";
const std::string kFailed = kPopUps + "PopUpLevelFailed";
const std::string kMessage = kPopUps + "PopUpMessage";

// The pop-ups used here share one layout, with their buttons under AnimationHolder/Body.
std::string Button(const std::string& popUp, const std::string& name) {
    return popUp + "/AnimationHolder/Body/" + name;
}

// Room 8 has the shortest countdown (3:00).
void StartRoom(TestGame& g, const std::string& ads, int room = 8) {
    // The ads text picks the answer of the ad network; these tests use none, fill, fail and skip.
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", std::to_string(room), "--ads", ads})) << g.error;
}

// Plays on until the time is up and the pop-up it opens has finished opening.
void RunOutOfTime(TestGame& g) {
    // Waits in two stages, first by the clock down to one second, then for bOutOfTime itself. The
    // flag must be false on entry: the test that calls this twice relies on the reward having
    // cleared it, or the second stage would end at once.
    ASSERT_TRUE(RunToTimeLeft(g, 1));
    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return d["statics"]["GameData"]["bOutOfTime"].get<bool>(); }, 6));
    ASSERT_EQ(g.Run("wait 0.5"), 0);
}

}  // namespace

TEST(RoomOutOfTime, WithNoVideoTheFailedPopUpOpensAtZero) {
    TestGame g;
    StartRoom(g, "none");
    RunOutOfTime(g);
    json d = g.Dump();
    EXPECT_EQ(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["text"], "0:00");
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpLevelFailed");
    EXPECT_TRUE(Active(d, kFailed));
    EXPECT_FALSE(Active(d, kOffer));
    EXPECT_TRUE(Statics(d, "RoomScene")["bPause"].get<bool>());
    // The line is logged once for the whole countdown, not once a second.
    EXPECT_EQ(CountLog(d, "test10s"), 1);
}

struct LeaveCase {
    // Name of the button object. It also names the test case, so it may hold only letters, digits
    // and underscores.
    const char* button;
    const char* scene;
};

class RoomOutOfTimeLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(RoomOutOfTimeLeave, FailedPopUpButtonsLeaveTheRoom) {
    TestGame g;
    StartRoom(g, "none", 7);
    // A hint used and the time gone, so that a replay has something to put back.
    ASSERT_EQ(g.Run("wait 2.5\ntap-object Canvas/btnHints\nwait 3"), 0) << g.error;
    RunOutOfTime(g);
    ASSERT_EQ(g.Run("tap-object " + Button(kFailed, GetParam().button) + "\nframes 3"), 0) << g.error;
    json d = g.Dump();
    EXPECT_EQ(d["scene"], GetParam().scene);
    // These checks apply to the replay alone: the room must be as new, with 195 s (3:15) on the
    // clock, three hints and free input.
    if (std::string(GetParam().scene) == "Room") {
        EXPECT_EQ(Statics(d, "RoomScene")["selectedRoom"], 7);
        EXPECT_EQ(TimeLeft(d), 195);
        EXPECT_EQ(Statics(d, "GameData")["HintsLeft"], 3);
        EXPECT_EQ(TestGame::Object(d, "Canvas/btnHints/imgHintsLeft")["sprite"], "ui/hintBadge3.svg");
        EXPECT_FALSE(Active(d, kFailed));
        EXPECT_FALSE(Blocking(d));
    }
}

INSTANTIATE_TEST_SUITE_P(, RoomOutOfTimeLeave,
                         ::testing::Values(LeaveCase{"btnHome", "Map"}, LeaveCase{"btnReplay", "Room"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(RoomOutOfTime, WatchedVideoGivesOneMinuteThenTheSecondRunOutFails) {
    TestGame g;
    StartRoom(g, "fill");
    RunOutOfTime(g);
    json d = g.Dump();
    ASSERT_TRUE(Active(d, kOffer));
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpWatchVideoForTime");
    // The count already stands at 1 while the offer is open, before a video is watched, and is
    // still 1 at the end, where the second run-out brings the failed pop-up instead of another
    // offer.
    EXPECT_EQ(TestGame::Object(d, "Main Camera")["fields"]["RoomScene"]["videoBonusTime"], 1);

    ASSERT_EQ(g.Run("tap-object " + Button(kOffer, "btnWatchVideo")), 0) << g.error;
    EXPECT_TRUE(Blocking(g.Dump()));
    ASSERT_TRUE(RunUntilLogged(g, "GOTOV VIDEO"));
    d = g.Dump();
    EXPECT_EQ(TimeLeft(d), 60);
    EXPECT_FALSE(d["statics"]["GameData"]["bOutOfTime"].get<bool>());
    // Empty once the reward is given; without a reward it keeps "Time", as the skipped and failed
    // cases below check.
    EXPECT_EQ(TestGame::Object(d, "Main Camera")["fields"]["RoomScene"]["menuWatchVideoName"], "");
    // Play comes back 0.7 s after the reward.
    g.Frames(40);
    // At 60 frames a second 0.7 s is 42 frames, so the checks after 40 and 44 frames sit on both
    // sides of it.
    EXPECT_TRUE(Statics(g.Dump(), "RoomScene")["bPause"].get<bool>());
    g.Frames(4);
    d = g.Dump();
    EXPECT_FALSE(Statics(d, "RoomScene")["bPause"].get<bool>());
    EXPECT_EQ(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["text"], "1:00");
    EXPECT_FALSE(Active(d, kOffer));
    ASSERT_EQ(g.Run("wait 3"), 0);
    EXPECT_LT(TimeLeft(g.Dump()), 60);

    RunOutOfTime(g);
    d = g.Dump();
    EXPECT_TRUE(Active(d, kFailed));
    EXPECT_FALSE(Active(d, kOffer));
    EXPECT_EQ(TestGame::Object(d, "Main Camera")["fields"]["RoomScene"]["videoBonusTime"], 1);
}

TEST(RoomOutOfTime, DecliningTheOfferFailsHalfASecondLaterWithTheTimerStopped) {
    TestGame g;
    StartRoom(g, "fill");
    RunOutOfTime(g);
    // 0.45 s and then 0.1 s more put the checks on both sides of the half second between the tap
    // and the failed pop-up.
    ASSERT_EQ(g.Run("tap-object " + Button(kOffer, "btnNoThanks") + "\nwait 0.45"), 0) << g.error;
    json d = g.Dump();
    EXPECT_FALSE(Active(d, kFailed));
    // The stopped timer is checked in the gap, before the failed pop-up has opened.
    EXPECT_FALSE(TestGame::Object(d, "Main Camera")["fields"]["GameTimer"]["ticking"].get<bool>());
    ASSERT_EQ(g.Run("wait 0.1"), 0);
    d = g.Dump();
    EXPECT_TRUE(Active(d, kFailed));
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpLevelFailed");
    ASSERT_EQ(g.Run("wait 1"), 0);
    d = g.Dump();
    EXPECT_FALSE(Active(d, kOffer));
    EXPECT_FALSE(Blocking(d));
}

class RoomOutOfTimeNoReward : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomOutOfTimeNoReward, SkippedOrFailedVideoLeavesTheOfferAndFreesInputAfterOneSecond) {
    TestGame g;
    StartRoom(g, GetParam());
    RunOutOfTime(g);
    ASSERT_TRUE(Active(g.Dump(), kOffer));
    ASSERT_EQ(g.Run("tap-object " + Button(kOffer, "btnWatchVideo") + "\nwait 0.9"), 0) << g.error;
    // At 0.9 s the one-second block of a failed video must still hold. The skipped case takes
    // longer, so it is left to the wait below.
    if (std::string(GetParam()) == "fail") {
        EXPECT_TRUE(Blocking(g.Dump()));
    }
    // A skipped video runs two seconds first, with the game's time standing still.
    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return !Blocking(d); }, 6, 200));
    json d = g.Dump();
    EXPECT_TRUE(Active(d, kOffer));
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpWatchVideoForTime");
    // The name stays set and the time stays at zero, so the offer is still waiting for an answer;
    // the tap below takes the other button.
    EXPECT_EQ(TestGame::Object(d, "Main Camera")["fields"]["RoomScene"]["menuWatchVideoName"], "Time");
    EXPECT_EQ(TimeLeft(d), 0);
    EXPECT_EQ(CountLog(d, "GOTOV VIDEO"), 0);
    // The player chooses again.
    ASSERT_EQ(g.Run("tap-object " + Button(kOffer, "btnNoThanks") + "\nwait 1"), 0) << g.error;
    EXPECT_TRUE(Active(g.Dump(), kFailed));
}

INSTANTIATE_TEST_SUITE_P(, RoomOutOfTimeNoReward, ::testing::Values("fail", "skip"),
                         [](const auto& info) { return std::string(info.param); });
