// Playing rooms with real input: tasks, the counter and its flights, tools, the won pop-ups, the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "room/RoomFacts.h"
#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"

using nlohmann::json;
using namespace roomplayer;

namespace {

// Counts exact names in the dump's list of sounds. The list covers the run so far, so a test that
// wants the sounds of one step compares the counts before and after it.
int Count(const json& d, const std::string& sound) {
    int n = 0;
    for (const auto& s : d["sounds"]) n += s == sound ? 1 : 0;
    return n;
}

// Nine significant digits are enough to bring any float back unchanged from text. The stream's
// default of six would turn 1234.5678 into 1234.57 and shift a press or a release.
std::string Fmt(float v) {
    std::ostringstream s;
    s.precision(9);
    s << v;
    return s.str();
}

json Fields(const json& d, const std::string& path, const std::string& component) {
    return TestGame::Object(d, path)["fields"][component];
}

}  // namespace

// ---- whole rooms

struct WonCase {
    int room;
    // Used both as the active menu's name and as the object's name under Canvas/PopUps.
    const char* popUp;
    // Winning room 1 raises the stored level to 2, while rooms 3 and 7 leave it at 1. The value
    // for room 8 is not read, as that case compares with the level before play.
    int lastLevelAfter;
};

class RoomPlayWon : public ::testing::TestWithParam<WonCase> {};

TEST_P(RoomPlayWon, PlaysEveryTaskToTheWonPopUp) {
    const WonCase c = GetParam();
    TestGame g;
    std::vector<std::string> args = {"--start-scene", "Room", "--room", std::to_string(c.room)};
    // Room 8 is the last one: with every room open, winning it unlocks nothing more.
    if (c.room == 8) args.insert(args.end(), {"--pref-int", "LastLevel=8"});
    ASSERT_TRUE(g.Start(args)) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0) << g.error;
    // Read before the room is played, so that the room 8 case can show that its win changed
    // nothing.
    const int lastBefore = g.Dump()["statics"]["GameData"]["LastLevel"];
    Outcome o = PlayRoom(g, c.room);
    json d = g.Dump();
    // This reference points into d and must not be used once d is assigned a new dump below; the
    // total is copied out for that reason as well, and later checks index d afresh.
    const json& gd = d["statics"]["GameData"];
    const int total = gd["TotalTasks"];
    // Stops here when the bot got stuck, since the pop-up checks below would then say nothing
    // useful.
    ASSERT_EQ(gd["CompletedTasks"], total) << "stuck after " << o.actions << " actions";
    EXPECT_EQ(TestGame::Object(d, "Canvas/TaskCounter/txtCompletedTasks")["text"], std::to_string(total));
    EXPECT_EQ(Count(d, "taskCompleted"), total);
    // The room is paused as soon as the last task counts, before the pop-up is checked.
    EXPECT_TRUE(d["statics"]["RoomScene"]["bPause"].get<bool>());

    // The pop-up needs a moment to come up after the last task.
    ASSERT_EQ(g.Run("wait 1.5"), 0);
    d = g.Dump();
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], c.popUp);
    EXPECT_TRUE(TestGame::Object(d, std::string("Canvas/PopUps/") + c.popUp)["active"].get<bool>());
    EXPECT_EQ(d["statics"]["GameData"]["LastLevel"], c.room == 8 ? lastBefore : c.lastLevelAfter);
    EXPECT_FALSE(Fields(d, "Main Camera", "GameTimer")["ticking"].get<bool>());
    // The ticking belongs to the last ten seconds, so a count of zero also shows that the bot won
    // before they began.
    EXPECT_EQ(Count(d, "timeCountdown"), 0);
    if (c.room == 3) {
        // A multiset ignores the order in which the bot put the things in but still notices one
        // that is missing or doubled.
        std::multiset<std::string> door;
        for (const auto& p : roomfacts::SplitList(o.holderContents["Door_A"])) door.insert(p);
        EXPECT_EQ(door, (std::multiset<std::string>{"Cup", "Cup2_B", "Plate_B"}))
            << o.holderContents["Door_A"];
        // Each entry in the list is followed by its separator, so even a single one ends in a
        // semicolon.
        EXPECT_EQ(o.holderContents["BreadBoxLid_A"], "Bread;");
    }
}

