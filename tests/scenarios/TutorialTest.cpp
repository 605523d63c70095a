// The first-play tutorial played with real input on a fresh store: its four steps, the repeated
// demonstrations, the input each step refuses, and what is stored.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "room/RoomFacts.h"
#include "room/Tutorial.h"
#include "tests/support/GameDriver.h"

using nlohmann::json;

namespace {

const char* kTool1 = "Canvas/ToolHolder1/Tool01Mask/Duster";

json Fields(const json& d, const std::string& path, const std::string& component) {
    return TestGame::Object(d, path)["fields"][component];
}
json Tut(const json& d) {
    return Fields(d, "Main Camera", "Tutorial");
}
int Phase(const json& d) {
    return d["statics"]["Tutorial"]["TutorialPhase"];
}
int Completed(const json& d) {
    return d["statics"]["GameData"]["CompletedTasks"];
}

// The path of the first child of the object at path ("" when it has none).
std::string FirstChild(const json& d, const std::string& path) {
    const std::string prefix = path + "/";
    for (const auto& o : d["objects"]) {
        std::string p = o["path"];
        if (p.rfind(prefix, 0) == 0 && p.find('/', prefix.size()) == std::string::npos) return p;
    }
    return "";
}

// What the tutorial of this room shows: the dirt, the item to tap, the item to drag and its place.
struct Places {
    std::string dirt, dirtAnchor, tapItem, dragItem, dragEnd;
};
Places PlacesOf(const json& d) {
    json t = Tut(d);
    Places p;
    p.dirtAnchor = t["F1End"];
    p.dirt = FirstChild(d, p.dirtAnchor);
    if (!t["F2Start"].is_null()) p.tapItem = FirstChild(d, t["F2Start"]);
    p.dragItem = FirstChild(d, t["F3Start"]);
    p.dragEnd = t["F3End"];
    return p;
}

// Runs the game frame by frame until the tutorial stands at phase; false after `seconds`. The phase is read
// straight from the running game, as a full dump each frame would cost more than the frame.
bool ReachPhase(TestGame& g, int phase, float seconds = 12) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (Tutorial::TutorialPhase == phase) return true;
        g.Frames(1);
    }
    return Tutorial::TutorialPhase == phase;
}

class TutorialRun {
public:
    explicit TutorialRun(int room = 1, const std::string& prefs = "") {
        g.firstPlay = true;
        std::vector<std::string> args = {"--start-scene", "Room", "--room", std::to_string(room)};
        if (!prefs.empty()) args.insert(args.end(), {"--prefs", prefs});
        started = g.Start(args) && g.Run("frames 1") == 0;
        if (started) places = PlacesOf(g.Dump());
    }
    // Each step as a player does it, once the hand has shown it.
    void CleanWithTool1() {
        ASSERT_TRUE(ReachPhase(g, 2)) << Phase(g.Dump());
        // The demonstration's tool flies home first.
        ASSERT_EQ(g.Run("wait 0.5\ndrag-object " + std::string(kTool1) + " " + places.dirtAnchor + " 0.5"), 0)
            << g.error;
        EXPECT_EQ(Phase(g.Dump()), 3);
    }
    void TapTheItem() {
        ASSERT_TRUE(ReachPhase(g, 4)) << Phase(g.Dump());
        ASSERT_EQ(g.Run("tap-object " + places.tapItem), 0) << g.error;
        EXPECT_EQ(Phase(g.Dump()), 5);
    }
    void DragTheItem(float seconds = 0.5f) {
        ASSERT_TRUE(ReachPhase(g, 7)) << Phase(g.Dump());
        ASSERT_EQ(
            g.Run("drag-object " + places.dragItem + " " + places.dragEnd + " " + std::to_string(seconds)), 0)
            << g.error;
        EXPECT_EQ(Phase(g.Dump()), 8);
    }
    TestGame g;
    bool started = false;
    Places places;
};

std::string TimeShown(const json& d) {
    return TestGame::Object(d, "Canvas/TimeHolder/txtTime")["text"];
}

}  // namespace

