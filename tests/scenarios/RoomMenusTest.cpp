// The room's menus with real input: pause and resume by button and back key, the more-options menu that
// hides itself, the sound switch, the more-apps pop-up and the next-room button.
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"
#include "tests/support/RoomScript.h"

using nlohmann::json;
using namespace roomscript;

namespace {

// These two come before kResume and kCloseMoreApps, which are built from them: strings at
// namespace scope in one file are constructed in order of declaration.
const std::string kPause = "Canvas/PopUps/PopUpPause";
const std::string kMoreApps = "Canvas/PopUps/PopUpCrossPromotion";
const std::string kMenu = "Canvas/MoreOptionsMenu";
const std::string kResume = kPause + "/AnimationHolder/Body/btnResume";
const std::string kCloseMoreApps = kMoreApps + "/AnimationHolder/Body/btnClose";

bool Paused(const json& d) {
    return Statics(d, "RoomScene")["bPause"].get<bool>();
}

bool MenuShown(const json& d) {
    return Statics(d, "RoomScene")["bMoreOptionsMenu"].get<bool>();
}

// Lists the back-key handlers with the newest first: with the more-apps pop-up open over a running
// room it gives btnCloseMoreAppsClick, then btnPauseClick.
std::vector<std::string> Stack(const json& d) {
    return Statics(d, "EscapeButtonManager")["EscapeButonFunctionStack"].get<std::vector<std::string>>();
}

// A failed assertion returns from this helper but not from the calling test, which is marked
// failed and goes on with its next line.
void Play(TestGame& g, const std::string& script) {
    ASSERT_EQ(g.Run(script), 0) << g.error;
}

void StartRoom(TestGame& g, int room = 1) {
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", std::to_string(room)})) << g.error;
}

}  // namespace

class RoomPauseBy : public ::testing::TestWithParam<const char*> {};

// Two close checks pin the delay: play is still paused 0.65 s after the tap on resume and running
// 0.1 s later, so the change falls between 0.65 and 0.75 s. Moving either check across 0.7 s
// breaks the test.
TEST_P(RoomPauseBy, PausesAndResumesPlayAfterSevenTenths) {
    TestGame g;
    StartRoom(g);
    Play(g, "wait 2.5");
    Play(g, GetParam());
    json d = g.Dump();
    EXPECT_TRUE(Paused(d));
    EXPECT_TRUE(Active(d, kPause));
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpPause");
    EXPECT_TRUE(Blocking(d));
    EXPECT_EQ(Stack(d), std::vector<std::string>{"btnPauseClick"});
    const int time = TimeLeft(d);
    Play(g, "wait 2");
    d = g.Dump();
    EXPECT_FALSE(Blocking(d));
    EXPECT_EQ(TimeLeft(d), time);

    Play(g, "tap-object " + kResume + "\nwait 0.65");
    d = g.Dump();
    EXPECT_TRUE(Paused(d));
    // The menu name is cleared before the pause flag falls, so an empty activeMenu does not yet
    // mean that play runs.
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "");
    Play(g, "wait 0.1");
    d = g.Dump();
    EXPECT_FALSE(Paused(d));
    EXPECT_FALSE(Active(d, kPause));
    Play(g, "wait 3");
    EXPECT_FALSE(Blocking(g.Dump()));
    EXPECT_LT(TimeLeft(g.Dump()), time);
}

// The cases are named by position because their script text has spaces, which test names may not
// hold. Index 0 is the button, so keep the values in this order.
INSTANTIATE_TEST_SUITE_P(, RoomPauseBy, ::testing::Values("tap-object Canvas/btnPause", "back"),
                         [](const auto& info) { return info.index == 0 ? "Button" : "BackKey"; });