// The game is killed (no quit, no last save) right after a room was won: the unlock was saved already.
TEST(RoomPlay, AWonRoomStaysUnlockedWhenTheGameIsKilled) {
    TestGame next;  // its store outlives the killed run
    {
        TestGame killed;
        // Both games share one preferences file. It belongs to the outer game, so destroying the
        // inner one at the end of the block does not take the file away.
        ASSERT_TRUE(killed.Start({"--start-scene", "Room", "--room", "1", "--prefs", next.prefsPath}))
            << killed.error;
        ASSERT_EQ(killed.Run("wait 2.5"), 0);
        PlayRoom(killed, 1);
        ASSERT_EQ(killed.Run("wait 1.5"), 0);
        // An assertion, because the second run can prove nothing if the first one never unlocked
        // room 2.
        ASSERT_EQ(killed.Dump()["statics"]["GameData"]["LastLevel"], 2);
    }  // gone without Finish
    // No preferences path is passed: this game uses its own store, the one the killed run wrote
    // to.
    ASSERT_TRUE(next.Start({"--start-scene", "Map"})) << next.error;
    ASSERT_EQ(next.Run("wait 0.5"), 0);
    EXPECT_EQ(next.Dump()["statics"]["GameData"]["LastLevel"], 2);
}

// The empty prefix leaves the suite's plain name, and the last argument names each case after its
// room, as in Room8.
INSTANTIATE_TEST_SUITE_P(, RoomPlayWon,
                         ::testing::Values(WonCase{1, "PopUpLevelCompleted", 2},
                                           WonCase{3, "PopUpLevelCompleted", 1},
                                           WonCase{7, "PopUpLevelCompleted", 1}, WonCase{8, "PopUpWIN", 8}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

TEST(RoomPlay, NextRoomButtonOpensTheFollowingRoom) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    PlayRoom(g, 1);
    // The button can be tapped once the pop-up is up, and the few frames after the tap let the
    // next room load.
    ASSERT_EQ(g.Run("wait 1.8\ntap-object "
                    "Canvas/PopUps/PopUpLevelCompleted/AnimationHolder/Body/btnNextLevel\nframes 3"),
              0)
        << g.error;
    json d = g.Dump();
    EXPECT_EQ(d["scene"], "Room");
    // The room on show and the stored current level are separate values, and both have to move on
    // to 2.
    EXPECT_EQ(d["statics"]["RoomScene"]["selectedRoom"], 2);
    EXPECT_EQ(d["statics"]["GameData"]["CurrentLevel"], 2);
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "");
}

// ---- snapping

TEST(RoomPlay, DropSnapsJustInsideTheSnapRadiusAndGlidesBackJustOutside) {
    struct Case {
        // Whether a drop at this distance from the anchor, in world units, should take hold.
        float units;
        bool snaps;
    };
    // 1.13 itself sits on the float rounding edge of the radius; a tenth of a pixel beyond it is clearly out.
    for (Case c : {Case{1.12f, true}, Case{1.131f, false}}) {
        SCOPED_TRACE(c.units);
        // Each distance gets a fresh game, so the sock starts from its first place and the sound
        // counts start at zero.
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
        ASSERT_EQ(g.Run("wait 2.5"), 0);
        json d = g.Dump();
        const std::string sock = "BackgroundCanvas/ImageBG/Room1/A33/Sock1";
        json item = TestGame::Object(d, sock);
        ASSERT_FALSE(item.is_null());
        // The item's own field holds the path of the anchor it belongs to, so the test needs no
        // fixed coordinates for the target.
        const std::string end = item["fields"]["Item"]["EndPosition"];
        json anchor = TestGame::Object(d, end);
        float sx = item["screen"][0], sy = item["screen"][1];
        // A world unit is 108 pixels here, so 1.12 units put the sock 120.96 pixels beside its
        // anchor and 1.131 units put it 122.15 away, either side of the radius at 122.04. The
        // vertical offset cancels out, which makes the sideways distance the whole distance.
        float ax = anchor["screen"][0], ay = anchor["screen"][1];
        // The drag begins 12 px below the press, so the sock lands 12 px above the release point.
        float rx = ax + c.units * 108.0f, ry = ay + 12;
        // The short first move starts the drag, the second carries the sock to the release point,
        // and the wait gives it time to snap or glide home.
        std::string script = "press " + Fmt(sx) + " " + Fmt(sy) + "\nmove " + Fmt(sx) + " " + Fmt(sy + 12) +
                             "\nmove " + Fmt(rx) + " " + Fmt(ry) + "\nrelease " + Fmt(rx) + " " + Fmt(ry) +
                             "\nwait 0.9";
        ASSERT_EQ(g.Run(script), 0) << g.error;
        d = g.Dump();
        // Picking the sock up makes this sound once, whether or not the drop succeeds.
        EXPECT_EQ(Count(d, "toolClick"), 1);
        if (c.snaps) {
            // The sock lands on its anchor and goes into the drawer with the other clothes.
            auto socks = TestGame::ObjectsNamed(d, "Sock1");
            // The sock is looked up by name because a successful drop gives it a new parent and so
            // a new path.
            ASSERT_FALSE(socks.empty());
            EXPECT_EQ(socks[0]["path"], "BackgroundCanvas/ImageBG/Room1/A12/Drawer/Sock1");
            EXPECT_EQ(socks[0]["screen"], anchor["screen"]);
            EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 1);
            EXPECT_EQ(Count(d, "error"), 0);
            EXPECT_EQ(Count(d, "taskCompleted"), 1);
        } else {
            json back = TestGame::Object(d, sock);
            // Finding the sock under its old path already shows that it was not moved to another
            // parent.
            ASSERT_FALSE(back.is_null());
            EXPECT_EQ(back["screen"], item["screen"]);
            // A dragged item is drawn on the MOVE layer, so it has to be put back on its old one
            // after the glide.
            EXPECT_EQ(back["sortingLayer"], "Default");
            EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 0);
            EXPECT_EQ(Count(d, "error"), 1);
            EXPECT_EQ(Count(d, "taskCompleted"), 0);
        }
    }
}

