// The process-wide state every scene shares: which room, which rooms are open, the room's countdown,
// its task and hint counters, the video flags and the tutorial status.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/engine/StateDump.h"

class GameData {
public:
    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        int32_t CurrentLevel = 1;
        int32_t LastLevel = 1;
        int32_t TimeLeft = 285;
        bool bOutOfTime = false;
        int32_t VideoBonusTime = 60;
        int32_t CompletedTasks = 0;
        int32_t TotalTasks = 24;
        int32_t HintsLeft = 3;
        int32_t VideoHints = 2;
        bool bWatchVideoReady = false;
        bool bWatchVideoStart = false;
        float AnimationInactiveTime = 3.0f;
        bool TestTutorial = false;
        int32_t TutorialShown = 0;
        TR_DUMP_FIELDS(Statics, CurrentLevel, LastLevel, TimeLeft, bOutOfTime, VideoBonusTime, CompletedTasks,
                       TotalTasks, HintsLeft, VideoHints, bWatchVideoReady, bWatchVideoStart,
                       AnimationInactiveTime, TestTutorial, TutorialShown)
    };
    static Statics statics;
    static inline int32_t& CurrentLevel = statics.CurrentLevel;
    static inline int32_t& LastLevel = statics.LastLevel;
    static inline int32_t& TimeLeft = statics.TimeLeft;
    static inline bool& bOutOfTime = statics.bOutOfTime;
    static inline int32_t& VideoBonusTime = statics.VideoBonusTime;
    static inline int32_t& CompletedTasks = statics.CompletedTasks;
    static inline int32_t& TotalTasks = statics.TotalTasks;
    static inline int32_t& HintsLeft = statics.HintsLeft;
    static inline int32_t& VideoHints = statics.VideoHints;
    static inline bool& bWatchVideoReady = statics.bWatchVideoReady;
    static inline bool& bWatchVideoStart = statics.bWatchVideoStart;
    static inline float& AnimationInactiveTime = statics.AnimationInactiveTime;
    static inline bool& TestTutorial = statics.TestTutorial;
    static inline int32_t& TutorialShown = statics.TutorialShown;

    static void Init();
    static void SetNewLevel();
    static void UnlockLevel();
    static void TuturialOver();
    // Reads the highest room ever unlocked back from the store, so a restart keeps the player's rooms.
    static void LoadProgress();
};
