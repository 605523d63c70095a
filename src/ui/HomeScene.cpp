/*
 * Turns the home screen's button clicks into calls on menuManager, the sound switch and the map
 * load. OnStart releases the blocking layer and matches the sound icon to the stored state; play
 * then goes through a short routine to the map. The back key arrives as the "ExitGame" message
 * that the constructor registers.
 */
#include "ui/HomeScene.h"

#include "ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/draw/Resources.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"

HomeScene::HomeScene() {
    // The name must match the entry EscapeButtonManager pushes when "Home" loads, or the back key
    // finds no handler here.
    OnMessage("ExitGame", [this](const tr::MessageArg&) { ExitGame(); });
}

void HomeScene::OnStart() {
    tr::Engine::Get().multiTouchEnabled = false;
    if (tr::GameObject* layer = tr::Engine::Get().Find("/Canvas/BlockAll"))
        BlockAll = layer->GetComponent<tr::CanvasGroup>();
    if (BlockAll) BlockAll->blocksRaycasts = false;
    if (BtnSoundIcon) BtnSoundIcon->sprite = uisound::SoundIsOn() ? SoundOn : SoundOff;
    GameData::Init();
}

void HomeScene::btnPlayClick() {
    uisound::ButtonClick();
    // Asked for before LoadMap's 0.3 s wait, so that preparation can use that time.
    tr::Resources::PrepareScene("Map");
    StartRoutine("LoadMap", LoadMap());
}

tr::Routine HomeScene::LoadMap() {
    co_await tr::WaitForSeconds{0.3f};
    // Without a menuManager the click still sounds but no scene is loaded.
    if (menuManager) menuManager->LoadScene("Map");
}

void HomeScene::btnSoundClick() {
    bool turnOn = !uisound::SoundIsOn();
    uisound::SetSound(turnOn);
    if (BtnSoundIcon) BtnSoundIcon->sprite = turnOn ? SoundOn : SoundOff;
    // Heard only when sound was just switched on.
    uisound::ButtonClick();
}

void HomeScene::btnMoreGamesClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpCrossPromotion);
}

void HomeScene::btnHelpClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpHelp);
}

void HomeScene::btnCloseHelpClick() {
    uisound::ButtonClick();
    // Closing through menuManager, not by hiding the object, also takes a back-key entry off the
    // stack.
    if (menuManager) menuManager->ClosePopUpMenu(PopUpHelp);
}

void HomeScene::btnSettingsClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ShowPopUpMenu(PopUpSettings);
}

void HomeScene::btnCloseSettingsClick() {
    uisound::ButtonClick();
    if (menuManager) menuManager->ClosePopUpMenu(PopUpSettings);
    // The settings may have switched sound; the one-tap button shows what is on now.
    if (BtnSoundIcon) BtnSoundIcon->sprite = uisound::SoundIsOn() ? SoundOn : SoundOff;
}

void HomeScene::ClickSound() {
    uisound::ButtonClick();
}

void HomeScene::ExitGame() {
    // Never closes the game: the back key on the home screen only asks for an interstitial.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdMob();
}

void HomeScene::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<HomeSceneFields>(*this, out);
}
