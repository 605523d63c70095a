// The room's countdown: one tick a second while play runs, the m:ss label, blinking and ticking sound
// in the last ten seconds, and "OutOfTime" to the room once the time is up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

class GameTimer : public tr::Component {
public:
    GameTimer();
    TR_COMPONENT(GameTimer);

    tr::Text* txtTimeLeft = nullptr;
    tr::Animator* animTimeLeft = nullptr;
    bool bTestWatchVideo3Sec = false;

    void OnStart() override;
    void OnUpdate() override;
    void TimerTick();
    void StopTimer();
    bool Ticking() const { return IsRoutineRunning("TimerTick"); }

    // 285 -> "4:45", 9 -> "0:09".
    static std::string FormatTime(int32_t seconds);

    void DumpFields(nlohmann::json& out) const override;

private:
    tr::Routine RepeatTick();
    void ShowTime();
};
