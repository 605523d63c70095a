// The room map's controller on its main camera object: a button per room, the way home behind a
// confirmation, more games and sound.
#pragma once

#include <string>

#include "platform/engine/StateDump.h"
#include "ui/MenuScreen.h"

// The map's own wiring in the dump (the room buttons' two pictures are not).
struct MapSceneFields {
    tr::GameObject* PopUpAreYouSure = nullptr;
    TR_DUMP_FIELDS(MapSceneFields, PopUpAreYouSure)
};

class MapScene : public MenuScreen, public MapSceneFields {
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
    tr::Routine PlayRoom();
    tr::Routine Back();

    void DumpFields(nlohmann::json& out) const override;
};
