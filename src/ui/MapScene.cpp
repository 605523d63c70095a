/*
 * Shows which rooms are open and carries a click on to the next scene. OnStart loads the progress
 * first, then sets up each room button from GameData::LastLevel. A room click records the room,
 * starts preparing it, blocks input and loads "Room" after a short routine; going home works in a
 * similar way, but behind a confirmation pop-up. The back key arrives as the "btnBackClick"
 * message.
 */
#include "ui/MapScene.h"

#include "platform/core/Engine.h"
#include "platform/draw/Resources.h"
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
    if (tr::GameObject* layer = tr::Engine::Get().Find("/Canvas/BlockAll"))
        BlockAll = layer->GetComponent<tr::CanvasGroup>();
    if (BlockAll) BlockAll->blocksRaycasts = false;
    if (BtnSoundIcon) BtnSoundIcon->sprite = uisound::SoundIsOn() ? SoundOn : SoundOff;
    // Rooms another copy of the game opened since show open too.
    GameData::LoadProgress();
    // Rooms count from 1. With LastLevel at 3, rooms 1 to 3 are open and room 4 onwards is locked;
    // a room without a button on this screen is skipped.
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

// Does not compare roomNo with LastLevel: the interactable flag set in OnStart is what holds a
// locked room's button back.
void MapScene::btnPlayClick(int roomNo) {
    uisound::ButtonClick();
    GameData::CurrentLevel = roomNo;
    RoomScene::selectedRoom = roomNo;
    // The room's pictures are rasterised while the button's short wait runs.
    RoomScene::PrepareRoom(roomNo);
    StartRoutine("PlayRoom", PlayRoom());
    // Holds off further clicks during the wait, so another room can't replace the chosen one
    // before "Room" loads.
    if (BlockAll) BlockAll->blocksRaycasts = true;
}

tr::Routine MapScene::PlayRoom() {
    co_await tr::WaitForSeconds{0.3f};
    if (menuManager) menuManager->LoadScene("Room");
}

void MapScene::btnBackClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpAreYouSure);
}

void MapScene::btnBackNo() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ClosePopUpMenu(PopUpAreYouSure);
}

void MapScene::btnBackYes() {
    uisound::ButtonClick();
    // The rooms the player has opened stay open: going home keeps GameData::LastLevel as it is.
    if (BlockAll) BlockAll->blocksRaycasts = true;
    if (menuManager) menuManager->ClosePopUpMenu(PopUpAreYouSure);
    tr::Resources::PrepareScene("Home");
    StartRoutine("Back", Back());
}

tr::Routine MapScene::Back() {
    // The confirmation's closing animation was started just before this wait; the scene changes
    // when the 0.8 s are up, whether or not the animation has ended.
    co_await tr::WaitForSeconds{0.8f};
    if (menuManager) menuManager->LoadScene("Home");
}

void MapScene::btnMoreGamesClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpCrossPromotion);
}

void MapScene::btnSoundClick() {
    bool turnOn = !uisound::SoundIsOn();
    uisound::SetSound(turnOn);
    if (BtnSoundIcon) BtnSoundIcon->sprite = turnOn ? SoundOn : SoundOff;
    // Comes after SetSound, so switching sound on is heard and switching it off is silent.
    uisound::ButtonClick();
}

void MapScene::btnSettingsClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpSettings);
}

void MapScene::btnCloseSettingsClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ClosePopUpMenu(PopUpSettings);
    // The settings may have switched sound; the one-tap button shows what is on now.
    if (BtnSoundIcon) BtnSoundIcon->sprite = uisound::SoundIsOn() ? SoundOn : SoundOff;
}

void MapScene::ClickSound() {
    uisound::ButtonClick();
}

void MapScene::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<MapSceneFields>(*this, out);
}