TEST(RoomPause, BackKeyDoesNothingWhilePausedOrWhileATaskFlies) {
    TestGame g;
    StartRoom(g);
    // The room starts paused for two seconds.
    Play(g, "frames 2\nback\nwait 0.5");
    json d = g.Dump();
    EXPECT_FALSE(Active(d, kPause));
    EXPECT_EQ(CountSound(d, "popup"), 0);

    Play(g, "wait 2.5");
    d = g.Dump();
    json sock = TestGame::Object(d, "BackgroundCanvas/ImageBG/Room1/A33/Sock1");
    ASSERT_FALSE(sock.is_null());
    Play(g, "drag-object BackgroundCanvas/ImageBG/Room1/A33/Sock1 " +
                sock["fields"]["Item"]["EndPosition"].get<std::string>());
    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return Statics(d, "RoomScene")["bTaskAnim"].get<bool>(); }, 1, 60));
    Play(g, "tap-object Canvas/btnPause\nback\nwait 1");
    d = g.Dump();
    EXPECT_FALSE(Paused(d));
    EXPECT_FALSE(Active(d, kPause));
    EXPECT_EQ(Statics(d, "GameData")["CompletedTasks"], 1);
}

TEST(RoomMoreOptions, PausingHidesTheShownMenuFirst) {
    TestGame g;
    StartRoom(g);
    Play(g, "wait 2.5\ntap-object Canvas/btnMoreOptions\nwait 0.5");
    json d = g.Dump();
    ASSERT_TRUE(MenuShown(d));
    // The menu is shown and hidden by its x scale, 1 or 0, and the button's background is mirrored
    // along with it, -1 while shown and 1 while hidden.
    EXPECT_EQ(TestGame::Object(d, kMenu)["localScale"][0], 1.0);
    EXPECT_EQ(TestGame::Object(d, "Canvas/btnMoreOptions/BtnMenuBG")["localScale"][0], -1.0);
    // Taken after the tap that opened the menu, so the later +1 is the pause tap alone; hiding the
    // menu adds no click.
    const int clicks = CountSound(d, "buttonClick");
    Play(g, "tap-object Canvas/btnPause\nwait 0.5");
    d = g.Dump();
    EXPECT_FALSE(MenuShown(d));
    EXPECT_EQ(CountSound(d, "buttonClick"), clicks + 1);
    EXPECT_EQ(TestGame::Object(d, kMenu)["localScale"][0], 0.0);
    EXPECT_EQ(TestGame::Object(d, "Canvas/btnMoreOptions/BtnMenuBG")["localScale"][0], 1.0);
    EXPECT_TRUE(Active(d, kPause));
}

TEST(RoomMoreOptions, MenuHidesItselfAfterFiveSecondsOfPlayAndThenTakesNoTaps) {
    TestGame g;
    StartRoom(g);
    Play(g, "wait 2.5\ntap-object Canvas/btnMoreOptions\nwait 0.5");
    json d = g.Dump();
    // The spot is saved while the menu is shown, because the later tap must go to bare screen
    // coordinates where the button used to be.
    const json moreApps = TestGame::Object(d, kMenu + "/btnMoreApps")["screen"];
    // With the 0.5 s above, the menu has been open 4.8 s here and 5.1 s after the next wait, on
    // both sides of the five-second limit.
    Play(g, "wait 4.3");
    EXPECT_TRUE(MenuShown(g.Dump()));
    Play(g, "wait 0.3");
    d = g.Dump();
    EXPECT_FALSE(MenuShown(d));
    EXPECT_EQ(CountLog(d, "HIDE MORE OPTIONS"), 1);
    Play(g, "wait 0.5\ntap " + std::to_string(moreApps[0].get<float>()) + " " +
                std::to_string(moreApps[1].get<float>()) + "\nwait 0.5");
    d = g.Dump();
    EXPECT_FALSE(Active(d, kMoreApps));
    EXPECT_FALSE(Paused(d));
}

TEST(RoomMoreOptions, TimeUnderTheMoreAppsPopUpDoesNotCount) {
    TestGame g;
    StartRoom(g);
    Play(g,
         "wait 2.5\ntap-object Canvas/btnMoreOptions\nwait 3\ntap-object " + kMenu + "/btnMoreApps\nwait 10");
    json d = g.Dump();
    EXPECT_TRUE(Paused(d));
    // Ten seconds have gone by under the pop-up, twice the limit of five, yet the menu is still
    // shown.
    EXPECT_TRUE(MenuShown(d));
    EXPECT_EQ(Stack(d), (std::vector<std::string>{"btnCloseMoreAppsClick", "btnPauseClick"}));
    // Play comes back 0.7 s after the close; the menu then has about two seconds left.
    Play(g, "tap-object " + kCloseMoreApps + "\nwait 2.2");
    // Counted in play time: 3 s before the pop-up plus 1.5 s after play resumes (2.2 - 0.7) makes
    // 4.5 s, under the limit of 5. The second that follows makes it 5.5 s and the menu hides.
    d = g.Dump();
    EXPECT_FALSE(Paused(d));
    EXPECT_TRUE(MenuShown(d));
    Play(g, "wait 1");
    EXPECT_FALSE(MenuShown(g.Dump()));
}

