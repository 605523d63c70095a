// The frame-rate label: the average rate twice a second, green when healthy, yellow when slow, red below 15.
#pragma once

#include "platform/Backend.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// The counter's sums and label, all in the dump.
struct FPS_CounterFields {
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    tr::Text* FPS_Text = nullptr;
    TR_DUMP_FIELDS(FPS_CounterFields, updateInterval, accum, frames, timeleft, FPS_Text)
};

class FPS_Counter : public tr::Component, public FPS_CounterFields {
public:
    TR_COMPONENT(FPS_Counter);

    void OnStart() override;
    void OnUpdate() override;
    // One frame of deltaTime game seconds at timeScale.
    void Tick(float deltaTime, float timeScale);
    static tr::Color ColorFor(float rate);

    void DumpFields(nlohmann::json& out) const override;
};
