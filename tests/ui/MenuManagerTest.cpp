// The pop-up protocol and the scene-loading helpers on a real home screen.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"
#include "tests/support/GameDriver.h"
#include "ui/EscapeButtonManager.h"
#include "ui/MenuManager.h"
#include "ui/PopUpBuilder.h"

namespace {

// Finds the menu manager of the scene that is running, so that tests can call it directly where no
// button leads to the case they want. Most steps still go through taps, and the results are read
// from the dump: which pop-up is active, whether the blocking layer catches input, and the stack
// of actions for the escape button. Opening and closing are animated, so a check a few frames
// after a tap sees the transition, and one after about half a second sees the final state. The
// pointer belongs to the current scene and is fetched again for each call.
MenuManager* Manager() {
    return tr::Engine::Get().FindObjectOfType<MenuManager>();
}

// The top of the stack comes first. An entry is a function name, followed by * and its argument
// when it has one, as in ClosePopUpMenuEsc*PopUpHelp.
std::vector<std::string> Stack(const nlohmann::json& d) {
    return d["statics"]["EscapeButtonManager"]["EscapeButonFunctionStack"].get<std::vector<std::string>>();
}

}  // namespace

TEST(MenuManager, LoadSceneWithoutANameOrAnUnknownNameLogsAndStays) {
    struct Case {
        std::string scene;
        bool async;
        std::string line;
    };
    // The plain and the async call must log the same line. An empty name is caught by its own
    // message, before the name is looked up among the scenes.
    const Case cases[] = {
        {"", false, "Can't load scene: Level name to set"},
        {"", true, "Can't load scene: Level name to set"},
        {"Attic", false,
         "Can't load scene: Scene 'Attic' couldn't be loaded because it is not a scene of the game"},
        {"Attic", true,
         "Can't load scene: Scene 'Attic' couldn't be loaded because it is not a scene of the game"},
    };
    for (const Case& c : cases) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
        g.Frames(2);
        ASSERT_NE(Manager(), nullptr);
        if (c.async)
            Manager()->LoadSceneAsync(c.scene);
        else
            Manager()->LoadScene(c.scene);
        // Gives a load that was wrongly accepted time to take effect, so that staying on Home
        // means something.
        g.Frames(5);
        auto d = g.Dump();
        EXPECT_EQ(d["scene"], "Home") << c.scene;
        EXPECT_TRUE(tr::Log::Contains(c.line)) << c.line;
    }
}

TEST(MenuManager, OpeningTwicePushesTwoEntriesAndClosingPopsWhateverIsOnTop) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonHelp\nwait 0.5\n"), 0) << g.error;
    // The help button is covered now; the same pop-up opened again from code pushes a second entry.
    tr::GameObject* help = tr::Engine::Get().Find("Canvas/PopUps/PopUpHelp");
    ASSERT_NE(help, nullptr);
    Manager()->ShowPopUpMenu(help);
    // ExitGame was there before any pop-up and stays at the bottom; each opening adds its entry
    // above it, even when the pop-up is already open.
    EXPECT_EQ(Stack(g.Dump()), (std::vector<std::string>{"ClosePopUpMenuEsc*PopUpHelp",
                                                         "ClosePopUpMenuEsc*PopUpHelp", "ExitGame"}));
    ASSERT_EQ(g.Run("wait 0.5\ntap-object Canvas/PopUps/PopUpHelp/AnimationHolder/Body/btnClose\nwait 0.5\n"),
              0)
        << g.error;
    auto d = g.Dump();
    // One close removes one entry, although the pop-up is now shut. The entry left over comes from
    // the second opening.
    EXPECT_EQ(Stack(d), (std::vector<std::string>{"ClosePopUpMenuEsc*PopUpHelp", "ExitGame"}));
    EXPECT_FALSE(TestGame::Object(d, "Canvas/PopUps/PopUpHelp")["activeSelf"].get<bool>());
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "");
}

