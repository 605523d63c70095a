#include "scenes/MapScene.h"

#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "room/RoomFacts.h"
#include "room/RoomScene.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"

MapScene::MapScene() {
    OnMessage("btnBackClick", [this](const tr::MessageArg&) { btnBackClick(); });
}

void MapScene::OnStart() {
    StartMenus();
    // Rooms another copy of the game opened since show open too.
    GameData::LoadProgress();
    for (int i = 1; i <= roomfacts::RoomCount(); ++i) {
        tr::GameObject* go = tr::Engine::Get().FindByName("ButtonPlayRoom" + std::to_string(i));
        if (!go) continue;
        bool open = i <= GameData::LastLevel;
        if (auto* b = go->GetComponent<tr::Button>()) b->interactable = open;
        // A locked room shows its padlock house instead of its number.
        if (auto* im = go->GetComponent<tr::Image>(); im && !RoomOpen.empty())
            im->sprite = open ? RoomOpen : RoomLocked;
        if (tr::GameObject* label = go->FindAny("Label")) label->SetActive(open);
    }
}

void MapScene::btnPlayClick(int roomNo) {
    uisound::ButtonClick();
    GameData::CurrentLevel = roomNo;
    RoomScene::selectedRoom = roomNo;
    // The room's pictures are rasterised while the button's short wait runs.
    RoomScene::PrepareRoom(roomNo);
    StartRoutine("PlayRoom", PlayRoom());
    if (BlockAll) BlockAll->blocksRaycasts = true;
}

tr::Routine MapScene::PlayRoom() {
    co_await tr::WaitForSeconds{0.3f};
    if (menuManager) menuManager->LoadScene("Room");
}

void MapScene::btnBackClick() {
    uisound::ButtonClick();
    ShowPopUp(PopUpAreYouSure);
}

void MapScene::btnBackNo() {
    uisound::ButtonClick();
    ClosePopUp(PopUpAreYouSure);
}

void MapScene::btnBackYes() {
    uisound::ButtonClick();
    // The rooms the player has opened stay open: going home keeps GameData::LastLevel as it is.
    if (BlockAll) BlockAll->blocksRaycasts = true;
    ClosePopUp(PopUpAreYouSure);
    tr::Resources::PrepareScene("Home");
    StartRoutine("Back", Back());
}

tr::Routine MapScene::Back() {
    co_await tr::WaitForSeconds{0.8f};
    if (menuManager) menuManager->LoadScene("Home");
}

void MapScene::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<MenuScreenFields>(*this, out);
    tr::DumpFieldsOf<MapSceneFields>(*this, out);
}
