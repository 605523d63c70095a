// A build made with TR_ADS=off (the Debian package), played with real input: no ad network is ever called,
// no banner or card shows on any screen, and the two rewarded offers are plain offers that give their
// reward when taken. Built only into that build's test binary (ctest ads_off_build).
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomScript.h"

using nlohmann::json;
using namespace roomscript;

namespace {

const std::string kOffer = "Canvas/PopUps/PopUpWatchVideoForTime";
const std::string kHintButton = "Canvas/btnHints";

json Room(const json& d) {
    return TestGame::Object(d, "Main Camera")["fields"]["RoomScene"];
}

// No call reached the ad layer, and the simulated networks never started: no ticker object, so no banner
// strip and no card can be drawn.
void ExpectNoAds(const json& d, const std::string& where) {
    EXPECT_EQ(d["ads"], json::array()) << where;
    EXPECT_EQ(TestGame::Object(d, "AdsManager")["fields"]["AdsManager"]["adsBuild"], "off") << where;
    for (const json& o : d["objects"]) {
        const json components = o.value("components", json::array());
        for (const json& c : components)
            EXPECT_FALSE(c.is_string() && c.get_ref<const std::string&>() == "AdTicker") << where;
    }
}

}  // namespace

TEST(AdsOffBuild, NoScreenCallsAnAdNetwork) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "fill"})) << g.error;
    // Every place a simulated build asks for an ad: the play button, the first room, the back key on home.
    const struct {
        const char* script;
        const char* scene;
    } steps[] = {
        {"wait 1\ntap-object Canvas/ButtonPlay\nwait 1", "Map"},
        {"tap-object Canvas/Rooms/ButtonPlayRoom1\nwait 3", "Room"},
        {"tap-object Canvas/btnPause\nwait 1\ntap-object "
         "Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnHome\n"
         "wait 2",
         "Map"},
        {"back\nwait 1\ntap-object Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/btnYes\nwait 2",
         "Home"},
        {"wait 2\nback\nwait 4", "Home"},
    };
    for (const auto& s : steps) {
        ASSERT_EQ(g.Run(s.script), 0) << g.error << "\n" << s.script;
        const json d = g.Dump();
        EXPECT_EQ(d["scene"], s.scene) << s.script;
        ExpectNoAds(d, s.script);
    }
}

TEST(AdsOffBuild, TheExtraMinuteIsAPlainOfferGivenWhenTaken) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "8"})) << g.error;
    ASSERT_TRUE(RunToTimeLeft(g, 1));
    ASSERT_TRUE(RunUntil(
        g, [](const json& d) { return d["statics"]["GameData"]["bOutOfTime"].get<bool>(); }, 6));
    ASSERT_EQ(g.Run("wait 0.5"), 0);
    json d = g.Dump();
    ASSERT_TRUE(Active(d, kOffer));
    const std::string body = kOffer + "/AnimationHolder/Body/btnWatchVideo";
    EXPECT_EQ(TestGame::Object(d, kOffer + "/AnimationHolder/Body/ContentHolder/TextBG/TextMessage")["text"],
              "One more minute?");
    EXPECT_EQ(TestGame::Object(d, body + "/Label")["text"], "Yes");
    EXPECT_TRUE(TestGame::Object(d, body + "/Icon").is_null());
    ASSERT_EQ(g.Run("tap-object " + body + "\nwait 1"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(TimeLeft(d), 60);
    EXPECT_FALSE(d["statics"]["GameData"]["bOutOfTime"].get<bool>());
    EXPECT_FALSE(Active(d, kOffer));
    EXPECT_FALSE(Statics(d, "RoomScene")["bPause"].get<bool>());
    ExpectNoAds(d, "after the minute");
}

TEST(AdsOffBuild, TheExtraHintsAreGivenWhenTheButtonIsPressed) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(g.Run("tap-object " + kHintButton + "\nwait 2.7"), 0) << g.error;
    // Out of free hints, the button shows the plain hint, not a video.
    EXPECT_EQ(TestGame::Object(g.Dump(), kHintButton)["sprite"], "ui/iconHint.svg");
    for (int v = 1; v <= 2; ++v) {
        ASSERT_EQ(g.Run("tap-object " + kHintButton + "\nframes 3"), 0) << g.error;
        json d = g.Dump();
        EXPECT_EQ(Room(d)["videoBonusHints"], v);
        EXPECT_TRUE(TestGame::Object(d, "HintCanvas/HelpImageBG")["active"].get<bool>());
        ASSERT_EQ(g.Run("wait 6"), 0);
    }
    const json d = g.Dump();
    EXPECT_EQ(TestGame::Object(d, kHintButton)["sprite"], "ui/iconHintOff.svg");
    EXPECT_FALSE(TestGame::Object(d, kHintButton)["interactable"].get<bool>());
    ExpectNoAds(d, "after the hints");
}
