// The home screen's controller on its main camera object: play, sound, help, more games, back key.
#pragma once

#include <string>

#include "platform/core/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

// A forward declaration is enough while this header only holds a pointer; a source file that calls
// through menuManager must include ui/MenuManager.h itself.
class MenuManager;

// The home screen's wiring, all in the dump.
struct HomeSceneFields {
    std::string SoundOn;
    std::string SoundOff;
    tr::Image* BtnSoundIcon = nullptr;
    tr::GameObject* PopUpCrossPromotion = nullptr;
    tr::GameObject* PopUpSettings = nullptr;
    tr::GameObject* PopUpHelp = nullptr;
    MenuManager* menuManager = nullptr;
    tr::CanvasGroup* BlockAll = nullptr;
    TR_DUMP_FIELDS(HomeSceneFields, SoundOn, SoundOff, BtnSoundIcon, PopUpCrossPromotion, PopUpSettings,
                   PopUpHelp, menuManager, BlockAll)
};

class HomeScene : public tr::Component, public HomeSceneFields {
public:
    HomeScene();
    TR_COMPONENT(HomeScene);

    void OnStart() override;
    void btnPlayClick();
    void btnSoundClick();
    void btnMoreGamesClick();
    void btnSettingsClick();
    void btnCloseSettingsClick();
    void btnHelpClick();
    void btnCloseHelpClick();
    void ClickSound();
    void ExitGame();
    tr::Routine LoadMap();

    void DumpFields(nlohmann::json& out) const override;
};
