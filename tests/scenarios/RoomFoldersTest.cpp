// Rooms come from their folders: a copied folder is a new room the map offers and the bot can win, and a
// fault in a room's files stops the start with one line naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"
#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The first operand is wrapped in std::string because two string literals cannot be joined with +.
const std::string kGame = std::string(TR_BINARY_DIR) + "/tidyrooms";
const fs::path kAssets = fs::path(TR_SOURCE_DIR) / "assets";

// A scratch copy of the game's assets (only its rooms and an empty ui/ where the run stops before drawing).
class AssetsCopy {
public:
    explicit AssetsCopy(bool whole) {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // apart the copies one process makes, such as one per case in the loop below. In process
        // 4321 the first copy lies in tr_rooms_4321_0/assets and the second in
        // tr_rooms_4321_1/assets.
        static int counter = 0;
        m_dir = fs::temp_directory_path() /
                ("tr_rooms_" + std::to_string(getpid()) + "_" + std::to_string(counter++)) / "assets";
        fs::create_directories(m_dir);
        if (whole) {
            // The target exists already, so the contents of kAssets land directly in m_dir and not
            // in a folder nested inside it.
            fs::copy(kAssets, m_dir, fs::copy_options::recursive);
        } else {
            fs::create_directories(m_dir / "ui");
            fs::copy(kAssets / "rooms", m_dir / "rooms", fs::copy_options::recursive);
        }
    }
    // The numbered folder above m_dir has to go; removing m_dir alone would leave it behind empty.
    ~AssetsCopy() { fs::remove_all(m_dir.parent_path()); }
    const fs::path& dir() const { return m_dir; }
    fs::path Room(int n) const { return m_dir / "rooms" / ("room" + std::to_string(n)); }

private:
    fs::path m_dir;
};

// A missing or malformed file makes the parse throw, which fails the test that asked for it.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// One record to a line, as the room files are kept.
void WriteTasks(const fs::path& path, const json& tasks) {
    std::ofstream out(path);
    out << "[\n";
    // A comma follows each record but the last, so the result stays valid JSON; an empty array
    // gives just the two brackets.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        out << "  " << tasks[i].dump() << (i + 1 < tasks.size() ? ",\n" : "\n");
    out << "]\n";
}

// Changes the record with that key in a room's tasks.json.
void EditTask(const fs::path& room, const std::string& key, const std::function<void(json&)>& edit) {
    // Edits every record with the key, if there are several. A key that matches none raises no
    // error here and leaves the room undamaged, so a renamed task shows up later as a case that
    // reports no fault.
    json tasks = ReadJson(room / "tasks.json");
    for (json& t : tasks)
        if (t["key"] == key) edit(t);
    WriteTasks(room / "tasks.json", tasks);
}

}  // namespace

TEST(RoomFolders, ACopiedRoomFolderIsANinthRoomTheBotWins) {
    const AssetsCopy assets(true);
    // The copy has to be in place before either game starts, as both read the same assets folder.
    fs::copy(assets.Room(1), assets.Room(9), fs::copy_options::recursive);
    const std::vector<std::string> base = {"--assets", assets.dir().string(), "--pref-int", "LastLevel=9"};

    TestGame map;
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--start-scene", "Map"});
    ASSERT_TRUE(map.Start(args)) << map.error;
    ASSERT_EQ(map.Run("wait 0.5\nscreenshot map9"), 0) << map.error;
    const json d = map.Dump();
    std::vector<json> buttons;
    // The loop looks one number past the ninth, so a stray tenth button would make the count 10
    // and fail the check.
    for (int i = 1; i <= 10; ++i) {
        const json b = TestGame::Object(d, "Canvas/Rooms/ButtonPlayRoom" + std::to_string(i));
        if (!b.is_null()) buttons.push_back(b);
    }
    ASSERT_EQ(buttons.size(), 9u);
    for (const json& b : buttons) EXPECT_TRUE(b["active"].get<bool>()) << b["name"];
    map.Finish();

    TestGame room;
    // Starting again from base drops the map's start scene but keeps the copied assets and the
    // LastLevel setting.
    args = base;
    args.insert(args.end(), {"--start-scene", "Room", "--room", "9"});
    ASSERT_TRUE(room.Start(args)) << room.error;
    ASSERT_EQ(room.Run("wait 2.5"), 0) << room.error;
    const roomplayer::Outcome o = roomplayer::PlayRoom(room, 9);
    ASSERT_EQ(room.Run("wait 1.5"), 0);
    const json won = room.Dump();
    EXPECT_EQ(won["statics"]["GameData"]["CompletedTasks"], won["statics"]["GameData"]["TotalTasks"])
        << "stuck after " << o.actions << " actions";
    // The comparison above would also hold for 0 of 0 tasks; the fixed number rules that out.
    EXPECT_EQ(won["statics"]["GameData"]["TotalTasks"], 24);
    // The last room is now the ninth: its end is the whole house tidy.
    EXPECT_EQ(won["statics"]["MenuManager"]["activeMenu"], "PopUpWIN");
}

