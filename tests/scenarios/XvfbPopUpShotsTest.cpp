// The pause and the won pop-up in a real window under Xvfb look as they do headless: the dim behind them
// covers the whole screen at every window shape and after the window has grown. ctest runs each case
// under xvfb-run with TR_TEST_UNDER_XVFB=1, one process each.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"
#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int startW, startH;  // the window opens at this size...
    int w, h;            // ...and is at this size when the pop-ups open
};

const Shape kShapes[] = {
    {"Wide", 1280, 720, 1280, 720},
    {"Square", 1000, 1000, 1000, 1000},
    {"Grown", 800, 450, 1600, 900},
};

std::string Size(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Room 1 from start to won, with a screenshot of the pause pop-up on the way.
void PlayToWon(TestGame& g, const Shape& s) {
    std::vector<std::string> args = {
        "--start-scene",          "Room",  "--room", "1",       "--size",
        Size(s.startW, s.startH), "--ads", "none",   "--clock", "2026-03-02T10:00:00"};
    // A recorded window run steps its clock 1/60 s a frame as headless does: both runs see the same game.
    if (g.inWindow) args.insert(args.end(), {"--record", g.outDir + "/input.txt"});
    ASSERT_TRUE(g.Start(args)) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0) << g.error;
    if (g.inWindow && (s.startW != s.w || s.startH != s.h)) {
        SDL_Window* window = SDL_GetWindowFromID(1);
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, s.w, s.h);
        for (int i = 0; i < 200 && g.Backend()->ScreenWidth() != s.w; ++i) {
            SDL_Delay(5);
            g.Frames(1);
        }
    }
    ASSERT_EQ(g.Backend()->ScreenWidth(), s.w);
    ASSERT_EQ(g.Backend()->ScreenHeight(), s.h);
    ASSERT_EQ(g.Run("tap-object Canvas/btnPause\nwait 1\nscreenshot pause\n"
                    "tap-object PopUpPause/AnimationHolder/Body/btnResume\nwait 1"),
              0)
        << g.error;
    roomplayer::PlayRoom(g, 1);
    ASSERT_EQ(g.Run("wait 2.5\nscreenshot won"), 0) << g.error;
    ASSERT_EQ(g.Dump()["statics"]["MenuManager"]["activeMenu"], "PopUpLevelCompleted");
}

class XvfbPopUpShots : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        if (!std::getenv("TR_TEST_UNDER_XVFB")) GTEST_SKIP() << "runs under xvfb-run (ctest xvfb_popups_*)";
    }
};

TEST_P(XvfbPopUpShots, PauseAndWonInTheWindowMatchHeadless) {
    const Shape& s = GetParam();
    TestGame window, headless;
    window.inWindow = true;
    PlayToWon(window, s);
    if (HasFatalFailure()) return;
    // The window's run is over before the headless one starts: one game at a time in the process.
    window.Finish();
    PlayToWon(headless, {s.name, s.w, s.h, s.w, s.h});
    if (HasFatalFailure()) return;
    const fs::path keep = fs::path(TR_BINARY_DIR) / "xvfb_popups_out";
    fs::create_directories(keep);
    for (const char* shot : {"pause", "won"}) {
        const std::string a = window.outDir + "/" + shot + ".png", b = headless.outDir + "/" + shot + ".png";
        const std::string stem = (keep / (std::string(s.name) + "_" + shot)).string();
        fs::copy_file(a, stem + "_window.png", fs::copy_options::overwrite_existing);
        fs::copy_file(b, stem + "_headless.png", fs::copy_options::overwrite_existing);
        // The same tolerance as every window-against-headless comparison: 24 levels, 0.5% of the pixels,
        // art within a pixel of its place.
        const ChildResult r = RunChild(
            {std::string(TR_BINARY_DIR) + "/shotdiff", a, b, "24", "0.005", "1", stem + "_diff.png"});
        EXPECT_EQ(r.status, 0) << shot << " differs from headless, see " << stem << "_diff.png "
                               << r.stderrText;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, XvfbPopUpShots, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

}  // namespace
