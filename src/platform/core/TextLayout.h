// How a label fills its box, the same in every renderer: broken into lines at its newlines, and between
// words wherever a line is too wide and the box is tall enough for more than one line; made smaller only
// when that is not enough (a word wider than the box, more lines than the box holds). The renderer
// measures; this decides.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/RichText.h"

namespace tr {

struct TextMetrics {
    // Pixel width of text in the face and size given.
    std::function<float(const std::string& text, int px, bool bold, bool italic)> width;
    // Pixels from one line's top to the next one's at px.
    std::function<float(int px)> lineHeight;
};

struct LaidOutText {
    struct Piece {
        std::string text;
        size_t run = 0;  // index into the runs laid out (its style)
        int px = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };
    int px = 0;               // the label's size after any shrinking (the runs' own sizes scale with it)
    float scale = 1;          // px over the size asked for
    std::vector<Line> lines;  // never empty
    float width = 0;          // of the widest line
    float height = 0;         // of all lines
    bool wrapped = false;     // broken between words somewhere
};

// The whole pixels a label may fill: a box laid out as 139.99998 px is the same 140 px box as one of 140.
int FitPixels(float boxSide);

// Lays runs (RichText::Parse of the label, or one plain run) out in the box d describes.
LaidOutText LayOutText(const std::vector<RichRun>& runs, const TextDraw& d, const TextMetrics& m);

}  // namespace tr