// Each case damages one thing in a fresh copy of the rooms, starts the real program on it and
// compares its exit status and its whole error output.
TEST(RoomFolders, AFaultInARoomsFilesStopsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* name;
        std::function<void(const AssetsCopy&)> damage;
        const char* line;  // a pattern for the whole line
    };
    const Case cases[] = {
        {"anchor typo",
         [](const AssetsCopy& a) {
             // The last character is the letter O, not a zero, so the name looks right but matches
             // no anchor.
             EditTask(a.Room(3), "Vinegar", [](json& t) { t["END_POS_ANCHOR"] = "E1O"; });
         },
         "room3/tasks.json: record \\d+ \"Vinegar\": END_POS_ANCHOR: anchor \"E1O\" is not in layout.json"},
        {"unknown action",
         [](const AssetsCopy& a) { EditTask(a.Room(1), "Candle", [](json& t) { t["ACTION"] = "mvoe"; }); },
         "room1/tasks.json: record 12 \"Candle\": ACTION: \"mvoe\" is no action \\(rotate, .*\\)"},
        {"missing template", [](const AssetsCopy& a) { fs::remove(a.Room(2) / "items" / "Towel_B.svg"); },
         "room2/tasks.json: record \\d+ \"Towel_A\": key: template \"Towel_B\" has no items/Towel_B.svg"},
        {"holder listing an unknown item",
         [](const AssetsCopy& a) {
             EditTask(a.Room(1), "Drawer",
                      [](json& t) { t["ITEMS_LIST"] = "Benkica;Sweater;Sock2;Sock1;Short"; });
         },
         "room1/tasks.json: record 11 \"Drawer\": ITEMS_LIST: \"Short\" is no item of the room that has this "
         "holder"},
        {"misspelt field",
         [](const AssetsCopy& a) {
             // The misspelt field gets the value of the real one, or 0.0 where there is none, so
             // its type is right and just the name is at fault.
             EditTask(a.Room(8), "Tiara", [](json& t) { t["END_ROTT"] = t.value("END_ROT", 0.0); });
         },
         "room8/tasks.json: record \\d+ \"Tiara\": END_ROTT: no such field"},
        {"tutorial place",
         [](const AssetsCopy& a) {
             json facts = ReadJson(a.Room(5) / "room.json");
             facts["tutorial"]["drop"] = "E99";
             // The temporary stream closes at the end of the statement, so the file is complete
             // before the game reads it.
             std::ofstream(a.Room(5) / "room.json") << facts.dump(2);
         },
         "room5/room.json: tutorial: drop: anchor \"E99\" is not in layout.json"},
        {"gap in the room folders",
         [](const AssetsCopy& a) { fs::copy(a.Room(1), a.Room(10), fs::copy_options::recursive); },
         "room10: comes after a gap \\(no rooms/room9\\); rooms are numbered from 1 without gaps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy each time keeps the damage of one case from showing up in the next.
        const AssetsCopy assets(false);
        c.damage(assets);
        // The preferences go inside the scratch copy, so they are removed along with it.
        const ChildResult r = RunChild({kGame, "--headless", "--assets", assets.dir().string(), "--script",
                                        "-", "--prefs", (assets.dir() / "prefs.json").string()},
                                       "wait 0.1\n");
        EXPECT_EQ(r.status, 2);
        // The folder's path is plain text inside a pattern, so its special characters are escaped
        // first: a.b becomes a\.b, where the bare dot would match any character. The case's line
        // is added unescaped because it is a pattern itself.
        const std::regex wanted(
            "tidyrooms: " +
            std::regex_replace(assets.dir().string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
            "/rooms/" + c.line + "\n");
        // regex_match has to cover the whole text, so a second line of output fails the case as
        // surely as a wrong first one.
        EXPECT_TRUE(std::regex_match(r.stderrText, wanted)) << r.stderrText;
    }
}
