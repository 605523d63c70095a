// The frame-rate label and the rich-text helpers, and how labels and the log read their tags.
#include <gtest/gtest.h>

#include "diagnostics/FPS_Counter.h"
#include "diagnostics/StringLoggingExtensions.h"
#include "platform/core/RichText.h"
#include "tests/support/GameDriver.h"

using SLE = StringLoggingExtensions;

// The helpers build plain strings, so a nested call ends up inside the outer call's tags, and an
// empty message still gets its opening and closing tag.
TEST(Diagnostics, HelpersWrapTheMessageInTheirTags) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {SLE::Colored("hi", Colors::lightblue), "<color=lightblue>hi</color>"},
        {SLE::Colored("hi", Colors::aqua), "<color=aqua>hi</color>"},
        {SLE::Colored("hi", Colors::yellow), "<color=yellow>hi</color>"},
        {SLE::Colored("hi", "#ff8800"), "<color=#ff8800>hi</color>"},
        {SLE::Sized("hi", 14), "<size=14>hi</size>"},
        {SLE::Bold("hi"), "<b>hi</b>"},
        {SLE::Italics("hi"), "<i>hi</i>"},
        {SLE::Bold(SLE::Colored("hi", Colors::red)), "<b><color=red>hi</color></b>"},
        {SLE::Colored(SLE::Bold(""), Colors::darkblue), "<color=darkblue><b></b></color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(ColorName(Colors::aqua), "aqua");
    EXPECT_EQ(ColorName(Colors::yellow), "yellow");
    // Pins the enumerator's number as well as its name: a colour added or removed ahead of yellow
    // that shifts the numbering fails here.
    EXPECT_EQ(static_cast<int>(Colors::yellow), 20);
}

TEST(Diagnostics, FrameRateColourFollowsTheRate) {
    struct Case {
        float frameSeconds;
        const char* text;
        tr::Color color;
    };
    const tr::Color green{0, 1, 0, 1}, yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};
    // The rates bracket both changes of colour: 25 is still green and 20 yellow, 16 is still
    // yellow and 14 red. Where exactly between them the colour changes is left open.
    const Case cases[] = {
        {1.0f / 60, "60.00 FPS", green},  {1.0f / 25, "25.00 FPS", green}, {1.0f / 20, "20.00 FPS", yellow},
        {1.0f / 16, "16.00 FPS", yellow}, {1.0f / 14, "14.00 FPS", red},   {1.0f / 10, "10.00 FPS", red},
    };
    for (const Case& c : cases) {
        FPS_Counter counter;
        tr::Text label;
        counter.FPS_Text = &label;
        // The counter runs here without a scene, so the test supplies the label and a full
        // countdown itself before the first Tick.
        counter.timeleft = counter.updateInterval;
        // A frame with no game time must not count; then frames until the half-second refresh.
        counter.Tick(0, 1);
        int ticks = 0;
        // Any text in the label marks the first refresh. The limit of 100 ends the loop if that
        // refresh never comes; at 60 frames a second it is due after about 30 ticks, at 10 after
        // about 5.
        while (label.text.empty() && ticks < 100) {
            counter.Tick(c.frameSeconds, 1);
            ++ticks;
        }
        // A refresh can only fall on a frame, so the elapsed time may miss half a second by up to
        // one frame; the extra 1e-4 absorbs float rounding.
        EXPECT_NEAR(ticks * c.frameSeconds, 0.5f, c.frameSeconds + 1e-4f) << c.text;
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.color, c.color) << c.text;
        // The frame count starts over with the refresh, otherwise the next figure would include
        // frames already shown.
        EXPECT_EQ(counter.frames, 0);
    }
}

TEST(Diagnostics, TheLabelShowsSixtyInGreenHeadlessTwiceASecond) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home", "--fps", "--ads", "none"})) << g.error;
    // 0.4 s is short of the first refresh, so the label must still be empty; the later 0.15 s
    // brings the total to 0.55 s, just past it.
    ASSERT_EQ(g.Run("wait 0.4\n"), 0);
    EXPECT_EQ(TestGame::Object(g.Dump(), "FPSCanvas/FPSBackground/FPS_Counter")["text"], "");
    ASSERT_EQ(g.Run("wait 0.15\n"), 0);
    auto label = TestGame::Object(g.Dump(), "FPSCanvas/FPSBackground/FPS_Counter");
    EXPECT_EQ(label["text"], "60.00 FPS");
    EXPECT_EQ(label["engine.Text"]["color"], nlohmann::json::array({0.0, 1.0, 0.0, 1.0}));
    // It outlives the scene it started in.
    ASSERT_EQ(g.Run("tap-object Canvas/ButtonPlay\nwait 1\n"), 0) << g.error;
    auto d = g.Dump();
    EXPECT_EQ(d["scene"], "Map");
    EXPECT_EQ(TestGame::Object(d, "FPSCanvas/FPSBackground/FPS_Counter")["text"], "60.00 FPS");
}

TEST(Diagnostics, TagsBecomeRunsAndBrokenTagsStayText) {
    // Gives the runs a, b, c and d. Run c is inside both tags, so it is bold and red, while d
    // comes after the closing b tag and must have lost the bold.
    auto runs = tr::RichText::Parse("a<b>b<color=red>c</color></b><size=20>d</size>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    // Without a colour tag the run's colour is left unset, not filled with a default.
    EXPECT_FALSE(runs[1].color.has_value());
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, (tr::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_FALSE(runs[3].bold);

    // A tag that is unclosed, crossed, stray or has an unreadable value stays in the text as
    // written.
    for (const char* plain : {"1 < 2 > 0", "<b>never closed", "<color=nocolour>x</color>",
                              "<size=big>x</size>", "<i>crossed</b>", "</b>"}) {
        auto r = tr::RichText::Parse(plain);
        std::string joined;
        // Joining the runs first leaves Parse free to cut plain text into several pieces, as long
        // as no character is lost.
        for (auto& run : r) joined += run.text;
        EXPECT_EQ(joined, plain);
        EXPECT_FALSE(tr::RichText::HasTags(plain)) << plain;
    }
}

TEST(Diagnostics, TheTerminalGetsStylesForTheTags) {
    struct Case {
        std::string in, out;
    };
    // Style codes come before a run's text and a single reset follows it, even for the nested bold
    // and lime case. A size has no terminal style, so its text comes out bare. Hex pairs turn into
    // decimals: #00ff80 gives 0;255;128.
    const Case cases[] = {
        {"plain", "plain"},
        {SLE::Bold("x"), "\x1b[1mx\x1b[0m"},
        {SLE::Italics("x") + "y", "\x1b[3mx\x1b[0my"},
        {SLE::Colored("x", Colors::red), "\x1b[38;2;255;0;0mx\x1b[0m"},
        {SLE::Colored("x", "#00ff80"), "\x1b[38;2;0;255;128mx\x1b[0m"},
        {SLE::Sized("x", 30), "x"},
        {SLE::Bold(SLE::Colored("x", Colors::lime)) + "!", "\x1b[1m\x1b[38;2;0;255;0mx\x1b[0m!"},
    };
    for (const Case& c : cases) EXPECT_EQ(tr::RichText::ToAnsi(c.in), c.out) << c.in;
}
