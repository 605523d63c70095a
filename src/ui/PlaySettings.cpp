/*
 * Shows and flips two play settings held by rewards. A tap writes the opposite value there and
 * then redraws both pictures from rewards, so the pictures can't drift from what is stored.
 */
#include "ui/PlaySettings.h"

#include "state/Rewards.h"
#include "ui/UiSounds.h"

void PlaySettings::OnStart() {
    ShowSwitches();
}

void PlaySettings::OnBecameActive() {
    ShowSwitches();
}

void PlaySettings::ShowSwitches() {
    if (imgRelaxed) imgRelaxed->sprite = rewards::RelaxedMode() ? SwitchOn : SwitchOff;
    if (imgVibration) imgVibration->sprite = rewards::VibrationOn() ? SwitchOn : SwitchOff;
}

void PlaySettings::RelaxedOnOff() {
    uisound::ButtonClick();
    rewards::SetRelaxedMode(!rewards::RelaxedMode());
    ShowSwitches();
}

void PlaySettings::VibrationOnOff() {
    uisound::ButtonClick();
    rewards::SetVibrationOn(!rewards::VibrationOn());
    ShowSwitches();
}

void PlaySettings::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<PlaySettingsFields>(*this, out);
    // These two values are not fields of this component, so they are added by hand.
    out["RelaxedMode"] = rewards::RelaxedMode();
    out["VibrationOn"] = rewards::VibrationOn();
}
