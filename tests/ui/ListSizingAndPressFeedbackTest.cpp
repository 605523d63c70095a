// List sizing on a small fixture and on the more-games pop-up, and the press feedback of the home play
// button and the map's home button through real presses, moves and releases.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "tests/support/GameDriver.h"
#include "ui/ButtonControll.h"
#include "ui/DynamicContentSize.h"

namespace ui = tr::ui;

namespace {

// Counts how often an interstitial was asked for, which is not the same as one being shown: the
// log gets the entry even in games started without ads. The press tests compare this count before
// and after a press, next to the button's own flags, its animator and the scene it leads to. The
// list tests share the helpers of the same test game but work on positions and sizes, first with
// rows and columns built by hand and then with the real pop-up. Presses, moves and releases are
// separate script steps, so the state can be read while a finger is still down.
long ShowAdMobCalls(const nlohmann::json& d) {
    return std::count(d["ads"].begin(), d["ads"].end(), nlohmann::json("ShowAdMob"));
}

}  // namespace

TEST(ListSizing, ColumnsAndRowsFitTheirChildrenWithEqualGaps) {
    struct Case {
        bool vertical;
        std::vector<tr::Vec2> children;  // sizes; the first decides every child's length
        float spacing;
        tr::Vec2 contentSize;
        std::vector<float> positions;  // along the axis, in child order
    };
    // The content grows to n * length + (n + 1) * spacing, with a gap at both ends too. Three
    // children of 100 with spacing 10 give 300 + 40 = 340, and the first centre is 340 / 2 - 10 -
    // 50 = 110. In the third case the first child's 60 also replaces the second one's 200: 2 * 60
    // + 3 * 20 = 180. An empty list keeps its size.
    const Case cases[] = {
        {true, {{300, 100}, {300, 100}, {300, 100}}, 10, {400, 340}, {110, 0, -110}},
        {false, {{50, 80}, {50, 80}}, 10, {130, 200}, {30, -30}},
        {true, {{300, 60}, {300, 200}}, 20, {400, 180}, {40, -40}},
        {true, {}, 10, {400, 200}, {}},
    };
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    for (const Case& c : cases) {
        tr::GameObject* canvas = tr::Engine::Get().Find("Canvas");
        tr::GameObject* content = ui::MakeRect(canvas, "List", {0, 0}, {400, 200});
        std::vector<tr::GameObject*> kids;
        for (size_t i = 0; i < c.children.size(); ++i) {
            // The offset of 5 and the half scale below are deliberately wrong starting values, so
            // the checks for 0 across the axis and scale 1 show that the sizing resets them.
            kids.push_back(ui::MakeRect(content, "Item" + std::to_string(i), {5, 5}, c.children[i]));
            kids.back()->localScale = {0.5f, 0.5f, 1};
        }
        auto* sizing = content->AddComponent<DynamicContentSize>();
        sizing->isVertical = c.vertical;
        sizing->itemSpacing = c.spacing;
        // Called directly once the fields are set, so the sizing works with this case's direction
        // and spacing.
        sizing->SetSizeAndChildern();
        g.Frames(1);
        auto* rect = content->GetComponent<tr::RectTransform>();
        EXPECT_EQ(rect->Size().x, c.contentSize.x);
        EXPECT_EQ(rect->Size().y, c.contentSize.y);
        for (size_t i = 0; i < kids.size(); ++i) {
            tr::Vec3 p = kids[i]->localPosition;
            // A column runs from the top down and a row from right to left, so in both the first
            // child has the largest coordinate.
            EXPECT_FLOAT_EQ(c.vertical ? p.y : p.x, c.positions[i]) << i;
            EXPECT_FLOAT_EQ(c.vertical ? p.x : p.y, 0) << i;
            EXPECT_EQ(kids[i]->localScale.x, 1);
            tr::Vec2 s = kids[i]->GetComponent<tr::RectTransform>()->Size();
            // children[0] is read only inside this loop, which doesn't run for the empty case.
            float length = c.vertical ? c.children[0].y : c.children[0].x;
            EXPECT_EQ(c.vertical ? s.y : s.x, length) << "every child takes the first one's length";
            // Across the axis each child is stretched to the content: 400 wide in a column, 200
            // high in the row.
            EXPECT_EQ(c.vertical ? s.x : s.y, c.vertical ? c.contentSize.x : c.contentSize.y);
        }
        // One game serves all the cases, so the old list is removed and a frame is run before the
        // next one is built under the same name.
        tr::Engine::Get().Destroy(content);
        g.Frames(1);
    }
}

