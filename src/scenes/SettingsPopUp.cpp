// The settings pop-up: a sound switch and a music switch side by side, each with its name under it.
#include "audio/SoundSettings.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/HomePopUps.h"
#include "ui/PopUpBuilder.h"

namespace ui = tr::ui;

namespace {

const tr::Color kInk{0.30f, 0.20f, 0.12f, 1};

void AddSwitch(tr::GameObject* body, const std::string& name, const std::string& mark,
               const std::string& icon, const std::string& label, float x, tr::ClickHandler onClick) {
    tr::Button* b = AddRoundIconButton(body, name, {x, 20}, 230, icon + "On", std::move(onClick));
    // The "off" picture covers the "on" one while the switch is off.
    tr::Image* off = ui::MakeImage(b->gameObject, mark, {0, 0}, {230, 230}, "ui/" + icon + "Off.svg");
    off->raycastTarget = false;
    off->enabled = false;
    tr::Text* t = ui::MakeText(body, name + "Label", {x, -150}, {320, 70}, label, 50);
    t->bold = true;
    t->color = kInk;
}

}  // namespace

tr::GameObject* BuildSettingsPopUp(tr::GameObject* popUps, tr::ClickHandler onClose) {
    tr::GameObject* p = BuildPopUp(popUps, "PopUpSettings", {1000, 640});
    AddPopUpTitle(p, "Settings");
    AddPopUpCloseButton(p, "btnClose", std::move(onClose));
    auto* settings = p->AddComponent<SoundSettings>();
    tr::GameObject* body = PopUpBody(p);
    AddSwitch(body, "btnSound", "SoundOnOff", "iconSound", "Sound", -200,
              {"SoundSettings.SoundOnOff", [settings] { settings->SoundOnOff(); }});
    AddSwitch(body, "btnMusic", "MusicOnOff", "iconMusic", "Music", 200,
              {"SoundSettings.MusicOnOff", [settings] { settings->MusicOnOff(); }});
    return p;
}
