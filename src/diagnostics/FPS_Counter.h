// The frame-rate label: the average rate twice a second, green when healthy, yellow when slow, red below 15.
#pragma once

#include "platform/Backend.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

class FPS_Counter : public tr::Component {
public:
    TR_COMPONENT(FPS_Counter);

    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    tr::Text* FPS_Text = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    // One frame of deltaTime game seconds at timeScale.
    void Tick(float deltaTime, float timeScale);
    static tr::Color ColorFor(float rate);

    void DumpFields(nlohmann::json& out) const override;
};
