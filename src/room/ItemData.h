#pragma once

#include <cstdint>
#include <string>

#include "room/ItemActionType.h"
#include "room/ToolType.h"

// One task of a room: which item, where it starts, what the player does with it and where it ends.
// A table entry sets only what differs from these defaults.
struct ItemData {
    struct Scale2 {
        float x = 45.0f;
        float y = 45.0f;
    };

    // END_ROT value meaning "end at the start rotation".
    static constexpr float kSameAsStartRot = -999.0f;

    ItemActionType ACTION = ItemActionType::rotate;
    Scale2 SCALE{};
    float END_SCALE_FACTOR = 1.0f;
    std::string END_POS_ANCHOR = "";
    std::string START_POS_ANCHORS = "";  // ";"-separated; one is picked at random
    int32_t START_ROT = 0;
    float END_ROT = kSameAsStartRot;
    ToolType TOOL = ToolType::none;
    std::string ITEM_HOLDER = "";
    bool DESTROY_WITH_I_H = false;
    std::string ITEMS_LIST = "";       // ";"-separated names that must be in this holder
    std::string END_POS_ANCHOR2 = "";  // ";"-separated alternative end anchors
    std::string PREFAB2 = "";          // ";"-separated end-state templates, one per alternative
};
