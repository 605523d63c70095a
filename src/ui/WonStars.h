// The stars of a won pop-up: as the pop-up opens they are all dark, then the earned ones light one by
// one, each with a short sound. A room won without the clock shows a finished tick instead.
#pragma once

#include <array>
#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

// The stars, the tick and what is lit, in the dump.
struct WonStarsFields {
    std::array<tr::Image*, 3> stars{nullptr, nullptr, nullptr};
    tr::GameObject* starsHolder = nullptr;
    tr::GameObject* doneMark = nullptr;
    std::string StarOn;
    std::string StarOff;
    // Stars to light the next time the pop-up opens; 0 shows the finished tick.
    int earned = 0;
    int lit = 0;
    TR_DUMP_FIELDS(WonStarsFields, stars, starsHolder, doneMark, StarOn, StarOff, earned, lit)
};

class WonStars : public tr::Component, public WonStarsFields {
public:
    TR_COMPONENT(WonStars);

    // The pop-up's first opening creates it, later ones make it active again: both start the lighting.
    void OnCreate() override { OnBecameActive(); }
    void OnBecameActive() override;
    tr::Routine LightStars();

    void DumpFields(nlohmann::json& out) const override;

private:
    void ShowDark();
};
