// The room facts every part of the game reads: list splitting, the background shift, which actions end where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room/RoomFacts.h"

using Pieces = std::vector<std::string>;

// Both functions split at each semicolon and differ in empty pieces: "A1;;A2" gives two pieces
// when they are dropped and three when they are kept. An empty list likewise gives no piece or one
// empty piece.
TEST(RoomFacts, ListsSplitOnSemicolons) {
    struct Case {
        const char* list;
        Pieces dropping;
        Pieces keeping;
    };
    const Case kCases[] = {
        {"", {}, {""}},
        {"A1", {"A1"}, {"A1"}},
        {"A1;A2;A10", {"A1", "A2", "A10"}, {"A1", "A2", "A10"}},
        {"A1;", {"A1"}, {"A1", ""}},
        {";A1", {"A1"}, {"", "A1"}},
        {"A1;;A2", {"A1", "A2"}, {"A1", "", "A2"}},
        {";", {}, {"", ""}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(roomfacts::SplitList(c.list), c.dropping) << '"' << c.list << '"';
        EXPECT_EQ(roomfacts::SplitListKeepingEmpty(c.list), c.keeping) << '"' << c.list << '"';
    }
}

TEST(RoomFacts, OnlyTheRoomsHaveABackgroundShift) {
    // A value neither expected shift has, so it shows that a refused room leaves the output
    // untouched.
    float y = 123;
    for (int room : {0, -1, roomfacts::RoomCount() + 1}) {
        EXPECT_FALSE(roomfacts::BackgroundShift(room, &y)) << room;
        EXPECT_EQ(y, 123) << room;
    }
    // Fatal, because y would otherwise still hold the value from before. The first and last room
    // mark the ends of the valid range.
    ASSERT_TRUE(roomfacts::BackgroundShift(1, &y));
    EXPECT_EQ(y, -50);
    ASSERT_TRUE(roomfacts::BackgroundShift(roomfacts::RoomCount(), &y));
    EXPECT_EQ(y, 58);
}

TEST(RoomFacts, WhichActionsAreDraggedDroppedAndAnchored) {
    struct Case {
        ItemActionType action;
        bool dragged, dropTarget, endAnchor;
    };
    // The three answers are independent: dispose is dragged but has no drop target or end anchor,
    // while changeSprite has an end anchor without being dragged.
    const Case kCases[] = {
        {ItemActionType::move, true, true, true},
        {ItemActionType::moveAndChangeSprite, true, true, true},
        {ItemActionType::dispose, true, false, false},
        {ItemActionType::changeSprite, false, false, true},
        {ItemActionType::rotate, false, false, false},
        {ItemActionType::clean, false, false, false},
        {ItemActionType::eraseSprite, false, false, false},
        {ItemActionType::hide, false, false, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(roomfacts::IsDragged(c.action), c.dragged) << ToString(c.action);
        EXPECT_EQ(roomfacts::IsDropTarget(c.action), c.dropTarget) << ToString(c.action);
        EXPECT_EQ(roomfacts::HasEndAnchor(c.action), c.endAnchor) << ToString(c.action);
    }
}
