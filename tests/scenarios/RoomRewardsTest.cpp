// What a won room earns, played through real input: stars by the time left, kept as the room's best,
// lit one by one on the won pop-up and shown on the map; the end sounds; relaxed play without the clock.
#include <gtest/gtest.h>

#include "room/RoomFacts.h"
#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"
#include "tests/support/RoomScript.h"

using nlohmann::json;
using namespace roomscript;

namespace {

const std::string kWon = "Canvas/PopUps/PopUpLevelCompleted";
const std::string kFailed = "Canvas/PopUps/PopUpLevelFailed";
const std::string kOffer = "Canvas/PopUps/PopUpWatchVideoForTime";

json Fields(const json& d, const std::string& path, const std::string& component) {
    return TestGame::Object(d, path)["fields"][component];
}

int Stored(const json& d, const std::string& key) {
    return d["prefs"]["ints"].contains(key) ? d["prefs"]["ints"][key].get<int>() : -1;
}

std::vector<std::string> StarSprites(const json& d, const std::string& holder) {
    std::vector<std::string> out;
    for (int k = 1; k <= 3; ++k)
        out.push_back(TestGame::Object(d, holder + "/Star" + std::to_string(k))["sprite"]);
    return out;
}

std::vector<std::string> Lit(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= 3; ++k) out.push_back(k <= n ? "ui/star.svg" : "ui/starDark.svg");
    return out;
}

// Room 1 from the start of play, the store shared through `prefs` when given.
void StartRoom1(TestGame& g, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--start-scene", "Room", "--room", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    ASSERT_TRUE(g.Start(args)) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0) << g.error;
}

// Plays every task, then waits for the won pop-up to have lit what it lights.
void WinAndWait(TestGame& g) {
    roomplayer::PlayRoom(g, 1);
    const json gd = g.Dump()["statics"]["GameData"];
    ASSERT_EQ(gd["CompletedTasks"], gd["TotalTasks"]);
    ASSERT_EQ(g.Run("wait 3"), 0);
}

}  // namespace

TEST(RoomRewards, FastWinLightsThreeStarsOneByOneAndTheMapShowsThem) {
    TestGame g;
    StartRoom1(g);
    roomplayer::PlayRoom(g, 1);
    // The won pop-up opens a second after the last task, every star dark; they light one at a time.
    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return Active(d, kWon); }, 1, 200));
    json d = g.Dump();
    EXPECT_EQ(CountSound(d, "levelCleared"), 1);
    EXPECT_EQ(CountSound(d, "levelFailed"), 0);
    const std::string stars = kWon + "/AnimationHolder/Body/Stars";
    EXPECT_EQ(StarSprites(d, stars), Lit(0));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(RunUntil(
            g, [&](const json& s) { return CountSound(s, "starLit") == n; }, 1, 120))
            << n;
        EXPECT_EQ(StarSprites(g.Dump(), stars), Lit(n)) << n;
    }
    ASSERT_EQ(g.Run("wait 1"), 0);
    d = g.Dump();
    EXPECT_EQ(CountSound(d, "starLit"), 3);
    EXPECT_EQ(Stored(d, "RoomStars1"), 3);
    EXPECT_FALSE(Active(d, kWon + "/AnimationHolder/Body/Done"));
    // Every finished task was felt as a short pulse.
    const int tasks = d["statics"]["GameData"]["TotalTasks"];
    EXPECT_EQ(std::count(d["pulses"].begin(), d["pulses"].end(), json("short")), tasks);

    ASSERT_EQ(g.Run("tap-object " + kWon + "/AnimationHolder/Body/btnHome\nwait 1"), 0) << g.error;
    d = g.Dump();
    ASSERT_EQ(d["scene"], "Map");
    EXPECT_EQ(StarSprites(d, "Canvas/Rooms/ButtonPlayRoom1/Progress"), Lit(3));
    EXPECT_FALSE(Active(d, "Canvas/Rooms/ButtonPlayRoom2/Progress"));
    EXPECT_EQ(TestGame::Object(d, "Canvas/StarTotal/txtTotal")["text"],
              "3 / " + std::to_string(3 * roomfacts::RoomCount()));
}

// One store across three wins of room 1: the best stays, a video-bought win earns one where nothing was.
TEST(RoomRewards, ASlowerWinKeepsTheBestAndAVideoWinEarnsOne) {
    TestGame store;
    struct Win {
        const char* what;
        int waitUntil;  // seconds left before playing (0: play at once)
        bool video;
        int earned;
        int best;
    };
    const Win wins[] = {{"after a video, nothing stored", 0, true, 1, 1},
                        {"fast", 0, false, 3, 3},
                        {"slow", 60, false, 1, 3}};
    for (const Win& w : wins) {
        SCOPED_TRACE(w.what);
        TestGame g;
        StartRoom1(g, {"--prefs", store.prefsPath, "--ads", "fill"});
        if (w.video) {
            ASSERT_TRUE(RunToTimeLeft(g, 0));
            ASSERT_TRUE(RunUntil(
                g, [](const json& d) { return Active(d, kOffer); }, 6));
            ASSERT_EQ(g.Run("wait 0.5\ntap-object " + kOffer + "/AnimationHolder/Body/btnWatchVideo"), 0);
            ASSERT_TRUE(RunUntil(
                g, [](const json& d) { return TimeLeft(d) == 60 && !Active(d, kOffer); }, 6));
            ASSERT_EQ(g.Run("wait 1"), 0);
        } else if (w.waitUntil > 0) {
            ASSERT_TRUE(RunToTimeLeft(g, w.waitUntil));
        }
        WinAndWait(g);
        json d = g.Dump();
        EXPECT_EQ(Fields(d, "Main Camera", "RoomScene")["starsEarned"], w.earned);
        EXPECT_EQ(StarSprites(d, kWon + "/AnimationHolder/Body/Stars"), Lit(w.earned));
        EXPECT_EQ(Stored(d, "RoomStars1"), w.best);
        g.Finish();
    }
}