TEST(Tutorial, RoomOnAFreshStoreStartsTheTutorialWithItsPiecesInPlace) {
    TutorialRun run;
    ASSERT_TRUE(run.started) << run.g.error;
    ASSERT_EQ(run.g.Run("frames 2"), 0);
    json d = run.g.Dump();
    EXPECT_TRUE(d["statics"]["Tutorial"]["bTutorial"].get<bool>());
    EXPECT_TRUE(d["statics"]["Tutorial"]["Instance"].is_string());  // the live overlay's path
    EXPECT_EQ(Phase(d), 1);
    json t = Tut(d);
    EXPECT_TRUE(t["enabled"].get<bool>());
    EXPECT_TRUE(t["running"].get<bool>());
    EXPECT_TRUE(TestGame::Object(d, "TutorialOverlay/Pointer")["active"].get<bool>());
    EXPECT_FALSE(TestGame::Object(d, "Canvas/btnHints")["interactable"].get<bool>());
    // Room 1: the cobweb at the window, the crumpled blanket, the candle that goes onto the dresser.
    EXPECT_EQ(run.places.dirt, "BackgroundCanvas/ImageBG/Room1/A2/Cobweb");
    EXPECT_EQ(run.places.tapItem, "BackgroundCanvas/ImageBG/Room1/A10/Blanket_A");
    EXPECT_EQ(run.places.dragItem, "BackgroundCanvas/ImageBG/Room1/A13/Candle");
    EXPECT_EQ(Fields(d, run.places.dragItem, "Item")["EndPosition"], run.places.dragEnd);
}

// A player who has finished the tutorial starts rooms without it: the overlay is gone and play is free.
TEST(Tutorial, FinishedTutorialIsRemovedAtRoomStart) {
    TestGame g;  // the store says "TUTORIAL" = 1
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5\ntap-object BackgroundCanvas/ImageBG/Room1/A15/Picture1\nwait 0.5"), 0)
        << g.error;
    json d = g.Dump();
    EXPECT_FALSE(d["statics"]["Tutorial"]["bTutorial"].get<bool>());
    EXPECT_EQ(Phase(d), 0);
    EXPECT_FALSE(Tut(d)["enabled"].get<bool>());
    EXPECT_FALSE(Tut(d)["running"].get<bool>());
    EXPECT_TRUE(TestGame::Object(d, "TutorialOverlay").is_null());
    EXPECT_TRUE(TestGame::Object(d, "Canvas/btnHints")["interactable"].get<bool>());
    EXPECT_EQ(Completed(d), 1);
    EXPECT_NE(TimeShown(d), "4:45");  // the countdown runs
}

