// The settings pop-up: a sound switch and a music switch side by side, each with its name under it, and
// the language under them, stepped with an arrow on each side (or a tap on the name).
#include "audio/SoundSettings.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/HomePopUps.h"
#include "ui/LanguageSettings.h"
#include "ui/PopUpBuilder.h"

namespace ui = tr::ui;

namespace {

const tr::Color kInk{0.30f, 0.20f, 0.12f, 1};

void AddSwitch(tr::GameObject* body, const std::string& name, const std::string& mark,
               const std::string& icon, const std::string& labelKey, float x, tr::ClickHandler onClick) {
    tr::Button* b = AddRoundIconButton(body, name, {x, 100}, 230, icon + "On", std::move(onClick));
    // The "off" picture covers the "on" one while the switch is off.
    tr::Image* off = ui::MakeImage(b->gameObject, mark, {0, 0}, {230, 230}, "ui/" + icon + "Off.svg");
    off->raycastTarget = false;
    off->enabled = false;
    tr::Text* t = ui::MakeLabel(body, name + "Label", {x, -70}, {320, 70}, labelKey, 50);
    t->bold = true;
    t->color = kInk;
}

void AddLanguageChoice(tr::GameObject* body, LanguageSettings* language) {
    tr::Text* caption = ui::MakeLabel(body, "LanguageLabel", {0, -170}, {700, 60}, "settings.language", 40);
    caption->color = kInk;
    tr::Button* name = AddWideButton(
        body, "btnLanguage", "", {0, -270}, {480, 120},
        {"LanguageSettings.btnLanguageNextClick", [language] { language->btnLanguageNextClick(); }});
    language->txtLanguage = name->gameObject->FindAny("Label")->GetComponent<tr::Text>();
    // The two arrows are one picture, the left one mirrored.
    tr::Button* previous = AddRoundIconButton(
        body, "btnLanguagePrevious", {-330, -270}, 110, "iconNext",
        {"LanguageSettings.btnLanguagePreviousClick", [language] { language->btnLanguagePreviousClick(); }});
    previous->gameObject->localScale.x = -1;
    AddRoundIconButton(
        body, "btnLanguageNext", {330, -270}, 110, "iconNext",
        {"LanguageSettings.btnLanguageNextClick", [language] { language->btnLanguageNextClick(); }});
}

}  // namespace

tr::GameObject* BuildSettingsPopUp(tr::GameObject* popUps, tr::ClickHandler onClose) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpSettings", {1000, 820});
    AddPopUpTitle(p, "settings.title");
    AddPopUpCloseButton(p, "btnClose", std::move(onClose));
    auto* settings = p->AddComponent<SoundSettings>();
    tr::GameObject* body = PopUpBody(p);
    AddSwitch(body, "btnSound", "SoundOnOff", "iconSound", "settings.sound", -200,
              {"SoundSettings.SoundOnOff", [settings] { settings->SoundOnOff(); }});
    AddSwitch(body, "btnMusic", "MusicOnOff", "iconMusic", "settings.music", 200,
              {"SoundSettings.MusicOnOff", [settings] { settings->MusicOnOff(); }});
    AddLanguageChoice(body, p->AddComponent<LanguageSettings>());
    return p;
}
