/*
 * Gives a room its own copy of the catalogue's tasks on first entry, and derives item and template
 * names from record keys.
 */
#include "room/ItemsData.h"

#include "room/RoomCatalog.h"

void ItemsData::Init(int room) {
    const RoomContent* content = roomcatalog::Room(room);
    if (!content) return;
    RoomMap& map = statics.Rooms[room];
    if (map.empty()) map = content->tasks;
    ActiveRoom = &map;
}

ItemsData::Statics ItemsData::statics;

std::string ItemsData::ItemName(std::string_view key) {
    return std::string(key.substr(0, key.find('*')));
}

std::string ItemsData::EndStateName(std::string_view itemName) {
    std::string name(itemName);
    // Searching on from at + 2 skips the pair just rewritten.
    for (std::size_t at = name.find("_A"); at != std::string::npos; at = name.find("_A", at + 2))
        name[at + 1] = 'B';
    return name;
}
