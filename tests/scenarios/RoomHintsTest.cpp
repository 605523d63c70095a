// Hints with real input: three free ones, then videos, the spent button, and what a video report does
// when nobody asked for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ads/AdRecord.h"
#include "tests/support/GameDriver.h"
#include "tests/support/RoomScript.h"

using nlohmann::json;
using namespace roomscript;

namespace {

const std::string kOverlay = "HintCanvas/HelpImageBG";
const std::string kHintButton = "Canvas/btnHints";
const std::string kMessage = "Canvas/PopUps/PopUpMessage";

json Room(const json& d) {
    return TestGame::Object(d, "Main Camera")["fields"]["RoomScene"];
}

bool HintOnScreen(const json& d) {
    json o = TestGame::Object(d, kOverlay);
    return o["active"].get<bool>() && o["alpha"].get<float>() == 1.0f;
}

void PressHint(TestGame& g) {
    ASSERT_EQ(g.Run("tap-object " + kHintButton), 0) << g.error;
}

// Uses the three free hints, each to its end.
void UseFreeHints(TestGame& g) {
    for (int i = 0; i < 3; ++i) {
        PressHint(g);
        ASSERT_EQ(g.Run("wait 2.7"), 0);
    }
}

}  // namespace

TEST(RoomHints, FreeHintsCountDownTheBadgeAndShowTheTidyRoomForTwoSeconds) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    const char* kBadges[] = {"ui/hintBadge2.svg", "ui/hintBadge1.svg"};
    for (int n = 0; n < 3; ++n) {
        const int clicks = CountSound(g.Dump(), "buttonClick");
        PressHint(g);
        json d = g.Dump();
        EXPECT_EQ(Statics(d, "GameData")["HintsLeft"], 2 - n);
        EXPECT_EQ(CountSound(d, "buttonClick"), clicks + 1);
        EXPECT_TRUE(Room(d)["bHintActivated"].get<bool>());
        g.Frames(3);
        d = g.Dump();
        EXPECT_TRUE(HintOnScreen(d));
        EXPECT_TRUE(Blocking(d));
        json badge = TestGame::Object(d, kHintButton + "/imgHintsLeft");
        if (n < 2) {
            EXPECT_EQ(badge["sprite"], kBadges[n]);
            EXPECT_EQ(TestGame::Object(d, kHintButton + "/txtHintsLeft")["text"], std::to_string(2 - n));
        } else {
            // The last free hint hides the badge and shows that a video buys the next one.
            EXPECT_FALSE(badge["imageEnabled"].get<bool>());
            EXPECT_EQ(TestGame::Object(d, kHintButton)["sprite"], "ui/iconHintVideo.svg");
            EXPECT_EQ(TestGame::Object(d, kHintButton + "/txtHintsLeft")["text"], "1");
        }
        ASSERT_EQ(g.Run("wait 1.9"), 0);
        EXPECT_TRUE(HintOnScreen(g.Dump()));
        ASSERT_EQ(g.Run("wait 0.2"), 0);
        d = g.Dump();
        EXPECT_FALSE(HintOnScreen(d));
        EXPECT_TRUE(Blocking(d));  // half a second more before the room takes input again
        ASSERT_EQ(g.Run("wait 0.5"), 0);
        d = g.Dump();
        EXPECT_FALSE(TestGame::Object(d, kOverlay)["active"].get<bool>());
        EXPECT_FALSE(Blocking(d));
        EXPECT_FALSE(Room(d)["bHintActivated"].get<bool>());
    }
}

TEST(RoomHints, PressWhileAHintShowsOnlyClicks) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    // Resuming from the pause lets go of the block-all layer three seconds later, even under a hint.
    ASSERT_EQ(g.Run("wait 2.5\ntap-object Canvas/btnPause\nwait 1\ntap-object "
                    "Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnResume\nwait 1.5\ntap-object " +
                    kHintButton + "\nwait 1.7"),
              0)
        << g.error;
    json d = g.Dump();
    ASSERT_TRUE(HintOnScreen(d));
    ASSERT_FALSE(Blocking(d));
    const int clicks = CountSound(d, "buttonClick");
    PressHint(g);
    d = g.Dump();
    EXPECT_EQ(CountSound(d, "buttonClick"), clicks + 1);
    EXPECT_EQ(Statics(d, "GameData")["HintsLeft"], 2);
    EXPECT_EQ(Room(d)["menuWatchVideoName"], "");
}

TEST(RoomHints, VideoHintsShowFiveSecondsAndTheSecondSpendsTheButton) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1", "--ads", "fill"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    UseFreeHints(g);
    for (int v = 1; v <= 2; ++v) {
        PressHint(g);
        EXPECT_EQ(Room(g.Dump())["menuWatchVideoName"], "HintsButton");
        ASSERT_TRUE(RunUntilLogged(g, "VIDEO"));
        json d = g.Dump();
        EXPECT_EQ(Room(d)["videoBonusHints"], v);
        EXPECT_EQ(Room(d)["menuWatchVideoName"], "");
        ASSERT_EQ(g.Run("wait 4.9"), 0);
        EXPECT_TRUE(HintOnScreen(g.Dump()));
        ASSERT_EQ(g.Run("wait 0.2"), 0);
        EXPECT_FALSE(HintOnScreen(g.Dump()));
        ASSERT_EQ(g.Run("wait 0.6"), 0);
        d = g.Dump();
        EXPECT_FALSE(Blocking(d));
        EXPECT_FALSE(Statics(d, "RoomScene")["bPause"].get<bool>());
        EXPECT_EQ(TestGame::Object(d, kHintButton)["interactable"], v < 2);
    }
    json d = g.Dump();
    EXPECT_EQ(TestGame::Object(d, kHintButton)["sprite"], "ui/iconHintOff.svg");
    const int shows = CountLog(d, "GOTOV VIDEO");
    PressHint(g);
    ASSERT_EQ(g.Run("wait 6"), 0);
    d = g.Dump();
    EXPECT_EQ(CountLog(d, "GOTOV VIDEO"), shows);
    EXPECT_FALSE(HintOnScreen(d));
}

