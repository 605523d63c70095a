// The simulated second ad network: rewarded videos only. Initialise with a game id; a placement becomes
// ready a while later; show it with a callback that hears whether it was finished, skipped or failed.
#pragma once

#include <string>

#include "platform/ads/ShowOptions.h"

namespace tr {

class VideoNetwork {
public:
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized() { return s_initialized; }
    static int InitializeCount() { return s_initializeCount; }
    static const std::string& GameId() { return s_gameId; }
    static bool TestMode() { return s_testMode; }

    // The placements this game's network account has: "rewardedVideo" and "video".
    static bool IsKnownPlacement(const std::string& placementId);
    static bool IsReady(const std::string& placementId);
    // Not ready, or in mode fail: the callback hears Failed on the next tick.
    static void Show(const std::string& placementId, const ShowOptions& options);
    static bool IsShowing() { return s_showing; }

    static void ResetState();

private:
    static void Fill();
    static inline bool s_initialized = false;
    static inline int s_initializeCount = 0;
    static inline std::string s_gameId;
    static inline bool s_testMode = false;
    static inline bool s_filled = false;
    static inline bool s_fillPending = false;
    static inline bool s_showing = false;
    static inline int s_generation = 0;
};

}  // namespace tr
