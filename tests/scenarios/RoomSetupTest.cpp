// Every room builds from the content table through the real scene load, and play starts two seconds in.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "room/ItemsData.h"
#include "room/RoomFacts.h"
#include "tests/support/GameDriver.h"

namespace {

struct Expected {
    int tasks = 0;
    int hintCopies = 0;
    std::array<int, 3> dirt{0, 0, 0};  // duster, brush, sponge
};

// Works out from the content table what the built room must show: one task per entry, plus hint
// copies and cleaning jobs per tool. The result holds plain counts, so it outlives the table it
// was read from.
Expected ExpectedFor(int room) {
    ItemsData::Init(room);
    Expected e;
    for (const auto& [key, d] : *ItemsData::ActiveRoom) {
        ++e.tasks;
        if (roomfacts::HasHintCopy(d)) ++e.hintCopies;
        // The index follows the order duster, brush, sponge; a cleaning entry with any tool other
        // than the first two is counted in the last slot.
        if (d.ACTION == ItemActionType::clean)
            ++e.dirt[d.TOOL == ToolType::duster ? 0 : d.TOOL == ToolType::brush ? 1 : 2];
    }
    // The game runs in this same process, so the table loaded for counting is cleared before the
    // game starts.
    ItemsData::statics = {};
    return e;
}

}  // namespace

class RoomSetup : public ::testing::TestWithParam<int> {};

TEST_P(RoomSetup, BuildsEveryEntryOnItsStartAnchorsAndStartsPlayAfterTwoSeconds) {
    const int room = GetParam();
    Expected want = ExpectedFor(room);
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", std::to_string(room)})) << g.error;
    ASSERT_EQ(g.Run("frames 2"), 0) << g.error;
    auto d = g.Dump();
    const auto& gd = d["statics"]["GameData"];
    EXPECT_EQ(gd["TotalTasks"], want.tasks);
    EXPECT_EQ(gd["CompletedTasks"], 0);
    // Room 1 gets 300 - 15 = 285 seconds. Play is still paused after two frames, so the full time
    // must be there.
    EXPECT_EQ(gd["TimeLeft"], 300 - 15 * room);
    EXPECT_EQ(gd["CurrentLevel"], room);
    EXPECT_EQ(d["statics"]["RoomScene"]["ToolActionsLeft"], nlohmann::json(want.dirt));
    EXPECT_TRUE(d["statics"]["RoomScene"]["bPause"].get<bool>());
    EXPECT_EQ(TestGame::Object(d, "Canvas/TaskCounter/txtAllTasks")["text"], std::to_string(want.tasks));
    EXPECT_EQ(TestGame::Object(d, "Canvas/TaskCounter/txtCompletedTasks")["text"], "0");
    for (const auto& l : d["log"]) EXPECT_EQ(l.get<std::string>().find("missing"), std::string::npos) << l;

    // Every entry's item sits under one of its listed start anchors of this room.
    ItemsData::Init(room);
    // Entries whose keys give the same item name pool their anchors, so such an item may sit on
    // any of them.
    std::map<std::string, std::multiset<std::string>> allowed;  // item name -> anchors
    for (const auto& [key, data] : *ItemsData::ActiveRoom)
        for (const auto& a : roomfacts::SplitList(data.START_POS_ANCHORS))
            allowed[ItemsData::ItemName(key)].insert(a);
    int items = 0, hints = 0;
    const std::string prefix = "BackgroundCanvas/ImageBG/Room" + std::to_string(room) + "/";
    for (const auto& o : d["objects"]) {
        std::string path = o["path"];
        bool isItem = false;
        for (const auto& c : o["components"]) isItem = isItem || c == "Item";
        if (!isItem) continue;
        std::string name = o["name"];
        // Hint copies carry the Item component too; they are counted apart and skip the anchor
        // check.
        if (name.rfind("HLP_", 0) == 0) {
            ++hints;
            EXPECT_NE(path.find("HelpImageBG/Room" + std::to_string(room) + "/"), std::string::npos) << path;
            EXPECT_EQ(o["sortingLayer"], "HINT");
            continue;
        }
        ++items;
        ASSERT_EQ(path.rfind(prefix, 0), 0u) << path;
        // Takes the path segment right after the room: ".../Room1/A33/Sock1" gives "A33". The
        // assertion above guarantees that the prefix being cut off is really there.
        std::string anchor = path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size());
        EXPECT_TRUE(allowed[name].count(anchor)) << name << " on " << anchor;
    }
    // The loop checks only objects that exist, so an entry that was never built shows up only in
    // these totals.
    EXPECT_EQ(items, want.tasks);
    EXPECT_EQ(hints, want.hintCopies);

    // The two waits bracket the start of play: still paused just before two seconds, running just
    // after.
    ASSERT_EQ(g.Run("wait 1.9"), 0);
    EXPECT_TRUE(g.Dump()["statics"]["RoomScene"]["bPause"].get<bool>());
    ASSERT_EQ(g.Run("wait 0.2"), 0);
    EXPECT_FALSE(g.Dump()["statics"]["RoomScene"]["bPause"].get<bool>());
}

// Range leaves out its upper bound, hence the + 1 to include the last room.
INSTANTIATE_TEST_SUITE_P(AllRooms, RoomSetup, ::testing::Range(1, roomfacts::RoomCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Room" + std::to_string(info.param);
                         });

// Where an entry lists several start anchors, different seeds pick different ones.
TEST(RoomSetupSeeds, DifferentSeedsChooseDifferentStartAnchors) {
    // Holds full paths, which contain the anchor, so the same item on another anchor counts as a
    // new one.
    std::set<std::string> seen;
    for (int seed = 1; seed <= 6; ++seed) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1", "--seed", std::to_string(seed)}))
            << g.error;
        ASSERT_EQ(g.Run("frames 1"), 0);
        for (const auto& o : TestGame::ObjectsNamed(g.Dump(), "Sock1"))
            seen.insert(o["path"].get<std::string>());
    }
    EXPECT_GE(seen.size(), 2u);  // "Sock1" may start on A27, A28 or A33
}
