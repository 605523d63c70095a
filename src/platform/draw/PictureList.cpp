#include "platform/draw/PictureList.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tr {

bool PictureList::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + " cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (Parse(text.str(), &why)) return true;
    if (error) *error = path + ": " + why;
    return false;
}

bool PictureList::Parse(const std::string& text, std::string* error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_object()) {
        if (error) *error = "not a picture list (an object with \"scenes\")";
        return false;
    }
    std::map<std::string, std::vector<Entry>> scenes;
    for (const auto& [key, list] : doc["scenes"].items()) {
        if (!list.is_array()) {
            if (error) *error = "scene \"" + key + "\" is not a list";
            return false;
        }
        std::vector<Entry>& out = scenes[key];
        for (const auto& e : list) {
            if (!e.is_array() || e.size() != 5 || !e[0].is_string() || !e[1].is_number() ||
                !e[2].is_number() || !e[3].is_number() || !e[4].is_number()) {
                if (error) *error = "scene \"" + key + "\" has an entry that is not [texture, x, y, w, h]";
                return false;
            }
            Entry en{e[0].get<std::string>(), e[1].get<float>(), e[2].get<float>(), e[3].get<float>(),
                     e[4].get<float>()};
            if (!std::isfinite(en.x) || !std::isfinite(en.y) || !(en.w > 0) || !(en.h > 0) || en.w > 1e5f ||
                en.h > 1e5f) {
                if (error) *error = "scene \"" + key + "\" has a picture with a bad size: " + en.texture;
                return false;
            }
            out.push_back(std::move(en));
        }
    }
    m_scenes = std::move(scenes);
    return true;
}

const std::vector<PictureList::Entry>* PictureList::Find(const std::string& key) const {
    auto it = m_scenes.find(key);
    return it == m_scenes.end() ? nullptr : &it->second;
}

std::vector<SpriteDraw> PictureList::Draws(const std::string& key, int screenW, int screenH,
                                           float scale) const {
    std::vector<SpriteDraw> out;
    const std::vector<Entry>* list = Find(key);
    if (!list) return out;
    for (const Entry& e : *list) {
        SpriteDraw d;
        d.texture = e.texture;
        d.centerX = float(screenW) / 2 + e.x * scale;
        d.centerY = float(screenH) / 2 + e.y * scale;
        d.width = e.w * scale;
        d.height = e.h * scale;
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
        out << (firstScene ? "\n" : ",\n") << "  " << nlohmann::json(key).dump() << ": [";
        firstScene = false;
        bool first = true;
        for (const Entry& e : list) {
            out << (first ? "\n" : ",\n") << "    [" << nlohmann::json(e.texture).dump() << ", " << e.x
                << ", " << e.y << ", " << e.w << ", " << e.h << "]";
            first = false;
        }
        out << "\n  ]";
    }
    out << "\n}}\n";
    return out.str();
}

}  // namespace tr
