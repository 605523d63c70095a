// Every button of every screen names the handler it runs in the state dump, so a script can find the
// button that does a thing.
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"

using nlohmann::json;

namespace {

// Looks for the exact component name in the object's list. The const lookup needs the key to be
// there, so each object passed in must carry a components list.
bool IsButton(const json& o) {
    for (const auto& c : o["components"])
        if (c == "Button") return true;
    return false;
}

}  // namespace

// The parameter is the scene name, used both as the start scene and as the suffix of the test's
// name.
class ButtonHandlersOnScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(ButtonHandlersOnScreen, EveryButtonNamesItsHandler) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", GetParam(), "--room", "3"})) << g.error;
    ASSERT_EQ(g.Run("frames 3"), 0);
    json d = g.Dump();
    // Without this count a dump with no buttons at all would pass, since the loop would have
    // nothing to check.
    int buttons = 0;
    for (const auto& o : d["objects"]) {
        if (!IsButton(o)) continue;
        ++buttons;
        // A button with no onClick entry reads as an empty string, which has no dot and so fails
        // below with the button's path in the message.
        const std::string handler = o.value("onClick", "");
        EXPECT_NE(handler.find('.'), std::string::npos) << o["path"] << " runs \"" << handler << "\"";
    }
    EXPECT_GT(buttons, 0);
}

// The test names are built from the scene names, so these must stay unique and free of characters
// that gtest refuses in a name.
INSTANTIATE_TEST_SUITE_P(, ButtonHandlersOnScreen, ::testing::Values("Home", "Map", "Room"),
                         [](const auto& info) { return std::string(info.param); });

// Pins exact path and handler pairs, where the test above asks only for a dot in the name. Pop-up
// buttons are looked up without opening their pop-ups, so the dump has to list them from the
// start.
TEST(ButtonHandlers, RoomButtonsNameTheRoomsOwnHandlers) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "3"})) << g.error;
    json d = g.Dump();
    const std::pair<const char*, const char*> kButtons[] = {
        {"Canvas/btnHints", "RoomScene.ShowHint"},
        {"Canvas/btnPause", "RoomScene.btnPauseClick"},
        {"Canvas/btnMoreOptions", "RoomScene.btnMenuClick"},
        {"Canvas/MoreOptionsMenu/btnMoreApps", "RoomScene.btnMoreAppsClick"},
        {"Canvas/PopUps/PopUpWatchVideoForTime/AnimationHolder/Body/btnWatchVideo",
         "RoomScene.btnWatchVideoTime"},
        {"Canvas/PopUps/PopUpWatchVideoForTime/AnimationHolder/Body/btnNoThanks",
         "RoomScene.btnTimeNoThanksClick"},
        {"Canvas/PopUps/PopUpMessage/AnimationHolder/Body/btnOk", "RoomScene.btnClosePopUpVideoNotAvailable"},
        {"Canvas/PopUps/PopUpCrossPromotion/AnimationHolder/Body/btnClose",
         "RoomScene.btnCloseMoreAppsClick"},
        {"Canvas/PopUps/PopUpLevelCompleted/AnimationHolder/Body/btnNextLevel",
         "RoomScene.btnNextLevelClick"},
    };
    for (const auto& [path, handler] : kButtons) {
        json o = TestGame::Object(d, path);
        // A path that is not found comes back as null; stopping here reports the path instead of
        // failing on the handler lookup.
        ASSERT_FALSE(o.is_null()) << path;
        EXPECT_EQ(o["onClick"], handler) << path;
    }
}
