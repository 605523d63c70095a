// Short-hands for scene builders: rectangles, images, labels and buttons under a canvas, sizes and
// positions in reference pixels.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tr::ui {

// A root canvas object ("Canvas") on a sorting layer.
GameObject* MakeCanvas(const std::string& name, const std::string& sortingLayer, int sortingOrder);
// A rectangle anchored at anchor (0..1 of the parent, 0.5,0.5 = centre), its pivot there too unless given.
GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                     Vec2 anchor = {0.5f, 0.5f});
// A rectangle that fills its parent.
GameObject* MakeStretch(GameObject* parent, const std::string& name);
Image* MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                 Vec2 anchor = {0.5f, 0.5f});
Text* MakeText(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
               float fontSize, Vec2 anchor = {0.5f, 0.5f});
// A label showing the string table's text of key (in the current language, and in each one switched to).
Text* MakeLabel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& key,
                float fontSize, TextArgs args = {}, Vec2 anchor = {0.5f, 0.5f});
Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& sprite, ClickHandler onClick, Vec2 anchor = {0.5f, 0.5f});

}  // namespace tr::ui
