/*
 * Checks where MapButtonPlaces puts the room buttons inside a given area, with no game running.
 * One test pins exact centres and sizes for eight rooms; the other runs several room counts
 * through the rules that must hold for each: inside the area, in reading order, no overlap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/MapLayout.h"

namespace {

// Spans 160 to 1760 across and 220 to 940 down; the last 240 is the size buttons keep while there
// is room.
const MapArea kArea{160, 220, 1600, 720, 240};

}  // namespace

TEST(MapLayout, EightRoomsSitInTwoRowsOfFourAtFullSize) {
    const std::vector<MapButtonPlace> p = MapButtonPlaces(8, kArea);
    ASSERT_EQ(p.size(), 8u);
    // Centres of four 400-wide columns: 160 + 200 = 360, then 400 apart.
    const float xs[] = {360, 760, 1160, 1560};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p[i].x, xs[i % 4]) << i;
        EXPECT_EQ(p[i].y, i < 4 ? 400 : 760) << i;
        EXPECT_EQ(p[i].size, 240) << i;
    }
}

TEST(MapLayout, AnyNumberOfRoomsFitsTheAreaWithoutOverlapsInReadingOrder) {
    struct Case {
        int rooms;
        int firstRow;  // buttons in the top row
        float size;
    };
    // Twelve rooms make columns of 1600 / 6 = 266.67, and 85% of that is 226.67.
    const Case cases[] = {{1, 1, 240}, {4, 4, 240}, {9, 5, 240}, {12, 6, 226.67f}, {40, 10, 136}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        const std::vector<MapButtonPlace> p = MapButtonPlaces(c.rooms, kArea);
        ASSERT_EQ(p.size(), static_cast<std::size_t>(c.rooms));
        int firstRow = 0;
        for (const MapButtonPlace& b : p) firstRow += b.y == p[0].y ? 1 : 0;
        EXPECT_EQ(firstRow, c.firstRow);
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i].size, c.size, 0.01f);
            EXPECT_GE(p[i].x - p[i].size / 2, kArea.x);
            EXPECT_LE(p[i].x + p[i].size / 2, kArea.x + kArea.width);
            EXPECT_GE(p[i].y - p[i].size / 2, kArea.y);
            EXPECT_LE(p[i].y + p[i].size / 2, kArea.y + kArea.height);
            if (i == 0) continue;
            // Left to right, then the next row down.
            EXPECT_TRUE(p[i].y > p[i - 1].y || (p[i].y == p[i - 1].y && p[i].x > p[i - 1].x)) << i;
            // Equal squares are apart once their centres differ by a full size on either axis.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_TRUE(std::abs(p[i].x - p[j].x) >= p[i].size || std::abs(p[i].y - p[j].y) >= p[i].size)
                    << i << " overlaps " << j;
        }
    }
    EXPECT_TRUE(MapButtonPlaces(0, kArea).empty());
}
