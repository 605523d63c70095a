#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StateDump.h"
#include "room/ItemsData.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/RoomTemplates.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"
#include "state/GlobalVariables.h"

void RegisterStateStatics() {
    using tr::StateDump;
    StateDump::RegisterStatics("GameData", &GameData::DumpStatics, &GameData::ResetStatics);
    StateDump::RegisterStatics("RoomScene", &RoomScene::DumpStatics, &RoomScene::ResetStatics);
    StateDump::RegisterStatics("Tutorial", &Tutorial::DumpStatics, &Tutorial::ResetStatics);
    StateDump::RegisterStatics("GlobalVariables", &GlobalVariables::DumpStatics,
                               &GlobalVariables::ResetStatics);
    StateDump::RegisterStatics(
        "ItemsData",
        [] {
            return nlohmann::json{{"ActiveRoomEntries", ItemsData::ActiveRoom->size()}};
        },
        [] {
            ItemsData::ResetStatics();
            RoomLayout::Reset();
        });
}

void RegisterGame() {
    tr::Engine& e = tr::Engine::Get();
    e.RegisterScene("Start", &BuildFirstScene);
    e.RegisterScene("Splash", &BuildSplashScene);
    e.RegisterScene("Home", &BuildHomeScene);
    e.RegisterScene("Map", &BuildMapScene);
    e.RegisterScene("Room", &BuildRoomScene);
    RegisterRoomTemplates();
    RegisterStateStatics();
    RegisterRoomPlay();
    RegisterNavigation();
    RegisterAds();
}

void BootGame(const tr::DriverOptions& o) {
    tr::Engine& e = tr::Engine::Get();
    // Progress is kept across runs: a restart opens every room the player has unlocked.
    GameData::LoadProgress();
    if (o.startScene.empty()) {
        e.LoadSceneNow("Start");
        return;
    }
    BuildLongLivedObjects();
    if (o.room > 0) {
        RoomScene::selectedRoom = o.room;
        GameData::CurrentLevel = o.room;
    }
    if (!e.HasScene(o.startScene)) {
        tr::Log::Error("Can't load scene: no scene named " + o.startScene);
        return;
    }
    e.LoadSceneNow(o.startScene);
}

tr::GameHooks GameHooksForDriver() {
    return tr::GameHooks{&RegisterGame, &BootGame};
}