TEST(RoomMoreApps, WorksWhilePausedAndTheBackKeyClosesIt) {
    TestGame g;
    StartRoom(g);
    // Still paused: play begins two seconds after the room is built.
    Play(g, "frames 2\ntap-object Canvas/btnMoreOptions\nwait 0.3\ntap-object " + kMenu +
                "/btnMoreApps\nwait 0.5");
    json d = g.Dump();
    EXPECT_TRUE(Active(d, kMoreApps));
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpCrossPromotion");
    Play(g, "back\nwait 0.65");
    d = g.Dump();
    EXPECT_EQ(Stack(d), std::vector<std::string>{"btnPauseClick"});
    EXPECT_TRUE(Paused(d));
    // The waits add up to 1.55 s with this one, less than the two-second start, so it is the
    // closing of the pop-up that resumes play here.
    Play(g, "wait 0.1");
    d = g.Dump();
    EXPECT_FALSE(Paused(d));
    EXPECT_FALSE(Active(d, kMoreApps));
}

// Opened before play begins and left open past the room's start, the more-apps pop-up keeps play paused
// and the clock still; play comes back only 0.7 s after it closes, by its button or by the back key.
class RoomMoreAppsBeforePlay : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomMoreAppsBeforePlay, KeepsTheClockStillUntilItCloses) {
    TestGame g;
    StartRoom(g);
    Play(g, "frames 2\ntap-object Canvas/btnMoreOptions\nwait 0.3\ntap-object " + kMenu + "/btnMoreApps");
    const int start = TimeLeft(g.Dump());
    Play(g, "wait 6");
    json d = g.Dump();
    EXPECT_TRUE(Active(d, kMoreApps));
    EXPECT_TRUE(Paused(d));
    EXPECT_EQ(TimeLeft(d), start);
    // The parameter is itself a line of script. The waits that follow, 0.6 and then 0.2 s, put the
    // checks on both sides of 0.7 s.
    Play(g, GetParam());
    Play(g, "wait 0.6");
    EXPECT_TRUE(Paused(g.Dump()));
    Play(g, "wait 0.2");
    d = g.Dump();
    EXPECT_FALSE(Paused(d));
    EXPECT_FALSE(Active(d, kMoreApps));
    EXPECT_EQ(Stack(d), std::vector<std::string>{"btnPauseClick"});
    Play(g, "wait 2");
    EXPECT_LT(TimeLeft(g.Dump()), start);
}

INSTANTIATE_TEST_SUITE_P(
    ClosedBy, RoomMoreAppsBeforePlay,
    ::testing::Values("tap-object Canvas/PopUps/PopUpCrossPromotion/AnimationHolder/Body/btnClose", "back"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        // The parameter is a C string, so it is wrapped in std::string to compare the text and not
        // the pointers.
        return std::string(std::string(info.param) == "back" ? "BackKey" : "CloseButton");
    });

// Closed with its own button, the more-apps pop-up takes its back-key entry with it, so the next back key
// pauses instead of closing it a second time and resuming play behind the pause pop-up.
TEST(RoomMoreApps, AfterItsCloseButtonTheBackKeyPauses) {
    TestGame g;
    StartRoom(g);
    Play(g, "wait 2.5\ntap-object Canvas/btnMoreOptions\nwait 0.5\ntap-object " + kMenu +
                "/btnMoreApps\nwait 1\ntap-object " + kCloseMoreApps + "\nwait 1.5");
    json d = g.Dump();
    EXPECT_FALSE(Paused(d));
    EXPECT_EQ(Stack(d), std::vector<std::string>{"btnPauseClick"});
    Play(g, "back\nwait 1.5");
    d = g.Dump();
    EXPECT_TRUE(Paused(d));
    EXPECT_TRUE(Active(d, kPause));
}

