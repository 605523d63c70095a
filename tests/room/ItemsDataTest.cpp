/*
 * Checks the item tables of the rooms: how many entries each has, in which order, with which
 * fields, and whether anchors, holders and item lists agree with each other. The tables live in
 * one static object, ItemsData::statics, which the fixture resets around each test. A test fills a
 * room through Init, which also makes it the active one, and then reads it through ActiveRoom or
 * Room. Splitting of lists and the meaning of actions come from roomfacts, so a change there can
 * fail tests here. Expected totals are written out by hand and must change together with the
 * tables.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "room/ItemsData.h"
#include "room/RoomFacts.h"

namespace {

// Accepts the prefix followed by a number without leading zeros: with prefix 'A', "A27" passes,
// while "A", "A0", "A07" and "A2b" are refused. The length test has to come first, since name[1]
// is read right after it.
bool IsAnchorName(const std::string& name, char prefix) {
    if (name.size() < 2 || name[0] != prefix || name[1] == '0') return false;
    return name.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Every room's map as filled so far.
std::vector<const RoomMap*> Rooms() {
    // Room reads a map without filling it, so collecting these pointers leaves untouched rooms
    // empty. Index 0 holds room 1.
    std::vector<const RoomMap*> rooms;
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) rooms.push_back(&ItemsData::Room(room));
    return rooms;
}

class ItemsDataTest : public ::testing::Test {
protected:
    // Init keeps a room that is already filled, so without this reset the result of a test would
    // depend on which tests ran before it in the same process.
    void SetUp() override { ItemsData::statics = {}; }
    void TearDown() override { ItemsData::statics = {}; }

    // The room must be between 1 and RoomCount(). Init ignores other numbers and leaves ActiveRoom
    // as it was, so the map returned would be that of an earlier room.
    static const RoomMap& Filled(int room) {
        ItemsData::Init(room);
        return *ItemsData::ActiveRoom;
    }

    static const ItemData& Entry(int room, const std::string& key) {
        const RoomMap& map = Filled(room);
        const auto it = map.find(key);
        // A fatal ASSERT can't be used in a function that returns a value. The test therefore goes
        // on after a missing key, and the default record below gives it something to compare
        // instead of dereferencing end(). It is static because a reference to it leaves the
        // function.
        EXPECT_NE(it, map.end()) << "room" << room << " has no entry " << key;
        static const ItemData kMissing{};
        return it == map.end() ? kMissing : it->second;
    }
};

TEST_F(ItemsDataTest, EveryRoomHasItsNumberOfEntries) {
    // Indexed by room - 1, so the list needs a figure for each room. The figures add up to 267,
    // the total the next test expects.
    const std::size_t expected[] = {24, 27, 30, 35, 35, 39, 38, 39};
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        EXPECT_EQ(Filled(room).size(), expected[room - 1]) << "room" << room;
    }
}

TEST_F(ItemsDataTest, ActionAndToolTotalsOverAllRooms) {
    std::map<ItemActionType, int> actions;
    std::map<ToolType, int> tools;
    int entries = 0;
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        for (const auto& [key, data] : Filled(room)) {
            ++entries;
            ++actions[data.ACTION];
            // Tools are counted for clean entries alone, so the three tool counts add up to the
            // clean count: 20 + 20 + 19 = 59. Entries with another action must carry no tool.
            if (data.ACTION == ItemActionType::clean) ++tools[data.TOOL];
            if (data.ACTION != ItemActionType::clean) {
                EXPECT_EQ(data.TOOL, ToolType::none) << key;
            }
        }
    }
    EXPECT_EQ(entries, 267);
    // The seven action counts add up to the 267 entries, so moving an entry from one action to
    // another changes two of these lines.
    EXPECT_EQ(actions[ItemActionType::move], 87);
    EXPECT_EQ(actions[ItemActionType::moveAndChangeSprite], 45);
    EXPECT_EQ(actions[ItemActionType::clean], 59);
    EXPECT_EQ(actions[ItemActionType::dispose], 31);
    EXPECT_EQ(actions[ItemActionType::rotate], 26);
    EXPECT_EQ(actions[ItemActionType::changeSprite], 14);
    EXPECT_EQ(actions[ItemActionType::eraseSprite], 5);
    // count() is used for actions that must not occur, because operator[] would insert the action
    // with a zero.
    EXPECT_EQ(actions.count(ItemActionType::hide), 0u);
    EXPECT_EQ(actions.count(ItemActionType::none), 0u);
    EXPECT_EQ(tools[ToolType::duster], 20);
    EXPECT_EQ(tools[ToolType::sponge], 20);
    EXPECT_EQ(tools[ToolType::brush], 19);
    // A clean entry without a tool, or with a fourth one, would add another key to the map and
    // show up here.
    EXPECT_EQ(tools.size(), 3u);
}

TEST_F(ItemsDataTest, StartCandidateCountsAndScale) {
    std::map<std::size_t, int> byCount;
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        for (const auto& [key, data] : Filled(room)) {
            // Empty pieces are kept, so a stray semicolon raises the count: "A1;" counts as two
            // candidates. "A1;A3" gives two and "A27;A28;A33" three. The three totals below again
            // make 267.
            ++byCount[roomfacts::SplitListKeepingEmpty(data.START_POS_ANCHORS).size()];
            EXPECT_EQ(data.SCALE.x, 45.0f) << key;
            EXPECT_EQ(data.SCALE.y, 45.0f) << key;
        }
    }
    EXPECT_EQ(byCount[1], 216);
    EXPECT_EQ(byCount[2], 50);
    EXPECT_EQ(byCount[3], 1);
}

TEST_F(ItemsDataTest, TableOrderStartsAndEndsAsListed) {
    // The first and last key of each room, in room order. They depend on the order in which
    // entries are inserted, since RoomMap does not sort its keys.
    const std::pair<const char*, const char*> firstAndLast[] = {
        {"Cobweb*1", "PictureFrame"}, {"Cobweb*1", "ToothPaste_A"}, {"Cobweb*1", "TeaTowel_A"},
        {"Cobweb*1", "BananaBad"},    {"Cobweb*1", "Curtain"},      {"Cobweb*1", "Book2_A"},
        {"Cobweb*1", "Sock4"},        {"Cobweb*1", "Tiara"}};
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        const RoomMap& map = Filled(room);
        // Fatal, because begin() and std::prev(end()) below may not be used on an empty map.
        ASSERT_FALSE(map.empty());
        EXPECT_EQ(map.begin()->first, firstAndLast[room - 1].first) << "room" << room;
        EXPECT_EQ(std::prev(map.end())->first, firstAndLast[room - 1].second) << "room" << room;
    }
    const RoomMap& room3 = Filled(3);
    std::vector<std::string> keys;
    for (const auto& entry : room3) keys.push_back(entry.first);
    const std::vector<std::string> head{"Cobweb*1", "Cobweb*2", "Dirt*1", "Dirt*2",
                                        "Stain*1",  "Stain*2",  "Stain*3"};
    // Taking seven keys needs a room with at least that many; room 3 has 30.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7), head);
}

TEST_F(ItemsDataTest, EntriesCarryTheirListedFields) {
    // One row for each sampled entry, with its fields written as the table stores them. The rows
    // are picked to cover several actions, holders, alternatives and kinds of rotation, not each
    // entry.
    struct Case {
        int room;
        const char* key;
        ItemActionType action;
        ToolType tool;
        const char* starts;
        const char* end;
        int startRot;
        float endRot;
        float endScale;
        const char* holder;
        bool destroyWithHolder;
        const char* list;
        const char* alt;
        const char* prefab2;
    };
    using A = ItemActionType;
    using T = ToolType;
    // Rows with this constant expect END_ROT to hold the constant itself, not an angle worked out
    // from the start. Stain*3 starts at 148 and still stores the constant, while Drawer has 90.0f
    // written out next to a start of 90.
    const float same = ItemData::kSameAsStartRot;
    const Case cases[] = {
        {1, "Cobweb*1", A::clean, T::duster, "A1;A3", "", -45, same, 1.0f, "", false, "", "", ""},
        {1, "Sock1", A::move, T::none, "A27;A28;A33", "E9", 0, same, 0.7f, "Drawer", true, "", "", ""},
        {1, "Drawer", A::eraseSprite, T::none, "A12", "", 90, 90.0f, 1.0f, "", false,
         "Benkica;Sweater;Sock2;Sock1;Shorts", "", ""},
        {2, "Shorts", A::move, T::none, "A14", "E7", 0, same, 0.701f, "DoorWashingMachine_A", false, "", "",
         ""},
        {3, "Cactus*2", A::move, T::none, "A18", "E3", 0, same, 1.0f, "", false, "", "E2", "Cactus"},
        {3, "Cup2_A", A::moveAndChangeSprite, T::none, "A22", "E8", 90, -1.0f, 1.0f, "Door_A", true, "", "",
         ""},
        {3, "Door_A", A::changeSprite, T::none, "A20", "E6", 90, 0.01f, 1.0f, "", false, "Cup;Cup2_B;Plate_B",
         "", ""},
        {4, "CoffeeCup*1", A::move, T::none, "A27;A40", "E14", 0, same, 1.0f, "", false, "", "E15",
         "CoffeeCup"},
        {5, "BrownBook_A", A::moveAndChangeSprite, T::none, "A23", "E7", 0, 0.01f, 1.2f, "", false, "", "",
         ""},
        {6, "Book_A", A::moveAndChangeSprite, T::none, "A47", "E20", 0, 0.0f, 1.0f, "", false, "", "", ""},
        {6, "FlowerPot1", A::move, T::none, "A24;A25", "E3", -90, -90.0f, 1.0f, "", false, "", "E4",
         "FlowerPot2"},
        {7, "Stain*3", A::clean, T::sponge, "A6", "", 148, same, 1.0f, "", false, "", "", ""},
        {8, "Bracelete", A::move, T::none, "A37", "E23", 0, same, 0.45f, "Drawer", true, "", "", ""},
    };
    for (const Case& c : cases) {
        // The checks below look alike for each row, so the trace adds the room and key, such as
        // "room3 Cactus*2", to a failure.
        SCOPED_TRACE(std::string("room") + std::to_string(c.room) + " " + c.key);
        const ItemData& data = Entry(c.room, c.key);
        EXPECT_EQ(data.ACTION, c.action);
        EXPECT_EQ(data.TOOL, c.tool);
        EXPECT_EQ(data.START_POS_ANCHORS, c.starts);
        EXPECT_EQ(data.END_POS_ANCHOR, c.end);
        EXPECT_EQ(data.START_ROT, c.startRot);
        EXPECT_EQ(data.END_ROT, c.endRot);
        // Compared exactly, which works because both sides are float literals stored as float. It
        // also keeps near values apart, such as 0.7 for Sock1 and 0.701 for Shorts.
        EXPECT_EQ(data.END_SCALE_FACTOR, c.endScale);
        EXPECT_EQ(data.ITEM_HOLDER, c.holder);
        EXPECT_EQ(data.DESTROY_WITH_I_H, c.destroyWithHolder);
        EXPECT_EQ(data.ITEMS_LIST, c.list);
        EXPECT_EQ(data.END_POS_ANCHOR2, c.alt);
        EXPECT_EQ(data.PREFAB2, c.prefab2);
    }
}

TEST_F(ItemsDataTest, InitFillsOnceAndReusesTheSameRecords) {
    ItemsData::Init(3);
    ASSERT_EQ(ItemsData::ActiveRoom, &ItemsData::Room(3));
    // The address is kept to show that making a room active again does not rebuild its records. A
    // pointer to a record has to stay good while other rooms are filled and visited.
    const ItemData* firstRecord = &ItemsData::Room(3).begin()->second;
    ItemsData::Init(1);
    EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room(1));
    ItemsData::Init(3);
    EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room(3));
    EXPECT_EQ(ItemsData::Room(3).size(), 30u);
    EXPECT_EQ(&ItemsData::Room(3).begin()->second, firstRecord);
    EXPECT_EQ(ItemsData::Room(1).size(), 24u);
    // Init fills just the room it is given, and asking for a room through Room must not fill it
    // either.
    for (int room : {2, 4, 5, 6, 7, 8}) EXPECT_TRUE(ItemsData::Room(room).empty()) << "room" << room;
}

TEST_F(ItemsDataTest, RoomNumbersOutsideTheRoomsChangeNothing) {
    // Before the first valid Init, ActiveRoom is not null but points to an empty map that belongs
    // to none of the rooms, so it can be read at any time.
    const RoomMap* before = ItemsData::ActiveRoom;
    ASSERT_TRUE(before->empty());
    for (const RoomMap* room : Rooms()) EXPECT_NE(before, room);
    for (int invalid : {0, roomfacts::RoomCount() + 1, -1}) {
        ItemsData::Init(invalid);
        EXPECT_EQ(ItemsData::ActiveRoom, before) << invalid;
        EXPECT_TRUE(ItemsData::ActiveRoom->empty()) << invalid;
    }
    for (const RoomMap* room : Rooms()) EXPECT_TRUE(room->empty());

    // The same with a room active: an invalid number must keep room 4, not fall back to the empty
    // map.
    ItemsData::Init(4);
    for (int invalid : {0, roomfacts::RoomCount() + 1}) {
        ItemsData::Init(invalid);
        EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room(4)) << invalid;
    }
    EXPECT_EQ(ItemsData::Room(4).size(), 35u);
}

TEST_F(ItemsDataTest, ResetStaticsEmptiesEveryRoom) {
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) ItemsData::Init(room);
    // The reset also has to move ActiveRoom away from the last filled room, back to the empty map
    // outside the rooms.
    ItemsData::statics = {};
    for (const RoomMap* room : Rooms()) {
        EXPECT_TRUE(room->empty());
        EXPECT_NE(ItemsData::ActiveRoom, room);
    }
    EXPECT_TRUE(ItemsData::ActiveRoom->empty());
    // A room must fill again after the reset, so a note that it was already filled may not outlive
    // it.
    ItemsData::Init(2);
    EXPECT_EQ(ItemsData::Room(2).size(), 27u);
}

TEST_F(ItemsDataTest, RoomMapKeepsInsertionOrderAndRefusesDuplicateKeys) {
    RoomMap map;
    EXPECT_TRUE(map.empty());
    // "Zebra" goes in before "Apple" on purpose: a map sorted by key would put "Apple" first.
    EXPECT_TRUE(map.insert("Zebra", {.ACTION = ItemActionType::move}));
    EXPECT_TRUE(map.insert("Apple", {.ACTION = ItemActionType::dispose}));
    // A refused insert returns false and leaves the first record as it was, so the action found
    // below is still move.
    EXPECT_FALSE(map.insert("Zebra", {.ACTION = ItemActionType::rotate}));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, "Zebra");
    EXPECT_EQ(map.find("Zebra")->second.ACTION, ItemActionType::move);
    EXPECT_EQ(map.find("Mango"), map.end());
}

TEST_F(ItemsDataTest, AnchorsFollowTheNamingAndOwnershipRules) {
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        SCOPED_TRACE("room" + std::to_string(room));
        std::map<std::string, std::string> startOwner;
        std::map<std::string, std::string> endOwner;
        // This first pass checks each entry and records which key owns each anchor. The owners
        // must be complete before the second pass, as an alternative end may belong to an entry
        // further down the table.
        for (const auto& [key, data] : Filled(room)) {
            ASSERT_FALSE(data.START_POS_ANCHORS.empty()) << key;
            for (const std::string& start : roomfacts::SplitListKeepingEmpty(data.START_POS_ANCHORS)) {
                EXPECT_TRUE(IsAnchorName(start, 'A')) << key << " start " << start;
                // Within a room an anchor starts one entry at most. emplace leaves an existing
                // owner in place and reports false, so the message can name both entries.
                EXPECT_TRUE(startOwner.emplace(start, key).second)
                    << start << " is a start of both " << startOwner[start] << " and " << key;
            }
            // The end anchor must be there exactly when the action has one: move,
            // moveAndChangeSprite and changeSprite. For other actions the field has to stay empty.
            if (roomfacts::HasEndAnchor(data.ACTION)) {
                EXPECT_TRUE(IsAnchorName(data.END_POS_ANCHOR, 'E')) << key << " end " << data.END_POS_ANCHOR;
                EXPECT_TRUE(endOwner.emplace(data.END_POS_ANCHOR, key).second)
                    << data.END_POS_ANCHOR << " ends both " << endOwner[data.END_POS_ANCHOR] << " and "
                    << key;
            } else {
                EXPECT_EQ(data.END_POS_ANCHOR, "") << key;
            }
        }
        for (const auto& [key, data] : *ItemsData::ActiveRoom) {
            if (data.END_POS_ANCHOR2.empty()) {
                EXPECT_EQ(data.PREFAB2, "") << key;
                continue;
            }
            EXPECT_EQ(data.ACTION, ItemActionType::move) << key;
            // The two lists run in parallel: the name at position i belongs to the anchor at
            // position i. Their sizes are compared fatally because the loop uses one index for
            // both.
            const std::vector<std::string> alts = roomfacts::SplitListKeepingEmpty(data.END_POS_ANCHOR2);
            const std::vector<std::string> prefabs = roomfacts::SplitListKeepingEmpty(data.PREFAB2);
            ASSERT_EQ(alts.size(), prefabs.size()) << key;
            for (std::size_t i = 0; i < alts.size(); ++i) {
                // Fatal and checked with count(), since operator[] on the next line would
                // otherwise create an owner with an empty name.
                ASSERT_TRUE(endOwner.count(alts[i])) << key << " alternative " << alts[i] << " ends no entry";
                const std::string& other = endOwner[alts[i]];
                EXPECT_NE(other, key);
                // An alternative end is the regular end of a different entry, and PREFAB2 gives
                // that entry's name without the "*" number. For Cactus*2 in room 3, E2 must be
                // owned by an entry whose ItemName is "Cactus".
                EXPECT_EQ(ItemsData::ItemName(other), prefabs[i]) << key;
            }
        }
    }
}

TEST_F(ItemsDataTest, HolderListsNameExactlyTheItemsPutIntoThem) {
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        SCOPED_TRACE("room" + std::to_string(room));
        const RoomMap& map = Filled(room);
        // Maps a holder's key to the names of the items that point to it. A multiset keeps
        // repeated names, as keys that differ just in their "*" number share one name, and makes
        // the order in ITEMS_LIST irrelevant.
        std::map<std::string, std::multiset<std::string>> contents;
        for (const auto& [key, data] : map) {
            if (!data.ITEM_HOLDER.empty()) {
                // Lists name items in their end state. Cup2_A, held by Door_A in room 3, becomes
                // Cup2_B, which is how Door_A lists it in "Cup;Cup2_B;Plate_B".
                contents[data.ITEM_HOLDER].insert(ItemsData::EndStateName(ItemsData::ItemName(key)));
            }
            // The rule goes one way: the flag needs a holder, but a holder doesn't need the flag.
            // Shorts in room 2 has a holder and the flag off.
            if (data.DESTROY_WITH_I_H) {
                EXPECT_FALSE(data.ITEM_HOLDER.empty()) << key;
            }
        }
        for (const auto& [holder, items] : contents) {
            const auto entry = map.find(holder);
            ASSERT_NE(entry, map.end()) << "holder " << holder;
            EXPECT_TRUE(entry->second.ACTION == ItemActionType::eraseSprite ||
                        entry->second.ACTION == ItemActionType::changeSprite)
                << holder;
            const std::vector<std::string> listed =
                roomfacts::SplitListKeepingEmpty(entry->second.ITEMS_LIST);
            EXPECT_EQ(std::multiset<std::string>(listed.begin(), listed.end()), items) << holder;
        }
        // The loop above sees just the holders some item points to. This one catches the opposite
        // case, an entry with a list that no item refers to.
        for (const auto& [key, data] : map) {
            if (!data.ITEMS_LIST.empty()) {
                EXPECT_TRUE(contents.count(key)) << key << " lists items nobody puts in";
            }
        }
    }
}

TEST_F(ItemsDataTest, ItemAndEndStateNames) {
    // The name ends before the "*"; digits ahead of it stay, so "CrumpledPaper1*1" gives
    // "CrumpledPaper1". A key without "*" comes back whole.
    const std::pair<const char*, const char*> itemNames[] = {
        {"Cobweb*2", "Cobweb"}, {"CrumpledPaper1*1", "CrumpledPaper1"}, {"Drawer", "Drawer"}, {"O", "O"}};
    for (const auto& [key, name] : itemNames) EXPECT_EQ(ItemsData::ItemName(key), name) << key;
    // Both "_A" in "X_A_Y_A" change, not just the last one, and a name without "_A" is returned as
    // it is.
    const std::pair<const char*, const char*> endStates[] = {{"Pillow_A", "Pillow_B"},
                                                             {"Cup2_A", "Cup2_B"},
                                                             {"DoorWashingMachine_A", "DoorWashingMachine_B"},
                                                             {"PictureFrame", "PictureFrame"},
                                                             {"X_A_Y_A", "X_B_Y_B"},
                                                             {"", ""}};
    for (const auto& [name, endState] : endStates) EXPECT_EQ(ItemsData::EndStateName(name), endState) << name;
}

TEST_F(ItemsDataTest, EnumNamesForDumps) {
    EXPECT_STREQ(ToString(ItemActionType::rotate), "rotate");
    EXPECT_STREQ(ToString(ItemActionType::moveAndChangeSprite), "moveAndChangeSprite");
    EXPECT_STREQ(ToString(ItemActionType::none), "none");
    EXPECT_STREQ(ToString(ToolType::mop), "mop");
    EXPECT_STREQ(ToString(ToolType::brush), "brush");
    EXPECT_STREQ(ToString(ToolType::none), "none");
    // These numbers are pinned, so an enumerator added ahead of them fails here.
    EXPECT_EQ(static_cast<int32_t>(ItemActionType::eraseSprite), 6);
    EXPECT_EQ(static_cast<int32_t>(ToolType::sponge), 4);
    // A number that names no tool gives "?" and not a null pointer, so the result can always be
    // printed.
    EXPECT_STREQ(ToString(static_cast<ToolType>(42)), "?");
}

TEST_F(ItemsDataTest, FreshRecordHoldsTheDefaults) {
    const ItemData data;
    // An entry that leaves out ACTION becomes rotate, not none, so the action has to be written
    // for anything else.
    EXPECT_EQ(data.ACTION, ItemActionType::rotate);
    EXPECT_EQ(data.SCALE.x, 45.0f);
    EXPECT_EQ(data.SCALE.y, 45.0f);
    EXPECT_EQ(data.END_SCALE_FACTOR, 1.0f);
    EXPECT_EQ(data.START_ROT, 0);
    EXPECT_EQ(data.END_ROT, -999.0f);
    EXPECT_EQ(data.TOOL, ToolType::none);
    EXPECT_FALSE(data.DESTROY_WITH_I_H);
    EXPECT_TRUE(data.END_POS_ANCHOR.empty() && data.START_POS_ANCHORS.empty() && data.ITEM_HOLDER.empty() &&
                data.ITEMS_LIST.empty() && data.END_POS_ANCHOR2.empty() && data.PREFAB2.empty());
}

}  // namespace