TEST(Tutorial, WholeTutorialThroughRealInputEndsWithAFreeHintAndIsStored) {
    TutorialRun run;
    ASSERT_TRUE(run.started) << run.g.error;
    TestGame& g = run.g;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    const std::string timeAtStart = TimeShown(g.Dump());

    // Step 1 is shown again after 5 idle seconds: back to phase 1, then the hand carries the tool once more.
    ASSERT_TRUE(ReachPhase(g, 2));
    ASSERT_TRUE(ReachPhase(g, 1, 5.3f));
    json d = g.Dump();
    EXPECT_NEAR(Tut(d)["showAgainTime"].get<float>(), 5.0f, 0.05f);
    ASSERT_TRUE(ReachPhase(g, 2, 3.5f));
    run.CleanWithTool1();
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    d = g.Dump();
    EXPECT_TRUE(TestGame::Object(d, run.places.dirt).is_null());  // wiped away
    EXPECT_EQ(Completed(d), 1);

    run.TapTheItem();
    // Step 3 follows a second later; shown again after 5 idle seconds as well.
    ASSERT_TRUE(ReachPhase(g, 6, 1.5f));
    ASSERT_TRUE(ReachPhase(g, 7));
    ASSERT_TRUE(ReachPhase(g, 6, 5.3f));
    ASSERT_TRUE(ReachPhase(g, 7));
    // The item glided back onto its own anchor after each demonstration.
    d = g.Dump();
    EXPECT_EQ(TestGame::Object(d, run.places.dragItem)["screen"],
              TestGame::Object(d, Tut(d)["F3Start"].get<std::string>())["screen"]);
    run.DragTheItem();

    // Step 4: the hand waits at the hint button, which is now pressable.
    ASSERT_TRUE(ReachPhase(g, 9, 4));
    d = g.Dump();
    EXPECT_EQ(Completed(d), 3);
    EXPECT_TRUE(TestGame::Object(d, "Canvas/btnHints")["interactable"].get<bool>());
    EXPECT_EQ(TestGame::Object(d, "TutorialOverlay/Pointer")["screen"],
              TestGame::Object(d, "Canvas/btnHints/F4Start")["screen"]);
    ASSERT_EQ(g.Run("tap-object Canvas/btnHints\nframes 1"), 0) << g.error;
    d = g.Dump();
    EXPECT_EQ(Phase(d), 10);
    EXPECT_TRUE(Fields(d, "Main Camera", "RoomScene")["bHintActivated"].get<bool>());
    // The tutorial's hint stays 4 s; the tutorial is over when it has faded.
    ASSERT_EQ(g.Run("wait 3.9"), 0);
    EXPECT_EQ(Phase(g.Dump()), 10);
    ASSERT_TRUE(ReachPhase(g, 100, 1.2f));
    d = g.Dump();
    EXPECT_FALSE(d["statics"]["Tutorial"]["bTutorial"].get<bool>());
    EXPECT_EQ(d["statics"]["GameData"]["TutorialShown"], 1);
    EXPECT_EQ(d["prefs"]["ints"]["TUTORIAL"], 1);
    EXPECT_EQ(d["statics"]["GameData"]["HintsLeft"], 3);
    EXPECT_EQ(TimeShown(d), timeAtStart);
    EXPECT_FALSE(Tut(d)["running"].get<bool>());
    g.Finish();

    // The next room start removes the tutorial.
    TutorialRun next(1, g.prefsPath);
    ASSERT_TRUE(next.started) << next.g.error;
    d = next.g.Dump();
    EXPECT_FALSE(d["statics"]["Tutorial"]["bTutorial"].get<bool>());
    EXPECT_FALSE(Tut(d)["enabled"].get<bool>());
    EXPECT_TRUE(TestGame::Object(d, "TutorialOverlay").is_null());
}

// A drag slower than the 5 idle seconds is never interrupted by a demonstration, in step 1 and in step 3.
TEST(Tutorial, SlowDragsHoldTheRepeatBack) {
    TutorialRun run;
    ASSERT_TRUE(run.started) << run.g.error;
    TestGame& g = run.g;
    ASSERT_TRUE(ReachPhase(g, 2));
    ASSERT_EQ(g.Run("wait 0.5"), 0);
    ASSERT_EQ(g.Run("drag-object " + std::string(kTool1) + " " + run.places.dirtAnchor + " 6.5"), 0)
        << g.error;
    EXPECT_EQ(Phase(g.Dump()), 3);
    run.TapTheItem();
    run.DragTheItem(6.5f);
    ASSERT_TRUE(ReachPhase(g, 9, 4));
}

