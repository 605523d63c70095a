/*
 * Runs the built assetcheck program on throwaway asset folders and compares its exit code and
 * messages with what is expected. WriteCompleteFixture makes a tiny folder that passes, from the
 * needs of the room tables; the defect cases each damage a fresh one through the JSON and anchor
 * helpers and look for exit code 1 and the message. The last test does the same with copies of the
 * real assets. The fixture class owns the folders: NewDir notes each one and TearDown deletes
 * them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../tools/contentlist/RoomNeeds.h"

namespace fs = std::filesystem;

namespace {

// The exit code stays -1 when the program could not be started or did not exit normally, so such a
// run matches neither the 0 nor the 1 that the tests expect.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// The quotes keep a path with spaces in one argument, and 2>&1 brings stderr into the same text,
// so a message is found whichever stream it was written to.
RunResult RunAssetCheck(const fs::path& assets) {
    const std::string command = std::string(TR_BINARY_DIR) + "/assetcheck '" + assets.string() + "' 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // The output is read until fread returns 0, before pclose waits for the program; a program
    // with more output than the pipe holds could otherwise never finish writing.
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    // This is a wait status, not the exit code itself, so it has to be taken apart first.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

fs::path FreshTempDir(const std::string& label) {
    static int counter = 0;
    const fs::path dir =
        fs::temp_directory_path() /
        ("tr_assetcheck_" + label + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // Process ids come round again, so a folder of an earlier run may still have this name; its
    // files would mix with the new ones and hide a missing one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Makes the parent folders first, so callers can write deep paths into an empty folder. The stream
// is a temporary: it is flushed and closed at the end of the statement, before assetcheck reads
// the file.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The viewBox has the same size as the picture, so one unit is one pixel. The body goes in
// unchanged, which lets the defect cases put in elements that the checker refuses.
std::string Svg(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" +
           body + "</svg>\n";
}

// The rectangle runs from 4 to 86 and its stroke adds 2 on each side, so the drawing covers 2 to
// 88 and stays inside the 90 px picture.
std::string PlainItem() {
    return Svg(
        90, 90,
        "<rect x=\"4\" y=\"4\" width=\"82\" height=\"82\" rx=\"10\" fill=\"#d9a066\" stroke=\"#8f5a2a\" "
        "stroke-width=\"4\" stroke-linejoin=\"round\"/>");
}

// Throws a json exception when the file is absent or does not parse.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

void WriteJson(const fs::path& path, const nlohmann::json& json) {
    std::ofstream(path) << json.dump(2);
}

// A complete, tiny asset folder: every template and anchor the table names, anchors on a 130 px grid
// clear of the tool bar, so that nothing is too close to anything else.
void WriteCompleteFixture(const fs::path& assets) {
    for (int roomNo = 1; roomNo <= roomfacts::RoomCount(); ++roomNo) {
        const fs::path room = assets / "rooms" / ("room" + std::to_string(roomNo));
        // Taken from the room table itself, so the fixture follows when the table gains or loses
        // an item.
        const roomneeds::RoomNeeds needs = roomneeds::NeedsOf(roomneeds::RoomTable(roomNo));
        float shift = 0;
        roomfacts::BackgroundShift(roomNo, &shift);
        // The top of the view is 135 above the screen, and higher by the room's shift. Room 8 must
        // begin at -193, as its defect case below shows, which is a shift of 58.
        const int vby = -135 - static_cast<int>(shift);
        WriteText(room / "background.svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2400\" height=\"1350\" viewBox=\"-240 " +
                      std::to_string(vby) + " 2400 1350\"><rect x=\"-240\" y=\"" + std::to_string(vby) +
                      "\" width=\"2400\" height=\"1350\" fill=\"#f3e2c7\"/></svg>\n");
        for (const std::string& name : needs.templates)
            WriteText(room / "items" / (name + ".svg"), PlainItem());
        nlohmann::json anchors = nlohmann::json::object();
        int slot = 0;
        for (const std::string& name : needs.anchors) {
            // Fourteen anchors to a row: slot 0 lies at (100, 200), slot 13 at (1790, 200) and
            // slot 14 at (100, 330). Neighbours are 130 px apart, just over the 122 px that the
            // checker asks for.
            anchors[name] = {100 + 130 * (slot % 14), 200 + 130 * (slot / 14)};
            ++slot;
        }
        // Six rows hold 84 anchors, the last row at y = 850. One more row would start at y = 980,
        // so a table that outgrows the grid is reported here by room number rather than as a
        // puzzling checker message.
        EXPECT_LE(slot, 14 * 6) << "room" << roomNo << " has more anchors than the fixture grid";
        WriteJson(room / "layout.json",
                  {{"anchors", anchors}, {"trash", {{"x", 1700}, {"y", 960}, {"radius", 80}}}});
        const fs::path source = fs::path(TR_SOURCE_DIR) / "assets" / "rooms" / room.filename();
        // These two are the game's real files, so the fixture passes only while they agree with
        // the checker. copy_file makes no folders; the room's folder is there because the
        // background was written first.
        for (const char* file : {"tasks.json", "room.json"}) fs::copy_file(source / file, room / file);
    }
    fs::copy_file(fs::path(TR_SOURCE_DIR) / "assets/rooms/map.json", assets / "rooms/map.json");
    for (const char* tool : {"Duster", "Brush", "Sponge"}) {
        WriteText(assets / "tools" / (std::string(tool) + ".svg"),
                  Svg(150, 150, "<circle cx=\"75\" cy=\"75\" r=\"60\" fill=\"#7fb0d9\"/>"));
    }
    for (const char* clip : {"buttonClick", "menuMusic", "gameplayMusic", "toolClick", "taskCompleted",
                             "error", "timeCountdown", "levelCleared", "levelFailed", "popup", "starLit"}) {
        // Four bytes will do: the complete fixture has to pass with them, so it relies on the
        // checker asking only whether the clips are there. The sound itself is tested in
        // SoundClipsTest.cpp.
        WriteText(assets / "audio" / (std::string(clip) + ".wav"), "RIFF");
    }
}

fs::path Layout(const fs::path& assets, int roomNo) {
    return assets / "rooms" / ("room" + std::to_string(roomNo)) / "layout.json";
}

// Moves one anchor and writes the whole layout back; a name that is not in the layout yet would be
// added.
void SetAnchor(const fs::path& assets, int roomNo, const std::string& anchor, double x, double y) {
    nlohmann::json layout = ReadJson(Layout(assets, roomNo));
    layout["anchors"][anchor] = {x, y};
    WriteJson(Layout(assets, roomNo), layout);
}

// The anchor must be in the layout, because a const json does not add a missing key on lookup.
std::array<double, 2> AnchorAt(const fs::path& assets, int roomNo, const std::string& anchor) {
    const nlohmann::json layout = ReadJson(Layout(assets, roomNo));
    return {layout["anchors"][anchor][0].get<double>(), layout["anchors"][anchor][1].get<double>()};
}

// The key must be in the room's table, since the result of find is used without a look at end().
const ItemData& TableEntry(int roomNo, const std::string& key) {
    return roomneeds::RoomTable(roomNo).find(key)->second;
}

class AssetCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table helpers run inside the test process, so the statics of ItemsData start from
        // their defaults for each test and are put back after it.
        ItemsData::statics = {};
        // A fatal failure in SetUp keeps the test body from running, so an unbuilt program gives
        // this one message and not a row of wrong exit codes.
        ASSERT_TRUE(fs::exists(std::string(TR_BINARY_DIR) + "/assetcheck"))
            << "build the assetcheck target first";
    }
    void TearDown() override {
        for (const fs::path& dir : m_dirs) fs::remove_all(dir);
        ItemsData::statics = {};
    }
    // Returns a copy of the path, so the caller's value stays good when the vector grows with the
    // next folder.
    fs::path NewDir(const std::string& label) { return m_dirs.emplace_back(FreshTempDir(label)); }

private:
    std::vector<fs::path> m_dirs;
};

TEST_F(AssetCheckTest, CompleteFixturePasses) {
    const fs::path assets = NewDir("complete");
    WriteCompleteFixture(assets);
    const RunResult run = RunAssetCheck(assets);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The counts show that the checker went through all the rooms and table entries and did not
    // merely find nothing to say. A new room or entry changes this line.
    EXPECT_NE(run.output.find("assetcheck: all good: 8 rooms, 267 entries"), std::string::npos) << run.output;
}

TEST_F(AssetCheckTest, EachDefectIsNamedWithItsRoomAndFile) {
    // The damage is done to a complete folder. Each expected text must appear somewhere in the
    // output, in no set order, and further messages are allowed, since moving an anchor may also
    // bring it near others.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"template removed",
         [](const fs::path& a) { fs::remove(a / "rooms/room3/items/Cup2_B.svg"); },
         {"room3: template \"Cup2_B\" missing (assets/rooms/room3/items/Cup2_B.svg)"}},
        {"anchor removed",
         [](const fs::path& a) {
             nlohmann::json layout = ReadJson(Layout(a, 1));
             layout["anchors"].erase("A7");
             WriteJson(Layout(a, 1), layout);
         },
         {"room1: anchor \"A7\" missing from layout.json"}},
        {"start too close to its own end",
         [](const fs::path& a) {
             // The name of the end anchor comes from the table, but the start A22 is written out,
             // so this case needs a new name if the table moves the start of HairCurlers.
             const ItemData& curlers = TableEntry(2, "HairCurlers");
             const auto end = AnchorAt(a, 2, curlers.END_POS_ANCHOR);
             SetAnchor(a, 2, "A22", end[0] + 80, end[1]);
         },
         {"room2: start anchor A22 of \"HairCurlers\" is 80 px from its end anchor " +
          TableEntry(2, "HairCurlers").END_POS_ANCHOR + " (must be >= 122)"}},
        {"two drop targets on top of each other",
         [](const fs::path& a) {
             // Only the Candle's target moves, to the same x and 60 px further down, so the
             // distance in the message is exactly 60.
             const auto palm = AnchorAt(a, 1, TableEntry(1, "PalmTree").END_POS_ANCHOR);
             SetAnchor(a, 1, TableEntry(1, "Candle").END_POS_ANCHOR, palm[0], palm[1] + 60);
         },
         {"room1: end anchors " + TableEntry(1, "Candle").END_POS_ANCHOR + " of \"Candle\" and " +
          TableEntry(1, "PalmTree").END_POS_ANCHOR + " of \"PalmTree\" are 60 px apart (must be >= 122)"}},
        {"anchor off screen",
         [](const fs::path& a) { SetAnchor(a, 4, "A1", 2000, 300); },
         {"room4: anchor A1 at (2000, 300) lies off screen"}},
        {"trash without radius",
         [](const fs::path& a) {
             nlohmann::json layout = ReadJson(Layout(a, 6));
             // The key stays, with the value 0, so this tests the limit and not a missing key.
             layout["trash"]["radius"] = 0;
             WriteJson(Layout(a, 6), layout);
         },
         {"room6: trash radius must be > 0"}},
        {"layout not JSON",
         [](const fs::path& a) { WriteText(Layout(a, 7), "{ \"anchors\": { \"A1\": [1, 2], }"); },
         {"room7: layout.json does not parse"}},
        {"background framed wrongly",
         [](const fs::path& a) {
             // A sound picture of just the screen. The background has to reach past it: from x =
             // -240 to 2160, which is 240 px beyond a 1920 px screen on either side.
             WriteText(a / "rooms/room8/background.svg",
                       Svg(1920, 1080, "<rect width=\"1920\" height=\"1080\"/>"));
         },
         {"room8: background.svg needs viewBox=\"-240 -193 2400 1350\""}},
        {"element the reader ignores",
         [](const fs::path& a) {
             // The file is well-formed SVG; only the text element is at fault.
             WriteText(a / "rooms/room5/items/Box.svg", Svg(90, 90, "<text x=\"10\" y=\"40\">Box</text>"));
         },
         {"room5: assets/rooms/room5/items/Box.svg uses <text>"}},
        {"clip path in a style attribute",
         [](const fs::path& a) {
             // The clip path sits inside the style value and not in an attribute of its own, so a
             // search by attribute name alone would miss it.
             WriteText(
                 a / "rooms/room2/items/Sponge.svg",
                 Svg(90, 90, "<rect width=\"90\" height=\"90\" style=\"fill:#fc0;clip-path:url(#c)\"/>"));
         },
         {"room2: assets/rooms/room2/items/Sponge.svg uses clip-path"}},
        {"bounding-box gradient in plain numbers",
         [](const fs::path& a) {
             // The definition comes before its use here, so the plain numbers are the only thing
             // to report. The next case writes its gradient in percent and has only the order
             // wrong.
             WriteText(a / "rooms/room1/items/Candle.svg",
                       Svg(90, 90,
                           "<defs><linearGradient id=\"wax\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop "
                           "offset=\"0\" "
                           "stop-color=\"#fff\"/></linearGradient></defs><rect width=\"90\" height=\"90\" "
                           "fill=\"url(#wax)\"/>"));
         },
         {"room1: assets/rooms/room1/items/Candle.svg gradient \"wax\" has x1=\"0\""}},
        {"gradient used before it is defined",
         [](const fs::path& a) {
             // SVG allows a reference to something defined further down, but the checker wants the
             // definition first.
             WriteText(a / "rooms/room1/items/Rocket.svg",
                       Svg(90, 90,
                           "<rect width=\"90\" height=\"90\" fill=\"url(#metal)\"/><defs><linearGradient "
                           "id=\"metal\" "
                           "x1=\"0%\" x2=\"100%\"><stop offset=\"0\" "
                           "stop-color=\"#ccc\"/></linearGradient></defs>"));
         },
         {"room1: assets/rooms/room1/items/Rocket.svg url(#metal) is used before"}},
        {"SVG that does not load",
         [](const fs::path& a) { WriteText(a / "rooms/room4/items/Kitty.svg", "not a picture\n"); },
         {"room4: assets/rooms/room4/items/Kitty.svg does not load"}},
        {"task with an unknown action",
         [](const fs::path& a) {
             const fs::path tasks = a / "rooms/room4/tasks.json";
             nlohmann::json list = ReadJson(tasks);
             // Records are counted from 1 in the message, so index 0 is "record 1". The expected
             // text starts at "/rooms" because the path before it is the temporary folder.
             list[0]["ACTION"] = "wipe";
             WriteJson(tasks, list);
         },
         {"/rooms/room4/tasks.json: record 1 \"Cobweb*1\": ACTION: \"wipe\" is no action"}},
        {"tool picture and sound clip missing",
         [](const fs::path& a) {
             // Two defects in one folder, and both must be named, so the checker may not stop at
             // the first.
             fs::remove(a / "tools/Brush.svg");
             fs::remove(a / "audio/popup.wav");
         },
         {"tools: Brush.svg missing (assets/tools/Brush.svg)",
          "audio: clip \"popup\" missing (assets/audio/popup.wav or .ogg)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = NewDir("defect");
        // A new complete folder for each case, so that the damage of one does not show up in the
        // next.
        WriteCompleteFixture(assets);
        c.damage(assets);
        const RunResult run = RunAssetCheck(assets);
        // The expectations are not fatal, so one failing case does not keep the later ones from
        // running; the trace names the case.
        EXPECT_EQ(run.exitCode, 1) << run.output;
        for (const std::string& line : c.expected)
            EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("all good"), std::string::npos);
    }
}

TEST_F(AssetCheckTest, AlternativeEndAnchorsMayShareAPlace) {
    const fs::path assets = NewDir("alternatives");
    WriteCompleteFixture(assets);
    const auto first = AnchorAt(assets, 3, "E2");
    // 40 px is far below the 122 px that two separate targets need, so a pass shows that the ends
    // one item may choose between are not measured against each other.
    SetAnchor(assets, 3, "E3", first[0] + 40, first[1]);  // the two cacti stand side by side
    const RunResult run = RunAssetCheck(assets);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The game's own assets, copied, with one needed template and then one needed anchor taken away.
TEST_F(AssetCheckTest, RealAssetsCopyReportsARemovedTemplateAndAnchor) {
    const fs::path source = fs::path(TR_SOURCE_DIR) / "assets";
    // The names are looked up in the tables and on disk rather than written out, so the test keeps
    // working when the assets change.
    std::string roomName;
    std::string templateName;
    std::string anchorName;
    for (int roomNo = 1; roomNo <= roomfacts::RoomCount() && (templateName.empty() || anchorName.empty());
         ++roomNo) {
        const fs::path room = source / "rooms" / ("room" + std::to_string(roomNo));
        const roomneeds::RoomNeeds needs = roomneeds::NeedsOf(roomneeds::RoomTable(roomNo));
        for (const std::string& name : needs.templates) {
            if (templateName.empty() && fs::exists(room / "items" / (name + ".svg"))) {
                templateName = name;
                roomName = "room" + std::to_string(roomNo);
            }
        }
        if (templateName.empty() || !fs::exists(room / "layout.json")) continue;
        nlohmann::json layout;
        try {
            layout = ReadJson(room / "layout.json");
        } catch (const nlohmann::json::exception&) {
            continue;
        }
        for (const std::string& name : needs.anchors) {
            if (anchorName.empty() && layout.contains("anchors") && layout["anchors"].contains(name))
                anchorName = name;
        }
        if (anchorName.empty()) templateName.clear();
    }
    // Without a suitable pair there is nothing to take away, so the test is skipped and does not
    // fail.
    if (templateName.empty() || anchorName.empty()) {
        GTEST_SKIP() << "no room in " << source << " has both a needed template and a layout.json yet";
    }

    const fs::path withoutTemplate = NewDir("real_template");
    fs::copy(source, withoutTemplate, fs::copy_options::recursive);
    fs::remove(withoutTemplate / "rooms" / roomName / "items" / (templateName + ".svg"));
    RunResult run = RunAssetCheck(withoutTemplate);
    EXPECT_EQ(run.exitCode, 1);
    // The message names the file under "assets/" although the checked folder is a temporary one
    // with another name.
    EXPECT_NE(run.output.find(roomName + ": template \"" + templateName + "\" missing (assets/rooms/" +
                              roomName + "/items/" + templateName + ".svg)"),
              std::string::npos)
        << run.output;

    // A second copy, with the template still in place, so that the run answers for the missing
    // anchor alone.
    const fs::path withoutAnchor = NewDir("real_anchor");
    fs::copy(source, withoutAnchor, fs::copy_options::recursive);
    const fs::path layoutPath = withoutAnchor / "rooms" / roomName / "layout.json";
    nlohmann::json layout = ReadJson(layoutPath);
    layout["anchors"].erase(anchorName);
    WriteJson(layoutPath, layout);
    run = RunAssetCheck(withoutAnchor);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(roomName + ": anchor \"" + anchorName + "\" missing from layout.json"),
              std::string::npos)
        << run.output;
}

}  // namespace
