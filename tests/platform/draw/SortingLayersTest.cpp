// The game's sorting layers: registered order is drawing order; a name nobody registered is an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/draw/SortingLayers.h"

using namespace tr;

namespace {

class SortingLayersTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override {
        SortingLayers::Reset();
        Log::Reset();
    }
    // Counts only the log lines about unknown layers, so other log output during a test cannot
    // disturb the totals.
    static int Errors() {
        int n = 0;
        for (const auto& l : Log::Lines())
            if (l.find("unknown sorting layer") != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SortingLayersTest, RegisteredOrderIsDrawingOrderAndDefaultIsAlwaysThere) {
    struct Case {
        std::vector<std::string> registered;
        std::vector<std::string> expected;
    };
    // The second case leaves "Default" out, so it is put in front and "Back" gets index 1. The
    // last shows that an empty list still leaves one layer.
    const Case cases[] = {
        {{"Back", "Default", "Front"}, {"Back", "Default", "Front"}},
        {{"Back", "Front"}, {"Default", "Back", "Front"}},
        {{}, {"Default"}},
    };
    for (const auto& c : cases) {
        // Register replaces the earlier list rather than adding to it, as there is no reset
        // between the cases.
        SortingLayers::Register(c.registered);
        EXPECT_EQ(SortingLayers::Names(), c.expected);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(SortingLayers::Index(c.expected[i]), int(i));
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SortingLayersTest, AnUnknownNameIsLoggedOnceAndDrawsWithDefault) {
    SortingLayers::Register({"Back", "Default", "Front"});
    EXPECT_EQ(SortingLayers::Index("front"), 1) << "names are exact";
    EXPECT_EQ(SortingLayers::Index("front"), 1);
    EXPECT_EQ(SortingLayers::Index("UI"), 1);
    // Three failed look-ups but two distinct names: the second "front" adds no line.
    EXPECT_EQ(Errors(), 2);
    // A new engine world knows only the engine's own layer.
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::Names(), std::vector<std::string>{"Default"});
    // "Back" was index 0 before the reset too, so the third logged error is what shows it is now
    // unknown.
    EXPECT_EQ(SortingLayers::Index("Back"), 0);
    EXPECT_EQ(Errors(), 3);
}
