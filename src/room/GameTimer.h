// The room's countdown: one tick a second while play runs, the m:ss label, blinking and ticking sound
// in the last ten seconds, and "OutOfTime" to the room once the time is up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// The timer's label and test switch, in the dump.
struct GameTimerFields {
    tr::Text* txtTimeLeft = nullptr;
    bool bTestWatchVideo3Sec = false;
    bool bRelaxed = false;  // the room is played without the clock: the timer never starts
    TR_DUMP_FIELDS(GameTimerFields, txtTimeLeft, bTestWatchVideo3Sec, bRelaxed)
};

class GameTimer : public tr::Component, public GameTimerFields {
public:
    GameTimer();
    TR_COMPONENT(GameTimer);

    tr::Animator* animTimeLeft = nullptr;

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
