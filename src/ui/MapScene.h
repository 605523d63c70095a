// The room map's controller on its main camera object: a button per room, the way home behind a
// confirmation, more games and sound.
#pragma once

#include <string>

#include "platform/core/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class MenuManager;

// The map's wiring in the dump (the room buttons' two pictures are not).
struct MapSceneFields {
    std::string SoundOn;
    std::string SoundOff;
    tr::Image* BtnSoundIcon = nullptr;
    tr::GameObject* PopUpCrossPromotion = nullptr;
    tr::GameObject* PopUpSettings = nullptr;
    tr::GameObject* PopUpAreYouSure = nullptr;
    MenuManager* menuManager = nullptr;
    tr::CanvasGroup* BlockAll = nullptr;
    TR_DUMP_FIELDS(MapSceneFields, SoundOn, SoundOff, BtnSoundIcon, PopUpCrossPromotion, PopUpSettings,
                   PopUpAreYouSure, menuManager, BlockAll)
};

class MapScene : public tr::Component, public MapSceneFields {
public:
    MapScene();
    TR_COMPONENT(MapScene);

    // Pictures of a room button that can and cannot be pressed.
    std::string RoomOpen;
    std::string RoomLocked;

    void OnStart() override;
    void btnPlayClick(int roomNo);
    void btnBackClick();
    void btnBackYes();
    void btnBackNo();
    void btnMoreGamesClick();
    void btnSettingsClick();
    void btnCloseSettingsClick();
    void btnSoundClick();
    void ClickSound();
    tr::Routine PlayRoom();
    tr::Routine Back();

    void DumpFields(nlohmann::json& out) const override;
};
