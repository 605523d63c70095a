// The settings pop-up: the sound and the music switch side by side at the top, then one row a setting
// below them (its name on the left, its control on the right): relaxed play, vibration, and the language,
// stepped with an arrow on each side (or a tap on the name).
#include "audio/SoundSettings.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/HomePopUps.h"
#include "ui/LanguageSettings.h"
#include "ui/PlaySettings.h"
#include "ui/PopUpBuilder.h"

namespace ui = tr::ui;

namespace {

const tr::Color kInk{0.30f, 0.20f, 0.12f, 1};
constexpr tr::Vec2 kPanel{1000, 900};
constexpr float kSwitchesY = 208;
constexpr float kFirstRowY = 72;
constexpr float kRowHeight = 120;

float RowY(int row) {
    return kFirstRowY - kRowHeight * static_cast<float>(row);
}

void AddSwitch(tr::GameObject* body, const std::string& name, const std::string& mark,
               const std::string& icon, const std::string& labelKey, float x, tr::ClickHandler onClick) {
    const float size = 150;
    tr::Button* b =
        AddRoundIconButton(body, name, {x - 100, kSwitchesY}, size, icon + "On", std::move(onClick));
    // The "off" picture covers the "on" one while the switch is off.
    tr::Image* off = ui::MakeImage(b->gameObject, mark, {0, 0}, {size, size}, "ui/" + icon + "Off.svg");
    off->raycastTarget = false;
    off->enabled = false;
    tr::Text* t = ui::MakeLabel(body, name + "Label", {x + 90, kSwitchesY}, {200, 70}, labelKey, 50);
    t->bold = true;
    t->align = -1;
    t->color = kInk;
}

// A slide switch at the right of a row; its picture says on or off.
tr::Image* AddRowSwitch(tr::GameObject* row, const std::string& name, tr::ClickHandler onClick) {
    tr::Button* b = ui::MakeButton(row, name, {310, 0}, {170, 116}, "ui/switchOff.svg", std::move(onClick));
    return b->gameObject->GetComponent<tr::Image>();
}

// The language takes two rows: its name, then the choice across the panel.
void AddLanguageChoice(tr::GameObject* body, LanguageSettings* language, int row) {
    tr::Text* caption = ui::MakeLabel(body, "LanguageLabel", {-110, RowY(row)}, {580, kRowHeight - 20},
                                      "settings.language", 46);
    caption->bold = true;
    caption->align = -1;
    caption->color = kInk;
    const float y = RowY(row + 1) - 10;
    tr::Button* name = AddWideButton(
        body, "btnLanguage", "", {0, y}, {480, 120},
        {"LanguageSettings.btnLanguageNextClick", [language] { language->btnLanguageNextClick(); }});
    language->txtLanguage = name->gameObject->FindAny("Label")->GetComponent<tr::Text>();
    // The two arrows are one picture, the left one mirrored.
    tr::Button* previous = AddRoundIconButton(
        body, "btnLanguagePrevious", {-330, y}, 124, "iconNext",
        {"LanguageSettings.btnLanguagePreviousClick", [language] { language->btnLanguagePreviousClick(); }});
    previous->gameObject->localScale.x = -1;
    AddRoundIconButton(
        body, "btnLanguageNext", {330, y}, 124, "iconNext",
        {"LanguageSettings.btnLanguageNextClick", [language] { language->btnLanguageNextClick(); }});
}

}  // namespace

tr::GameObject* AddSettingsRow(tr::GameObject* popUp, int row, const std::string& name,
                               const std::string& labelKey) {
    tr::GameObject* r = ui::MakeRect(PopUpBody(popUp), name, {0, RowY(row)}, {800, kRowHeight});
    tr::Text* t = ui::MakeLabel(r, "Label", {-110, 0}, {580, kRowHeight - 20}, labelKey, 46);
    t->bold = true;
    t->align = -1;
    t->color = kInk;
    return r;
}

tr::GameObject* BuildSettingsPopUp(tr::GameObject* popUps, tr::ClickHandler onClose) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpSettings", kPanel);
    if (auto* panel = PopUpBody(p)->GetComponent<tr::Image>()) panel->sprite = "ui/panelTall.svg";
    AddPopUpTitle(p, "settings.title");
    AddPopUpCloseButton(p, "btnClose", std::move(onClose));
    auto* settings = p->AddComponent<SoundSettings>();
    tr::GameObject* body = PopUpBody(p);
    AddSwitch(body, "btnSound", "SoundOnOff", "iconSound", "settings.sound", -200,
              {"SoundSettings.SoundOnOff", [settings] { settings->SoundOnOff(); }});
    AddSwitch(body, "btnMusic", "MusicOnOff", "iconMusic", "settings.music", 200,
              {"SoundSettings.MusicOnOff", [settings] { settings->MusicOnOff(); }});

    auto* play = p->AddComponent<PlaySettings>();
    play->SwitchOn = "ui/switchOn.svg";
    play->SwitchOff = "ui/switchOff.svg";
    play->imgRelaxed = AddRowSwitch(AddSettingsRow(p, 0, "RowRelaxed", "settings.relaxed"), "btnRelaxed",
                                    {"PlaySettings.RelaxedOnOff", [play] { play->RelaxedOnOff(); }});
    play->imgVibration =
        AddRowSwitch(AddSettingsRow(p, 1, "RowVibration", "settings.vibration"), "btnVibration",
                     {"PlaySettings.VibrationOnOff", [play] { play->VibrationOnOff(); }});
    AddLanguageChoice(body, p->AddComponent<LanguageSettings>(), 2);
    return p;
}
