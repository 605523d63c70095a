// How a label fills its box: wrapped between words where the box is tall enough, shrunk only when that
// is not enough. Measured here with a face in which every character is half as wide as the size.
#include <gtest/gtest.h>

#include "platform/core/TextLayout.h"

namespace {

using tr::LaidOutText;

tr::TextMetrics HalfWidthFace() {
    tr::TextMetrics m;
    m.width = [](const std::string& text, int px, bool, bool) { return float(text.size()) * float(px) / 2; };
    m.lineHeight = [](int px) { return float(px) * 1.25f; };
    return m;
}

std::string Lines(const LaidOutText& l) {
    std::string s;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (i > 0) s += "|";
        for (const auto& p : l.lines[i].pieces) s += p.text;
    }
    return s;
}

LaidOutText Lay(const std::string& text, float boxW, float boxH, float px = 20) {
    tr::TextDraw d;
    d.text = text;
    d.fontPx = px;
    d.boxWidth = boxW;
    d.boxHeight = boxH;
    return tr::LayOutText(tr::RichText::Parse(text), d, HalfWidthFace());
}

TEST(TextLayout, WrapsWhereTheBoxHasRoomForMoreLinesAndShrinksOnlyWhenThatIsNotEnough) {
    // 20 px: 10 px a character, 25 px a line.
    const struct {
        const char* text;
        float boxW, boxH;
        const char* lines;
        int px;
    } cases[] = {
        {"Tidy the room", 200, 25, "Tidy the room", 20},              // fits as it is
        {"Tidy the whole room", 100, 30, "Tidy the whole room", 10},  // one line tall: shrunk to fit
        {"Tidy the whole room", 100, 80, "Tidy the|whole room", 20},  // three lines tall: wrapped
        {"Tidy the whole room", 150, 80, "Tidy the whole|room", 20},  // as many words a line as fit
        {"Tidy\nthe room", 200, 80, "Tidy|the room", 20},             // its own breaks stay
        {"Tidy the whole\nroom now", 100, 80, "Tidy the|whole|room now", 20},
        {"Unaufgeräumt", 60, 80, "Unaufgeräumt", 9},  // one word wider than the box
        {"a b c d e f", 30, 55, "a b|c d|e f", 14},   // too many lines: smaller until they fit
        {"no box at all", 0, 0, "no box at all", 20},
        {"", 100, 100, "", 20},
    };
    for (const auto& c : cases) {
        const LaidOutText l = Lay(c.text, c.boxW, c.boxH);
        EXPECT_EQ(Lines(l), c.lines) << c.text;
        EXPECT_EQ(l.px, c.px) << c.text;
        if (c.boxW > 0) {
            EXPECT_LE(l.width, c.boxW) << c.text;
        }
    }
}

TEST(TextLayout, ARichLabelWrapsBetweenWordsAndEachPieceKeepsItsStyle) {
    const LaidOutText l = Lay("before <b>time</b> runs out", 120, 80);
    EXPECT_EQ(Lines(l), "before time|runs out");
    ASSERT_EQ(l.lines[0].pieces.size(), 2u);
    EXPECT_EQ(l.lines[0].pieces[0].text, "before ") << "the space stays in the plain run it was written in";
    EXPECT_EQ(l.lines[0].pieces[1].text, "time");
    EXPECT_NE(l.lines[0].pieces[0].run, l.lines[0].pieces[1].run);
    EXPECT_EQ(l.px, 20);
}

}  // namespace
