// The snapping carousel: the help pop-up's pages swiped and stepped with real input, and small
// fixtures for the border rule, a vertical list and a one-page list.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiBuilder.h"
#include "tests/support/GameDriver.h"
#include "ui/ScrollRectSnapController.h"

namespace ui = tr::ui;

namespace {

// Drives a carousel through scripted taps and drags, then judges it from the JSON dump taken
// between frames. The first four tests open the help pop-up through one helper, which also proves
// that the list is at rest on page 0 before anything moves. The last two build their own list
// under the home canvas and read the component directly, because they need cell sizes and counts
// that the help pages don't offer. Frames must run between an input and its check, since the state
// is compared frame by frame or after a wait long enough for the glide to end.
const std::string kHolder = "Canvas/PopUps/PopUpHelp/AnimationHolder/Body/ContentHolder";
const std::string kContent = kHolder + "/Clip/Viewport/Content";
// The button paths for tap-object start at the pop-up, while lookups in a dump go through kHolder
// and start at Canvas. The two forms are not interchangeable in this file.
const std::string kForward = "PopUpHelp/AnimationHolder/Body/ContentHolder/btnForward";
const std::string kBackward = "PopUpHelp/AnimationHolder/Body/ContentHolder/btnBackward";
// In page order: the index here is the one compared with currentCharacter, so PageScale(d, 1)
// reads StepTools.
const char* kPages[] = {"StepDrag", "StepTools", "StepTap", "StepClock"};

nlohmann::json Carousel(const nlohmann::json& d) {
    return TestGame::Object(d, kContent)["fields"]["ScrollRectSnapController"];
}

float ContentX(const nlohmann::json& d) {
    return TestGame::Object(d, kContent)["localPosition"][0].get<float>();
}

// Reads only the x scale; i must be 0 to 3, as it indexes kPages directly.
float PageScale(const nlohmann::json& d, int i) {
    return TestGame::Object(d, kContent + "/" + kPages[i])["localScale"][0].get<float>();
}

// Alpha of the button's picture and whether it can be pressed.
std::pair<float, bool> ButtonState(const nlohmann::json& d, const std::string& name) {
    auto b = TestGame::Object(d, kHolder + "/" + name);
    return {b["color"][3].get<float>(), b["interactable"].get<bool>()};
}

// Home with the help open and its carousel at rest on the first page.
void OpenHelp(TestGame& g) {
    // The fatal gtest assertions need a function that returns void, so the game comes in by
    // reference instead of being returned.
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonHelp\nwait 1.5\n"), 0) << g.error;
    auto d = g.Dump();
    // Both checks are preconditions of the callers: their expected positions start from page 0 at
    // x = 1200 with no glide running.
    ASSERT_FALSE(Carousel(d)["lerping"].get<bool>());
    ASSERT_EQ(Carousel(d)["currentCharacter"], 0);
}

// A carousel of n cells of 200 x 100 with spacing 20 under the home canvas.
ScrollRectSnapController* BuildFixture(int n, bool horizontal) {
    // Inside a build, so the carousel is created once its fields are set, as a scene makes it.
    tr::Engine::Get().BeginBuild();
    tr::GameObject* canvas = tr::Engine::Get().Find("Canvas");
    // The sizes given to the viewport, the content and the cells are placeholders; the sizes that
    // matter are the fields set on the controller below.
    tr::GameObject* viewport = ui::MakeRect(canvas, "FixtureViewport", {0, 0}, {10, 10});
    auto* scroll = viewport->AddComponent<tr::ScrollRect>();
    tr::GameObject* content = ui::MakeRect(viewport, "FixtureContent", {0, 0}, {10, 10});
    // The scroll rect must know its content before the build ends, because the tests later move
    // this object and expect the carousel to follow its position.
    scroll->content = content;
    content->AddComponent<tr::GridLayoutGroup>();
    for (int i = 0; i < n; ++i) ui::MakeImage(content, "Cell" + std::to_string(i), {0, 0}, {1, 1}, "");
    tr::Button* back = ui::MakeButton(canvas, "FixtureBack", {-500, 0}, {100, 100}, "", {});
    tr::Button* forward = ui::MakeButton(canvas, "FixtureForward", {500, 0}, {100, 100}, "", {});
    auto* c = content->AddComponent<ScrollRectSnapController>();
    c->cellSizeX = 200;
    c->cellSizeY = 100;
    c->spacing = 20;
    c->horizontalList = horizontal;
    // The controller is given the buttons' game objects, not the Button components.
    c->backwardButton = back->gameObject;
    c->forwardButton = forward->gameObject;
    tr::Engine::Get().EndBuild();
    // A borrowed pointer: the component sits on the content object in the running scene, so
    // callers use it only while their TestGame is in scope.
    return c;
}

}  // namespace

