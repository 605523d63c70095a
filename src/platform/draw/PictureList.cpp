/*
 * Keeps, for each scene key, the pictures and labels it shows in reference pixels, and turns them
 * into draws for a real screen. Load reads the file and hands its text to Parse, which checks
 * every entry before anything is stored. Draws and TextDraws then scale the stored entries on each
 * call, leaving the list itself unchanged, so one list serves all screen sizes. Format writes the
 * same layout that Parse reads, pictures first and labels after them when there are some.
 */
#include "platform/draw/PictureList.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/FileText.h"
#include "platform/core/Strings.h"

namespace tr {

bool PictureList::Load(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadWholeFile(path, &text)) {
        if (error) *error = path + " cannot be read";
        return false;
    }
    // Parse knows only the text, so its reason is collected here and the path put in front of it.
    std::string why;
    if (Parse(text, &why)) return true;
    if (error) *error = path + ": " + why;
    return false;
}

bool PictureList::Parse(const std::string& text, std::string* error) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next line tests before it looks inside.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_object()) {
        if (error) *error = "not a picture list (an object with \"scenes\")";
        return false;
    }
    // Entries are gathered in local maps and moved into the members only at the very end. A bad
    // entry anywhere therefore returns false with the previous list still whole.
    std::map<std::string, std::vector<Entry>> scenes;
    for (const auto& [key, list] : doc["scenes"].items()) {
        if (!list.is_array()) {
            if (error) *error = "scene \"" + key + "\" is not a list";
            return false;
        }
        // Creates the key even when its list is empty, so Find returns an empty list for such a
        // scene and null only for an unlisted one.
        std::vector<Entry>& out = scenes[key];
        for (const auto& e : list) {
            if (!e.is_array() || e.size() != 5 || !e[0].is_string() || !e[1].is_number() ||
                !e[2].is_number() || !e[3].is_number() || !e[4].is_number()) {
                if (error) *error = "scene \"" + key + "\" has an entry that is not [texture, x, y, w, h]";
                return false;
            }
            Entry en{e[0].get<std::string>(), e[1].get<float>(), e[2].get<float>(), e[3].get<float>(),
                     e[4].get<float>()};
            // A number can be valid JSON and still become infinite as a float, so positions are
            // tested for that. Sizes must lie above 0 and at most 1e5, and an infinite size fails
            // the upper limit.
            if (!std::isfinite(en.x) || !std::isfinite(en.y) || !(en.w > 0) || !(en.h > 0) || en.w > 1e5f ||
                en.h > 1e5f) {
                if (error) *error = "scene \"" + key + "\" has a picture with a bad size: " + en.texture;
                return false;
            }
            out.push_back(std::move(en));
        }
    }
    // Labels are optional: an older list has pictures only.
    std::map<std::string, std::vector<TextEntry>> texts;
    if (doc.contains("texts")) {
        if (!doc["texts"].is_object()) {
            if (error) *error = "\"texts\" is not an object of scenes";
            return false;
        }
        for (const auto& [key, list] : doc["texts"].items()) {
            if (!list.is_array()) {
                if (error) *error = "the labels of scene \"" + key + "\" are not a list";
                return false;
            }
            for (const auto& e : list) {
                // An older list has no box height and no key.
                bool ok =
                    e.is_array() && e.size() >= 7 && e.size() <= 9 && e[0].is_string() && e[3].is_boolean();
                // The test of ok comes first in each step, so a row of the wrong kind or length is
                // never indexed. The positions are the font size, box width and the three colour
                // parts; position 3 is the bold flag, tested above.
                for (size_t i : {1, 2, 4, 5, 6}) ok = ok && e[i].is_number();
                // Positions 7 and 8 are looked at only when the row is long enough. A row of 7
                // keeps box height 0 and no key, a row of 8 adds the height, and a row of 9 adds
                // both.
                ok = ok && (e.size() < 8 || e[7].is_number()) && (e.size() < 9 || e[8].is_string());
                TextEntry t;
                if (ok) {
                    t = {e[0].get<std::string>(),
                         e[1].get<float>(),
                         e[2].get<float>(),
                         e[3].get<bool>(),
                         e[4].get<float>(),
                         e[5].get<float>(),
                         e[6].get<float>(),
                         0,
                         ""};
                    if (e.size() >= 8) t.boxHeight = e[7].get<float>();
                    if (e.size() >= 9) t.key = e[8].get<std::string>();
                    // The font size must be above 0 and below 2000. Box sides may be 0 but not
                    // negative, unlike picture sizes.
                    ok = t.fontPx > 0 && t.fontPx < 2000 && t.boxWidth >= 0 && t.boxWidth < 1e5f &&
                         t.boxHeight >= 0 && t.boxHeight < 1e5f;
                }
                if (!ok) {
                    if (error)
                        *error = "scene \"" + key +
                                 "\" has a label that is not [text, font px, box width, bold, r, g, b, box "
                                 "height, key]";
                    return false;
                }
                // Unlike a scene of pictures, a key with an empty label list gets no entry here,
                // and TextDraws returns nothing for it either way.
                texts[key].push_back(std::move(t));
            }
        }
    }
    m_scenes = std::move(scenes);
    m_texts = std::move(texts);
    return true;
}

