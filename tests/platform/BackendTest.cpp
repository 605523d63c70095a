// The backends' shared parts on the headless backend: its clock, input and frames, sprites, text, clips,
// pictures' sizes, voices and clip lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "tests/platform/BackendFixture.h"

namespace tr {
namespace {

using namespace backendtest;

// The deltas are compared with EXPECT_EQ, not a tolerance, so the headless clock must return the
// very double 1.0 / 60 and may not measure real time. The voice tests below depend on this: they
// turn seconds into frame counts, 30 frames for half a second.
TEST_F(BackendTest, HeadlessClockAdvancesExactlyOneSixtiethAFrame) {
    auto b = Headless(1280, 720);
    EXPECT_TRUE(b->Headless());
    EXPECT_EQ(b->ScreenWidth(), 1280);
    EXPECT_EQ(b->ScreenHeight(), 720);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b->NextFrameDelta(), 1.0 / 60);
}

TEST_F(BackendTest, HeadlessHandsBackScriptedInputInOrder) {
    auto b = Headless();
    b->InjectEvent({InputType::PointerDown, 10, 20});
    b->InjectEvent({InputType::PointerMove, 30, 40});
    b->InjectEvent({InputType::PointerUp, 50, 60});
    b->InjectEvent({InputType::Back});
    std::vector<InputEvent> events;
    b->PollEvents(events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputType::PointerDown);
    EXPECT_EQ(events[1].type, InputType::PointerMove);
    EXPECT_EQ(events[1].x, 30);
    EXPECT_EQ(events[2].type, InputType::PointerUp);
    EXPECT_EQ(events[2].y, 60);
    EXPECT_EQ(events[3].type, InputType::Back);
    // Emptied first, so the check below sees only what the second poll delivers: an event handed
    // out once must not come back.
    events.clear();
    b->PollEvents(events);
    EXPECT_TRUE(events.empty());

    InputEvent resize{InputType::Resize};
    resize.width = 300;
    resize.height = 100;
    // The new size is read only after PollEvents. By then both the reported screen size and the
    // next picture must follow it, 300 by 100 here.
    b->InjectEvent(resize);
    b->PollEvents(events);
    EXPECT_EQ(b->ScreenWidth(), 300);
    EXPECT_EQ(b->ScreenHeight(), 100);
    auto shot = Shoot(*b, [](IRenderer&) {});
    ASSERT_TRUE(shot->Ok());
    EXPECT_EQ(shot->Width(), 300);
    EXPECT_EQ(shot->Height(), 100);
}

// Follows one draw request through its life: absent at the start, set by RequestDrawNextFrame,
// used up once a frame has been begun and ended.
TEST_F(BackendTest, HeadlessDrawsOnlyTheRequestedFrame) {
    auto b = Headless();
    EXPECT_FALSE(b->WantsDraw());
    b->RequestDrawNextFrame();
    EXPECT_TRUE(b->WantsDraw());
    // Moving the clock on must not use up the request; a loop that asks for the delta before it
    // draws would otherwise skip the frame.
    b->NextFrameDelta();
    EXPECT_TRUE(b->WantsDraw());
    b->Renderer().BeginFrame(Color{});
    b->Renderer().EndFrame();
    EXPECT_FALSE(b->WantsDraw());
}

TEST_F(BackendTest, SpriteAndTextReachThePng) {
    auto b = Headless(400, 200);
    auto shot = Shoot(*b, [](IRenderer& r) {
        r.DrawSprite(Sprite("art/halves.svg", 100, 100, 100, 100));
        TextDraw t;
        t.text = "Tidy";
        t.centerX = 300;
        t.centerY = 100;
        t.boxWidth = 160;
        t.boxHeight = 60;
        t.fontPx = 40;
        r.DrawText(t);
    });
    ASSERT_TRUE(shot->Ok());
    // The sprite is 100 wide around x 100, so it covers 50 to 150. 75 and 125 fall in its left and
    // right halves, and 30 lies outside on the background.
    EXPECT_TRUE(Near(shot->At(75, 100), kRed));
    EXPECT_TRUE(Near(shot->At(125, 100), kBlue));
    EXPECT_TRUE(Near(shot->At(30, 100), kBlack));
    // The counted area is the text box itself: 300 plus or minus 80 across, 100 plus or minus 30
    // down. The next check wants the strip above the box on the right half to stay unlit.
    EXPECT_GT(shot->CountLit(220, 70, 380, 130), 200);
    EXPECT_EQ(shot->CountLit(200, 0, 400, 60), 0);
}

// One drawing with two sample points. Two are needed because a single pixel can't tell a flip, a
// turn or a partial fill from a plain sprite. The name becomes the test's suffix, so it must be
// unique and hold only characters googletest accepts there.
struct SpriteCase {
    const char* name;
    SpriteDraw draw;
    int x1, y1;
    Rgba want1;
    int x2, y2;
    Rgba want2;
};

// Centres each sprite on (100, 100), so the sample points in the table can be worked out from
// width and height alone. A negative width is passed on as it is, since the flip case needs it,
// and the default tint has to leave a texture's own colours unchanged.
SpriteDraw Make(const char* texture, float w, float h, float angle = 0, float fill = 1, Color tint = {}) {
    SpriteDraw d;
    d.texture = texture;
    d.centerX = 100;
    d.centerY = 100;
    d.width = w;
    d.height = h;
    d.angleDeg = angle;
    d.fillAmount = fill;
    d.tint = tint;
    return d;
}

class SpriteDrawing : public BackendTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteDrawing, LandsWhereAndHowItShould) {
    const SpriteCase& c = GetParam();
    auto b = Headless();
    auto shot = Shoot(*b, [&](IRenderer& r) { r.DrawSprite(c.draw); });
    ASSERT_TRUE(shot->Ok());
    EXPECT_TRUE(Near(shot->At(c.x1, c.y1), c.want1)) << "at " << c.x1 << "," << c.y1;
    EXPECT_TRUE(Near(shot->At(c.x2, c.y2), c.want2)) << "at " << c.x2 << "," << c.y2;
}

