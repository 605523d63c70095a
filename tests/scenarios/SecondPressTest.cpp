// A second pointer pressed while the first drags something (a second finger, the mouse during a touch)
// never leaves the item or tool in hand: it is let go where it is, and the room plays on.
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"

using nlohmann::json;
using roomplayer::ToolPath;

namespace {

std::string At(const json& o, float dx = 0, float dy = 0) {
    return std::to_string(o["screen"][0].get<float>() + dx) + " " +
           std::to_string(o["screen"][1].get<float>() + dy);
}

struct SecondPress {
    const char* name;
    bool tool;              // drag the duster, else the candle
    bool firstReleaseLast;  // the first pointer is lifted after the second
    const char* secondAt;   // where the second pointer goes down
};

class SecondPressWhileDragging : public ::testing::TestWithParam<SecondPress> {};

TEST_P(SecondPressWhileDragging, LeavesNothingInHand) {
    const SecondPress c = GetParam();
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1", "--pref-int", "TUTORIAL=1"})) << g.error;
    ASSERT_EQ(g.Run("wait 2.5"), 0);
    json d = g.Dump();
    const json held =
        TestGame::Object(d, c.tool ? ToolPath(d, 1) : "BackgroundCanvas/ImageBG/Room1/A13/Candle");
    ASSERT_FALSE(held.is_null());
    std::string script = "press " + At(held) + "\nmove " + At(held, 60, -60) + "\nmove " +
                         At(held, 160, -160) + "\npress " + c.secondAt +
                         "\nmove 1000 620\nrelease 1000 620\n";
    if (c.firstReleaseLast) script += "release " + At(held, 160, -160) + "\n";
    ASSERT_EQ(g.Run(script + "wait 3"), 0) << g.error;

    d = g.Dump();
    EXPECT_EQ(d["statics"]["CleaningTool"]["activeToolNo"], 0);
    for (const auto& o : d["objects"]) {
        if (!o.contains("fields")) continue;
        const json& f = o["fields"];
        for (const char* kind : {"Item", "CleaningTool"}) {
            if (f.contains(kind)) {
                EXPECT_FALSE(f[kind]["bDrag"].get<bool>()) << o["path"];
            }
        }
    }
    if (c.tool) {
        EXPECT_EQ(ToolPath(d, 1).find("ActiveTool"), std::string::npos) << ToolPath(d, 1);
    }
    // Nothing blocks the room: the candle still goes onto its place.
    ASSERT_EQ(
        g.Run("drag-object BackgroundCanvas/ImageBG/Room1/A13/Candle BackgroundCanvas/ImageBG/Room1/E5\n"
              "wait 1"),
        0)
        << g.error;
    EXPECT_EQ(g.Dump()["statics"]["GameData"]["CompletedTasks"], 1);
}

INSTANTIATE_TEST_SUITE_P(, SecondPressWhileDragging,
                         ::testing::Values(SecondPress{"ToolSecondLiftedFirst", true, true, "960 600"},
                                           SecondPress{"ToolOnlySecondLifted", true, false, "960 600"},
                                           SecondPress{"ItemSecondLiftedFirst", false, true, "960 600"},
                                           SecondPress{"ItemOnlySecondLifted", false, false, "960 600"},
                                           // The ad banner must not take the second press and its release.
                                           SecondPress{"ToolSecondOnTheBanner", true, false, "700 20"},
                                           SecondPress{"ItemSecondOnTheBanner", false, false, "700 20"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
