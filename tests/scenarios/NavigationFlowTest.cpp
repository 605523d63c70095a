// The way through the menus with real input: first scene, splash, home, map, a room, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/GameDriver.h"

namespace {

// Takes a fresh dump on each call, so the result shows the game as it is now. Tests that check
// several things about one moment keep a single dump instead.
nlohmann::json Obj(TestGame& g, const std::string& path) {
    return TestGame::Object(g.Dump(), path);
}

// False for a missing object as well as an inactive one, so only a true result proves that the
// path exists.
bool ObjActive(TestGame& g, const std::string& path) {
    auto o = Obj(g, path);
    return !o.is_null() && o["active"].get<bool>();
}

// The entry that the back key runs next comes first: with help open on the home screen the list is
// the help pop-up's close entry, then ExitGame.
std::vector<std::string> Stack(const nlohmann::json& d) {
    return d["statics"]["EscapeButtonManager"]["EscapeButonFunctionStack"].get<std::vector<std::string>>();
}

// Counts log entries that contain the text anywhere, so "ExitGame" also matches "1    ExitGame".
// An entry counts once however often the text occurs in it.
size_t CountLog(const nlohmann::json& d, const std::string& line) {
    const auto& log = d["log"];
    return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const nlohmann::json& l) {
        return l.get<std::string>().find(line) != std::string::npos;
    }));
}

// Unlike CountLog this compares whole entries, so a longer entry that merely contains the name is
// not counted.
size_t CountEntries(const nlohmann::json& list, const std::string& entry) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), nlohmann::json(entry)));
}

// Call this only with the map loaded: without the button the lookup yields null, and reading that
// as a bool throws.
bool Pressable(TestGame& g, int room) {
    return Obj(g, "Canvas/Rooms/ButtonPlayRoom" + std::to_string(room))["interactable"].get<bool>();
}

}  // namespace

// Steps one frame at a time and notes each new fill of the bar, then checks both the sequence of
// fills and the time until the home scene appears.
TEST(NavigationFlow, SplashFillsInTwentyStepsThenHomeAboutASecondLater) {
    TestGame g;
    ASSERT_TRUE(g.Start()) << g.error;
    g.Frames(2);
    auto d = g.Dump();
    ASSERT_EQ(d["scene"], "Splash");
    double splashStart = d["time"].get<double>();
    std::vector<float> fills;
    double homeAt = -1;
    // The cap of 120 frames keeps a splash that never ends from hanging the test; homeAt then
    // stays at -1 and the assert after the loop reports it.
    for (int i = 0; i < 120 && homeAt < 0; ++i) {
        g.Frames(1);
        d = g.Dump();
        if (d["scene"] == "Home") {
            homeAt = d["time"].get<double>();
            break;
        }
        float f = TestGame::Object(d, "Canvas/ProgressBar")["engine.Image"]["fillAmount"].get<float>();
        // Several frames can show the same fill, so only changes are kept. That makes the count
        // one of steps, not of frames.
        if (fills.empty() || fills.back() != f) fills.push_back(f);
    }
    ASSERT_GT(homeAt, 0) << "the home screen never loaded";
    ASSERT_EQ(fills.size(), 20u);
    float expected = 0;
    for (float f : fills) {
        // Adding up in float, as 0.05, 0.10, 0.15 and so on, lets the expected value gather
        // rounding much as a bar filled by repeated steps does.
        expected += 0.05f;
        EXPECT_FLOAT_EQ(f, expected);
    }
    EXPECT_GE(fills.back(), 1.0f);
    EXPECT_NEAR(homeAt - splashStart, 1.0, 0.1);
    EXPECT_EQ(d["prefs"]["ints"]["appStartedNumber"], 1);
}

