#pragma once

// What the content table asks of a room's art: the templates and anchors each entry names.
// Shared by the content list and the asset check.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "room/ItemsData.h"

namespace roomneeds {

inline constexpr int kRoomCount = 8;

// Elements of a ";"-separated list, empty ones dropped.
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

// Entries whose end anchor is a place the item is dropped on.
inline bool IsDropTarget(ItemActionType action) {
    return action == ItemActionType::move || action == ItemActionType::moveAndChangeSprite;
}

inline bool HasEndAnchor(ItemActionType action) {
    return IsDropTarget(action) || action == ItemActionType::changeSprite;
}

// "A2" < "A10" < "E1": start anchors first, each group by number.
inline bool AnchorLess(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty() || a[0] != b[0]) return a < b;
    const long na = std::strtol(a.c_str() + 1, nullptr, 10);
    const long nb = std::strtol(b.c_str() + 1, nullptr, 10);
    return na != nb ? na < nb : a < b;
}

// Templates an entry loads: its own, its finished state for a two-state item, its alternative end states.
inline std::vector<std::string> TemplatesOf(const std::string& key, const ItemData& data) {
    const std::string name = ItemsData::ItemName(key);
    std::vector<std::string> names{name};
    if (name.find("_A") != std::string::npos) names.push_back(ItemsData::EndStateName(name));
    for (const std::string& prefab : SplitList(data.PREFAB2)) {
        if (std::find(names.begin(), names.end(), prefab) == names.end()) names.push_back(prefab);
    }
    return names;
}

// Every anchor an entry names: its start candidates, its end anchor and the alternatives.
inline std::vector<std::string> AnchorsOf(const ItemData& data) {
    std::vector<std::string> anchors = SplitList(data.START_POS_ANCHORS);
    if (!data.END_POS_ANCHOR.empty()) anchors.push_back(data.END_POS_ANCHOR);
    for (const std::string& alt : SplitList(data.END_POS_ANCHOR2)) anchors.push_back(alt);
    return anchors;
}

struct RoomNeeds {
    std::vector<std::string> templates;  // sorted by name
    std::vector<std::string> anchors;    // sorted with AnchorLess
};

inline RoomNeeds NeedsOf(const RoomMap& room) {
    std::set<std::string> templates;
    std::set<std::string> anchors;
    for (const auto& [key, data] : room) {
        for (std::string& name : TemplatesOf(key, data)) templates.insert(std::move(name));
        for (std::string& anchor : AnchorsOf(data)) anchors.insert(std::move(anchor));
    }
    RoomNeeds needs{{templates.begin(), templates.end()}, {anchors.begin(), anchors.end()}};
    std::sort(needs.anchors.begin(), needs.anchors.end(), AnchorLess);
    return needs;
}

// The filled table of room 1..8.
inline const RoomMap& RoomTable(int room) {
    ItemsData::Init(room);
    return *ItemsData::ActiveRoom;
}

}  // namespace roomneeds
