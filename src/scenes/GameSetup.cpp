#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/draw/SortingLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "room/ItemsData.h"
#include "room/RoomFacts.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/RoomTemplates.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"
#include "state/GlobalVariables.h"
#include "ui/LanguageSettings.h"

namespace {

struct SceneEntry {
    const char* name;
    void (*build)();
};

constexpr SceneEntry kScenes[] = {{"Start", &BuildFirstScene},
                                  {"Splash", &BuildSplashScene},
                                  {"Home", &BuildHomeScene},
                                  {"Map", &BuildMapScene},
                                  {"Room", &BuildRoomScene}};

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& s : kScenes) names.push_back(s.name);
    return names;
}

void RegisterGame() {
    // Bottom to top: the room's picture, its items, the one in hand, hints, the screen's UI, the tool in
    // use, and the frame-rate label over everything.
    tr::SortingLayers::Register({"Background", "Default", "MOVE", "HINT", "UI", "TOOL", "Overlay"});
    tr::Engine& e = tr::Engine::Get();
    for (const auto& s : kScenes) e.RegisterScene(s.name, s.build);
    RegisterRoomTemplates();
    RegisterGameStatics();
    RegisterRoomPlay();
    RegisterEngagement();
    // Progress only grows: when copies of the game share the store, a save keeps the larger value.
    tr::PreferenceStore::Instance().SetGrowingKeys(
        {{"LastLevel", "TUTORIAL", "alreadyRated"}, {"RoomStars", "RoomDone"}});
}

void BootGame(const tr::DriverOptions& o) {
    tr::Engine& e = tr::Engine::Get();
    // Progress is kept across runs: a restart opens every room the player has unlocked.
    GameData::LoadProgress();
    LanguageSettings::ApplyStartLanguage();
    if (o.fps) BuildFpsLabelObject();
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
    tr::GameHooks hooks{&RegisterGame, &BootGame, SceneNames(), 0, {}, {}};
    hooks.loadData = [](const std::string& assetsDir, int* roomCount, std::string* error) {
        if (!roomcatalog::Load(assetsDir, error)) return false;
        *roomCount = roomfacts::RoomCount();
        return true;
    };
    hooks.countRooms = [](const std::string& assetsDir) { return roomcatalog::CountFolders(assetsDir); };
    return hooks;
}
