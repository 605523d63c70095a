// Which pictures each scene draws and where, on the reference screen (1920x1080, offsets from its centre),
// and which labels it writes, so they can be rasterised before the scene shows. Made by tools/picturelist
// from the scenes themselves; a scene missing from the list is simply drawn when it comes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace tr {

class PictureList {
public:
    struct Entry {
        std::string texture;
        float x = 0, y = 0;  // centre, reference pixels from the screen's centre
        float w = 0, h = 0;  // reference pixels
    };

    // A label as the scene draws it, in reference pixels (its colour matters only for rich text), and the
    // string table's key of its text, if it has one: in another language the label is got ready in that
    // language.
    struct TextEntry {
        std::string text;
        float fontPx = 0, boxWidth = 0;
        bool bold = false;
        float r = 1, g = 1, b = 1;
        float boxHeight = 0;
        std::string key;
    };

    // Reads the list file; false with a reason when it is missing or not a list.
    bool Load(const std::string& path, std::string* error);
    bool Parse(const std::string& text, std::string* error);
    // key: a scene name, or name + "/" + variant ("Room/8").
    const std::vector<Entry>* Find(const std::string& key) const;
    // Pictures a scene shows larger or smaller on this screen than on the one the list was made on
    // (the paths that start with prefix), factor times their listed size and distance from the centre.
    struct Scaled {
        std::string prefix;
        float factor = 1;
    };

    // The entries of key as draws on a screen of that size with that many pixels per reference pixel.
    std::vector<SpriteDraw> Draws(const std::string& key, int screenW, int screenH, float scale,
                                  const Scaled& scaled) const;
    std::vector<SpriteDraw> Draws(const std::string& key, int screenW, int screenH, float scale) const {
        return Draws(key, screenW, screenH, scale, Scaled{});
    }

    // The labels of key at that many screen pixels per reference pixel.
    std::vector<TextDraw> TextDraws(const std::string& key, float scale) const;

    void Set(const std::string& key, std::vector<Entry> entries) { m_scenes[key] = std::move(entries); }
    void SetTexts(const std::string& key, std::vector<TextEntry> texts) { m_texts[key] = std::move(texts); }
    std::string Format() const;

    static std::string Key(const std::string& scene, const std::string& variant) {
        return variant.empty() ? scene : scene + "/" + variant;
    }

private:
    std::map<std::string, std::vector<Entry>> m_scenes;
    std::map<std::string, std::vector<TextEntry>> m_texts;
};

}  // namespace tr
