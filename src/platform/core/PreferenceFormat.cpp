/*
 * Turns stored text into preference data and back. ParsePreferences runs the cheap checks first
 * (size, blank text, bracket depth), then the JSON parser, then checks the version and the two
 * maps, and hands over the result only after the last entry has passed. FormatPreferences writes
 * the same shape. IsValidUtf8 stands apart: neither of the two calls it.
 */
#include "platform/core/PreferenceFormat.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace tr {

namespace {

constexpr int kFormatVersion = 1;
// Our format nests two deep; a little room for what a hand edit might add, none for a stack overflow.
constexpr int kMaxDepth = 16;

// The parser keeps non-negative integers as unsigned and negative ones as signed, so each kind
// gets its own range check before narrowing. 2147483647 passes; 2147483648 gives nullopt, and so
// does 1.0, which is a float.
std::optional<int32_t> AsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u <= uint64_t(std::numeric_limits<int32_t>::max())) return int32_t(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return int32_t(i);
    }
    return std::nullopt;
}

// Deepest bracket nesting outside strings, counted before the parser sees the text.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped quote does not end the string, so brackets after it are still text and
            // are not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// A key named in a reason is shortened, so a hostile key cannot flood the log.
std::string Quoted(const std::string& key) {
    // The cut at 40 bytes can split a UTF-8 character; the replace handler then writes U+FFFD
    // where dump would otherwise throw.
    const nlohmann::json shown = key.size() > 40 ? key.substr(0, 40) + "..." : key;
    return shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A lead byte needs more than extra bytes left, counting itself. E2 82 at the end of the
        // text has 2 left and needs 3, so it fails before the loop could read past the end.
        if (text.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point allowed for each count of extra bytes, which refuses overlong
        // forms: C0 80 decodes to 0, below 0x80. The next line also refuses surrogates, such as ED
        // A0 80, which decodes to 0xD800.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> ParsePreferences(std::string_view text, PreferenceData* out) {
    *out = {};
    if (text.size() > kMaxPreferenceBytes)
        return "larger than " + std::to_string(kMaxPreferenceBytes / 1024) + " KB";
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "the file is empty";
    if (NestingDepth(text) > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Cut-off text is recognised by the wording of the parser's message. Should that wording
        // change, such text gets the syntax error reason below.
        if (std::string(e.what()).find("unexpected end of input") != std::string::npos)
            return "the JSON ends too early";
        return "not JSON: syntax error at byte " + std::to_string(e.byte);
    } catch (const nlohmann::json::out_of_range&) {
        // A number like 1e999 does not fit a double and arrives here, not as a parse_error.
        return "a number too large for any type";
    } catch (const std::exception& e) {
        return std::string("not JSON: ") + e.what();
    }
    if (!doc.is_object()) return "not a JSON object";
    const auto version = doc.find("version");
    if (version == doc.end()) return "no \"version\"";
    // An empty optional never equals the version, so 2, 1.0 and a string all enter this branch;
    // the inner test only picks the wording.
    if (AsInt32(*version) != kFormatVersion) {
        if (!version->is_number()) return "the version is not a number";
        return "unknown version " + version->dump();
    }
    const auto intsIt = doc.find("ints");
    if (intsIt == doc.end() || !intsIt->is_object()) return "no \"ints\" object";
    const auto stringsIt = doc.find("strings");
    if (stringsIt == doc.end() || !stringsIt->is_object()) return "no \"strings\" object";
    // Filled apart from *out, so an entry refused halfway leaves *out empty.
    PreferenceData data;
    for (const auto& [key, value] : intsIt->items()) {
        const auto i = AsInt32(value);
        if (!i) return "\"ints\" entry " + Quoted(key) + " is not a 32-bit integer";
        data.ints[key] = *i;
    }
    for (const auto& [key, value] : stringsIt->items()) {
        if (!value.is_string()) return "\"strings\" entry " + Quoted(key) + " is not a string";
        data.strings[key] = value.get<std::string>();
    }
    *out = std::move(data);
    return std::nullopt;
}

std::string FormatPreferences(const PreferenceData& data) {
    // Made objects explicitly: a default json value is null, and an empty store written that way
    // would fail the is_object checks on the next read.
    nlohmann::json ints = nlohmann::json::object(), strings = nlohmann::json::object();
    for (const auto& [key, value] : data.ints) ints[key] = value;
    for (const auto& [key, value] : data.strings) strings[key] = value;
    const nlohmann::json doc = {{"version", kFormatVersion}, {"ints", ints}, {"strings", strings}};
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace tr