const std::vector<PictureList::Entry>* PictureList::Find(const std::string& key) const {
    auto it = m_scenes.find(key);
    return it == m_scenes.end() ? nullptr : &it->second;
}

std::vector<SpriteDraw> PictureList::Draws(const std::string& key, int screenW, int screenH, float scale,
                                           const Scaled& scaled) const {
    std::vector<SpriteDraw> out;
    const std::vector<Entry>* list = Find(key);
    if (!list) return out;
    for (const Entry& e : *list) {
        // Every path starts with an empty prefix, so without the first test a default Scaled would
        // match all pictures.
        const bool grows = !scaled.prefix.empty() && e.texture.starts_with(scaled.prefix);
        // One factor covers both offset and size, so a group of pictures grows about the screen's
        // centre without drifting apart. On a 3840 wide screen with scale 2 and factor 1.5, s is
        // 3: a picture at x 100 and 40 wide gets centerX 1920 + 300 = 2220 and width 120.
        const float s = grows ? scale * scaled.factor : scale;
        SpriteDraw d;
        d.texture = e.texture;
        d.centerX = float(screenW) / 2 + e.x * s;
        d.centerY = float(screenH) / 2 + e.y * s;
        d.width = e.w * s;
        d.height = e.h * s;
        out.push_back(d);
    }
    return out;
}

std::vector<TextDraw> PictureList::TextDraws(const std::string& key, float scale) const {
    std::vector<TextDraw> out;
    auto it = m_texts.find(key);
    if (it == m_texts.end()) return out;
    for (const TextEntry& e : it->second) {
        TextDraw d;
        // The key is looked up on each call, so the words come from the string table as it is now;
        // the listed text serves only labels that have no key.
        d.text = e.key.empty() ? e.text : Strings::Get(e.key);
        d.fontPx = e.fontPx * scale;
        d.boxWidth = e.boxWidth * scale;
        d.boxHeight = e.boxHeight * scale;
        d.bold = e.bold;
        d.color = Color{e.r, e.g, e.b, 1};
        // The scale is passed along as well as applied: fontPx 30 at scale 1.5 gives 45 with
        // sizeScale 1.5.
        d.sizeScale = scale;
        out.push_back(d);
    }
    return out;
}

std::string PictureList::Format() const {
    // One picture a line, so a change to a scene reads as a small diff.
    std::ostringstream out;
    out << "{\"scenes\": {";
    bool firstScene = true;
    for (const auto& [key, list] : m_scenes) {
        // The separator is written before an entry, not after it, since JSON allows no comma after
        // the last one. Names go through dump so that quotes and backslashes in them are escaped.
        out << (firstScene ? "\n" : ",\n") << "  " << nlohmann::json(key).dump() << ": [";
        firstScene = false;
        bool first = true;
        for (const Entry& e : list) {
            // Positions and sizes use the stream's default of six significant digits, so 1234.5678
            // is written as 1234.57.
            out << (first ? "\n" : ",\n") << "    [" << nlohmann::json(e.texture).dump() << ", " << e.x
                << ", " << e.y << ", " << e.w << ", " << e.h << "]";
            first = false;
        }
        out << "\n  ]";
    }
    out << "\n}";
    // The block is left out when there are no labels, which Parse accepts.
    if (!m_texts.empty()) {
        out << ",\n\"texts\": {";
        bool firstKey = true;
        for (const auto& [key, list] : m_texts) {
            out << (firstKey ? "\n" : ",\n") << "  " << nlohmann::json(key).dump() << ": [";
            firstKey = false;
            bool first = true;
            for (const TextEntry& t : list) {
                // Exact numbers: a rich label's colour is part of what it is cached under.
                nlohmann::json row =
                    nlohmann::json::array({t.text, t.fontPx, t.boxWidth, t.bold, t.r, t.g, t.b, t.boxHeight});
                if (!t.key.empty()) row.push_back(t.key);
                out << (first ? "\n" : ",\n") << "    " << row.dump();
                first = false;
            }
            out << "\n  ]";
        }
        out << "\n}";
    }
    out << "}\n";
    return out.str();
}

}  // namespace tr
