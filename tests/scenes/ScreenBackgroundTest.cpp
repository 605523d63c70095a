// The splash, home and map pictures fill the whole screen on every shape, from square to 19.5:9, and are
// drawn at their own proportions (a picture stretched to cover would look squashed).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/draw/SvgSize.h"
#include "tests/support/GameDriver.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};

class ScreenBackground : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenBackground, CoversTheScreen) {
    const Shape s = GetParam();
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    // The splash leads on to the home screen after about a second: look at it a few frames in.
    for (const char* scene : {"Splash", "Home", "Map"}) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", scene, "--size", size})) << g.error;
        ASSERT_EQ(g.Run("frames 5"), 0);
        const nlohmann::json d = g.Dump();
        ASSERT_EQ(d["scene"], scene);
        const nlohmann::json o = TestGame::Object(d, "Canvas/Background");
        ASSERT_FALSE(o.is_null()) << scene;
        const float pixelsPerRef = std::min(s.height / 10.0f, s.width / (10.0f * 16 / 9)) / 108.0f;
        const float w = o["engine.RectTransform"]["size"][0].get<float>() * pixelsPerRef;
        const float h = o["engine.RectTransform"]["size"][1].get<float>() * pixelsPerRef;
        const float cx = o["screen"][0].get<float>(), cy = o["screen"][1].get<float>();
        EXPECT_LE(cx - w / 2, 0.5f) << scene << " at " << size;
        EXPECT_GE(cx + w / 2, s.width - 0.5f) << scene << " at " << size;
        EXPECT_LE(cy - h / 2, 0.5f) << scene << " at " << size;
        EXPECT_GE(cy + h / 2, s.height - 0.5f) << scene << " at " << size;

        std::ifstream in(std::string(TR_ASSETS_DIR) + "/" + o["sprite"].get<std::string>());
        std::stringstream text;
        text << in.rdbuf();
        float pw = 0, ph = 0;
        ASSERT_TRUE(tr::ParseSvgSize(text.str(), &pw, &ph)) << o["sprite"];
        EXPECT_NEAR(pw / ph, w / h, 0.001f) << o["sprite"];
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreenBackground,
                         ::testing::Values(Shape{"Wide16x9", 1920, 1080}, Shape{"Phone19x9", 2340, 1080},
                                           Shape{"Tablet4x3", 1280, 960}, Shape{"Square", 1080, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