// The points follow from the sizes. Stretched is 180 wide and covers x 10 to 190, so 20 and 180
// sit just inside its ends. HalfFilled keeps x 50 to 100, which leaves 130 black. QuarterFilled
// starts at x 20 and shows a quarter of 160, up to 60, so 30 is lit and 70 is not. White at alpha
// 0.5 over black gives about 128. For the soft dot, (55, 55) is about 64 pixels from the centre,
// beyond its radius of 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawing,
    ::testing::Values(
        SpriteCase{"Upright", Make("art/halves.svg", 100, 100), 70, 100, kRed, 130, 100, kBlue},
        // Counter-clockwise on screen: the left half ends up at the bottom.
        SpriteCase{"QuarterTurn", Make("art/halves.svg", 100, 100, 90), 100, 130, kRed, 100, 70, kBlue},
        SpriteCase{"NegativeWidthFlips", Make("art/halves.svg", -100, 100), 70, 100, kBlue, 130, 100, kRed},
        SpriteCase{"Stretched", Make("art/halves.svg", 180, 40), 20, 100, kRed, 180, 100, kBlue},
        SpriteCase{"HalfFilledShowsTheLeft", Make("art/halves.svg", 100, 100, 0, 0.5f), 70, 100, kRed, 130,
                   100, kBlack},
        SpriteCase{"QuarterFilledWhite",
                   Make("@white", 160, 40, 0, 0.25f, {1, 1, 0, 1}),
                   30,
                   100,
                   {255, 255, 0, 255},
                   70,
                   100,
                   kBlack},
        SpriteCase{"TintMultiplies",
                   Make("art/white.svg", 80, 80, 0, 1, {0, 1, 0, 1}),
                   100,
                   100,
                   {0, 255, 0, 255},
                   150,
                   100,
                   kBlack},
        SpriteCase{"HalfAlphaBlends",
                   Make("@white", 80, 80, 0, 1, {1, 1, 1, 0.5f}),
                   100,
                   100,
                   {128, 128, 128, 255},
                   150,
                   100,
                   kBlack},
        SpriteCase{"SoftDotFadesToTheRim",
                   Make("@circle", 100, 100),
                   100,
                   100,
                   {255, 255, 255, 255},
                   55,
                   55,
                   kBlack},
        SpriteCase{"UnknownBuiltInIsMagenta", Make("@sparkle", 60, 60), 100, 100, kMagenta, 140, 100, kBlack},
        SpriteCase{"MissingTextureIsMagenta", Make("art/nothing-here.svg", 60, 60), 100, 100, kMagenta, 140,
                   100, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, MissingTextureWarnsOnceNamingTheFile) {
    auto b = Headless();
    ::testing::internal::CaptureStderr();
    // Two frames draw the same absent file, so a warning repeated per draw would show up as a
    // second mention.
    for (int frame = 0; frame < 2; ++frame) {
        Shoot(*b, [](IRenderer& r) { r.DrawSprite(Sprite("rooms/room9/items/Ghost.svg", 50, 50, 40, 40)); });
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string name = (m_dir / "rooms/room9/items/Ghost.svg").string();
    const size_t first = err.find(name);
    ASSERT_NE(first, std::string::npos) << err;
    // Searching on from just past the first hit makes sure the full path occurs exactly once in
    // the captured output, so the warning itself may not repeat it either.
    EXPECT_EQ(err.find(name, first + 1), std::string::npos) << err;
}

TEST_F(BackendTest, ClipKeepsDrawingInsideTheRectangle) {
    auto b = Headless();
    auto shot = Shoot(*b, [](IRenderer& r) {
        // Left, top, width and height: x 50 to 100 and y 50 to 150. SetClip takes its address, so
        // it stays in scope until the nullptr call lifts the clip.
        const ClipRect clip{50, 50, 50, 100};
        r.SetClip(&clip);
        r.DrawSprite(Sprite("@white", 100, 100, 200, 200));
        r.SetClip(nullptr);
    });
    ASSERT_TRUE(shot->Ok());
    // The sprite alone would light 200 by 200 pixels. The first count says that exactly 5000 are
    // lit, the second that all of them lie within the rectangle; together they rule out both
    // spilling over and missing pixels.
    EXPECT_EQ(shot->CountLit(0, 0, 200, 200), 50 * 100);
    EXPECT_EQ(shot->CountLit(50, 50, 100, 150), 50 * 100);
}

// In these cases align is -1 for left, 0 for centre and 1 for right.
struct TextCase {
    const char* name;
    std::string text;
    int align;
    int wantMinX, wantMaxX;  // where the lit pixels may lie
};

class TextFitting : public BackendTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextFitting, StaysInItsBoxOnItsSide) {
    const TextCase& c = GetParam();
    auto b = Headless();
    auto shot = Shoot(*b, [&](IRenderer& r) {
        TextDraw t;
        t.text = c.text;
        t.centerX = 100;
        t.centerY = 100;
        t.boxWidth = 160;  // x 20..180
        t.boxHeight = 50;
        t.fontPx = 30;
        t.align = c.align;
        // Only the centred case is bold, which puts the bold face through the same box check
        // without a case of its own.
        t.bold = c.align == 0;
        r.DrawText(t);
    });
    ASSERT_TRUE(shot->Ok());
    int minX = 0, maxX = 0;
    EXPECT_GT(shot->CountLit(0, 0, 200, 200, &minX, &maxX), 40);
    // CountLit has set minX and maxX to the outermost lit columns, so these two bounds check the
    // side the text keeps to as well as the box.
    EXPECT_GE(minX, c.wantMinX);
    EXPECT_LE(maxX, c.wantMaxX);
}

// The box covers x 20 to 180. The short texts get narrower ranges that only the right alignment
// can meet, while the long one may use the whole box but has to shrink from 30 pixels to stay in
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitting,
    ::testing::Values(TextCase{"ShortLeft", "ab", -1, 20, 90}, TextCase{"ShortRight", "ab", 1, 110, 180},
                      TextCase{"ShortCentre", "ab", 0, 60, 140},
                      TextCase{"LongShrinksToFit", "Tidy up the whole room now", -1, 20, 180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, SvgSizeReadsTheRootElement) {
    auto b = Headless();
    // Starting at -1 shows up a call that leaves its outputs untouched.
    int w = -1, h = -1;
    b->Renderer().SvgSize("art/halves.svg", &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
    b->Renderer().SvgSize("art/mm.svg", &w, &h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 48);
    b->Renderer().SvgSize("art/viewbox.svg", &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 150);
    ::testing::internal::CaptureStderr();
    // w and h still hold 300 and 150 from the call before, so the zeros prove that a missing file
    // resets both.
    b->Renderer().SvgSize("art/absent.svg", &w, &h);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// No frame has been begun or ended yet, so there is no picture to save: the call must return false
// and put the reason into the string.
TEST_F(BackendTest, SavingBeforeAnyDrawFailsWithAReason) {
    auto b = Headless();
    std::string error;
    EXPECT_FALSE(b->Renderer().SavePng((m_dir / "early.png").string(), &error));
    EXPECT_NE(error.find("nothing has been drawn"), std::string::npos) << error;
}

TEST_F(BackendTest, HeadlessVoicePlaysForItsClipsLengthInFrames) {
    auto b = Headless();
    IAudio& a = b->Audio();
    EXPECT_NEAR(a.LoadClip("halfSecond"), 0.5, 1e-6);
    a.Play(1, "halfSecond", 1, false, false);
    // Half a second is 30 frames of 1/60. The voice must still play after each of frames 1 to 29
    // and be over after the 30th, so an error of one frame either way fails.
    for (int frame = 1; frame < 30; ++frame) {
        b->NextFrameDelta();
        ASSERT_TRUE(a.IsPlaying(1)) << "frame " << frame;
    }
    b->NextFrameDelta();
    EXPECT_FALSE(a.IsPlaying(1));
}

TEST_F(BackendTest, HeadlessVoicesLoopPauseStopAndMute) {
    auto b = Headless();
    IAudio& a = b->Audio();
    // The last two arguments are loop and muted: voice 1 loops, voice 2 plays once in silence.
    a.Play(1, "halfSecond", 1, true, false);
    a.Play(2, "halfSecond", 0.5f, false, true);  // muted still plays out its length
    a.SetVolume(2, 0, false);
    a.Pause(true);
    for (int frame = 0; frame < 100; ++frame) b->NextFrameDelta();
    EXPECT_TRUE(a.IsPlaying(2));  // time stands still while paused
    a.Pause(false);
    // Voice 2 had used none of its length before the pause, so 30 frames finish it exactly. Had
    // the 100 paused frames counted, it would have ended earlier.
    for (int frame = 0; frame < 30; ++frame) b->NextFrameDelta();
    EXPECT_FALSE(a.IsPlaying(2));
    // Voice 1 has now run 630 frames, 21 times its clip's length, and only looping keeps it going.
    for (int frame = 0; frame < 600; ++frame) b->NextFrameDelta();
    EXPECT_TRUE(a.IsPlaying(1));
    a.Stop(1);
    EXPECT_FALSE(a.IsPlaying(1));
    // An id that was never played reads as not playing.
    EXPECT_FALSE(a.IsPlaying(99));
}

TEST_F(BackendTest, MissingClipCannotBeLoaded) {
    auto b = Headless();
    ::testing::internal::CaptureStderr();
    EXPECT_LT(b->Audio().LoadClip("noSuchClip"), 0);
    // Playing a clip that can't be loaded must start no voice, so id 3 reads as not playing below.
    b->Audio().Play(3, "noSuchClip", 1, false, false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(b->Audio().IsPlaying(3));
    EXPECT_NE(err.find("noSuchClip"), std::string::npos) << err;
}

// The name serves both as the clip to load, without folder or extension, and as the test's suffix.
struct ClipCase {
    const char* name;
    double seconds;  // negative: cannot be loaded
};

class ClipLengths : public BackendTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    void SetUp() override {
        // Must run first: the files below go into m_dir and its audio folder, which this override
        // does not create itself.
        BackendTest::SetUp();
        WriteWav(m_dir / "audio" / "withInfo.wav", 0.25, true);
        // Cut short on purpose, yet the case expects the full 0.25 seconds: the length has to come
        // from the header, not from the sound data present.
        WriteWav(m_dir / "audio" / "cutOff.wav", 0.25, false, 4000);
        // 33075 samples at 22050 a second make the 1.5 seconds the vorbis case expects.
        WriteOgg(m_dir / "audio" / "vorbis.ogg", 22050, 33075);
        std::ofstream(m_dir / "audio" / "text.wav") << "not a sound at all";
    }
};

TEST_P(ClipLengths, AreReadFromTheFileHeaders) {
    auto b = Headless();
    ::testing::internal::CaptureStderr();
    // A negative length stands for a clip that can't be loaded. What is printed on the way is
    // captured and dropped, since this test judges only the number.
    const float length = b->Audio().LoadClip(GetParam().name);
    ::testing::internal::GetCapturedStderr();
    if (GetParam().seconds < 0) {
        EXPECT_LT(length, 0);
    } else {
        EXPECT_NEAR(length, GetParam().seconds, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ClipLengths,
                         ::testing::Values(ClipCase{"halfSecond", 0.5}, ClipCase{"withInfo", 0.25},
                                           ClipCase{"cutOff", 0.25}, ClipCase{"vorbis", 1.5},
                                           ClipCase{"text", -1}, ClipCase{"absent", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, RichTextDrawsEachRunInItsColourSizeAndSlant) {
    auto b = Headless(400, 200);
    auto shot = Shoot(*b, [](IRenderer& r) {
        TextDraw t;
        t.text = "<color=red>RRR</color><color=#0000ff>BBB</color>";
        t.centerX = 200;
        t.centerY = 50;
        t.boxWidth = 380;
        t.boxHeight = 80;
        t.fontPx = 40;
        // Green is asked for nowhere in the markup, so a green pixel in the first label means that
        // a run ignored its colour tag.
        t.color = {0, 1, 0, 1};
        r.DrawText(t);
        // Italic and a bigger size below; sizes are reference pixels times sizeScale.
        t.text = "<i>ii</i> <size=30>S</size>";
        t.centerY = 150;
        t.fontPx = 20;
        t.sizeScale = 2;
        // The same TextDraw is used again, so the second label keeps the green colour and the 380
        // by 80 box and covers y 110 to 190.
        r.DrawText(t);
    });
    ASSERT_TRUE(shot->Ok());
    int red = 0, blue = 0, green = 0;
    for (int y = 10; y < 90; ++y)
        for (int x = 0; x < 400; ++x) {
            Rgba c = shot->At(x, y);
            // Each test adds 0 or 1. Red counts only left of the middle and blue only right of it,
            // which also checks the order of the runs; green counts anywhere.
            red += c.r > 150 && c.g < 80 && c.b < 80 && x < 200;
            blue += c.b > 150 && c.r < 80 && c.g < 80 && x >= 200;
            green += c.g > 150 && c.r < 80 && c.b < 80;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(green, 0) << "every run has its own colour; none falls back to the label's";
    int minX = 0, maxX = 0;
    EXPECT_GT(shot->CountLit(0, 110, 200, 190, &minX, &maxX), 30) << "the italic run is drawn";
    // The size-30 run at 2 screen pixels per reference pixel stands about 60 px tall.
    int top = 200, bottom = 0;
    // Looks for green because the second label has no colour tag and keeps the label's own. If
    // nothing is found, bottom - top is -200 and the check below fails.
    for (int y = 100; y < 200; ++y)
        for (int x = 200; x < 400; ++x)
            if (shot->At(x, y).g > 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A capital is shorter than its font size, so 35 leaves room below 60, yet a run drawn at 30
    // pixels without the scale would not reach it.
    EXPECT_GT(bottom - top, 35);
}

}  // namespace
}  // namespace tr
