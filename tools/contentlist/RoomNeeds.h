#pragma once

// What the content table asks of a room's art: the templates and anchors each entry names.
// Shared by the content list and the asset check; the room facts themselves are in room/RoomFacts.h.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "room/ItemsData.h"
#include "room/RoomFacts.h"

namespace roomneeds {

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
    for (const std::string& prefab : roomfacts::SplitList(data.PREFAB2)) {
        if (std::find(names.begin(), names.end(), prefab) == names.end()) names.push_back(prefab);
    }
    return names;
}

// Every anchor an entry names: its start candidates, its end anchor and the alternatives.
inline std::vector<std::string> AnchorsOf(const ItemData& data) {
    std::vector<std::string> anchors = roomfacts::SplitList(data.START_POS_ANCHORS);
    if (!data.END_POS_ANCHOR.empty()) anchors.push_back(data.END_POS_ANCHOR);
    for (const std::string& alt : roomfacts::SplitList(data.END_POS_ANCHOR2)) anchors.push_back(alt);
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

// The filled table of room 1..RoomCount() (the game's catalogue).
inline const RoomMap& RoomTable(int room) {
    ItemsData::Init(room);
    return *ItemsData::ActiveRoom;
}

}  // namespace roomneeds
