/*
 * Reads and rewrites the root start tag of an SVG as plain text, without an XML parser. RootTag
 * cuts that tag out, AttributeValue and LengthPx read sizes from it, and ParseSvgSize combines
 * them with the viewBox. CropSvg and TurnSvg first need a usable size from ParseSvgSize, then swap
 * the root's size attributes for new ones and leave the drawing's own elements as they were. The
 * three public functions write their outputs only when they return true.
 */
#include "platform/draw/SvgSize.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tr {

namespace {

// The value of attribute name inside one tag's text, or empty when absent.
std::string AttributeValue(const std::string& tag, const char* name) {
    const size_t nameLen = std::strlen(name);
    for (size_t pos = tag.find(name); pos != std::string::npos; pos = tag.find(name, pos + 1)) {
        // White space must stand before the name, so that looking for width in stroke-width="2"
        // width="10" passes over the first and returns 10.
        if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
        size_t i = pos + nameLen;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // The name must also end here: a longer name that merely begins with it has another letter
        // in place of the equals sign.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const char quote = tag[i];
        const size_t end = tag.find(quote, i + 1);
        if (end == std::string::npos) return {};
        return tag.substr(i + 1, end - i - 1);
    }
    return {};
}

// A length in pixels; negative when missing, relative (%, em) or not a number.
float LengthPx(const std::string& value) {
    if (value.empty()) return -1;
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    // No digits were read. A negative number does get through below, and ParseSvgSize treats it
    // like a missing one.
    if (end == value.c_str()) return -1;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    // At 96 dots per inch, 12pt is 12 * 96 / 72 = 16 pixels and 25.4mm is 96.
    constexpr float dpi = 96;
    if (unit.empty() || unit == "px") return number;
    if (unit == "pt") return number * dpi / 72;
    if (unit == "pc") return number * dpi / 6;
    if (unit == "mm") return number * dpi / 25.4f;
    if (unit == "cm") return number * dpi / 2.54f;
    if (unit == "in") return number * dpi;
    return -1;
}

// The text of the root element's start tag ("<svg ...>"), skipping the prolog and comments.
std::string RootTag(const std::string& text) {
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos) {
        // A comment is jumped over whole, because it may contain tags, even an old svg tag, that
        // must not be taken for the root.
        if (text.compare(pos, 4, "<!--") == 0) {
            pos = text.find("-->", pos);
            if (pos == std::string::npos) return {};
            continue;
        }
        if (text.compare(pos, 2, "<?") == 0 || text.compare(pos, 2, "<!") == 0) {
            // One step past this bracket is enough: the next search finds the following one, and
            // declarations nested in a DOCTYPE are passed over the same way.
            ++pos;
            continue;
        }
        // The first real element has to be the root, so other XML or HTML is refused.
        if (text.compare(pos, 4, "<svg") != 0) return {};
        const size_t end = text.find('>', pos);
        // The closing bracket is left out. A root without content therefore ends in a slash, which
        // TurnSvg tests for.
        return end == std::string::npos ? std::string() : text.substr(pos, end - pos);
    }
    return {};
}