TEST(NavigationFlow, PlayOpensTheMapWithOnlyRoomOneOnAFreshStore) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--ads", "none"})) << g.error;
    // The splash takes about a second, so 1.3 s is enough to have the home screen up before the
    // tap.
    ASSERT_EQ(g.Run("wait 1.3\ntap-object Canvas/ButtonPlay\nwait 0.2\n"), 0) << g.error;
    auto d = g.Dump();
    EXPECT_EQ(d["scene"], "Home");  // still waiting out the 0.3 s
    EXPECT_FALSE(TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>());
    ASSERT_EQ(g.Run("wait 0.2\n"), 0) << g.error;
    ASSERT_EQ(g.Dump()["scene"], "Map");
    EXPECT_TRUE(Pressable(g, 1));
    for (int room = 2; room <= 8; ++room) EXPECT_FALSE(Pressable(g, room)) << room;

    // A locked room ignores the tap; the open one starts 0.3 s later.
    ASSERT_EQ(g.Run("tap-object Canvas/Rooms/ButtonPlayRoom2\nwait 0.5\n"), 0) << g.error;
    EXPECT_EQ(g.Dump()["scene"], "Map");
    ASSERT_EQ(g.Run("tap-object Canvas/Rooms/ButtonPlayRoom1\n"), 0) << g.error;
    d = g.Dump();
    // Right after the tap the room is already chosen and input is blocked, although the scene
    // changes only later. The play button on the home screen, checked above, does not block input
    // while it waits.
    EXPECT_TRUE(TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>());
    EXPECT_EQ(d["statics"]["GameData"]["CurrentLevel"], 1);
    ASSERT_EQ(g.Run("wait 0.4\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(d["scene"], "Room");
    EXPECT_EQ(d["statics"]["RoomScene"]["selectedRoom"], 1);
}

TEST(NavigationFlow, ARestartKeepsTheStoredRoomsOpenAndStartsTheChosenOne) {
    TestGame first;
    // The store lives in the first game's folder, so that object has to stay in scope until the
    // second game is done with the file.
    std::string prefs = first.outDir + "/shared-prefs.json";
    ASSERT_TRUE(first.Start({"--prefs", prefs, "--start-scene", "Map", "--pref-int", "LastLevel=3"}))
        << first.error;
    first.Frames(2);
    // Ends the first run before the second opens the same store.
    first.Finish();

    TestGame second;
    // LastLevel is not passed this time, so rooms 1 to 3 can be open only because the store kept
    // the 3.
    ASSERT_TRUE(second.Start({"--prefs", prefs, "--start-scene", "Map"})) << second.error;
    second.Frames(2);
    for (int room = 1; room <= 8; ++room) EXPECT_EQ(Pressable(second, room), room <= 3) << room;
    ASSERT_EQ(second.Run("tap-object Canvas/Rooms/ButtonPlayRoom3\nwait 0.4\n"), 0) << second.error;
    auto d = second.Dump();
    EXPECT_EQ(d["scene"], "Room");
    EXPECT_EQ(d["statics"]["GameData"]["CurrentLevel"], 3);
    EXPECT_EQ(d["statics"]["RoomScene"]["selectedRoom"], 3);
}

TEST(NavigationFlow, GoingHomeFromTheMapAsksFirstAndKeepsTheRoomsOpen) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Map", "--pref-int", "LastLevel=4", "--ads", "none"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonBack\nwait 0.5\n"), 0) << g.error;
    EXPECT_TRUE(ObjActive(g, "Canvas/PopUps/PopUpAreYouSure"));
    ASSERT_EQ(g.Run("tap-object Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/btnYes\nwait 0.6\n"), 0)
        << g.error;
    EXPECT_EQ(g.Dump()["scene"], "Map");  // 0.8 s after the answer
    ASSERT_EQ(g.Run("wait 0.3\n"), 0) << g.error;
    auto d = g.Dump();
    ASSERT_EQ(d["scene"], "Home");
    // LastLevel has to survive the trip home, because the map opened again below must still offer
    // rooms 1 to 4 and no others.
    EXPECT_EQ(d["statics"]["GameData"]["LastLevel"], 4);
    ASSERT_EQ(g.Run("tap-object Canvas/ButtonPlay\nwait 0.5\n"), 0) << g.error;
    for (int room = 1; room <= 8; ++room) EXPECT_EQ(Pressable(g, room), room <= 4) << room;
}

