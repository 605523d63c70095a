// Facts about the rooms that the game, the asset check, the content list and the tests all read from here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "room/ItemActionType.h"
#include "room/ItemData.h"
#include "room/RoomCatalog.h"

namespace roomfacts {

// How many rooms the game has: the room folders in the assets (rooms/room1 ... rooms/roomN).
inline int RoomCount() {
    return roomcatalog::Count();
}

inline bool IsRoom(int room) {
    return room >= 1 && room <= RoomCount();
}

// How far room 1..N's background picture sits above (+) or below (-) the screen's middle, in reference
// pixels (the picture's viewBox makes up for it); false for any other number.
inline bool BackgroundShift(int room, float* y) {
    const RoomContent* r = roomcatalog::Room(room);
    if (!r) return false;
    *y = r->backgroundShift;
    return true;
}

// The seconds on the clock when room 1..N starts; 0 for any other number.
inline int StartTime(int room) {
    const RoomContent* r = roomcatalog::Room(room);
    return r ? r->time : 0;
}

// Items the player carries to a place and lets go of there: their end anchor is a drop target.
inline constexpr bool IsDropTarget(ItemActionType action) {
    return action == ItemActionType::move || action == ItemActionType::moveAndChangeSprite;
}

// Items that follow the finger once picked up: the carried ones and those dragged to the bin.
inline constexpr bool IsDragged(ItemActionType action) {
    return IsDropTarget(action) || action == ItemActionType::dispose;
}

// Entries that name an end anchor: the drop targets, and where a changed item's end state shows.
inline constexpr bool HasEndAnchor(ItemActionType action) {
    return IsDropTarget(action) || action == ItemActionType::changeSprite;
}

// Entries the hint shows a finished copy of; a carried item that vanishes with its holder has none.
inline bool HasHintCopy(const ItemData& data) {
    return data.ACTION == ItemActionType::rotate || data.ACTION == ItemActionType::changeSprite ||
           (IsDropTarget(data.ACTION) && !data.DESTROY_WITH_I_H);
}

// The pieces of a ";"-separated list ("A1;A2" -> A1, A2), empty ones dropped.
inline std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t to = list.find(';', from);
        if (to == std::string_view::npos) to = list.size();
        if (to > from) parts.emplace_back(list.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

// The same with every piece kept, empty ones too: "" and "A1;" each end in an empty piece.
inline std::vector<std::string> SplitListKeepingEmpty(std::string_view list) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t to = list.find(';', from);
        if (to == std::string_view::npos) {
            parts.emplace_back(list.substr(from));
            return parts;
        }
        parts.emplace_back(list.substr(from, to - from));
        from = to + 1;
    }
}

}  // namespace roomfacts
