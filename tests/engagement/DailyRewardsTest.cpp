// The daily reward through the driver's clock and real taps on the home screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/GameDriver.h"

namespace {

// Each test starts a game with a chosen clock and stored preferences, steps it with script lines
// and real taps, and judges the result from the JSON dump taken afterwards. The preference
// "VremeQuit" holds the last visit and "LevelReward" the day reached; together with the clock they
// decide whether the pop-up opens and on which day. Dumps are snapshots, so a test takes a new one
// after each step whose effect it wants to see.
const char* kPopUp = "Canvas/PopUps/DailyReward";
// Only the tail of the path: the tap command accepts it like this, while a lookup in the dump puts
// "Canvas/PopUps/" in front.
const char* kCollect = "DailyReward/AnimationHolder/Body/btnCollect";
const char* kCounter = "Canvas/PopUps/DailyReward/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text";

std::string DayPath(int day) {
    return std::string(kPopUp) + "/AnimationHolder/Body/DaysHolder/Day" + std::to_string(day);
}

// Starts the home screen at `now` with the given last visit ("" = none) and reward day.
bool StartHome(TestGame& g, const std::string& now, const std::string& lastVisit, int levelReward) {
    // An empty last visit or a negative day leaves that preference out altogether, which is how a
    // first start looks. An empty string that is really stored is another case and cannot be made
    // through this helper.
    std::vector<std::string> args = {"--start-scene", "Home", "--clock", now};
    if (!lastVisit.empty()) args.insert(args.end(), {"--pref-string", "VremeQuit=" + lastVisit});
    if (levelReward >= 0)
        args.insert(args.end(), {"--pref-int", "LevelReward=" + std::to_string(levelReward)});
    return g.Start(args) && g.Run("frames 2\n") == 0;
}

bool Shown(const nlohmann::json& d) {
    // A path that is not in the dump gives null, and asking that for a bool would throw, so a
    // missing pop-up counts as not shown.
    auto o = TestGame::Object(d, kPopUp);
    return !o.is_null() && o["active"].get<bool>();
}

}  // namespace

// Calendar dates count, not hours: 23:59 to 00:01 is two minutes and still the next day, so stored
// day 3 becomes 4. A gap of two dates starts again at 1, and so does the day after day 6. The same
// date or an earlier one changes nothing.
TEST(DailyRewards, TheCalendarDecidesTheDayFromTheLastVisit) {
    struct Case {
        const char* name;
        const char* lastVisit;  // "" = never seen
        int storedDay;          // -1 = not stored
        const char* now;
        bool shown;
        int day;  // "LevelReward" afterwards
    };
    // The month and year ends catch a comparison of bare day numbers: 30 April to 1 May is one day
    // on (2 becomes 3), 30 March to 1 April is two (back to 1). 2026 is no leap year, so 1 March
    // follows 28 February directly.
    const Case cases[] = {
        {"first start", "", -1, "2026-03-10T09:00:00", false, 0},
        {"same day", "2026-03-10T08:00:00", 3, "2026-03-10T22:30:00", false, 3},
        {"clock went back", "2026-03-12T08:00:00", 3, "2026-03-10T08:00:00", false, 3},
        {"next day", "2026-03-10T23:59:00", 3, "2026-03-11T00:01:00", true, 4},
        {"after day 6", "2026-03-10T12:00:00", 6, "2026-03-11T12:00:00", true, 1},
        {"two days later", "2026-03-10T12:00:00", 3, "2026-03-12T12:00:00", true, 1},
        {"30 April to 1 May", "2026-04-30T12:00:00", 2, "2026-05-01T12:00:00", true, 3},
        {"30 March to 1 April", "2026-03-30T12:00:00", 2, "2026-04-01T12:00:00", true, 1},
        {"28 February to 1 March", "2026-02-28T12:00:00", 4, "2026-03-01T12:00:00", true, 5},
        {"31 December to 1 January", "2026-12-31T21:00:00", 5, "2027-01-01T09:00:00", true, 6},
        {"a day out of range", "2026-03-10T12:00:00", 42, "2026-03-11T12:00:00", true, 1},
    };
    for (const Case& c : cases) {
        TestGame g;
        ASSERT_TRUE(StartHome(g, c.now, c.lastVisit, c.storedDay)) << c.name << ": " << g.error;
        auto d = g.Dump();
        EXPECT_EQ(Shown(d), c.shown) << c.name;
        EXPECT_EQ(d["prefs"]["ints"]["LevelReward"], c.day) << c.name;
        EXPECT_EQ(d["statics"]["DailyRewards"]["LevelReward"], c.day) << c.name;
        // With the pop-up shut there is no day to point out, so the tile checks are for the rows
        // that show it.
        if (!c.shown) continue;
        EXPECT_EQ(TestGame::Object(d, kPopUp)["engine.Animator"]["state"], "DailyRewardArrival") << c.name;
        for (int day = 1; day <= 6; ++day) {
            auto tile = TestGame::Object(d, DayPath(day));
            // All six tiles are checked, so a second highlighted day fails as surely as a missing
            // one.
            EXPECT_EQ(tile["engine.Animator"]["state"], day == c.day ? "DailyRewardDay" : "Idle")
                << c.name << day;
            // Entry 3 of the colour is its alpha: the ring is fully opaque on today's tile and
            // fully transparent on the others.
            float ring = TestGame::Object(d, DayPath(day) + "/Image")["color"][3].get<float>();
            EXPECT_EQ(ring, day == c.day ? 1.0f : 0.0f) << c.name << day;
        }
    }
}

