/*
 * Scans SVG text with a small hand-written tag reader and turns what it finds into a list of
 * messages. Check is the entry point: it has ReadTags build a flat list of opening tags, then
 * walks that list once in document order, so the gradients collected so far tell whether a
 * reference comes too early. StyleProperties and UrlRefs take names and ids out of attribute
 * values for it. The functions share no state between calls, and an empty result means no
 * findings. Nesting is not tracked and entities are not decoded.
 */
#pragma once

// Finds what the game's SVG reader would silently drop or draw wrongly: elements and attributes it does
// not know, bounding-box gradients given in plain numbers, and paint references to gradients that are
// not defined yet at the point of use (the reader resolves them as it goes).

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace svgsubset {

// One opening tag. Attributes keep their document order and their raw text, and a repeated name is
// stored twice.
struct Tag {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;

    // Returns a pointer into this tag, valid as long as its attribute list is not changed. Null
    // means the attribute is absent, which differs from present but empty; of two with the same
    // name the first wins.
    const std::string* Attribute(std::string_view key) const {
        for (const auto& [name, value] : attributes) {
            if (name == key) return &value;
        }
        return nullptr;
    }
};

// The cast is needed because std::isalnum has undefined behaviour for negative values, which a
// plain char can hold for non-ASCII bytes.
inline bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// Opening tags in document order; comments, declarations and closing tags are skipped.
// Returns false with a reason when the markup is cut off.
inline bool ReadTags(std::string_view text, std::vector<Tag>& tags, std::string& error) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // Moves the outer position just behind the end marker. When the marker is not found it
        // fills in the error and leaves the position alone, and the caller then gives up.
        auto skipTo = [&](std::string_view end, const char* what) {
            const std::size_t close = text.find(end, at);
            if (close == std::string_view::npos) {
                error = std::string("unterminated ") + what;
                return false;
            }
            at = close + end.size();
            return true;
        };
        // Comments and CDATA have to be tested before the general "<!" case below. They may
        // contain '>', so in "<!-- a > b -->" that case would stop at the first '>' and read on
        // inside the comment.
        if (text.substr(at, 4) == "<!--") {
            if (!skipTo("-->", "comment")) return false;
            continue;
        }
        if (text.substr(at, 9) == "<![CDATA[") {
            if (!skipTo("]]>", "CDATA section")) return false;
            continue;
        }
        if (text.substr(at, 2) == "<?") {
            if (!skipTo("?>", "processing instruction")) return false;
            continue;
        }
        // A closing tag is passed over without being matched to its opening one.
        if (text.substr(at, 2) == "<!" || text.substr(at, 2) == "</") {
            if (!skipTo(">", "tag")) return false;
            continue;
        }
        Tag tag;
        std::size_t pos = at + 1;
        while (pos < text.size() && IsNameChar(text[pos])) tag.name += text[pos++];
        // The name must follow the '<' directly, so "< svg" is an error too.
        if (tag.name.empty()) {
            error = "stray '<'";
            return false;
        }
        // Both ways out of this loop leave pos on the final '>', which is what the step to pos + 1
        // after the loop relies on. For "/>" that takes one extra step.
        for (;;) {
            while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
            if (pos >= text.size()) {
                error = "unterminated <" + tag.name + ">";
                return false;
            }
            if (text[pos] == '>') break;
            if (text.substr(pos, 2) == "/>") {
                ++pos;
                break;
            }
            std::string key;
            while (pos < text.size() && IsNameChar(text[pos])) key += text[pos++];
            while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
            // A name without a value, as in <a hidden>, is refused here, and so is any character
            // that cannot begin a name.
            if (key.empty() || pos >= text.size() || text[pos] != '=') {
                error = "malformed attribute in <" + tag.name + ">";
                return false;
            }
            ++pos;
            while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
            if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) {
                error = "unquoted attribute " + key + " in <" + tag.name + ">";
                return false;
            }
            // The value runs to the next quote of the same kind, so '>' and the other kind of
            // quote may stand inside it, as in id='a > "b"'.
            const char quote = text[pos++];
            const std::size_t end = text.find(quote, pos);
            if (end == std::string_view::npos) {
                error = "unterminated attribute " + key + " in <" + tag.name + ">";
                return false;
            }
            tag.attributes.emplace_back(std::move(key), std::string(text.substr(pos, end - pos)));
            pos = end + 1;
        }
        // The outer position moves on only once the tag is complete, and the next search starts
        // behind it.
        at = pos + 1;
        tags.push_back(std::move(tag));
    }
    return true;
}

// The properties named in a style="a: b; c: d" attribute.
inline std::vector<std::string> StyleProperties(std::string_view style) {
    // For "fill: red; mask:none;" the result is "fill" and "mask". A piece without a colon is
    // dropped, so a trailing semicolon adds nothing.
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from < style.size()) {
        std::size_t end = style.find(';', from);
        // The last declaration may lack its semicolon. It then ends with the string, and from
        // becomes size + 1, which ends the loop.
        if (end == std::string_view::npos) end = style.size();
        const std::string_view decl = style.substr(from, end - from);
        const std::size_t colon = decl.find(':');
        if (colon != std::string_view::npos) {
            std::string name;
            for (char c : decl.substr(0, colon)) {
                if (!std::isspace(static_cast<unsigned char>(c))) name += c;
            }
            names.push_back(name);
        }
        from = end + 1;
    }
    return names;
}

