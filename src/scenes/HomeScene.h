// The home screen's controller on its main camera object: play, sound, help, more games, back key.
#pragma once

#include <string>

#include "platform/engine/StateDump.h"
#include "ui/MenuScreen.h"

// The home screen's own wiring, in the dump.
struct HomeSceneFields {
    tr::GameObject* PopUpHelp = nullptr;
    TR_DUMP_FIELDS(HomeSceneFields, PopUpHelp)
};

class HomeScene : public MenuScreen, public HomeSceneFields {
public:
    HomeScene();
    TR_COMPONENT(HomeScene);

    void OnStart() override;
    void btnPlayClick();
    void btnHelpClick();
    void btnCloseHelpClick();
    void ExitGame();
    tr::Routine LoadMap();

    void DumpFields(nlohmann::json& out) const override;
};
