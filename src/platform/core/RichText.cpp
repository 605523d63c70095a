/*
 * Turns text with simple style tags into runs of one style, or into terminal escape codes. ReadTag
 * recognises a single tag, MatchedTags keeps the pairs that nest properly, and Walk cuts the text
 * at those and hands over each piece with the tags open around it. Parse and ToAnsi both go
 * through Walk and StyleOf, so they agree on what is a tag and what stays text. No state is kept
 * between calls.
 */
#include "platform/core/RichText.h"

#include <cstdio>
#include <cstdlib>

namespace tr {

namespace {

struct NamedColor {
    const char* name;
    unsigned rgb;
};

const NamedColor kNamed[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"purple", 0x800080},
    {"red", 0xff0000},    {"silver", 0xc0c0c0},    {"teal", 0x008080},    {"white", 0xffffff},
    {"yellow", 0xffff00},
};

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0;
    size_t length = 0;  // characters of the tag itself
};

// Gives -1 for a character that is no hex digit, which makes ParseColor refuse the whole code.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a tag at text[at] == '<'; false when it is not one of ours.
bool ReadTag(const std::string& text, size_t at, Tag* tag) {
    size_t end = text.find('>', at);
    if (end == std::string::npos) return false;
    std::string body = text.substr(at + 1, end - at - 1);
    tag->length = end - at + 1;
    tag->closing = !body.empty() && body[0] == '/';
    if (tag->closing) body.erase(0, 1);
    std::string name = body, value;
    if (auto eq = body.find('='); eq != std::string::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        if (tag->closing) return false;
    }
    if (name == "b" || name == "i") {
        // The second test catches a tag written as b=, whose value is empty although it has an
        // equals sign.
        if (!value.empty() || body.find('=') != std::string::npos) return false;
        tag->kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "color") {
        tag->kind = TagKind::Color;
        // A closing tag carries no colour, so it is accepted before ParseColor can refuse the
        // empty value.
        return tag->closing || RichText::ParseColor(value, &tag->color);
    }
    if (name == "size") {
        tag->kind = TagKind::Size;
        if (tag->closing) return true;
        char* stop = nullptr;
        long n = value.empty() ? 0 : std::strtol(value.c_str(), &stop, 10);
        // strtol sets stop only when the value is not empty, so the empty test has to come before
        // *stop. With size=12px, stop rests on the p and the tag stays text.
        if (value.empty() || *stop != '\0' || n < 1 || n > 1000) return false;
        tag->size = static_cast<float>(n);
        return true;
    }
    return false;
}

struct Open {
    Tag tag;
    size_t at;  // where the opening tag starts
};

// The tags that are opened and closed in the right order; everything else stays text.
std::vector<std::pair<size_t, Tag>> MatchedTags(const std::string& text) {
    std::vector<std::pair<size_t, Tag>> all;
    for (size_t i = 0; i < text.size(); ++i) {
        Tag t;
        if (text[i] == '<' && ReadTag(text, i, &t)) {
            all.push_back({i, t});
            // The loop adds the missing one: a bold tag at 0 has length 3, i becomes 2 and the
            // scan goes on at 3. After a bracket that starts no tag, the scan moves on by a single
            // character.
            i += t.length - 1;
        }
    }
    // A closing tag pairs only with the innermost opening still waiting. For b, i, /b, /i in that
    // order, /b finds i on top and stays text, /i pairs with i, and b is left on the stack, so it
    // stays text too.
    std::vector<bool> keep(all.size(), false);
    std::vector<size_t> stack;
    for (size_t k = 0; k < all.size(); ++k) {
        const Tag& t = all[k].second;
        if (!t.closing) {
            stack.push_back(k);
        } else if (!stack.empty() && all[stack.back()].second.kind == t.kind) {
            keep[stack.back()] = keep[k] = true;
            stack.pop_back();
        }
    }
    std::vector<std::pair<size_t, Tag>> out;
    for (size_t k = 0; k < all.size(); ++k)
        if (keep[k]) out.push_back(all[k]);
    return out;
}

// Tags come outermost first, so an inner colour or size replaces the outer one, while bold and
// italic add up.
RichRun StyleOf(const std::vector<Tag>& open) {
    RichRun r;
    for (const Tag& t : open) {
        if (t.kind == TagKind::Color) r.color = t.color;
        if (t.kind == TagKind::Size) r.size = t.size;
        if (t.kind == TagKind::Bold) r.bold = true;
        if (t.kind == TagKind::Italic) r.italic = true;
    }
    return r;
}

template <class F>
void Walk(const std::string& text, F onRun) {
    std::vector<Tag> open;
    size_t pos = 0;
    for (auto& [at, tag] : MatchedTags(text)) {
        if (at > pos) onRun(text.substr(pos, at - pos), open);
        // Kept tags nest properly, so the last open tag is the one being closed, and the list
        // cannot be empty here.
        if (tag.closing)
            open.pop_back();
        else
            open.push_back(tag);
        pos = at + tag.length;
    }
    if (pos < text.size()) onRun(text.substr(pos), open);
}

}  // namespace

// Names are tried first, match by exact case and give full alpha. On failure out is left as it
// was. The code #ff880080 gives 1, 136/255, 0 and an alpha of 128/255, about 0.5.
bool RichText::ParseColor(const std::string& s, Color* out) {
    for (const auto& n : kNamed)
        if (s == n.name) {
            *out = {static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f,
                    static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                    static_cast<float>(n.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    // Either length leaves an even number of characters after the #, so s[i + 1] below stays
    // inside the string.
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    *out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool RichText::HasTags(const std::string& text) {
    // Searching for the bracket first spares plain text the full scan.
    return text.find('<') != std::string::npos && !MatchedTags(text).empty();
}

std::vector<RichRun> RichText::Parse(const std::string& text) {
    std::vector<RichRun> runs;
    Walk(text, [&](const std::string& piece, const std::vector<Tag>& open) {
        RichRun r = StyleOf(open);
        r.text = piece;
        runs.push_back(std::move(r));
    });
    return runs;
}

std::string RichText::ToAnsi(const std::string& text) {
    std::string out;
    bool styled = false;
    Walk(text, [&](const std::string& piece, const std::vector<Tag>& open) {
        RichRun r = StyleOf(open);
        // The reset clears every attribute, which is why each run writes its whole style again,
        // outer tags included.
        if (styled) out += "\x1b[0m";
        styled = r.color || r.bold || r.italic;
        if (r.bold) out += "\x1b[1m";
        if (r.italic) out += "\x1b[3m";
        if (r.color) {
            char buf[32];
            // Adding 0.5 rounds to the nearest number, since the cast alone would turn 135.99 into
            // 135. Alpha is dropped.
            std::snprintf(buf, sizeof buf, "\x1b[38;2;%d;%d;%dm", static_cast<int>(r.color->r * 255 + 0.5f),
                          static_cast<int>(r.color->g * 255 + 0.5f),
                          static_cast<int>(r.color->b * 255 + 0.5f));
            out += buf;
        }
        out += piece;
    });
    if (styled) out += "\x1b[0m";
    return out;
}

}  // namespace tr