TEST(ListSizing, TheMoreGamesRowFitsItsCardsFirstOnTheRight) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonMoreGames\nwait 0.5\n"), 0) << g.error;
    auto d = g.Dump();
    const std::string list = "Canvas/PopUps/PopUpCrossPromotion/AnimationHolder/Body/ContentHolder/GamesList";
    EXPECT_EQ(TestGame::Object(d, list)["fields"]["DynamicContentSize"]["itemSize"], 380);
    const char* cards[] = {"GameAttic", "GameKitchen", "GameGarden"};
    // Neighbours are 420 apart and each card is 380 long, which leaves a gap of 40 between them.
    const float x[] = {420, 0, -420};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(TestGame::Object(d, list + "/" + cards[i])["localPosition"][0].get<float>(), x[i]);
}

TEST(PressFeedback, ASecondPressWithoutAReleaseIsIgnored) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\n"), 0);
    // Counted first, so that requests made while the home screen was starting don't affect the
    // result.
    long before = ShowAdMobCalls(g.Dump());
    // Only a press, so the button stays held while the flags are read.
    ASSERT_EQ(g.Run("press 960 690\n"), 0);
    auto d = g.Dump();
    auto play = TestGame::Object(d, "Canvas/ButtonPlay");
    EXPECT_EQ(ShowAdMobCalls(d), before + 1);
    EXPECT_FALSE(play["fields"]["ButtonControll"]["bPointerUp"].get<bool>());
    EXPECT_TRUE(play["engine.Animator"]["bools"]["bPointerIn"].get<bool>());
    EXPECT_EQ(play["engine.Animator"]["state"], "Pressed");
    ASSERT_EQ(g.Run("press 960 690\n"), 0);
    // The count staying at one more than before shows that the second press never reached the ad
    // request.
    EXPECT_EQ(ShowAdMobCalls(g.Dump()), before + 1);
    ASSERT_EQ(g.Run("release 960 690\nwait 0.1\n"), 0);
    // The flags must have swapped within 0.1 s of the release, before the wait further down lets
    // the scene change and the play button disappear from the dump.
    d = g.Dump();
    play = TestGame::Object(d, "Canvas/ButtonPlay");
    EXPECT_TRUE(play["fields"]["ButtonControll"]["bPointerUp"].get<bool>());
    EXPECT_FALSE(play["engine.Animator"]["bools"]["bPointerIn"].get<bool>());
    ASSERT_EQ(g.Run("wait 0.3\n"), 0);
    EXPECT_EQ(g.Dump()["scene"], "Map") << "the release on the button still plays";
}

TEST(PressFeedback, SlidingOffMakesTheButtonUnpressableUntilTheNextPress) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
    // Press, slide off and back on, release: no click.
    ASSERT_EQ(g.Run("frames 2\npress 960 690\nmove 960 950\nmove 960 690\nrelease 960 690\nwait 0.5\n"), 0);
    auto d = g.Dump();
    EXPECT_EQ(d["scene"], "Home");
    auto play = TestGame::Object(d, "Canvas/ButtonPlay");
    // Sliding off switches the button itself off, which is why coming back before the release
    // doesn't bring the click back.
    EXPECT_FALSE(play["interactable"].get<bool>());
    EXPECT_EQ(play["engine.Animator"]["state"], "Normal") << "highlighted, then back to rest";
    // The next press makes it pressable again and clicks.
    ASSERT_EQ(g.Run("tap 960 690\nwait 0.4\n"), 0);
    EXPECT_EQ(g.Dump()["scene"], "Map");
}