// Nobody is waiting for the answer of the three-second check (the hint request was answered long ago),
// so it must neither pause the room for good nor give anything.
TEST(RoomHints, AHintAnsweredWithAnErrorIsNotAnsweredAgainAtTheThreeSecondCheck) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "8", "--ads", "none"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    UseFreeHints(g);
    PressHint(g);
    json d = g.Dump();
    EXPECT_EQ(CountLog(d, "ERROR HintsButton"), 1);
    EXPECT_TRUE(Statics(d, "RoomScene")["bPause"].get<bool>());
    EXPECT_EQ(Room(d)["menuWatchVideoName"], "");
    ASSERT_EQ(g.Run("wait 0.5"), 0);
    d = g.Dump();
    EXPECT_TRUE(Active(d, kMessage));
    EXPECT_EQ(
        TestGame::Object(d, kMessage + "/AnimationHolder/Body/ContentHolder/TextBG/TextMessage")["text"],
        "Video not available at the moment");
    // The message closes itself after 2.5 s and play comes back 0.7 s after that.
    ASSERT_EQ(g.Run("wait 2.8"), 0);
    d = g.Dump();
    EXPECT_FALSE(Active(d, kMessage));
    EXPECT_FALSE(Statics(d, "RoomScene")["bPause"].get<bool>());

    ASSERT_TRUE(RunToTimeLeft(g, 2));
    // Too late for a hint: the button does nothing at all.
    const int clicks = CountSound(g.Dump(), "buttonClick");
    PressHint(g);
    d = g.Dump();
    EXPECT_EQ(CountSound(d, "buttonClick"), clicks);
    EXPECT_EQ(Room(d)["menuWatchVideoName"], "");
    // The error answered the request: the three-second check reports nothing to nobody.
    EXPECT_EQ(CountLog(d, "No video request waiting: nothing given"), 0);

    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return d["statics"]["GameData"]["bOutOfTime"].get<bool>(); }, 30, 20));
    ASSERT_EQ(g.Run("wait 0.5"), 0);
    d = g.Dump();
    EXPECT_TRUE(Active(d, "Canvas/PopUps/PopUpLevelFailed"));
    EXPECT_EQ(CountLog(d, "ERROR "), 0);
}

// A skipped hint video answers its request: the three-second check only looks whether a video is ready and
// plays none, and at 0:00 the extra-time offer still pays for the video watched for it.
TEST(RoomHints, ASkippedHintVideoIsNotPlayedAgainAtThreeSecondsAndTheTimeOfferStillPays) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1", "--ads", "skip", "--ads-close", "self"}))
        << g.error;
    ASSERT_EQ(g.Run("wait 2.2"), 0);
    UseFreeHints(g);
    PressHint(g);
    ASSERT_EQ(g.Run("wait 2"), 0);
    auto shows = [](const json& d) {
        return static_cast<int>(std::count(d["ads"].begin(), d["ads"].end(), json("ShowVideoReward")));
    };
    json d = g.Dump();
    ASSERT_EQ(shows(d), 1);
    EXPECT_FALSE(Statics(d, "GameData")["bWatchVideoStart"].get<bool>());
    EXPECT_EQ(Room(d)["videoBonusHints"], 0);
    // The networks fill from here on: a video nobody asked for would now be shown.
    tr::AdSettings::mode = "fill";
    ASSERT_TRUE(RunToTimeLeft(g, 2));
    d = g.Dump();
    EXPECT_EQ(shows(d), 1);
    EXPECT_TRUE(Statics(d, "GameData")["bWatchVideoReady"].get<bool>());
    EXPECT_EQ(Room(d)["videoBonusHints"], 0);
    EXPECT_FALSE(Room(d)["bHintActivated"].get<bool>());

    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return Active(d, "Canvas/PopUps/PopUpWatchVideoForTime"); }, 6, 200));
    ASSERT_EQ(
        g.Run("wait 0.5\ntap-object Canvas/PopUps/PopUpWatchVideoForTime/AnimationHolder/Body/btnWatchVideo"
              "\nwait 5.5"),
        0)
        << g.error;
    d = g.Dump();
    EXPECT_EQ(shows(d), 2);
    EXPECT_FALSE(Active(d, "Canvas/PopUps/PopUpWatchVideoForTime"));
    EXPECT_GT(TimeLeft(d), 50);
    EXPECT_EQ(Room(d)["menuWatchVideoName"], "");
    EXPECT_FALSE(Statics(d, "GameData")["bWatchVideoStart"].get<bool>());
}
