// The settings pop-up's two switches: sound effects and music, each muting only what it names. An "off"
// mark ("SoundOnOff", "MusicOnOff") shows over a switch while it is off; both are stored at every change.
#pragma once

#include "platform/scene/Component.h"

class SoundSettings : public tr::Component {
public:
    TR_COMPONENT(SoundSettings);

    void OnStart() override;
    // Each time the pop-up opens: the one-tap sound buttons may have changed the switches meanwhile.
    void OnBecameActive() override;
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

private:
    void ShowOff(const char* name, bool off);
    void StoreAndApply();
};
