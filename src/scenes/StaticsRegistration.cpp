// Every game class's statics, registered for the state dump and the reset between runs, in one list.
#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "engagement/DailyRewards.h"
#include "engagement/Rate.h"
#include "platform/ads/AdSimulator.h"
#include "platform/engine/StateDump.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/ItemsData.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/RoomTemplates.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"
#include "state/GlobalVariables.h"
#include "ui/EscapeButtonManager.h"
#include "ui/MenuManager.h"

void RegisterGameStatics() {
    using tr::StateDump;
    StateDump::RegisterStatics("GameData", GameData::statics);
    StateDump::RegisterStatics("GlobalVariables", GlobalVariables::statics);
    StateDump::RegisterStatics("RoomScene", RoomScene::statics);
    StateDump::RegisterStatics("Tutorial", Tutorial::statics);
    StateDump::RegisterStatics("Item", Item::statics);
    StateDump::RegisterStatics("CleaningTool", CleaningTool::statics);
    StateDump::RegisterStatics("SoundManager", SoundManager::statics);
    StateDump::RegisterStatics("MenuManager", MenuManager::statics);
    StateDump::RegisterStatics("EscapeButtonManager", EscapeButtonManager::statics);
    StateDump::RegisterStatics("Rate", Rate::statics);
    StateDump::RegisterStatics("DailyRewards", DailyRewards::statics);
    // The simulated networks start afresh with the manager that talks to them.
    StateDump::RegisterStatics("AdsManager", AdsManager::statics, [] { tr::AdSimulator::Get().Reset(); });
    // The filled room maps are a cache of the content table: the dump shows only how big the active one is.
    StateDump::RegisterStatics(
        "ItemsData",
        [] {
            return nlohmann::json{{"ActiveRoomEntries", ItemsData::ActiveRoom->size()}};
        },
        [] {
            ItemsData::statics = {};
            RoomLayout::Reset();
        });
}
