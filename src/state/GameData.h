// The process-wide state every scene shares: which room, which rooms are open, the room's countdown,
// its task and hint counters, the video flags and the tutorial status.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

class GameData {
public:
    static inline int32_t CurrentLevel = 1;
    static inline int32_t LastLevel = 1;
    static inline int32_t TimeLeft = 285;
    static inline bool bOutOfTime = false;
    static inline int32_t VideoBonusTime = 60;
    static inline int32_t CompletedTasks = 0;
    static inline int32_t TotalTasks = 24;
    static inline int32_t HintsLeft = 3;
    static inline int32_t VideoHints = 2;
    static inline bool bWatchVideoReady = false;
    static inline bool bWatchVideoStart = false;
    static inline float AnimationInactiveTime = 3.0f;
    static inline bool TestTutorial = false;
    static inline int32_t TutorialShown = 0;

    static void Init();
    static void SetNewLevel();
    static void UnlockLevel();
    static void TuturialOver();
    // Reads the highest room ever unlocked back from the store, so a restart keeps the player's rooms.
    static void LoadProgress();

    static nlohmann::json DumpStatics();
    static void ResetStatics();
};