TEST(Carousel, ButtonsAreGreyedAtBothEndsAndStepOneByOne) {
    TestGame g;
    OpenHelp(g);
    auto d = g.Dump();
    // Pages lie 800 apart and are centred on zero: four pages span 3 * 800 = 2400, so the first
    // rests at 1200 and the last at -1200.
    EXPECT_EQ(Carousel(d)["snapPositions"], (std::vector<float>{1200, 400, -400, -1200}));
    EXPECT_EQ(ButtonState(d, "btnBackward"), (std::pair<float, bool>{0.3f, false}));
    EXPECT_EQ(ButtonState(d, "btnForward"), (std::pair<float, bool>{1.0f, true}));
    EXPECT_EQ(TestGame::Object(d, kHolder + "/btnForward")["onClick"],
              "ScrollRectSnapController.ForwardButtonPressed");
    for (int page = 1; page <= 3; ++page) {
        ASSERT_EQ(g.Run("tap-object " + kForward + "\nwait 1\n"), 0) << g.error;
        d = g.Dump();
        EXPECT_EQ(Carousel(d)["currentCharacter"], page);
        // Each step moves the content left by one page: page 1 gives 1200 - 800 = 400, page 2
        // gives -400 and page 3 gives -1200.
        EXPECT_FLOAT_EQ(ContentX(d), 1200 - 800.0f * static_cast<float>(page));
    }
    EXPECT_EQ(ButtonState(d, "btnForward"), (std::pair<float, bool>{0.3f, false}));
    EXPECT_EQ(ButtonState(d, "btnBackward"), (std::pair<float, bool>{1.0f, true}));
    // A greyed button does nothing; the other one goes back.
    ASSERT_EQ(g.Run("tap-object " + kForward + "\nwait 1\n"), 0) << g.error;
    EXPECT_EQ(Carousel(g.Dump())["currentCharacter"], 3);
    ASSERT_EQ(g.Run("tap-object " + kBackward + "\nwait 1\n"), 0) << g.error;
    EXPECT_EQ(Carousel(g.Dump())["currentCharacter"], 2);
}

TEST(Carousel, TwoForwardPressesWithinTheLockMoveOnePage) {
    TestGame g;
    OpenHelp(g);
    // Two taps take four frames, well inside the 0.4 s lock; a third after the lock steps again.
    ASSERT_EQ(g.Run("tap-object " + kForward + "\ntap-object " + kForward + "\nwait 1\n"), 0) << g.error;
    auto d = g.Dump();
    EXPECT_EQ(Carousel(d)["currentCharacter"], 1);
    EXPECT_FLOAT_EQ(ContentX(d), 400);
    // Starts on page 1. The 0.45 s wait outlasts the lock, so both taps count and the list ends on
    // page 3.
    ASSERT_EQ(g.Run("tap-object " + kForward + "\nwait 0.45\ntap-object " + kForward + "\nwait 1\n"), 0);
    EXPECT_EQ(Carousel(g.Dump())["currentCharacter"], 3);
}