TEST(RoomPlay, DraggedItemCarriesTheGlowUntilItLands) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    // The press lands on the sock, the 18 pixels down start the drag, and the button stays held so
    // that the dump shows the drag in progress.
    ASSERT_EQ(g.Run("wait 2.5\npress 1500 702\nmove 1500 720\nmove 1300 600\nframes 1"), 0) << g.error;
    json d = g.Dump();
    json glow = TestGame::Object(d, "GLOW");
    EXPECT_TRUE(glow["rendererEnabled"].get<bool>());
    EXPECT_EQ(glow["fields"]["Glow"]["activeItem"], "BackgroundCanvas/ImageBG/Room1/A33/Sock1");
    json sock = TestGame::Object(d, "BackgroundCanvas/ImageBG/Room1/A33/Sock1");
    // The glow has to sit exactly on the item it follows, not at the pointer.
    EXPECT_EQ(glow["screen"], sock["screen"]);
    EXPECT_EQ(sock["sortingLayer"], "MOVE");
    // The item is given time to settle, since the glow is checked off after it has come to rest.
    ASSERT_EQ(g.Run("release 1300 600\nwait 0.6"), 0);
    d = g.Dump();
    EXPECT_FALSE(TestGame::Object(d, "GLOW")["rendererEnabled"].get<bool>());
}

// ---- interchangeable places

class RoomPlayCacti : public ::testing::TestWithParam<bool> {};

// Runs twice, with either cactus going first, so the result cannot hang on the order in which the
// items are listed.
TEST_P(RoomPlayCacti, EitherCactusTakesEitherPlace) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "3"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    json d = g.Dump();
    std::vector<json> cacti;
    for (const auto& o : OpenItems(d, 3))
        if (o["name"] == "Cactus") cacti.push_back(o);
    // The test indexes both entries below, so it must stop if the room no longer has exactly two.
    ASSERT_EQ(cacti.size(), 2u);
    if (GetParam()) std::swap(cacti[0], cacti[1]);
    // The first one takes the second one's own place; the second then finds its place taken and uses the
    // other.
    std::string first = cacti[0]["path"], second = cacti[1]["path"];
    // Both places are read before the first drag, while each cactus still names the place it was
    // given at the start.
    std::string placeOfSecond = cacti[1]["fields"]["Item"]["EndPosition"];
    std::string placeOfFirst = cacti[0]["fields"]["Item"]["EndPosition"];
    ASSERT_EQ(g.Run("drag-object " + first + " " + placeOfSecond + "\nwait 0.5\ndrag-object " + second + " " +
                    placeOfFirst + "\nwait 0.5"),
              0)
        << g.error;
    d = g.Dump();
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 2);
    // Looking for a cactus under each anchor proves that both places are filled, which the count
    // of tasks alone would not.
    EXPECT_FALSE(TestGame::Object(d, placeOfSecond + "/Cactus").is_null());
    EXPECT_FALSE(TestGame::Object(d, placeOfFirst + "/Cactus").is_null());
    // Dropping a cactus on the other one's place must not pass for a mistake first.
    EXPECT_EQ(Count(d, "error"), 0);
}