TEST(RoomRewards, LossPlaysLevelFailedUnlessSoundIsOff) {
    for (int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "8", "--ads", "none", "--pref-int",
                             "SoundOn=" + std::to_string(soundOn)}))
            << g.error;
        ASSERT_TRUE(RunToTimeLeft(g, 0));
        ASSERT_TRUE(RunUntil(
            g, [](const json& d) { return Active(d, kFailed); }, 6));
        json d = g.Dump();
        EXPECT_EQ(CountSound(d, "levelFailed"), soundOn);
        EXPECT_EQ(CountSound(d, "levelCleared"), 0);
    }
}

TEST(RoomRewards, RelaxedRoomHasNoClockAndEarnsTheFinishedTick) {
    TestGame g;
    StartRoom1(g, {"--ads", "fill", "--pref-int", "RelaxedMode=1"});
    ASSERT_EQ(g.Run("wait 600"), 0);
    json d = g.Dump();
    EXPECT_FALSE(Active(d, "Canvas/TimeHolder"));
    EXPECT_FALSE(Fields(d, "Main Camera", "GameTimer")["ticking"].get<bool>());
    EXPECT_EQ(TimeLeft(d), 285);
    EXPECT_FALSE(Active(d, kOffer));
    EXPECT_FALSE(Active(d, kFailed));
    EXPECT_FALSE(Statics(d, "RoomScene")["bPause"].get<bool>());
    EXPECT_EQ(CountLog(d, "test10s"), 0);

    // Hints work as usual.
    ASSERT_EQ(g.Run("tap-object Canvas/btnHints\nwait 5"), 0) << g.error;
    EXPECT_EQ(Statics(g.Dump(), "GameData")["HintsLeft"], 2);

    WinAndWait(g);
    d = g.Dump();
    EXPECT_TRUE(Active(d, kWon + "/AnimationHolder/Body/Done"));
    EXPECT_FALSE(Active(d, kWon + "/AnimationHolder/Body/Stars"));
    EXPECT_EQ(CountSound(d, "starLit"), 0);
    EXPECT_EQ(Stored(d, "RoomDone1"), 1);
    EXPECT_EQ(Stored(d, "RoomStars1"), -1);
    ASSERT_EQ(g.Run("tap-object " + kWon + "/AnimationHolder/Body/btnHome\nwait 1"), 0) << g.error;
    d = g.Dump();
    ASSERT_EQ(d["scene"], "Map");
    EXPECT_TRUE(Active(d, "Canvas/Rooms/ButtonPlayRoom1/Progress/Done"));
    EXPECT_FALSE(Active(d, "Canvas/Rooms/ButtonPlayRoom1/Progress/Star1"));
    EXPECT_EQ(TestGame::Object(d, "Canvas/StarTotal/txtTotal")["text"],
              "0 / " + std::to_string(3 * roomfacts::RoomCount()));
}

// The map of a store from another copy of the game: stars where they are stored, a tick for a room
// finished without the clock, nothing for the rest (and for values that cannot be stars).
TEST(RoomRewards, MapShowsEachRoomsBestAndTheTotal) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Map", "--pref-int", "LastLevel=6", "--pref-int", "RoomStars1=3",
                         "--pref-int", "RoomStars2=1", "--pref-int", "RoomDone3=1", "--pref-int",
                         "RoomStars4=2", "--pref-int", "RoomDone4=1", "--pref-int", "RoomStars5=9"}))
        << g.error;
    ASSERT_EQ(g.Run("wait 0.5"), 0);
    json d = g.Dump();
    struct Case {
        int room;
        int stars;  // -1: the tick, -2: no marks
    };
    for (Case c : {Case{1, 3}, Case{2, 1}, Case{3, -1}, Case{4, 2}, Case{5, -2}, Case{6, -2}, Case{7, -2}}) {
        SCOPED_TRACE(c.room);
        const std::string marks = "Canvas/Rooms/ButtonPlayRoom" + std::to_string(c.room) + "/Progress";
        EXPECT_EQ(Active(d, marks), c.stars != -2);
        EXPECT_EQ(Active(d, marks + "/Done"), c.stars == -1);
        if (c.stars > 0) {
            EXPECT_EQ(StarSprites(d, marks), Lit(c.stars));
        }
    }
    EXPECT_EQ(TestGame::Object(d, "Canvas/StarTotal/txtTotal")["text"],
              "6 / " + std::to_string(3 * roomfacts::RoomCount()));
}
