// Builds pop-ups the same way on every screen: an inactive root stretched over the canvas with a dim
// backdrop that swallows taps, a panel under "AnimationHolder/Body", a Menu and an Animator whose
// "tOpen"/"tClose" clips grow/shrink and fade the panel and end in "MenuOpened"/"MenuClosed".
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Seconds the opening and the closing animation take.
inline constexpr float kPopUpAnimSeconds = 0.3f;

// How a pop-up waits when its scene starts.
enum class PopUpStart {
    // Closed. On a menu screen it is also closed by the screen's menu manager as that starts, after the
    // manager's lookups, so a builder may leave it active for one (the rate prompt).
    Closed,
    // As its builder leaves it: a component of its own decides at start whether it shows (the daily reward).
    DecidesItself,
};

// The pop-up root named `name` under popUpsParent; its panel ("AnimationHolder/Body") is `size` px. It is
// built inactive and, unless it decides itself, handed to the menu manager above popUpsParent.
tr::GameObject* BuildPopUp(tr::GameObject* popUpsParent, const std::string& name, tr::Vec2 size,
                           PopUpStart start = PopUpStart::Closed);
// The panel of a pop-up made by BuildPopUp.
tr::GameObject* PopUpBody(tr::GameObject* popUp);
// Labels and buttons take the string table's key of their text ("pause.title").
// A title label under "Body/HeaderHolder/TextHeader", along the top of the panel.
tr::Text* AddPopUpTitle(tr::GameObject* popUp, const std::string& titleKey);
// A body label under "Body/ContentHolder/TextBG/TextMessage"; pos is from the panel's centre.
tr::Text* AddPopUpText(tr::GameObject* popUp, const std::string& textKey, tr::Vec2 pos, tr::Vec2 size,
                       float fontSize = 44);
// A wide button with a label on it, under the panel; pos is from the panel's centre.
// style: "" (btnWide), "Green" (btnWideGreen) or "Red" (btnWideRed).
tr::Button* AddPopUpButton(tr::GameObject* popUp, const std::string& name, const std::string& labelKey,
                           tr::Vec2 pos, tr::ClickHandler onClick, const std::string& style = "");
// Moves a wide button's label to labelX, right of an icon whose right edge is at iconRight, its box
// narrowed so that a long label wraps or shrinks before it runs under the icon.
void PlaceLabelBesideIcon(tr::Button* b, float labelX, float iconRight);
// A round close button with the close icon in the panel's top right corner.
tr::Button* AddPopUpCloseButton(tr::GameObject* popUp, const std::string& name, tr::ClickHandler onClick);
// A round icon button showing assets/ui/<icon>.svg (its own round base); under any parent.
tr::Button* AddRoundIconButton(tr::GameObject* parent, const std::string& name, tr::Vec2 pos, float size,
                               const std::string& icon, tr::ClickHandler onClick,
                               tr::Vec2 anchor = {0.5f, 0.5f});
// A wide labelled button under any parent.
tr::Button* AddWideButton(tr::GameObject* parent, const std::string& name, const std::string& labelKey,
                          tr::Vec2 pos, tr::Vec2 size, tr::ClickHandler onClick,
                          const std::string& style = "", tr::Vec2 anchor = {0.5f, 0.5f});