INSTANTIATE_TEST_SUITE_P(, RoomPlayCacti, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Swapped" : "AsListed");
});

// ---- holders

TEST(RoomPlay, DrawerOpensOnlyOnceAllClothesAreInThenFadesWithThem) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    json d = g.Dump();
    const std::string drawer = "BackgroundCanvas/ImageBG/Room1/A12/Drawer";
    std::vector<json> clothes;
    // The clothes are found by the holder they name, not by a list of names kept here.
    for (const auto& o : OpenItems(d, 1))
        if (o["fields"]["Item"]["itemHolder"] == "Drawer") clothes.push_back(o);
    ASSERT_EQ(clothes.size(), 5u);
    // The drawer is tapped before each piece goes in, so it is tried with none to four of the five
    // inside.
    for (size_t i = 0; i < clothes.size(); ++i) {
        // With a piece still missing the drawer does not react.
        ASSERT_EQ(g.Run("tap-object " + drawer + "\nwait 0.3"), 0) << g.error;
        EXPECT_FALSE(Fields(g.Dump(), drawer, "Item")["bTaskCompleted"].get<bool>());
        ASSERT_EQ(g.Run("drag-object " + clothes[i]["path"].get<std::string>() + " " +
                        clothes[i]["fields"]["Item"]["EndPosition"].get<std::string>() + "\nwait 0.5"),
                  0)
            << g.error;
    }
    d = g.Dump();
    // The five pieces are tasks of their own, and opening the drawer later is the sixth.
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 5);
    EXPECT_EQ(
        roomfacts::SplitList(Fields(d, drawer, "Item")["ContainingItemsList"].get<std::string>()).size(), 5u);
    // One tap now opens the drawer, and the wait covers the opening and the fade.
    ASSERT_EQ(g.Run("tap-object " + drawer + "\nwait 1.8"), 0);
    d = g.Dump();
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 6);
    EXPECT_EQ(Count(d, "taskCompleted"), 6);
    EXPECT_TRUE(TestGame::Object(d, drawer).is_null());
    // The search at position 0 gives 0 just when the path starts with Background, so this rules
    // out a sock left behind in the room but allows one of that name elsewhere.
    for (const auto& c : TestGame::ObjectsNamed(d, "Sock1"))
        EXPECT_NE(c["path"].get<std::string>().rfind("Background", 0), 0u);
}

// ---- taps

TEST(RoomPlay, SecondTapOnATurningPictureStartsNoSecondTurn) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    const std::string pic = "BackgroundCanvas/ImageBG/Room1/A15/Picture1";
    // There is no wait between the two taps, so the second arrives while the picture is still
    // turning.
    ASSERT_EQ(g.Run("wait 2.5\ntap-object " + pic + "\ntap-object " + pic + "\nwait 0.8"), 0) << g.error;
    json d = g.Dump();
    json o = TestGame::Object(d, pic);
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 1);
    EXPECT_EQ(Count(d, "taskCompleted"), 1);
    // A second turn would carry the picture past its end rotation even if the task were counted
    // once.
    EXPECT_NEAR(o["rotation"].get<float>(), o["fields"]["Item"]["endRotation"].get<float>(), 0.01f);
}

