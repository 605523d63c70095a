// A UI text label drawn with the game's font inside its rectangle.
#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

namespace tr {

class Text final : public Component {
public:
    TR_COMPONENT(Text);
    static ComponentHooks Hooks();
    std::string text;
    // The string table's key the text comes from and its placeholders' values; "" for a text the game
    // writes itself (a count, a time).
    std::string key;
    TextArgs args;
    float fontSize = 48;  // reference pixels
    bool bold = false;
    int align = 0;  // -1 left, 0 centre, 1 right
    Color color{0.2f, 0.15f, 0.1f, 1};
    bool raycastTarget = false;
    // Shows key's text in the current language, and again in each language switched to later.
    void SetKey(const std::string& textKey, TextArgs values = {});
    // The text of key in the language now current, unless the game has written its own text since.
    void Relocalise();
    void DumpFields(nlohmann::json& out) const override {
        out["key"] = key;
        out["color"] = {color.r, color.g, color.b, color.a};
        out["fontSize"] = fontSize;
        out["bold"] = bold;
    }

private:
    std::string m_keyed;  // the text SetKey or Relocalise wrote last
};

// Makes code the current language and shows every label of every live object in it at once.
void SwitchLanguage(const std::string& code);

}  // namespace tr