// Reads four numbers parted by spaces or commas, as in "0,0 24 24". On false the box may be partly
// filled, so callers then set all four values themselves.
bool ViewBox(const std::string& tag, float box[4]) {
    const std::string viewBox = AttributeValue(tag, "viewBox");
    const char* p = viewBox.c_str();
    for (int i = 0; i < 4; ++i) {
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        char* end = nullptr;
        box[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return true;
}

// The tag without the named attribute.
std::string WithoutAttribute(std::string tag, const char* name) {
    const std::string value = AttributeValue(tag, name);
    for (size_t pos = tag.find(name); pos != std::string::npos; pos = tag.find(name, pos + 1)) {
        if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
        const size_t quote = tag.find_first_of("\"'", pos);
        if (quote == std::string::npos) break;
        const size_t end = tag.find(tag[quote], quote + 1);
        if (end == std::string::npos) break;
        // Makes sure this is the place AttributeValue read, not another use of the same word.
        if (tag.substr(quote + 1, end - quote - 1) != value) continue;
        // The white space before the name goes too. In <svg width="10" id="a" the name is at 5 and
        // the closing quote at 14, so 11 characters from 4 are removed and <svg id="a" remains.
        tag.erase(pos - 1, end + 1 - (pos - 1));
        return tag;
    }
    return tag;
}

}  // namespace

bool CropSvg(const std::string& svgText, int width, int height, int cropX, int cropY, int cropW, int cropH,
             std::string* out) {
    const std::string tag = RootTag(svgText);
    float w = 0, h = 0, box[4];
    if (tag.empty() || !ParseSvgSize(svgText, &w, &h) || width <= 0 || height <= 0 || cropW <= 0 ||
        cropH <= 0)
        return false;
    // Without a viewBox the drawing's units are its declared pixels, so the box is the whole
    // declared size.
    if (!ViewBox(tag, box)) {
        box[0] = box[1] = 0;
        box[2] = w;
        box[3] = h;
    }
    // Only a picture whose box has its own shape scales the same both ways; others are cut after drawing.
    if (box[2] <= 0 || box[3] <= 0 || std::fabs(box[2] / box[3] - w / h) > 1e-3f * (w / h)) return false;
    // Drawn at width x height the picture is stretched to fill it (a backdrop over a wide screen), so the
    // part is stretched the same way: each side keeps its own scale.
    const double unitsX = double(box[2]) / width, unitsY = double(box[3]) / height;
    // The old attributes must go before new ones are put in, since XML forbids the same attribute
    // twice in a tag. preserveAspectRatio is replaced by none: otherwise a 20 x 20 box would be
    // fitted evenly into 80 x 40 instead of filling it.
    std::string root = WithoutAttribute(
        WithoutAttribute(WithoutAttribute(WithoutAttribute(tag, "width"), "height"), "viewBox"),
        "preserveAspectRatio");
    char attrs[320];
    std::snprintf(attrs, sizeof attrs,
                  " width=\"%d\" height=\"%d\" viewBox=\"%.6f %.6f %.6f %.6f\" preserveAspectRatio=\"none\"",
                  cropW, cropH, box[0] + cropX * unitsX, box[1] + cropY * unitsY, cropW * unitsX,
                  cropH * unitsY);
    root.insert(4, attrs);  // after "<svg"
    const size_t at = svgText.find(tag);
    *out = svgText.substr(0, at) + root + svgText.substr(at + tag.size());
    return true;
}

bool TurnSvg(const std::string& svgText, int w, int h, float angleDeg, std::string* out, int* outW,
             int* outH) {
    const std::string tag = RootTag(svgText);
    float sw = 0, sh = 0, box[4];
    // A root that closes itself has no content to wrap in a group and is refused.
    if (tag.empty() || tag.ends_with("/") || !ParseSvgSize(svgText, &sw, &sh) || w <= 0 || h <= 0)
        return false;
    if (!ViewBox(tag, box)) {
        box[0] = box[1] = 0;
        box[2] = sw;
        box[3] = sh;
    }
    // The root's start tag ends at its '>'; the pictures's content runs from there to the root's end tag.
    const size_t at = svgText.find(tag), open = svgText.find('>', at + tag.size()),
                 close = svgText.rfind("</svg");
    // The last end tag is the root's; those of nested svg elements come earlier and stay part of
    // the content.
    if (box[2] <= 0 || box[3] <= 0 || open == std::string::npos || close == std::string::npos || close < open)
        return false;
    const double rad = double(angleDeg) * 3.14159265358979323846 / 180;
    // The absolute values make the bounds right in every quarter of the turn. For 100 x 50 at 30
    // degrees the width is 86.6 + 25, rounded up to 112, plus 2 for the border, so 114; the height
    // is 50 + 43.3, which gives 96.
    const double c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    *outW = int(std::ceil(w * c + h * s)) + 2;
    *outH = int(std::ceil(w * s + h * c)) + 2;
    // preserveAspectRatio can stay, because the new viewBox equals the new size and nothing is
    // left to fit or stretch.
    std::string root =
        WithoutAttribute(WithoutAttribute(WithoutAttribute(tag, "width"), "height"), "viewBox");
    char attrs[160];
    std::snprintf(attrs, sizeof attrs, " width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\"", *outW, *outH,
                  *outW, *outH);
    root.insert(4, attrs);  // after "<svg"
    // The screen turns counter-clockwise, SVG's rotate clockwise (its y runs down).
    char group[256];
    // The steps apply from right to left: the box's centre moves to the origin, units become
    // pixels, the picture turns, and the result moves to the middle of the output. Scaling after
    // the turn would skew a picture whose two scales differ. A 24 x 24 box drawn at 48 x 48 is
    // moved by -12 and scaled by 2.
    std::snprintf(group, sizeof group,
                  "<g transform=\"translate(%.4f %.4f) rotate(%.6f) scale(%.6f %.6f) translate(%.6f %.6f)\">",
                  *outW / 2.0, *outH / 2.0, -double(angleDeg), w / double(box[2]), h / double(box[3]),
                  -(box[0] + box[2] / 2.0), -(box[1] + box[3] / 2.0));
    *out = svgText.substr(0, at) + root + svgText.substr(at + tag.size(), open + 1 - at - tag.size()) +
           group + svgText.substr(open + 1, close - open - 1) + "</g>" + svgText.substr(close);
    return true;
}

bool ParseSvgSize(const std::string& svgText, float* width, float* height) {
    const std::string tag = RootTag(svgText);
    if (tag.empty()) return false;
    float w = LengthPx(AttributeValue(tag, "width"));
    float h = LengthPx(AttributeValue(tag, "height"));
    // One missing or relative side is enough to need the viewBox; with both sides given it is not
    // read at all.
    if (w <= 0 || h <= 0) {
        const std::string viewBox = AttributeValue(tag, "viewBox");
        float box[4] = {0, 0, 0, 0};
        const char* p = viewBox.c_str();
        for (float& v : box) {
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
            char* end = nullptr;
            v = std::strtof(p, &end);
            if (end == p) return false;
            p = end;
        }
        // One declared side keeps the viewBox's aspect ratio.
        if (w > 0 && box[2] > 0) {
            // With width 200 and a viewBox of 400 x 100, the height becomes 200 * 100 / 400 = 50.
            h = w * box[3] / box[2];
        } else if (h > 0 && box[3] > 0) {
            w = h * box[2] / box[3];
        } else {
            w = box[2];
            h = box[3];
        }
    }
    // Catches a viewBox whose own sides are zero or negative.
    if (w <= 0 || h <= 0) return false;
    *width = w;
    *height = h;
    return true;
}

}  // namespace tr