TEST(NavigationFlow, BackKeyOnHomeClosesHelpThenAsksForAnAdThenRests) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonHelp\nwait 0.5\n"), 0) << g.error;
    auto d = g.Dump();
    ASSERT_TRUE(TestGame::Object(d, "Canvas/PopUps/PopUpHelp")["active"].get<bool>());
    EXPECT_EQ(Stack(d), (std::vector<std::string>{"ClosePopUpMenuEsc*PopUpHelp", "ExitGame"}));
    // Ads may have been asked for before this point, so closing help is checked against this count
    // and not against zero.
    size_t adsBefore = d["ads"].size();

    ASSERT_EQ(g.Run("back\nwait 0.5\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_FALSE(TestGame::Object(d, "Canvas/PopUps/PopUpHelp")["activeSelf"].get<bool>());
    EXPECT_EQ(Stack(d), std::vector<std::string>{"ExitGame"});
    EXPECT_EQ(d["ads"].size(), adsBefore);
    // The number in the log line matches the stack's height before the key took its entry: 2 here
    // with help open, and 1 later when only ExitGame is left.
    EXPECT_EQ(CountLog(d, "2    ClosePopUpMenuEsc*PopUpHelp"), 1u);

    // Within the 2-second lock the key is ignored.
    ASSERT_EQ(g.Run("back\nframes 1\n"), 0) << g.error;
    EXPECT_EQ(Stack(g.Dump()), std::vector<std::string>{"ExitGame"});

    // The first press was about 0.5 s before the ignored one, so 1.6 s more makes about 2.1 s and
    // the lock is over. Only 1.6 s have passed since the ignored press, so this also shows that an
    // ignored press does not start the lock again.
    ASSERT_EQ(g.Run("wait 1.6\nback\nframes 1\n"), 0) << g.error;
    d = g.Dump();
    // ExitGame is taken off the stack and an ad is requested, but the game stays on the home
    // screen.
    EXPECT_TRUE(Stack(d).empty());
    EXPECT_EQ(CountEntries(d["ads"], "ShowAdMob"), 1u);
    EXPECT_EQ(CountLog(d, "1    ExitGame"), 1u);
    EXPECT_EQ(d["scene"], "Home");

    // An ad may be up now: once it is gone the key finds nothing left to do.
    ASSERT_EQ(g.Run("wait 8\nback\nframes 1\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(CountEntries(d["ads"], "ShowAdMob"), 1u);
    // The bare name matches an ExitGame entry whatever number stands before it, so a second run of
    // the handler would be caught.
    EXPECT_EQ(CountLog(d, "ExitGame"), 1u);
    EXPECT_EQ(d["scene"], "Home");
}

// Opening the confirmation uses up btnBackClick and leaves only the pop-up's own close entry.
// Closing it does not put btnBackClick back, so the stack ends empty with the map still showing.
TEST(NavigationFlow, BackKeyOnMapOpensTheConfirmationThenClosesIt) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Map"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\n"), 0) << g.error;
    EXPECT_EQ(Stack(g.Dump()), std::vector<std::string>{"btnBackClick"});
    ASSERT_EQ(g.Run("back\nwait 0.5\n"), 0) << g.error;
    auto d = g.Dump();
    EXPECT_TRUE(TestGame::Object(d, "Canvas/PopUps/PopUpAreYouSure")["active"].get<bool>());
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "PopUpAreYouSure");
    EXPECT_EQ(Stack(d), std::vector<std::string>{"ClosePopUpMenuEsc*PopUpAreYouSure"});
    // With the 0.5 s already waited this is about 2.1 s after the first press, past the 2-second
    // lock on the back key.
    ASSERT_EQ(g.Run("wait 1.6\nback\nwait 0.5\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_FALSE(TestGame::Object(d, "Canvas/PopUps/PopUpAreYouSure")["activeSelf"].get<bool>());
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "");
    EXPECT_TRUE(Stack(d).empty());
    EXPECT_EQ(d["scene"], "Map");
}

// Six separate games share one store, each adding one to the stored number of starts. Only the
// sixth may open the prompt, and it sets the number back to 0.
TEST(NavigationFlow, RatePromptOpensOnTheSixthStartNotTheFifth) {
    std::string prefs;
    TestGame holder;  // owns the folder of the shared store
    prefs = holder.outDir + "/rate-prefs.json";
    for (int start = 1; start <= 6; ++start) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--prefs", prefs, "--ads", "none"})) << g.error;
        ASSERT_EQ(g.Run("wait 1.3\n"), 0) << g.error;
        auto d = g.Dump();
        ASSERT_EQ(d["scene"], "Home") << start;
        bool open = TestGame::Object(d, "Canvas/PopUps/PopUpRate")["active"].get<bool>();
        EXPECT_EQ(open, start == 6) << "start " << start;
        // The sixth run still logs 6, though the number it leaves in the store is 0.
        EXPECT_EQ(CountLog(d, "appStartedNumber " + std::to_string(start)), 1u) << start;
        if (start == 6) {
            EXPECT_EQ(d["prefs"]["ints"]["appStartedNumber"], 0);
            EXPECT_EQ(d["statics"]["Rate"]["appStartedNumber"], 0);
            EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "PopUpRate");
            // Going to the map and back does not ask again in the same run.
            ASSERT_EQ(g.Run("wait 0.5\ntap-object "
                            "Canvas/PopUps/PopUpRate/AnimationHolder/Body/btnNoThanks\nwait 0.5\n"
                            "tap-object Canvas/ButtonPlay\nwait 0.5\ntap-object Canvas/ButtonBack\nwait 0.5\n"
                            "tap-object Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/btnYes\nwait 1\n"),
                      0)
                << g.error;
            d = g.Dump();
            ASSERT_EQ(d["scene"], "Home");
            EXPECT_FALSE(TestGame::Object(d, "Canvas/PopUps/PopUpRate")["activeSelf"].get<bool>());
        }
        // Each run must be over before the next one opens the same store and counts on from it.
        g.Finish();
    }
}