// Input that does not belong to the step is ignored: each case starts a fresh tutorial, plays it to the
// step, tries the wrong thing and finds the phase, the tasks and the item where they were.
TEST(Tutorial, EachStepIgnoresInputThatIsNotItsOwn) {
    struct Case {
        const char* what;
        int phase;           // the step's waiting phase
        std::string script;  // the wrong input
    };
    const std::string other = "BackgroundCanvas/ImageBG/Room1/A23/BabyMonitor";  // a second item to drag
    const std::string lamp = "BackgroundCanvas/ImageBG/Room1/A11/LampShade_A";   // a second item to tap
    const std::string brush = "Canvas/ToolHolder2/Tool02Mask/Brush";
    const std::string stain = "BackgroundCanvas/ImageBG/Room1/A6";  // sponge dirt
    const std::string blanket = "BackgroundCanvas/ImageBG/Room1/A10/Blanket_A";
    const std::string candle = "BackgroundCanvas/ImageBG/Room1/A13/Candle";
    const std::string dirt = "BackgroundCanvas/ImageBG/Room1/A8";  // brush dirt
    const Case cases[] = {
        {"step 1: the second tool", 2, "drag-object " + brush + " " + dirt + " 0.4"},
        {"step 1: the third tool", 2, "drag-object Canvas/ToolHolder3/Tool03Mask/Sponge " + stain + " 0.4"},
        {"step 1: the step-2 item", 2, "tap-object " + blanket},
        {"step 1: the step-3 item", 2, "drag-object " + candle + " BackgroundCanvas/ImageBG/Room1/E5 0.4"},
        {"step 1: the hint button", 2, "tap-object Canvas/btnHints"},
        {"step 1: tool 1 during the demonstration", 1,
         "drag-object TutorialOverlay/Pointer/Duster BackgroundCanvas/ImageBG/Room1/A2 0.4"},
        {"step 2: a tap before the hand has pressed", 3, "tap-object " + blanket},
        {"step 2: another item that changes", 4, "tap-object " + lamp},
        {"step 2: tool 1", 4,
         "drag-object " + std::string(kTool1) + " BackgroundCanvas/ImageBG/Room1/A1 0.4"},
        {"step 2: the step-3 item", 4, "drag-object " + candle + " BackgroundCanvas/ImageBG/Room1/E5 0.4"},
        {"step 3: another item", 7, "drag-object " + other + " BackgroundCanvas/ImageBG/Room1/E13 0.4"},
        {"step 3: the item during the demonstration", 6,
         "drag-object " + candle + " BackgroundCanvas/ImageBG/Room1/E5 0.4"},
        {"step 3: a tap", 7, "tap-object " + lamp},
        {"step 3: tool 1", 7,
         "drag-object " + std::string(kTool1) + " BackgroundCanvas/ImageBG/Room1/A1 0.4"},
        {"step 3: the hint button", 7, "tap-object Canvas/btnHints"},
        {"step 4: an item", 9, "drag-object " + other + " BackgroundCanvas/ImageBG/Room1/E13 0.4"},
        {"step 4: tool 1", 9,
         "drag-object " + std::string(kTool1) + " BackgroundCanvas/ImageBG/Room1/A1 0.4"},
    };
    // Pause and more-apps are refused in every step, by button and by the back key.
    const std::pair<const char*, std::string> menus[] = {
        {"pause button", "tap-object Canvas/btnPause"},
        {"back key", "back"},
        {"more-apps",
         "tap-object Canvas/btnMoreOptions\nwait 0.4\ntap-object Canvas/MoreOptionsMenu/btnMoreApps"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int phase : {2, 4, 7, 9})
        for (const auto& [what, script] : menus) all.push_back({what, phase, script});
    for (const Case& c : all) {
        SCOPED_TRACE(std::string(c.what) + " in phase " + std::to_string(c.phase));
        TutorialRun run;
        ASSERT_TRUE(run.started) << run.g.error;
        TestGame& g = run.g;
        if (c.phase >= 3) run.CleanWithTool1();
        if (c.phase >= 5) run.TapTheItem();
        if (c.phase >= 8) run.DragTheItem();
        ASSERT_TRUE(ReachPhase(g, c.phase, 15));
        // Phase 1 and 6 are caught while the hand is on its way, phase 3 once tool 1 is home again.
        const char* settle = c.phase == 1 || c.phase == 6 ? "wait 1.6"
                             : c.phase == 3               ? "wait 2"
                             : c.phase == 2               ? "wait 0.5"
                                                          : "frames 1";
        ASSERT_EQ(g.Run(settle), 0);
        json before = g.Dump();
        ASSERT_EQ(g.Run(c.script + "\nwait 0.5"), 0) << g.error;
        json after = g.Dump();
        EXPECT_EQ(Phase(after), c.phase);
        EXPECT_EQ(Completed(after), Completed(before));
        EXPECT_EQ(after["statics"]["CleaningTool"]["activeToolNo"], 0);
        EXPECT_EQ(after["statics"]["MenuManager"]["activeMenu"], "");
        EXPECT_FALSE(after["statics"]["RoomScene"]["bPause"].get<bool>());
        EXPECT_FALSE(Fields(after, "Main Camera", "RoomScene")["bHintActivated"].get<bool>());
        for (const std::string& item : {other, lamp, blanket, candle}) {
            json was = TestGame::Object(before, item);
            if (was.is_null() || c.phase == 6)
                continue;  // in step 3's demonstration the hand moves the candle
            json now = TestGame::Object(after, item);
            ASSERT_FALSE(now.is_null()) << item;
            EXPECT_EQ(now["screen"], was["screen"]) << item;
            EXPECT_FALSE(Fields(after, item, "Item")["bTaskCompleted"].get<bool>()) << item;
        }
    }
}

// Grabbing tool 1 in the moment it flies home from the demonstration takes nothing up, and a later drag
// cleans as usual (the glide home would otherwise end the drag and strand the tool in the player's hand).
TEST(Tutorial, ToolFlyingHomeFromTheDemonstrationCannotBeTakenUp) {
    TutorialRun run;
    ASSERT_TRUE(run.started) << run.g.error;
    TestGame& g = run.g;
    ASSERT_TRUE(ReachPhase(g, 2));
    ASSERT_EQ(g.Run("frames 1\ndrag-object " + std::string(kTool1) + " " + run.places.dirtAnchor +
                    " 0.4\nwait 0.3"),
              0)
        << g.error;
    json d = g.Dump();
    EXPECT_EQ(Phase(d), 2);
    json tool = Fields(d, kTool1, "CleaningTool");
    ASSERT_FALSE(tool.is_null()) << "tool 1 is not back in its slot";
    EXPECT_FALSE(tool["bDrag"].get<bool>());
    EXPECT_EQ(d["statics"]["CleaningTool"]["activeToolNo"], 0);
    ASSERT_EQ(g.Run("drag-object " + std::string(kTool1) + " " + run.places.dirtAnchor + " 0.4"), 0);
    EXPECT_EQ(Phase(g.Dump()), 3);
}

// Leaving before the end stores nothing: the next start shows the tutorial from step 1.
TEST(Tutorial, LeavingBeforeTheEndStartsItAgainNextTime) {
    TutorialRun run;
    ASSERT_TRUE(run.started) << run.g.error;
    run.CleanWithTool1();
    run.TapTheItem();
    ASSERT_TRUE(ReachPhase(run.g, 7));
    run.g.Finish();
    std::ifstream in(run.g.prefsPath);
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(stored.str().find("TUTORIAL"), std::string::npos) << stored.str();

    TutorialRun again(1, run.g.prefsPath);
    ASSERT_TRUE(again.started) << again.g.error;
    ASSERT_EQ(again.g.Run("frames 2"), 0);
    json d = again.g.Dump();
    EXPECT_EQ(Phase(d), 1);
    EXPECT_TRUE(d["statics"]["Tutorial"]["bTutorial"].get<bool>());
    EXPECT_TRUE(Tut(d)["running"].get<bool>());
    again.CleanWithTool1();
}

// Every room opened on a fresh store has a tutorial made of its own items; rooms where nothing finishes
// with one tap go from the tool straight to the drag.
TEST(Tutorial, EveryRoomPlaysItsOwnTutorial) {
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        TutorialRun run(room);
        ASSERT_TRUE(run.started) << run.g.error;
        TestGame& g = run.g;
        json d = g.Dump();
        const Places& p = run.places;
        ASSERT_NE(p.dirt, "");
        EXPECT_EQ(TestGame::Object(d, p.dirt)["layer"], "Tool1Interact");
        const bool tapStep = !p.tapItem.empty();
        EXPECT_EQ(tapStep, room != 2 && room != 3 && room != 6);
        if (tapStep) {
            json tap = Fields(d, p.tapItem, "Item");
            EXPECT_EQ(tap["itemActionType"], "changeSprite");
            EXPECT_EQ(tap["DepnedentItemsList"], "");
        }
        ASSERT_NE(p.dragItem, "");
        json drag = Fields(d, p.dragItem, "Item");
        EXPECT_EQ(drag["itemActionType"], "move");
        EXPECT_EQ(drag["EndPosition"], p.dragEnd);
        EXPECT_EQ(FirstChild(d, p.dragItem.substr(0, p.dragItem.rfind('/'))), p.dragItem);

        run.CleanWithTool1();
        if (tapStep) run.TapTheItem();
        run.DragTheItem();
        ASSERT_TRUE(ReachPhase(g, 9, 4));
        EXPECT_EQ(Completed(g.Dump()), tapStep ? 3 : 2);
    }
}
