// The frame-rate plate covers no button of any screen or of its pop-ups (closed pop-ups open where they are
// laid out), on every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/GameDriver.h"

namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ from shape to shape.
struct Shape {
    const char* name;
    int width, height;
};

struct Box {
    float left, top, right, bottom;
    // The comparisons are strict, so boxes that merely share an edge do not overlap. Top is the
    // smaller value, as y grows downwards.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The dump gives the size in reference units but the position in screen pixels, so only the size
// is scaled. The position is taken as the centre, with half the size on either side.
Box ScreenBox(const nlohmann::json& o, float pixelsPerRef) {
    const float w = o["engine.RectTransform"]["size"][0].get<float>() * pixelsPerRef;
    const float h = o["engine.RectTransform"]["size"][1].get<float>() * pixelsPerRef;
    const float x = o["screen"][0].get<float>(), y = o["screen"][1].get<float>();
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

class FpsPlacement : public ::testing::TestWithParam<Shape> {};

TEST_P(FpsPlacement, ThePlateCoversNoButton) {
    const Shape s = GetParam();
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const float pixelsPerRef = std::min(s.height / 10.0f, s.width / (10.0f * 16 / 9)) / 108.0f;
    for (const char* scene : {"Home", "Map", "Room"}) {
        TestGame g;
        ASSERT_TRUE(g.Start({"--start-scene", scene, "--room", "1", "--size", size, "--fps"})) << g.error;
        ASSERT_EQ(g.Run("wait 2.5"), 0);
        const nlohmann::json d = g.Dump();
        const nlohmann::json plate = TestGame::Object(d, "FPSCanvas/FPSBackground");
        ASSERT_FALSE(plate.is_null());
        const Box p = ScreenBox(plate, pixelsPerRef);
        EXPECT_GE(p.left, 0) << size;
        EXPECT_LE(p.bottom, s.height) << size;
        int buttons = 0;
        for (const nlohmann::json& o : d["objects"]) {
            const auto& c = o["components"];
            // Compared as strings: std::find with a json made from "Button" sends GCC 12's Release build
            // through json's binary comparison, where it sees a false out-of-bounds read (-Warray-bounds).
            auto isButton = [](const nlohmann::json& n) {
                return n.is_string() && n.get_ref<const std::string&>() == "Button";
            };
            if (std::none_of(c.begin(), c.end(), isButton)) continue;
            ++buttons;
            EXPECT_FALSE(p.Overlaps(ScreenBox(o, pixelsPerRef)))
                << o["path"] << " on " << scene << " at " << size;
        }
        EXPECT_GT(buttons, 5) << scene;  // the dump lists the screen's buttons
    }
}

// The empty first argument leaves the suite's name without a prefix; the last one names each test
// after its shape instead of a number.
INSTANTIATE_TEST_SUITE_P(, FpsPlacement,
                         ::testing::Values(Shape{"Wide16x9", 1920, 1080}, Shape{"Phone19x9", 2340, 1080},
                                           Shape{"Tablet4x3", 1280, 960}, Shape{"Square", 1080, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
