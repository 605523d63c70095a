// What the player picks up follows the finger from where it went down: a quick flick that crosses the drag
// threshold in one move, or a creep on a tall phone, still puts the candle where the finger lets go.
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"

using nlohmann::json;

namespace {

const char* kCandle = "BackgroundCanvas/ImageBG/Room1/A13/Candle";
const char* kPlace = "BackgroundCanvas/ImageBG/Room1/E5";

std::string At(const json& o, float dx = 0, float dy = 0) {
    return std::to_string(o["screen"][0].get<float>() + dx) + " " +
           std::to_string(o["screen"][1].get<float>() + dy);
}

struct QuickDrag {
    const char* name;
    const char* size;
    float creep;  // pixels moved before the jump to the place (0: one jump from the press)
};

class QuickDragToItsPlace : public ::testing::TestWithParam<QuickDrag> {};

TEST_P(QuickDragToItsPlace, LandsWhereTheFingerLetsGo) {
    const QuickDrag c = GetParam();
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1", "--size", c.size})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    json d = g.Dump();
    const json candle = TestGame::Object(d, kCandle), place = TestGame::Object(d, kPlace);
    ASSERT_FALSE(candle.is_null());
    ASSERT_FALSE(place.is_null());
    std::string script = "press " + At(candle) + "\n";
    if (c.creep > 0) script += "move " + At(candle, c.creep, 0) + "\n";
    script += "move " + At(place) + "\nrelease " + At(place) + "\nwait 1";
    ASSERT_EQ(g.Run(script), 0) << g.error;
    EXPECT_EQ(g.Dump()["statics"]["GameData"]["CompletedTasks"], 1);
}

INSTANTIATE_TEST_SUITE_P(, QuickDragToItsPlace,
                         ::testing::Values(QuickDrag{"OneJumpOnALandscapeScreen", "1920x1080", 0},
                                           QuickDrag{"OneJumpOnATallPhone", "1071x2379", 0},
                                           // 12 px is past the threshold of the phone's shorter side.
                                           QuickDrag{"CreepThenJumpOnATallPhone", "1071x2379", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
