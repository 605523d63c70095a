/*
 * Handles the home screen's taps. Play starts a short routine, after which the menu manager loads
 * the map; help only opens and closes its pop-up; the "ExitGame" message ends in a request to the
 * ads manager. OnStart sets up the shared menu part first and the game data after it.
 */
#include "scenes/HomeScene.h"

#include "ads/AdsManager.h"
#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"
#include "state/GameData.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"

HomeScene::HomeScene() {
    OnMessage("ExitGame", [this](const tr::MessageArg&) { ExitGame(); });
}

void HomeScene::OnStart() {
    tr::Engine::Get().SetMultiTouch(false);
    StartMenus();
    GameData::Init();
}

void HomeScene::btnPlayClick() {
    uisound::ButtonClick();
    // Requested ahead of LoadMap's 0.3 s wait, so the map's preparation can use that time.
    tr::Resources::PrepareScene("Map");
    StartRoutine("LoadMap", LoadMap());
}

tr::Routine HomeScene::LoadMap() {
    co_await tr::WaitForSeconds{0.3f};
    if (menuManager) menuManager->LoadScene("Map");
}

void HomeScene::btnHelpClick() {
    uisound::ButtonClick();
    ShowPopUp(PopUpHelp);
}

void HomeScene::btnCloseHelpClick() {
    uisound::ButtonClick();
    ClosePopUp(PopUpHelp);
}

void HomeScene::ExitGame() {
    // Never closes the game: the back key on the home screen only asks for an interstitial.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdMob();
}

void HomeScene::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<MenuScreenFields>(*this, out);
    tr::DumpFieldsOf<HomeSceneFields>(*this, out);
}
