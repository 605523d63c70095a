// A room's layout as the art defines it: anchor places, the trash area and collider overrides.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Math.h"

struct RoomLayout {
    std::map<std::string, tr::Vec2> anchors;  // screen reference px, origin top left
    tr::Vec2 trash{1700, 900};
    float trashRadius = 80;
    nlohmann::json items = nlohmann::json::object();
    bool loaded = false;
    // Reads assets/rooms/roomN/layout.json once; a broken file logs what is wrong and leaves the room empty.
    static const RoomLayout& Get(int room);
    static void Reset();
};