TEST(RoomSound, SwitchOnClicksSwitchOffIsSilentAndBothSwitchesFollow) {
    TestGame g;
    StartRoom(g);
    Play(g, "wait 2.5\ntap-object Canvas/btnMoreOptions\nwait 0.5");
    // Baseline for the two taps below: switching off adds no click, switching on adds one, so the
    // total ends at clicks + 1.
    int clicks = CountSound(g.Dump(), "buttonClick");
    Play(g, "tap-object " + kMenu + "/btnSound");
    json d = g.Dump();
    EXPECT_EQ(Statics(d, "SoundManager")["soundOn"], 0);
    EXPECT_EQ(CountSound(d, "buttonClick"), clicks);
    EXPECT_EQ(TestGame::Object(d, kMenu + "/btnSound")["sprite"], "ui/iconSoundOff.svg");
    EXPECT_EQ(TestGame::Object(d, kPause + "/AnimationHolder/Body/btnSound")["sprite"],
              "ui/iconSoundOff.svg");
    EXPECT_EQ(d["prefs"]["ints"]["SoundOn"], 0);
    Play(g, "tap-object " + kMenu + "/btnSound");
    d = g.Dump();
    EXPECT_EQ(Statics(d, "SoundManager")["soundOn"], 1);
    EXPECT_EQ(CountSound(d, "buttonClick"), clicks + 1);
    EXPECT_EQ(TestGame::Object(d, kPause + "/AnimationHolder/Body/btnSound")["sprite"], "ui/iconSoundOn.svg");
}

TEST(RoomMenus, NextRoomAfterRoomThreeBuildsRoomFourAndTheWonRoomIgnoresTheBackKey) {
    TestGame g;
    StartRoom(g, 3);
    Play(g, "wait 2.5");
    roomplayer::PlayRoom(g, 3);
    Play(g, "wait 1.8\nback\nwait 0.5");
    json d = g.Dump();
    ASSERT_EQ(Statics(d, "GameData")["CompletedTasks"], Statics(d, "GameData")["TotalTasks"]);
    EXPECT_FALSE(Active(d, kPause));
    EXPECT_EQ(Statics(d, "MenuManager")["activeMenu"], "PopUpLevelCompleted");
    Play(g, "tap-object Canvas/PopUps/PopUpLevelCompleted/AnimationHolder/Body/btnNextLevel\nframes 3");
    d = g.Dump();
    EXPECT_EQ(d["scene"], "Room");
    EXPECT_EQ(Statics(d, "RoomScene")["selectedRoom"], 4);
    EXPECT_EQ(Statics(d, "GameData")["CurrentLevel"], 4);
    // Three frames after the change the room is still in its paused start, so the full 240 s,
    // 4:00, is on the clock.
    EXPECT_EQ(TimeLeft(d), 240);
}

TEST(RoomMenus, EveryButtonIsAtLeast120PxAndTheHudStaysClearOfTheBanner) {
    TestGame g;
    StartRoom(g);
    Play(g, "wait 2.5\ntap-object Canvas/btnMoreOptions\nwait 0.5");
    json d = g.Dump();
    const float banner = 60;  // the strip across the top of a 1080 px screen
    int hud = 0;
    for (const auto& o : d["objects"]) {
        if (!roomplayer::Has(o, "Button")) continue;
        const std::string path = o["path"];
        json size = o["engine.RectTransform"]["size"];
        EXPECT_GE(size[0].get<float>(), 120) << path;
        EXPECT_GE(size[1].get<float>(), 120) << path;
        // A match at position 0 means the path starts with this prefix. Pop-up buttons must meet
        // the size rule but are left out of the banner check.
        if (path.rfind("Canvas/PopUps/", 0) == 0) continue;
        ++hud;
        // The screen position is the centre and y grows downwards, so the top edge is y minus half
        // the height: a button 120 px high needs its centre at y = 120 or more.
        EXPECT_GE(o["screen"][1].get<float>() - size[1].get<float>() / 2, banner) << path;
    }
    // Keeps the loop from passing without having checked anything, for instance if the component
    // name changed.
    EXPECT_GE(hud, 5);
}
