/*
 * Turns button taps on a menu screen into sound changes and pop-up requests. The requests go to
 * menuManager and do nothing when it is null. StartMenus has to run first, so that the blocking
 * layer lets taps through and the sound picture is right. Whether sound is on is asked of uisound;
 * no copy is kept here.
 */
#include "ui/MenuScreen.h"

#include "platform/engine/Engine.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"

void MenuScreen::StartMenus() {
    // When the layer is not found, a BlockAll set earlier is kept and still let through below.
    if (tr::GameObject* layer = tr::Engine::Get().Find("/Canvas/BlockAll"))
        BlockAll = layer->GetComponent<tr::CanvasGroup>();
    if (BlockAll) BlockAll->blocksRaycasts = false;
    ShowSoundIcon();
}

void MenuScreen::ShowSoundIcon() {
    if (BtnSoundIcon) BtnSoundIcon->sprite = uisound::SoundIsOn() ? SoundOn : SoundOff;
}

void MenuScreen::ShowPopUp(tr::GameObject* popUp) {
    if (menuManager) menuManager->ShowPopUpMenu(popUp);
}

void MenuScreen::ClosePopUp(tr::GameObject* popUp) {
    if (menuManager) menuManager->ClosePopUpMenu(popUp);
}

void MenuScreen::btnSoundClick() {
    const bool turnOn = !uisound::SoundIsOn();
    uisound::SetSound(turnOn);
    if (BtnSoundIcon) BtnSoundIcon->sprite = turnOn ? SoundOn : SoundOff;
    // Heard only when sound was just switched on.
    uisound::ButtonClick();
}

void MenuScreen::btnMoreGamesClick() {
    uisound::ButtonClick();
    ShowPopUp(PopUpCrossPromotion);
}

void MenuScreen::btnSettingsClick() {
    uisound::ButtonClick();
    ShowPopUp(PopUpSettings);
}

void MenuScreen::btnCloseSettingsClick() {
    uisound::ButtonClick();
    ClosePopUp(PopUpSettings);
    // The settings may have switched sound; the one-tap button shows what is on now.
    ShowSoundIcon();
}

void MenuScreen::ClickSound() {
    uisound::ButtonClick();
}