TEST(Carousel, AGlideCoversAFifthOfTheWayEachFrameAndLeavesTheOthersUnfocused) {
    TestGame g;
    OpenHelp(g);
    ASSERT_EQ(g.Run("tap-object " + kForward + "\n"), 0) << g.error;
    auto d = g.Dump();
    float before = ContentX(d);
    bool sawBetween = false;
    // The limit of 60 frames keeps a glide that never settles from hanging the test; the lerping
    // check after the loop then fails instead.
    for (int frame = 0; frame < 60 && Carousel(d)["lerping"].get<bool>(); ++frame) {
        g.Frames(1);
        d = g.Dump();
        float now = ContentX(d);
        if (Carousel(d)["lerping"].get<bool>()) {
            // Four fifths of the remaining way must be left after a frame. From 1200 with the
            // target at 400, 800 remain, so the next position is 400 + 640 = 1040.
            EXPECT_NEAR(400 - now, (400 - before) * 0.8f, 0.01f) << frame;
            // The page coming in grows with its distance, the page leaving shrinks; the scales are
            // taken before the frame's move.
            float in = PageScale(d, 1), out = PageScale(d, 0);
            // The scale falls linearly from 1 at the centre to 0.8 one page away: with 400 still
            // to go it is 1 - 0.2 * 400 / 800 = 0.9. It uses the position before this frame's
            // move.
            float expectIn = 1 - 0.2f * std::fabs(400 - before) / 800;
            if (Carousel(d)["currentCharacter"] == 1) {
                EXPECT_NEAR(in, expectIn, 1e-4f) << frame;
            }
            // Both pages must be strictly between the two scales in the same frame, which a plain
            // switch from one scale to the other would not show.
            sawBetween = sawBetween || (in > 0.8f && in < 1 && out > 0.8f && out < 1);
        }
        before = now;
    }
    EXPECT_TRUE(sawBetween) << "both pages in between their scales during the glide";
    EXPECT_FALSE(Carousel(d)["lerping"].get<bool>());
    // Compared exactly, because the glide has to finish on the snap position itself and not merely
    // near it.
    EXPECT_EQ(ContentX(d), 400);
    for (int i : {0, 2, 3}) EXPECT_EQ(PageScale(d, i), 0.8f) << kPages[i];
    // Scales lag the position by one frame, so the centred page needs one more frame after the
    // glide has stopped to reach 1.
    g.Frames(1);
    EXPECT_EQ(PageScale(g.Dump(), 1), 1.0f) << "the centred page is at the focused scale once at rest";
    EXPECT_EQ(TestGame::Object(d, kHolder + "/Clip/Viewport")["engine.ScrollRect"]["velocity"],
              nlohmann::json::array({0.0, 0.0}));
}

TEST(Carousel, AFastSwipeCoastsAndSnapsOnlyOnceItIsSlowerThanAHundred) {
    TestGame g;
    OpenHelp(g);
    ASSERT_EQ(g.Run("drag 1200 580 700 580 0.15\n"), 0) << g.error;
    auto prev = g.Dump();
    float releaseSpeed = std::fabs(
        TestGame::Object(prev, kHolder + "/Clip/Viewport")["engine.ScrollRect"]["velocity"][0].get<float>());
    // A slower release would snap at once and the coasting part of the loop would check nothing.
    ASSERT_GE(releaseSpeed, 100) << "the swipe must be fast enough to coast";
    bool snapped = false;
    for (int frame = 0; frame < 240 && !snapped; ++frame) {
        g.Frames(1);
        auto d = g.Dump();
        // Taken from the previous dump, because a frame decides whether to snap from the speed the
        // list had when that frame began.
        float lastSpeed =
            std::fabs(TestGame::Object(prev, kHolder + "/Clip/Viewport")["engine.ScrollRect"]["velocity"][0]
                          .get<float>());
        bool lerping = Carousel(d)["lerping"].get<bool>();
        if (lastSpeed >= 100) {
            EXPECT_FALSE(lerping) << "no snap while the list moves at " << lastSpeed;
        }
        if (!lerping && lastSpeed < 100 && !Carousel(prev)["lerping"].get<bool>())
            ADD_FAILURE() << "the first slow frame must start the snap";
        snapped = lerping;
        prev = d;
    }
    ASSERT_TRUE(snapped);
    ASSERT_EQ(g.Run("wait 1.5\n"), 0);
    auto d = g.Dump();
    int c = Carousel(d)["currentCharacter"].get<int>();
    // Where the swipe ends is left open, provided it leaves page 0; the next line then demands the
    // exact rest position of whichever page was reached.
    EXPECT_GE(c, 1);
    EXPECT_EQ(ContentX(d), 1200 - 800.0f * static_cast<float>(c));
}

