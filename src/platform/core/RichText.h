// The rich-text tags that text labels and the log understand: <color=NAME|#RRGGBB[AA]>, <size=N>, <b>, <i>.
// A tag that is malformed or never closed is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace tr {

struct RichRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    float size = 0;              // 0: the label's own size
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    static bool HasTags(const std::string& text);
    // The text cut into runs of one style, in order; newlines stay inside the runs.
    static std::vector<RichRun> Parse(const std::string& text);
    // A colour name ("lightblue") or a code ("#ff8800", "#ff880080").
    static bool ParseColor(const std::string& nameOrCode, Color* out);
    // The same text with the tags turned into terminal styles (24-bit colour, bold, italics; sizes dropped).
    static std::string ToAnsi(const std::string& text);
};

}  // namespace tr
