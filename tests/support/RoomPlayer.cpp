/*
 * Plays a room by turning state dumps into driver script lines. PlayRoom takes a dump, lets
 * OpenItems pick the unfinished items, sorts them, and runs the script for the first one that can
 * be acted on; AnchorFree and ToolPath tell where a drag may end or begin. Only the Outcome is
 * carried from one round to the next, so a choice rests on what the game shows at that moment.
 */
#include "tests/support/RoomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "room/RoomFacts.h"

using nlohmann::json;

namespace roomplayer {

namespace {

// An anchor is taken when some object's path lies below it. The added slash keeps A1 from matching
// a path under A10, and keeps the anchor's own object from counting.
bool AnchorFree(const json& d, const std::string& anchor) {
    for (const auto& o : d["objects"])
        if (o["path"].get<std::string>().rfind(anchor + "/", 0) == 0) return false;
    return true;
}

}  // namespace

// The room's items that still wait for the player, in dump order.
std::vector<json> OpenItems(const json& d, int room) {
    std::vector<json> out;
    const std::string prefix = "BackgroundCanvas/ImageBG/Room" + std::to_string(room) + "/";
    for (const auto& o : d["objects"]) {
        // Has comes first because fields["Item"] is read below from a const json, which needs the
        // key to exist.
        if (!Has(o, "Item") || !o["active"].get<bool>()) continue;
        if (o["path"].get<std::string>().rfind(prefix, 0) != 0) continue;
        const json& f = o["fields"]["Item"];
        if (!f["enabled"].get<bool>() || f["bTaskCompleted"].get<bool>()) continue;
        out.push_back(o);
    }
    return out;
}

bool Has(const json& o, const std::string& component) {
    for (const auto& c : o["components"])
        if (c == component) return true;
    return false;
}

// Where the tool of a slot is now: in its slot, or under "ActiveTool" while it is out.
std::string ToolPath(const json& d, int slot) {
    for (const auto& o : d["objects"])
        if (Has(o, "CleaningTool") && o["fields"]["CleaningTool"]["ToolNo"] == slot) return o["path"];
    return "";
}

// Plays the room as a player would: one action at a time, each chosen from a fresh dump.
Outcome PlayRoom(TestGame& g, int room, int maxActions) {
    Outcome out;
    const std::string base = "BackgroundCanvas/ImageBG/Room" + std::to_string(room) + "/";
    for (; out.actions < maxActions; ++out.actions) {
        json d = g.Dump();
        const json& gd = d["statics"]["GameData"];
        if (gd["CompletedTasks"] == gd["TotalTasks"]) break;
        std::string script;
        std::vector<json> items = OpenItems(d, room);
        // Things that go somewhere come first: holders only open once they are full.
        std::stable_sort(items.begin(), items.end(), [](const json& a, const json& b) {
            auto rank = [](const json& o) {
                std::string t = o["fields"]["Item"]["itemActionType"];
                return (t == "changeSprite" || t == "eraseSprite") ? 1 : 0;
            };
            return rank(a) < rank(b);
        });
        for (const auto& o : items) {
            const json& f = o["fields"]["Item"];
            const std::string path = o["path"], type = f["itemActionType"];
            if (type == "move" || type == "moveAndChangeSprite") {
                // The main end is tried before the alternatives and the first free one wins; with
                // none free the script stays empty and the next item gets its turn.
                std::vector<std::string> targets;
                if (!f["EndPosition"].is_null()) targets.push_back(f["EndPosition"]);
                for (const auto& a : f["alternativeEndPositions"]) targets.push_back(a);
                for (const auto& t : targets)
                    if (AnchorFree(d, t)) {
                        script = "drag-object " + path + " " + t + "\nwait 0.5\n";
                        break;
                    }
            } else if (type == "dispose") {
                script = "drag-object " + path + " " + base + "Trash\nwait 0.6\n";
            } else if (type == "clean") {
                std::string layer = o["layer"];
                // The fifth character of the layer name is the slot digit: '2' - '0' gives slot 2.
                std::string tool = ToolPath(d, layer[4] - '0');
                script = "drag-object " + tool + " " + path + "\nwait 2.4\n";
            } else if (type == "rotate") {
                script = "tap-object " + path + "\nwait 0.5\n";
            } else if (type == "changeSprite" || type == "eraseSprite") {
                // A holder is tapped only when both lists have the same length; with three names
                // in one and two in the other it is passed over for this round.
                if (roomfacts::SplitList(f["ContainingItemsList"].get<std::string>()).size() !=
                    roomfacts::SplitList(f["DepnedentItemsList"].get<std::string>()).size())
                    continue;
                out.holderContents[o["name"]] = f["ContainingItemsList"];
                script = "tap-object " + path + "\nwait 1.8\n";
            }
            if (!script.empty()) break;
        }
        if (script.empty()) break;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns an Outcome. A failed script still counts as an action, so maxActions bounds the
        // loop.
        EXPECT_EQ(g.Run(script), 0) << g.error;
    }
    return out;
}

}  // namespace roomplayer
