// A drop in the wrong place says so: the error sound, a shake of the item frame by frame, a double
// pulse unless vibration is switched off, then the glide back.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomScript.h"

using nlohmann::json;
using namespace roomscript;

namespace {
const std::string kSock = "BackgroundCanvas/ImageBG/Room1/A33/Sock1";
}  // namespace

TEST(WrongDrop, ItemShakesThenGlidesBackWithADoublePulse) {
    struct Case {
        const char* vibration;
        std::vector<std::string> pulses;
    };
    for (const Case& c :
         {Case{"", {"double"}}, Case{"VibrationOn=1", {"double"}}, Case{"VibrationOn=0", {}}}) {
        SCOPED_TRACE(c.vibration);
        TestGame g;
        std::vector<std::string> args = {"--start-scene", "Room", "--room", "1"};
        if (*c.vibration) args.insert(args.end(), {"--pref-int", c.vibration});
        ASSERT_TRUE(g.Start(args)) << g.error;
        ASSERT_EQ(g.Run("wait 2.5"), 0);
        const json start = TestGame::Object(g.Dump(), kSock)["screen"];
        // Let go in the middle of the floor, far from the drawer.
        ASSERT_EQ(g.Run("press 1500 702\nmove 1500 720\nmove 1300 600\nrelease 1300 600\nframes 2"), 0)
            << g.error;
        json d = g.Dump();
        EXPECT_EQ(CountSound(d, "error"), 1);
        EXPECT_EQ(d["pulses"].get<std::vector<std::string>>(), c.pulses);

        // While it shakes the item swings from side to side, back and forth, at the height it was let go.
        std::vector<float> xs;
        const float y = TestGame::Object(d, kSock)["screen"][1];
        for (int f = 0; f < 30; ++f) {
            g.Frames(1);
            json o = TestGame::Object(g.Dump(), kSock);
            if (!o["fields"]["Item"]["bShaking"].get<bool>()) continue;
            xs.push_back(o["screen"][0]);
            EXPECT_FLOAT_EQ(o["screen"][1].get<float>(), y);
        }
        ASSERT_GE(xs.size(), 3u);
        int turns = 0;
        for (size_t i = 2; i < xs.size(); ++i)
            turns += (xs[i] - xs[i - 1]) * (xs[i - 1] - xs[i - 2]) < 0 ? 1 : 0;
        EXPECT_GE(turns, 2);
        EXPECT_GT(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()), 10);
        ASSERT_EQ(g.Run("wait 0.5"), 0);
        d = g.Dump();
        EXPECT_FALSE(TestGame::Object(d, kSock)["fields"]["Item"]["bShaking"].get<bool>());
        EXPECT_EQ(TestGame::Object(d, kSock)["screen"], start);
    }
}