TEST(DailyRewards, AnUnreadableLastVisitStartsAgainAtDayOneWithALogLine) {
    // Two strings in other date layouts, an empty one, and one in the right layout that names a
    // day February never has.
    for (const char* stored : {"12/23/2026 9:54:28 AM", "23.12.2026 09:54:28", "", "2026-02-30T10:00:00"}) {
        TestGame g;
        // Started directly because StartHome would drop the empty string. The stored day is 4, so
        // a result of 1 can't be mistaken for a count that simply went on to 5.
        ASSERT_TRUE(g.Start({"--start-scene", "Home", "--clock", "2026-03-11T12:00:00", "--pref-string",
                             std::string("VremeQuit=") + stored, "--pref-int", "LevelReward=4"}))
            << g.error;
        ASSERT_EQ(g.Run("frames 2\n"), 0);
        auto d = g.Dump();
        EXPECT_TRUE(Shown(d)) << stored;
        EXPECT_EQ(d["prefs"]["ints"]["LevelReward"], 1) << stored;
        std::string line = std::string("DailyRewards: the last visit \"") + stored +
                           "\" is not a date and time, the calendar "
                           "starts again at day 1";
        // Exactly one line: a warning repeated on a later frame would fail too.
        EXPECT_EQ(std::count(d["log"].begin(), d["log"].end(), nlohmann::json(line)), 1) << stored;
    }
}

TEST(DailyRewards, CollectCountsTheDayUpInTenthsOnceThenDeparts) {
    struct Case {
        int storedDay, step;
    };
    // Day 4 pays 400 in steps of 40; day 6 pays its 1000 in steps of 100.
    for (const Case& c : {Case{3, 40}, Case{5, 100}}) {
        TestGame g;
        // The last visit is one day back, so the stored day moves up by one: 3 opens day 4 and 5
        // opens day 6.
        ASSERT_TRUE(StartHome(g, "2026-03-11T12:00:00", "2026-03-10T12:00:00", c.storedDay)) << g.error;
        ASSERT_EQ(g.Run("wait 0.5\n"), 0);
        // Two presses: the second must not count again.
        ASSERT_EQ(g.Run(std::string("tap-object ") + kCollect + "\ntap-object " + kCollect + "\n"), 0)
            << g.error;
        // Holds the counter's values in order, each noted only when it differs from the one
        // before.
        std::vector<int> seen;
        // One dump per frame, so a value shown for a single frame is still seen. The 90 frames go
        // on past the last step, where a second count-up would add further values.
        for (int i = 0; i < 90; ++i) {
            int v = std::stoi(TestGame::Object(g.Dump(), kCounter)["text"].get<std::string>());
            if (seen.empty() || seen.back() != v) seen.push_back(v);
            g.Frames(1);
        }
        std::vector<int> want;
        // For day 4 this gives 40, 80 and so on up to 400. There is no 0 in front, so the first
        // step must already be showing at the first dump.
        for (int k = 1; k <= 10; ++k) want.push_back(k * c.step);
        EXPECT_EQ(seen, want) << c.storedDay;
        auto d = g.Dump();
        // One second past the start time: the game's clock ran on, and the visit was saved during
        // play, not at the start.
        EXPECT_EQ(d["prefs"]["strings"]["VremeQuit"], "2026-03-11T12:00:01") << c.storedDay;
        EXPECT_TRUE(
            TestGame::Object(d, "Main Camera")["fields"]["DailyRewards"]["rewardCompleted"].get<bool>());
        EXPECT_EQ(TestGame::Object(d, std::string("Canvas/PopUps/") + kCollect)["onClick"],
                  "DailyRewards.Collect");
        ASSERT_EQ(g.Run("wait 0.6\n"), 0);
        EXPECT_FALSE(Shown(g.Dump())) << "the pop-up departs after the count-up";
    }
}

