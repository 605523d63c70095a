// The room's counter, timer, hint, pause and menu buttons, and the top buttons of the home screen and the
// map, stay clear of the ad banner on every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/GameDriver.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};

class BannerClearance : public ::testing::TestWithParam<Shape> {};

TEST_P(BannerClearance, TopOfTheHudIsBelowTheBanner) {
    const Shape s = GetParam();
    struct Screen {
        const char* scene;
        std::vector<std::string> top;  // the buttons and labels along the top edge
    };
    const Screen screens[] = {
        {"Room",
         {"Canvas/TaskCounter", "Canvas/TimeHolder", "Canvas/btnHints", "Canvas/btnPause",
          "Canvas/btnMoreOptions"}},
        {"Home", {"Canvas/ButtonSound", "Canvas/ButtonSettings"}},
        {"Map", {"Canvas/ButtonBack", "Canvas/ButtonSettings", "Canvas/ButtonSound"}},
    };
    for (const Screen& screen : screens) {
        TestGame g;
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        ASSERT_TRUE(g.Start({"--start-scene", screen.scene, "--room", "1", "--size", size})) << g.error;
        ASSERT_EQ(g.Run("wait 2.5"), 0);
        const nlohmann::json d = g.Dump();
        const float banner = 60.0f * float(s.height) / 1080.0f;
        const float pixelsPerRef = std::min(s.height / 10.0f, s.width / (10.0f * 16 / 9)) / 108.0f;
        for (const std::string& path : screen.top) {
            const nlohmann::json o = TestGame::Object(d, path);
            ASSERT_FALSE(o.is_null()) << path;
            const float top = o["screen"][1].get<float>() -
                              o["engine.RectTransform"]["size"][1].get<float>() * pixelsPerRef / 2;
            EXPECT_GE(top, banner) << path << " at " << size;
            EXPECT_GE(o["screen"][1].get<float>(), 0) << path;
            // On a 16:9 screen the HUD sits where it was laid out.
            if (s.width * 9 == s.height * 16) {
                EXPECT_EQ(o["fields"]["BannerInset"]["inset"], 0) << path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BannerClearance,
                         ::testing::Values(Shape{"Wide16x9", 1920, 1080}, Shape{"Phone19x9", 2340, 1080},
                                           Shape{"Tablet4x3", 1440, 1080}, Shape{"Square", 640, 640},
                                           Shape{"SmallSquare", 480, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
