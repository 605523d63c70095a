// A still screen is not drawn again, and a change after a still stretch is drawn in the very frame it
// happens: an item moved, a label changed, a pop-up opened. Headless (drawing every frame as a window
// does) and in a real window (ctest runs that one under xvfb-run with TR_TEST_UNDER_XVFB=1).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/Engine.h"
#include "tests/support/GameDriver.h"

namespace {

using nlohmann::json;

const std::string kSock = "BackgroundCanvas/ImageBG/Room1/A33/Sock1";
const std::string kTime = "Canvas/TimeHolder/txtTime";
const std::string kPause = "Canvas/PopUps/PopUpPause";

json Draws(const json& dump) {
    return dump["backend"]["draws"];
}

// Whether the frame that just ran was drawn.
bool LastFrameDrawn(TestGame& g) {
    const json d = g.Dump();
    return Draws(d)["lastDrawnFrame"] == d["frame"].get<long long>() - 1;
}

std::string TimeText(TestGame& g) {
    return TestGame::Object(g.Dump(), kTime)["text"].dump();
}

class StillFrames : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && !std::getenv("TR_TEST_UNDER_XVFB"))
            GTEST_SKIP() << "runs under xvfb-run (ctest still_frames_window)";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("TR_DAMAGE_VERIFY");  // which draws every frame: these are about the frames left out
        g.inWindow = GetParam();
        g.drawEveryFrame = true;
        ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1", "--size", "640x360", "--ads", "none"}))
            << g.error;
        ASSERT_EQ(g.Run("wait 3"), 0) << g.error;
    }

    // Runs frames until one is skipped, so what follows comes after a still frame.
    void StillStretch() {
        for (int i = 0; i < 120 && LastFrameDrawn(g); ++i) g.Frames(1);
        ASSERT_FALSE(LastFrameDrawn(g)) << "the room never held still";
        const long long skipped = Draws(g.Dump())["skipped"];
        g.Frames(10);
        EXPECT_GE(Draws(g.Dump())["skipped"].get<long long>(), skipped + 8);
    }

    TestGame g;
};

TEST_P(StillFrames, AMovedItemIsDrawnTheFrameItMoves) {
    const tr::Vec2 at = tr::Engine::Get().WorldToScreen(tr::Engine::Get().Find(kSock)->Position());
    const std::string x = std::to_string(at.x * 640 / tr::Engine::Get().ScreenWidth()),
                      y = std::to_string(at.y * 360 / tr::Engine::Get().ScreenHeight());
    ASSERT_EQ(g.Run("press " + x + " " + y + "\nframes 20"), 0) << g.error;
    StillStretch();  // held, not moving
    ASSERT_EQ(g.Run("move " + x + " " + std::to_string(at.y * 360 / tr::Engine::Get().ScreenHeight() - 40)),
              0);
    EXPECT_TRUE(LastFrameDrawn(g));
    ASSERT_EQ(g.Run("release " + x + " " + y), 0);
}

TEST_P(StillFrames, AChangedLabelIsDrawnTheFrameItChanges) {
    StillStretch();
    const std::string before = TimeText(g);
    int frames = 0;
    while (TimeText(g) == before && frames++ < 90) {
        EXPECT_FALSE(LastFrameDrawn(g)) << "frame " << g.Dump()["frame"] << " drawn with nothing changed";
        g.Frames(1);
    }
    ASSERT_NE(TimeText(g), before) << "the timer did not tick";
    EXPECT_TRUE(LastFrameDrawn(g));
}

// The pop-up fades in from nothing: its first frame with anything of it to see is drawn.
TEST_P(StillFrames, AnOpenedPopUpIsDrawnTheFrameItShows) {
    StillStretch();
    ASSERT_EQ(g.Run("tap-object Canvas/btnPause"), 0) << g.error;
    auto alpha = [&] {
        return TestGame::Object(g.Dump(), kPause + "/AnimationHolder")["alpha"].get<double>();
    };
    for (int i = 0; i < 30 && alpha() == 0; ++i) g.Frames(1);
    ASSERT_GT(alpha(), 0);
    EXPECT_TRUE(LastFrameDrawn(g));
}

// A screenshot taken on a still frame is the whole picture, the same as one drawn afresh.
TEST_P(StillFrames, AScreenshotOfAStillFrameIsTheWholePicture) {
    if (GetParam()) GTEST_SKIP() << "a window draws every frame it keeps";
    StillStretch();
    ASSERT_EQ(g.Run("screenshot still"), 0) << g.error;
    EXPECT_FALSE(LastFrameDrawn(g));
    const long long frame = g.Dump()["frame"];
    TestGame fresh;
    ASSERT_TRUE(fresh.Start({"--start-scene", "Room", "--room", "1", "--size", "640x360", "--ads", "none"}));
    ASSERT_EQ(fresh.Run("frames " + std::to_string(frame - 1) + "\nscreenshot fresh"), 0) << fresh.error;
    ASSERT_EQ(fresh.Dump()["frame"], frame);
    SDL_Surface* a = IMG_Load((g.outDir + "/still.png").c_str());
    SDL_Surface* b = IMG_Load((fresh.outDir + "/fresh.png").c_str());
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    bool same = true;
    for (int row = 0; row < a->h && same; ++row)
        same = std::memcmp(static_cast<Uint8*>(a->pixels) + row * a->pitch,
                           static_cast<Uint8*>(b->pixels) + row * b->pitch, size_t(a->w) * 4) == 0;
    EXPECT_TRUE(same);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

INSTANTIATE_TEST_SUITE_P(, StillFrames, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