TEST(PressFeedback, TheMapsHomeButtonShowsAnInterstitialWhenOneIsLoaded) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Map"})) << g.error;
    ASSERT_EQ(g.Run("wait 1\ntap-object Canvas/ButtonBack\n"), 0) << g.error;
    auto d = g.Dump();
    // No count from before is needed: the game started on the map and this is the first button
    // pressed.
    EXPECT_EQ(ShowAdMobCalls(d), 1);
    EXPECT_EQ(std::count(d["ads"].begin(), d["ads"].end(), nlohmann::json("HandleOnAdOpened")), 1);
    EXPECT_EQ(TestGame::Object(d, "Canvas/ButtonBack")["onClick"], "MapScene.btnBackClick");
}

// The ad these buttons ask for comes up as they are pressed; the release under the ad still finishes the
// tap, so the player lands where the button leads once the ad closes, and the next tap is not lost.
TEST(PressFeedback, TheTapThatBringsAnInterstitialStillLeadsOnOnceItCloses) {
    struct Case {
        const char* scene;
        const char* button;
        const char* thenScene;  // where the player is once the ad has closed
        const char* thenPopUp;  // the pop-up then open ("" for none)
        const char* nextTap;    // a tap after the ad, and the pop-up it opens
        const char* nextPopUp;
    };
    // The two buttons lead to different kinds of places: play changes the scene, while the map's
    // home button stays on the map and asks for confirmation in a pop-up. That open pop-up covers
    // the map's buttons, so the second case has no further tap.
    const Case cases[] = {
        {"Home", "Canvas/ButtonPlay", "Map", "", "Canvas/ButtonSettings", "PopUpSettings"},
        {"Map", "Canvas/ButtonBack", "Map", "PopUpAreYouSure", "", ""},
    };
    for (const Case& c : cases) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", c.scene})) << g.error;
        ASSERT_EQ(g.Run(std::string("wait 1\ntap-object ") + c.button + "\n"), 0) << g.error;
        auto d = g.Dump();
        // Without an ad on screen the rest of the case would prove nothing about a release that
        // happens under one, so this stops the test.
        ASSERT_EQ(std::count(d["ads"].begin(), d["ads"].end(), nlohmann::json("HandleOnAdOpened")), 1);
        // Long enough for the ad to close and for the button's own delayed action to follow.
        ASSERT_EQ(g.Run("wait 4\n"), 0);
        d = g.Dump();
        EXPECT_EQ(d["scene"], c.thenScene) << c.button;
        EXPECT_EQ(d["statics"]["MenuManager"]["activeMenu"], c.thenPopUp) << c.button;
        // Looks at the first character, so an empty string skips the extra tap.
        if (*c.nextTap) {
            ASSERT_EQ(g.Run(std::string("wait 1\ntap-object ") + c.nextTap + "\nwait 1\n"), 0) << g.error;
            EXPECT_EQ(g.Dump()["statics"]["MenuManager"]["activeMenu"], c.nextPopUp) << c.nextTap;
        }
    }
}

TEST(PressFeedback, AButtonSwitchedOffElsewhereAnswersOnlyWhenItMayChangeThat) {
    struct Case {
        bool changeInteractable;
        bool answers;  // animates, asks for an interstitial and becomes pressable
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
        ASSERT_EQ(g.Run("frames 2\n"), 0);
        tr::GameObject* canvas = tr::Engine::Get().Find("Canvas");
        // The press at (960, 120) hits this button: it sits 420 above the centre, and 540 - 420 =
        // 120 on a 1080 high screen counted from the top.
        tr::Button* b = ui::MakeButton(canvas, "Fixture", {0, 420}, {200, 100}, "", {});
        AddPressFeedback(b)->changeInteractable = c.changeInteractable;
        ASSERT_EQ(g.Run("frames 1\n"), 0);
        // Set after a frame has run, so the press feedback has already started with a pressable
        // button and finds it switched off later.
        b->interactable = false;  // switched off by some other code
        long before = ShowAdMobCalls(g.Dump());
        ASSERT_EQ(g.Run("press 960 120\n"), 0);
        auto d = g.Dump();
        EXPECT_EQ(ShowAdMobCalls(d), before + (c.answers ? 1 : 0)) << c.changeInteractable;
        EXPECT_EQ(b->interactable, c.answers);
        // The animator may have no such entry when the press was ignored, so a missing bool counts
        // as false.
        EXPECT_EQ(
            TestGame::Object(d, "Canvas/Fixture")["engine.Animator"]["bools"].value("bPointerIn", false),
            c.answers);
    }
}