TEST(MenuManager, APopUpBlocksTheScreenWhileItAnimatesAndNotWhenOpen) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonMoreGames\nframes 3\n"), 0) << g.error;
    auto d = g.Dump();
    // Three frames after the tap the opening animation is still running, so the layer over the
    // whole canvas has to catch input.
    EXPECT_TRUE(TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>());
    // The active menu is set as the opening begins, not when the animation ends.
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "PopUpCrossPromotion");
    ASSERT_EQ(g.Run("wait 0.4\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_FALSE(TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>());
    EXPECT_TRUE(tr::Log::Contains("Menu opened"));
    auto holder = TestGame::Object(d, "Canvas/PopUps/PopUpCrossPromotion/AnimationHolder");
    // The holder has to finish at full size and full opacity; an animation cut short would leave
    // it in between.
    EXPECT_FLOAT_EQ(holder["localScale"][0].get<float>(), 1.0f);
    EXPECT_FLOAT_EQ(holder["alpha"].get<float>(), 1.0f);

    ASSERT_EQ(g.Run("tap-object Canvas/PopUps/PopUpCrossPromotion/AnimationHolder/Body/btnClose\nframes 3\n"),
              0)
        << g.error;
    d = g.Dump();
    EXPECT_TRUE(TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>());
    EXPECT_TRUE(
        TestGame::Object(d, "Canvas/PopUps/PopUpCrossPromotion")["active"].get<bool>());  // still closing
    ASSERT_EQ(g.Run("wait 0.4\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_FALSE(TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>());
    // The pop-up is switched off only after its closing animation, so the object must still be
    // active in the check above and inactive here.
    EXPECT_FALSE(TestGame::Object(d, "Canvas/PopUps/PopUpCrossPromotion")["activeSelf"].get<bool>());
    EXPECT_TRUE(tr::Log::Contains("Menu closed"));
}

TEST(MenuManager, MessagePopUpShowsItsTitleAndTextAndTheTitleAloneDoesNotOpenIt) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Map"})) << g.error;
    g.Frames(2);
    const std::string base = "Canvas/PopUps/PopUpMessage";
    Manager()->ShowPopUpMessageTitleText("Oops");
    g.Frames(1);
    auto d = g.Dump();
    // The title is written into a pop-up that stays closed, so its text can be set without showing
    // anything.
    EXPECT_FALSE(TestGame::Object(d, base)["activeSelf"].get<bool>());
    EXPECT_EQ(TestGame::Object(d, base + "/AnimationHolder/Body/HeaderHolder/TextHeader")["text"], "Oops");

    Manager()->ShowPopUpMessage("No video", "Try again later.");
    ASSERT_EQ(g.Run("wait 0.5\n"), 0) << g.error;
    d = g.Dump();
    EXPECT_TRUE(TestGame::Object(d, base)["active"].get<bool>());
    // The earlier title must be replaced, since both calls write to the same header text.
    EXPECT_EQ(TestGame::Object(d, base + "/AnimationHolder/Body/HeaderHolder/TextHeader")["text"],
              "No video");
    EXPECT_EQ(TestGame::Object(d, base + "/AnimationHolder/Body/ContentHolder/TextBG/TextMessage")["text"],
              "Try again later.");
    EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], "PopUpMessage");
    ASSERT_EQ(g.Run("tap-object " + base + "/AnimationHolder/Body/btnOk\nwait 0.5\n"), 0) << g.error;
    EXPECT_FALSE(TestGame::Object(g.Dump(), base)["activeSelf"].get<bool>());
}

// A menu screen closes every pop-up its builder adds when it starts, with no list to keep: one built closed
// and one left open for a lookup are closed and listed (the screen's own in the order built, the message
// pop-up last); one whose own component decides is left as it was.
TEST(MenuManager, APopUpAddedToAScreensBuilderIsClosedWhenTheScreenStarts) {
    // The build pointer is the scene's real builder. It is wrapped below, so each case runs the
    // true screen with three extra pop-ups.
    struct Case {
        const char* scene;
        void (*build)();
        std::vector<std::string> args;
        std::string script;  // reaches the scene through the game
        std::vector<std::string> closed;
    };
    // Each case starts in another scene, so that the builder can be replaced before the scene
    // under test is built for the first time.
    const Case cases[] = {
        {"Home",
         &BuildHomeScene,
         {"--start-scene", "Splash"},
         "wait 3\n",
         {"PopUpHelp", "PopUpCrossPromotion", "PopUpSettings", "PopUpRate", "PopUpAdded", "PopUpLeftOpen",
          "PopUpMessage"}},
        {"Map",
         &BuildMapScene,
         {"--start-scene", "Home", "--ads", "off"},
         "wait 1.5\ntap-object Canvas/ButtonPlay\nwait 0.5\n",
         {"PopUpAreYouSure", "PopUpCrossPromotion", "PopUpSettings", "PopUpAdded", "PopUpLeftOpen",
          "PopUpMessage"}},
    };
    for (const Case& c : cases) {
        TestGame g;
        ASSERT_TRUE(g.Start(c.args)) << g.error;
        // Registering under the existing name makes the game's own scene change use this builder.
        // The capture copies the function pointer, so the stored lambda doesn't refer back to the
        // loop variable.
        tr::Engine::Get().RegisterScene(c.scene, [build = c.build] {
            build();
            // The pop-up parent exists only after the real builder has run, hence the lookup comes
            // after build().
            tr::GameObject* popUps = tr::Engine::Get().Find("Canvas/PopUps");
            BuildPopUp(popUps, "PopUpAdded", {800, 600});
            BuildPopUp(popUps, "PopUpLeftOpen", {800, 600})->activeSelf = true;
            // Left open like the one above, but marked as deciding for itself, so it must be
            // neither closed nor listed.
            BuildPopUp(popUps, "PopUpOwnChoice", {800, 600}, PopUpStart::DecidesItself)->activeSelf = true;
        });
        ASSERT_EQ(g.Run(c.script), 0) << g.error;
        auto d = g.Dump();
        // Stops here if the script didn't reach the scene, as the canvas in the dump would then
        // belong to another one.
        ASSERT_EQ(d["scene"], c.scene);
        std::vector<std::string> closed;
        for (const std::string& name : c.closed) closed.push_back("Canvas/PopUps/" + name);
        // The whole list is compared, so the order counts and an extra entry such as
        // PopUpOwnChoice would fail.
        EXPECT_EQ(TestGame::Object(d, "Canvas")["fields"]["MenuManager"]["disabledObjects"], closed)
            << c.scene;
        for (const char* name : {"PopUpAdded", "PopUpLeftOpen"})
            EXPECT_FALSE(TestGame::Object(d, std::string("Canvas/PopUps/") + name)["activeSelf"].get<bool>())
                << c.scene << " " << name;
        EXPECT_TRUE(TestGame::Object(d, "Canvas/PopUps/PopUpOwnChoice")["activeSelf"].get<bool>()) << c.scene;
    }
}
