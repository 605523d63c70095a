// The game's statics: one struct per class, the names the game uses are that struct's fields, and one
// reset brings every class back to where a fresh program starts.
#include <gtest/gtest.h>

#include "platform/engine/StateDump.h"
#include "room/ItemsData.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"
#include "ui/EscapeButtonManager.h"
#include "ui/MenuManager.h"

using nlohmann::json;
using tr::StateDump;

namespace {

// Each call builds a new dump, so a result kept earlier can be compared with the state after later
// changes.
json Statics() {
    return StateDump::Build()["statics"];
}

}  // namespace

// Compares addresses, not values: a separate variable that merely held an equal value would fail
// here.
TEST(GameStatics, TheGamesNamesAreTheStructsFields) {
    EXPECT_EQ(&RoomScene::bPause, &RoomScene::statics.bPause);
    EXPECT_EQ(&GameData::TimeLeft, &GameData::statics.TimeLeft);
    EXPECT_EQ(&ItemsData::ActiveRoom, &ItemsData::statics.ActiveRoom);
    EXPECT_EQ(&Tutorial::bTutorial, &Tutorial::statics.bTutorial);
}

// The first reset comes before the snapshot because another test in the same process may already
// have changed these statics.
TEST(GameStatics, OneResetBringsEveryClassBackToProgramStart) {
    RegisterGameStatics();
    StateDump::ResetAllStatics();
    const json start = Statics();
    struct Case {
        const char* cls;
        const char* field;
        json startValue;
    };
    // A few start values are spelled out, since comparing two resets with each other would not
    // notice a wrong start value.
    const Case kCases[] = {{"GameData", "TimeLeft", 285},
                           {"GameData", "CurrentLevel", 1},
                           {"RoomScene", "bPause", true},
                           {"RoomScene", "ToolActionsLeft", {0, 0, 0}},
                           {"Tutorial", "Instance", nullptr},
                           {"MenuManager", "activeMenu", ""},
                           {"EscapeButtonManager", "EscapeButonFunctionStack", json::array()},
                           {"ItemsData", "ActiveRoomEntries", 0}};
    for (const Case& c : kCases) EXPECT_EQ(start[c.cls][c.field], c.startValue) << c.cls << "." << c.field;

    // The new values differ from the start values above, so a field the reset missed would show up
    // in the last comparison.
    GameData::TimeLeft = 12;
    GameData::CurrentLevel = 5;
    RoomScene::bPause = false;
    RoomScene::ToolActionsLeft = {3, 0, 2};
    MenuManager::activeMenu = "PopUpPause";
    EscapeButtonManager::EscapeButonFunctionStack.push("ClosePause");
    EscapeButtonManager::EscapeButonFunctionStack.push("CloseSettings");
    ItemsData::Init(3);
    const json changed = Statics();
    EXPECT_EQ(changed["GameData"]["TimeLeft"], 12);
    EXPECT_EQ(changed["RoomScene"]["ToolActionsLeft"], json({3, 0, 2}));
    // The stack is dumped from the top down: CloseSettings was pushed last and comes first.
    EXPECT_EQ(changed["EscapeButtonManager"]["EscapeButonFunctionStack"],
              json({"CloseSettings", "ClosePause"}));
    EXPECT_EQ(changed["ItemsData"]["ActiveRoomEntries"], 30);

    StateDump::ResetAllStatics();
    // Compares the whole dump, so fields missing from the table count too. The dump gives only a
    // number of entries for the active room, so room 3 is also asked for directly.
    EXPECT_EQ(Statics(), start);
    EXPECT_TRUE(ItemsData::Room(3).empty());
}