TEST(DailyRewards, LeavingHomeIsALastVisitSoTheNextDayPays) {
    TestGame first;
    // Both games are given this one preference file, which is all that links the two starts.
    std::string prefs = first.outDir + "/shared.json";
    ASSERT_TRUE(first.Start(
        {"--prefs", prefs, "--start-scene", "Home", "--clock", "2026-03-10T20:00:00", "--ads", "none"}))
        << first.error;
    ASSERT_EQ(first.Run("frames 2\ntap-object Canvas/ButtonPlay\nwait 1\n"), 0) << first.error;
    auto d = first.Dump();
    ASSERT_EQ(d["scene"], "Map");
    // A very first start pays nothing and stores day 0, from which the next day's visit counts up
    // to 1.
    EXPECT_EQ(d["prefs"]["ints"]["LevelReward"], 0);
    EXPECT_EQ(d["prefs"]["strings"]["VremeQuit"], "2026-03-10T20:00:00");
    // The first game ends before the second opens the same file.
    first.Finish();

    TestGame second;
    ASSERT_TRUE(second.Start({"--prefs", prefs, "--start-scene", "Home", "--clock", "2026-03-11T08:00:00"}))
        << second.error;
    ASSERT_EQ(second.Run("frames 2\n"), 0);
    d = second.Dump();
    EXPECT_TRUE(Shown(d));
    EXPECT_EQ(d["prefs"]["ints"]["LevelReward"], 1);
}

TEST(DailyRewards, PausingTheGameRenewsTheLastVisit) {
    TestGame g;
    // The last visit is on the same date, so no reward opens and the new time can only come from
    // the pause.
    ASSERT_TRUE(StartHome(g, "2026-03-10T20:00:00", "2026-03-10T08:00:00", 2)) << g.error;
    // The clock has to move before the pause; the other way round the pause would store the
    // earlier time.
    ASSERT_EQ(g.Run("clock 2026-03-10T21:15:00\napp-pause\n"), 0);
    EXPECT_EQ(g.Dump()["prefs"]["strings"]["VremeQuit"], "2026-03-10T21:15:00");
}

// One pop-up at a time: the reward first, a rate prompt due on the same start once the reward has gone.
// The back key on the reward collects it, as its button does, and never leaves the game behind it.
TEST(DailyRewards, TheRewardComesBeforeTheRatePromptAndTheBackKeyCollectsIt) {
    struct Case {
        const char* collect;  // the script line that collects
        int appStarted;       // 6: the rate prompt is due on this start
    };
    // The cases keep a bare pointer into this string, so it must outlive the loop.
    const std::string button = std::string("tap-object ") + kCollect;
    for (const Case& c : {Case{button.c_str(), 6}, Case{"back", 6}, Case{"back", 2}}) {
        SCOPED_TRACE(std::string(c.collect) + " appStartedNumber=" + std::to_string(c.appStarted));
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Home", "--clock", "2026-06-11T10:00:00", "--pref-string",
                             "VremeQuit=2026-06-10T08:00:00", "--pref-int", "LevelReward=3", "--pref-int",
                             "appStartedNumber=" + std::to_string(c.appStarted)}))
            << g.error;
        ASSERT_EQ(g.Run("wait 1"), 0) << g.error;
        auto d = g.Dump();
        EXPECT_TRUE(Shown(d));
        EXPECT_FALSE(TestGame::Object(d, "Canvas/PopUps/PopUpRate")["active"].get<bool>());
        // Entry 0 is the action the back key runs next.
        EXPECT_EQ(d["statics"]["EscapeButtonManager"]["EscapeButonFunctionStack"][0], "CollectDailyReward");
        EXPECT_EQ(d["prefs"]["ints"]["appStartedNumber"], c.appStarted) << "not asked yet: not used up";

        // Long enough for the count-up, the pop-up's departure and the opening of a rate prompt
        // that is due.
        ASSERT_EQ(g.Run(std::string(c.collect) + "\nwait 1.5"), 0) << g.error;
        d = g.Dump();
        EXPECT_FALSE(Shown(d));
        EXPECT_TRUE(
            TestGame::Object(d, "Main Camera")["fields"]["DailyRewards"]["rewardCompleted"].get<bool>());
        EXPECT_EQ(d["scene"], "Home");
        for (const auto& call : d["ads"]) EXPECT_NE(call, "ShowInterstitial") << "the back key left the game";
        // A count of 6 is due and 2 is not. Asking sets the count back to 0, while a start that
        // doesn't ask leaves it at 2.
        const bool due = c.appStarted > 5;
        EXPECT_EQ(TestGame::Object(d, "Canvas/PopUps/PopUpRate")["active"].get<bool>(), due);
        EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], due ? "PopUpRate" : "");
        EXPECT_EQ(d["prefs"]["ints"]["appStartedNumber"], due ? 0 : c.appStarted);
        const auto& stack = d["statics"]["EscapeButtonManager"]["EscapeButonFunctionStack"];
        EXPECT_EQ(stack[0], due ? "ClosePopUpMenuEsc*PopUpRate" : "ExitGame");
        // The open prompt puts its own entry above the one that leaves the game; without it only
        // ExitGame remains.
        EXPECT_EQ(stack.size(), due ? 2u : 1u);
    }
}