TEST(RoomPlay, FourTasksInHalfASecondShowThreeFlightsAndCountFour) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "8"})) << g.error;
    const std::string base = "BackgroundCanvas/ImageBG/Room8/";
    // The taps follow each other without waits, so the fourth task is done while the three flights
    // are still in the air.
    ASSERT_EQ(
        g.Run("wait 2.5\ntap-object " + base + "A21/Chandelier\ntap-object " + base +
              "A22/Lamp\ntap-object " + base + "A23/Picture1\ntap-object " + base + "A24/Picture2\nwait 0.3"),
        0)
        << g.error;
    json d = g.Dump();
    // The fourth task has no flight of its own, but the count and the text on the counter must
    // include it all the same.
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 4);
    EXPECT_EQ(TestGame::Object(d, "Canvas/TaskCounter/txtCompletedTasks")["text"], "4");
    json pc = Fields(d, "ParticlesController", "ParticlesController");
    EXPECT_TRUE(pc["bPS1Active"].get<bool>());
    EXPECT_TRUE(pc["bPS2Active"].get<bool>());
    EXPECT_TRUE(pc["bPS3Active"].get<bool>());
    EXPECT_TRUE(d["statics"]["RoomScene"]["bTaskAnim"].get<bool>());
    // The flights fly in front of the room and land; the room's busy flag falls once all have settled.
    EXPECT_FLOAT_EQ(TestGame::Object(d, "ParticlesController/PS1")["position"][2].get<float>(), -1.0f);
    ASSERT_EQ(g.Run("wait 1.5"), 0);
    d = g.Dump();
    pc = Fields(d, "ParticlesController", "ParticlesController");
    EXPECT_FALSE(pc["bPS1Active"].get<bool>() || pc["bPS2Active"].get<bool>() ||
                 pc["bPS3Active"].get<bool>());
    EXPECT_FALSE(d["statics"]["RoomScene"]["bTaskAnim"].get<bool>());
    json counter = TestGame::Object(d, "Canvas/TaskCounter");
    // A finished flight rests at the counter, which is where it was heading.
    EXPECT_EQ(TestGame::Object(d, "ParticlesController/PS1")["screen"], counter["screen"]);
}

// ---- tools

TEST(RoomPlay, BrushCleansBothDirtItemsUnderItsDropPoint) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "8"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    json d = g.Dump();
    const std::string a = "BackgroundCanvas/ImageBG/Room8/A8/Dirt",
                      b = "BackgroundCanvas/ImageBG/Room8/A9/Dirt";
    json da = TestGame::Object(d, a), db = TestGame::Object(d, b);
    ASSERT_FALSE(da.is_null() || db.is_null());
    // The layer says which tool acts on an item, here the second.
    EXPECT_EQ(da["layer"], "Tool2Interact");
    // A tool's path changes while it is in use, so it is asked for again after the drop. This
    // first one is kept for finding the brush at home later.
    const std::string brush = ToolPath(d, 2);
    json tool = TestGame::Object(d, brush);
    float sx = tool["screen"][0], sy = tool["screen"][1];
    // The point halfway between the two spots lets one drop reach both of them.
    float mx = (da["screen"][0].get<float>() + db["screen"][0].get<float>()) / 2;
    float my = (da["screen"][1].get<float>() + db["screen"][1].get<float>()) / 2;
    // Tools are numbered from 1 but this array counts from 0, so entry 1 belongs to tool 2.
    const int before = d["statics"]["RoomScene"]["ToolActionsLeft"][1];
    // The drag begins 12 pixels above the press, so the brush trails the pointer by that much, and
    // releasing 12 pixels above the midpoint puts the brush right on it.
    std::string script = "press " + Fmt(sx) + " " + Fmt(sy) + "\nmove " + Fmt(sx) + " " + Fmt(sy - 12) +
                         "\nmove " + Fmt(mx) + " " + Fmt(my - 12) + "\nrelease " + Fmt(mx) + " " +
                         Fmt(my - 12) + "\nwait 0.3";
    ASSERT_EQ(g.Run(script), 0) << g.error;
    d = g.Dump();
    // Both uses are taken off at the drop, while the brush is still cleaning; the dirt and the
    // task count follow later.
    EXPECT_EQ(d["statics"]["RoomScene"]["ToolActionsLeft"][1], before - 2);
    EXPECT_TRUE(d["statics"]["CleaningTool"]["bCleaning"].get<bool>());
    const std::string out = ToolPath(d, 2);
    EXPECT_EQ(out, "Canvas/ActiveTool/Brush");
    EXPECT_EQ(TestGame::Object(d, out + "/Art")["engine.Animator"]["state"], "tLeftRightClean");
    // The brush stands just above the dirt found last.
    EXPECT_NEAR(TestGame::Object(d, out)["position"][1].get<float>(), db["position"][1].get<float>() + 0.3f,
                0.01f);
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    d = g.Dump();
    EXPECT_TRUE(TestGame::Object(d, a).is_null());
    EXPECT_TRUE(TestGame::Object(d, b).is_null());
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 2);
    EXPECT_EQ(d["statics"]["CleaningTool"]["activeToolNo"], 0);
    // The brush has to be back under its first path and at its first position, not merely out of
    // use.
    EXPECT_EQ(TestGame::Object(d, brush)["screen"], tool["screen"]);
    EXPECT_EQ(Count(d, "toolClick"), 1);
}