TEST(Carousel, TheBorderBetweenTwoElementsBelongsToTheLowerIndex) {
    struct Case {
        bool horizontal;
        float belowBorder;  // how far under the border between element 1 and 2
        int current;
    };
    const Case cases[] = {
        {true, 0, 1},
        {true, 0.5f, 1},
        {true, 1, 2},
        {true, 1.5f, 2},
        {true, -0.5f, 1},
        // A vertical list maps interval i to element N - 1 - i.
        {false, 0, 2},
        {false, 0.5f, 2},
        {false, 1, 1},
    };
    for (const Case& c : cases) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
        ASSERT_EQ(g.Run("frames 2\n"), 0);
        // A new game for each case means one fixture at a time, so the names looked up and the
        // starting position are the same in every round.
        ScrollRectSnapController* carousel = BuildFixture(4, c.horizontal);
        ASSERT_EQ(g.Run("wait 2\n"), 0);
        // 4 cells, step 220 (cell 200 or 100 plus 20): h = 110 or 60; P[1] - h is the border.
        const float h = carousel->currentCharCheckTemp;
        // A belowBorder of 0.5 places the content half a unit under the border, where the upper
        // interval still holds; at 1 the next interval takes over.
        float border = carousel->snapPositions[1] - h - c.belowBorder;
        tr::GameObject* content = carousel->gameObject;
        (c.horizontal ? content->localPosition.x : content->localPosition.y) = border;
        // Leftover speed could delay the snap or shift the content off the border before the frame
        // reads it.
        content->Parent()->GetComponent<tr::ScrollRect>()->velocity = {0, 0};
        g.Frames(1);
        EXPECT_EQ(carousel->currentCharacter, c.current) << c.horizontal << " " << c.belowBorder;
        EXPECT_TRUE(carousel->lerping);
    }
}

TEST(Carousel, AOnePageListRestsCentredWithBothButtonsGreyed) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--ads", "none"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\n"), 0);
    ScrollRectSnapController* carousel = BuildFixture(1, true);
    ASSERT_EQ(g.Run("wait 2\ntap-object FixtureForward\ntap-object FixtureBack\nwait 1\n"), 0) << g.error;
    auto d = g.Dump();
    // With a single cell there is nothing to centre around, so its one snap position is 0 and the
    // taps on both buttons must leave it there.
    EXPECT_EQ(carousel->snapPositions, std::vector<float>{0});
    EXPECT_EQ(carousel->currentCharacter, 0);
    EXPECT_FALSE(carousel->lerping);
    EXPECT_FLOAT_EQ(carousel->gameObject->localPosition.x, 0);
    EXPECT_EQ(carousel->listOfCharacters[0]->localScale.x, 1.0f);
    for (const char* b : {"Canvas/FixtureBack", "Canvas/FixtureForward"}) {
        EXPECT_FLOAT_EQ(TestGame::Object(d, b)["color"][3].get<float>(), 0.3f) << b;
        EXPECT_FALSE(TestGame::Object(d, b)["interactable"].get<bool>()) << b;
    }
}
