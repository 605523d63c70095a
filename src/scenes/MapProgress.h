// The player's progress on the room map: under each finished room its best stars (or the finished tick
// of a room won only without the clock), and the stars of the whole house added up.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// The marks, the total's label and the star pictures, in the dump.
struct MapProgressFields {
    // One per room, in room order: "Progress" under the room's button, with "Star1".."Star3" and "Done".
    std::vector<tr::GameObject*> roomMarks;
    tr::Text* txtTotal = nullptr;
    std::string StarOn;
    std::string StarOff;
    TR_DUMP_FIELDS(MapProgressFields, roomMarks, txtTotal, StarOn, StarOff)
};

class MapProgress : public tr::Component, public MapProgressFields {
public:
    TR_COMPONENT(MapProgress);

    void OnStart() override;
    void ShowProgress();

    void DumpFields(nlohmann::json& out) const override;
};