TEST(RoomPlay, UsedUpToolShowsInactiveAndCannotBeDragged) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    json d = g.Dump();
    const std::string sponge = ToolPath(d, 3);
    std::vector<std::string> stains;
    for (const auto& o : OpenItems(d, 1))
        if (o["layer"] == "Tool3Interact") stains.push_back(o["path"]);
    // Two stains match the two uses the sponge starts with, so cleaning both uses it up.
    ASSERT_EQ(stains.size(), 2u);
    // A sponge on a cobweb finds nothing of its own: error and home.
    ASSERT_EQ(g.Run("drag-object " + sponge + " BackgroundCanvas/ImageBG/Room1/A1/Cobweb\nwait 0.6"), 0)
        << g.error;
    d = g.Dump();
    EXPECT_EQ(Count(d, "error"), 1);
    // A drop that finds nothing to clean costs no use.
    EXPECT_EQ(d["statics"]["RoomScene"]["ToolActionsLeft"][2], 2);
    // The wait lets one cleaning finish and the sponge return home before it is picked up again.
    for (const auto& s : stains)
        ASSERT_EQ(g.Run("drag-object " + sponge + " " + s + "\nwait 2.4"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 2);
    EXPECT_TRUE(Fields(d, sponge, "CleaningTool")["bIskoriscen"].get<bool>());
    EXPECT_TRUE(TestGame::Object(d, "Canvas/ToolHolder3/toolInactive")["imageEnabled"].get<bool>());
    // Compared with another tool's holder, so that a mark shown on every holder would not pass.
    EXPECT_FALSE(TestGame::Object(d, "Canvas/ToolHolder1/toolInactive")["imageEnabled"].get<bool>());
    const int clicks = Count(d, "toolClick");
    json rest = TestGame::Object(d, sponge);
    // The button stays held while the dump is taken, because a sponge that followed the pointer
    // might be home again after the release.
    ASSERT_EQ(
        g.Run("press " + Fmt(rest["screen"][0]) + " " + Fmt(rest["screen"][1]) + "\nmove 900 600\nframes 2"),
        0);
    d = g.Dump();
    EXPECT_EQ(d["statics"]["CleaningTool"]["activeToolNo"], 0);
    EXPECT_EQ(TestGame::Object(d, sponge)["screen"], rest["screen"]);
    // An unusable tool must not even make the sound of being picked up.
    EXPECT_EQ(Count(d, "toolClick"), clicks);
    // The held press has to end before the next drag can begin.
    ASSERT_EQ(g.Run("release 900 600\nwait 0.3"), 0);
    // The other tools keep working.
    ASSERT_EQ(g.Run("drag-object " + ToolPath(d, 1) + " BackgroundCanvas/ImageBG/Room1/A1/Cobweb\nwait 2.4"),
              0);
    EXPECT_EQ(g.Dump()["statics"]["GameData"]["CompletedTasks"], 3);
}

// ---- the countdown

TEST(RoomPlay, CountdownShowsMinutesAndSecondsAndTicksInTheLastTen) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("frames 2"), 0);
    EXPECT_EQ(TestGame::Object(g.Dump(), "Canvas/TimeHolder/txtTime")["text"], "4:45");
    ASSERT_EQ(g.Run("wait 1.5"), 0);
    // The countdown does not begin at once: 1.5 seconds in, the full time is still showing.
    EXPECT_EQ(TestGame::Object(g.Dump(), "Canvas/TimeHolder/txtTime")["text"], "4:45");
    ASSERT_EQ(g.Run("wait 2"), 0);
    EXPECT_EQ(TestGame::Object(g.Dump(), "Canvas/TimeHolder/txtTime")["text"], "4:43");
    // On to 11 seconds left: no ticking sound yet.
    for (;;) {
        ASSERT_EQ(g.Run("wait 1"), 0);
        if (g.Dump()["statics"]["GameData"]["TimeLeft"] <= 11) break;
    }
    json d = g.Dump();
    EXPECT_EQ(Count(d, "timeCountdown"), 0);
    EXPECT_FALSE(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["engine.Animator"]["bools"]["bTimerBlink"]
                     .get<bool>());
    // Three more seconds leave a single digit on the clock, which the fixed zero in the expected
    // text below relies on.
    ASSERT_EQ(g.Run("wait 3"), 0);
    d = g.Dump();
    EXPECT_EQ(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["text"],
              "0:0" + std::to_string(d["statics"]["GameData"]["TimeLeft"].get<int>()));
    // A lower bound, since the exact number of ticks depends on where within a second the loop
    // above stopped.
    EXPECT_GE(Count(d, "timeCountdown"), 2);
    EXPECT_TRUE(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["engine.Animator"]["bools"]["bTimerBlink"]
                    .get<bool>());
    // More than the time left, so the clock must also stop at 0 and not run below it.
    ASSERT_EQ(g.Run("wait 10"), 0);
    d = g.Dump();
    EXPECT_EQ(d["statics"]["GameData"]["TimeLeft"], 0);
    EXPECT_TRUE(d["statics"]["GameData"]["bOutOfTime"].get<bool>());
    EXPECT_EQ(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["text"], "0:00");
    // The blinking has to end with the countdown.
    EXPECT_FALSE(TestGame::Object(d, "Canvas/TimeHolder/txtTime")["engine.Animator"]["bools"]["bTimerBlink"]
                     .get<bool>());
    int ticks = 0;
    for (const auto& l : d["log"]) ticks += l == "test10s" ? 1 : 0;
    // The log line has to appear once for the whole countdown, not once for each of the last
    // seconds.
    EXPECT_EQ(ticks, 1);
}

