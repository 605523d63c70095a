// Plays a room to its end as a player would, for scenario tests: one action at a time, each chosen from a
// fresh state dump, with real drags and taps.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/GameDriver.h"

namespace roomplayer {

// Whether a dumped object carries the component.
bool Has(const nlohmann::json& o, const std::string& component);
// The room's items that still wait for the player, in dump order.
std::vector<nlohmann::json> OpenItems(const nlohmann::json& d, int room);
// Where the tool of a slot is now: in its slot, or under "ActiveTool" while it is out.
std::string ToolPath(const nlohmann::json& d, int slot);

struct Outcome {
    int actions = 0;
    std::map<std::string, std::string> holderContents;  // a holder's contents when it was tapped
};

// Plays until every task of the room is done (or no action is left, or maxActions were taken).
Outcome PlayRoom(TestGame& g, int room, int maxActions = 200);

}  // namespace roomplayer
