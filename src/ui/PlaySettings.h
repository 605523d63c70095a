// The settings pop-up's play switches: relaxed play without the clock ("RelaxedMode", off until switched
// on) and vibration ("VibrationOn", on until switched off). Each switch shows its state by its picture
// and is stored at every change; a room already open keeps the clock it started with.
#pragma once

#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

// The two switches' pictures, in the dump.
struct PlaySettingsFields {
    tr::Image* imgRelaxed = nullptr;
    tr::Image* imgVibration = nullptr;
    std::string SwitchOn;
    std::string SwitchOff;
    TR_DUMP_FIELDS(PlaySettingsFields, imgRelaxed, imgVibration, SwitchOn, SwitchOff)
};

class PlaySettings : public tr::Component, public PlaySettingsFields {
public:
    TR_COMPONENT(PlaySettings);

    void OnStart() override;
    void OnBecameActive() override;
    void ShowSwitches();
    void RelaxedOnOff();
    void VibrationOnOff();

    void DumpFields(nlohmann::json& out) const override;
};