class RoomPlayOutOfTime : public ::testing::TestWithParam<bool> {};

TEST_P(RoomPlayOutOfTime, TimeRunningOutDuringADragSendsItHome) {
    const bool tool = GetParam();
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    // Waits until two seconds or less remain, so that time runs out while the drag below is still
    // held.
    for (;;) {
        ASSERT_EQ(g.Run("wait 1"), 0);
        if (g.Dump()["statics"]["GameData"]["TimeLeft"] <= 2) break;
    }
    json d = g.Dump();
    const std::string path = tool ? ToolPath(d, 1) : "BackgroundCanvas/ImageBG/Room1/A33/Sock1";
    json start = TestGame::Object(d, path);
    float sx = start["screen"][0], sy = start["screen"][1];
    // The script ends without a release, which keeps the item or tool in hand.
    ASSERT_EQ(g.Run("press " + Fmt(sx) + " " + Fmt(sy) + "\nmove " + Fmt(sx) + " " + Fmt(sy - 12) +
                    "\nmove 960 500"),
              0);
    d = g.Dump();
    // A held tool is found under the active tool's parent, whereas a dragged item keeps its path.
    const std::string held = tool ? ToolPath(d, 1) : path;
    EXPECT_EQ(held, tool ? "Canvas/ActiveTool/Duster" : path);
    // Without a drag in progress the checks below would pass without showing anything, so the test
    // stops here.
    ASSERT_TRUE(Fields(d, held, tool ? "CleaningTool" : "Item")["bDrag"].get<bool>());
    // The limit of 400 rounds of 5 frames, 2000 in all, keeps a stuck clock from hanging the test;
    // the check on bOutOfTime then fails instead.
    for (int i = 0; i < 400 && !g.Dump()["statics"]["GameData"]["bOutOfTime"].get<bool>(); ++i) g.Frames(5);
    ASSERT_EQ(g.Run("wait 0.6"), 0);
    d = g.Dump();
    EXPECT_TRUE(d["statics"]["GameData"]["bOutOfTime"].get<bool>());
    // Looked up under the first path, so a tool must also have gone back to its own holder.
    json home = TestGame::Object(d, path);
    EXPECT_FALSE(home["fields"][tool ? "CleaningTool" : "Item"]["bDrag"].get<bool>());
    EXPECT_EQ(home["screen"], start["screen"]);
    // The button is let go after the drag was already ended for the player, and this late release
    // must neither move anything nor count as a drop.
    ASSERT_EQ(g.Run("release 960 500\nwait 0.5"), 0);
    d = g.Dump();
    EXPECT_EQ(TestGame::Object(d, path)["screen"], start["screen"]);
    EXPECT_EQ(d["statics"]["GameData"]["CompletedTasks"], 0);
    // No tool may be left marked as active, in the item case as well.
    EXPECT_EQ(d["statics"]["CleaningTool"]["activeToolNo"], 0);
}

// The parameter false gives the case named Item and true the one named Tool.
INSTANTIATE_TEST_SUITE_P(, RoomPlayOutOfTime, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tool" : "Item"; });