// Gradient ids referenced as url(#id) in a paint value.
inline std::vector<std::string> UrlRefs(std::string_view value) {
    // For "url( '#a' )" the blank, the quote and the '#' are skipped and the id is "a". An empty
    // "url()" yields an empty id rather than nothing.
    std::vector<std::string> ids;
    std::size_t at = 0;
    while ((at = value.find("url(", at)) != std::string_view::npos) {
        // Stepping past the "url(" also guarantees that the next search makes progress.
        at += 4;
        while (at < value.size() && (value[at] == ' ' || value[at] == '\'' || value[at] == '"')) ++at;
        if (at < value.size() && value[at] == '#') ++at;
        std::string id;
        while (at < value.size() && value[at] != ')' && value[at] != ' ' && value[at] != '\'' &&
               value[at] != '"')
            id += value[at++];
        ids.push_back(id);
    }
    return ids;
}

// Looks at the last non-blank character alone: "0.5" counts as plain, "50% " and an empty value do
// not. It does not check that the rest is numeric.
inline bool IsPlainNumber(std::string_view value) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
    return !value.empty() && value.back() != '%';
}

// Everything in the text that the reader would not draw as written, one line per finding.
inline std::vector<std::string> Check(std::string_view text) {
    // Names are compared whole and with case, so "clipPath" matches and "clippath" does not.
    static const std::set<std::string, std::less<>> kElements{"use",   "clipPath", "mask",   "filter", "text",
                                                              "image", "style",    "symbol", "pattern"};
    static const std::set<std::string, std::less<>> kAttributes{"clip-path", "mask", "filter"};
    // One list serves linear and radial gradients; coordinates that a tag does not carry are
    // passed over.
    static const char* const kGradientCoords[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

    std::vector<std::string> findings;
    std::vector<Tag> tags;
    std::string error;
    // Broken markup gives a single finding, and the tags read before the break are not examined.
    if (!ReadTags(text, tags, error)) {
        findings.push_back("broken markup: " + error);
        return findings;
    }
    // A declaration or comment may stand before the root, since ReadTags leaves them out. The
    // pointer stays valid because the list is not changed from here on.
    const Tag* root = tags.empty() ? nullptr : &tags.front();
    if (!root || root->name != "svg") {
        findings.push_back("does not start with an <svg> element");
        return findings;
    }
    for (const char* side : {"width", "height"}) {
        const std::string* value = root->Attribute(side);
        char* end = nullptr;
        const double size = value ? std::strtod(value->c_str(), &end) : 0;
        // The null test has to come first, because end is still null when the attribute is absent.
        // "64" and "64px" pass; "100%" fails on the text left after the number, and "auto" fails
        // because it converts to 0.
        if (!value || size <= 0 || (*end != '\0' && std::string_view(end) != "px")) {
            findings.push_back(std::string("needs a positive ") + side + " on its <svg> element");
        }
    }
    // These sets limit repeats: an element, attribute or reference id is reported at its first
    // occurrence in the text, not at each one.
    std::set<std::string> seenElements;
    std::set<std::string> seenAttributes;
    std::set<std::string> gradients;
    std::set<std::string> reportedRefs;
    for (const Tag& tag : tags) {
        if (kElements.count(tag.name) && seenElements.insert(tag.name).second) {
            findings.push_back("uses <" + tag.name + ">, which the game's SVG reader ignores");
        }
        for (const auto& [key, value] : tag.attributes) {
            std::vector<std::string> names{key};
            // A style attribute is judged by the properties in it, so style="mask: x" is reported
            // just like mask="x".
            if (key == "style") names = StyleProperties(value);
            for (const std::string& name : names) {
                if (kAttributes.count(name) && seenAttributes.insert(name).second) {
                    findings.push_back("uses " + name + ", which the game's SVG reader ignores");
                }
            }
            if (key != "fill" && key != "stroke" && key != "style") continue;
            for (const std::string& id : UrlRefs(value)) {
                if (!gradients.count(id) && reportedRefs.insert(id).second) {
                    findings.push_back("url(#" + id + ") is used before a gradient of that id is defined");
                }
            }
        }
        // The id is added at the gradient's own place in the walk, so a shape drawn before it has
        // already been reported by now.
        if (tag.name == "linearGradient" || tag.name == "radialGradient") {
            const std::string* id = tag.Attribute("id");
            if (id) gradients.insert(*id);
            const std::string* units = tag.Attribute("gradientUnits");
            // SVG measures gradients against the bounding box when gradientUnits is absent, so a
            // missing attribute is treated like objectBoundingBox.
            if (!units || *units != "userSpaceOnUse") {
                for (const char* coord : kGradientCoords) {
                    const std::string* value = tag.Attribute(coord);
                    if (value && IsPlainNumber(*value)) {
                        findings.push_back("gradient \"" + (id ? *id : std::string()) + "\" has " + coord +
                                           "=\"" + *value +
                                           "\" without gradientUnits=\"userSpaceOnUse\" (use a percentage)");
                        // One finding per gradient is enough: with x1="0" and x2="1" only x1 is
                        // named.
                        break;
                    }
                }
            }
        }
    }
    return findings;
}

}  // namespace svgsubset
