/*
 * Averages per-frame rates over an interval of game time, then writes the label and starts a new
 * window.
 */
#include "diagnostics/FPS_Counter.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

void FPS_Counter::OnStart() {
    // Left at 0, the first frame would end the window at once.
    timeleft = updateInterval;
    FPS_Text = gameObject->GetComponent<tr::Text>();
}

void FPS_Counter::OnUpdate() {
    const tr::FrameTime& t = tr::Engine::Get().Time();
    Tick(t.deltaTime, t.timeScale);
}

void FPS_Counter::Tick(float deltaTime, float timeScale) {
    // A frame with no game time (the game is in the background, or time is stopped) has no rate.
    if (deltaTime <= 0) return;
    timeleft -= deltaTime;
    // Multiplying by timeScale gives the real rate: at half speed a 0.02 s frame has deltaTime
    // 0.01, and 0.5 / 0.01 is 50.
    accum += timeScale / deltaTime;
    ++frames;
    if (timeleft > 0) return;
    float rate = accum / static_cast<float>(frames);
    if (FPS_Text) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f FPS", static_cast<double>(rate));
        FPS_Text->text = buf;
        FPS_Text->color = ColorFor(rate);
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

tr::Color FPS_Counter::ColorFor(float rate) {
    // Limits are inclusive: 25 is green, 15 yellow.
    if (rate >= 25) return {0, 1, 0, 1};
    if (rate >= 15) return {1, 0.92f, 0.016f, 1};
    return {1, 0, 0, 1};
}

void FPS_Counter::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<FPS_CounterFields>(*this, out);
}
