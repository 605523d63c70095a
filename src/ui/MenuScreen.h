// What the home screen and the map have alike: the blocking layer, the one-tap sound button, the settings
// and more-games pop-ups through the screen's menu manager, the click sound.
#pragma once

#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class MenuManager;

// A menu screen's shared wiring, all in the dump.
struct MenuScreenFields {
    std::string SoundOn;   // the sound button's picture when sound is on
    std::string SoundOff;  // ... and off
    tr::Image* BtnSoundIcon = nullptr;
    tr::GameObject* PopUpCrossPromotion = nullptr;
    tr::GameObject* PopUpSettings = nullptr;
    MenuManager* menuManager = nullptr;
    tr::CanvasGroup* BlockAll = nullptr;
    TR_DUMP_FIELDS(MenuScreenFields, SoundOn, SoundOff, BtnSoundIcon, PopUpCrossPromotion, PopUpSettings,
                   menuManager, BlockAll)
};

class MenuScreen : public tr::Component, public MenuScreenFields {
public:
    void btnSoundClick();
    void btnMoreGamesClick();
    void btnSettingsClick();
    void btnCloseSettingsClick();
    void ClickSound();

protected:
    // From the screen's OnStart: the blocking layer found and let through, the sound button as sound is.
    void StartMenus();
    void ShowSoundIcon();
    void ShowPopUp(tr::GameObject* popUp);
    void ClosePopUp(tr::GameObject* popUp);
};
