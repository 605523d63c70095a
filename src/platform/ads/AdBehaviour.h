// How the simulated ad networks behave in this run (AdSettings::mode), and their timings in frames.
// Every delay counts frames of the game loop, never the wall clock, so a headless run replays exactly.
#pragma once

#include <string>

namespace tr {

enum class AdMode { Fill, None, Slow, Skip, Fail, Off };

class AdBehaviour {
public:
    // The mode named by AdSettings::mode; an unknown name behaves as fill and is logged once a run.
    static AdMode Mode();
    static const char* ModeName(AdMode m);
    static bool ParseMode(const std::string& name, AdMode* out);

    // Frames from a load request to its result (both loads and the second network's fill).
    static int LoadFrames();
    // The message of a load that finds no ad (mode none).
    static constexpr const char* kNoFillMessage = "No fill: the network has no ad for this request";

    static constexpr int kInterstitialFrames = 180;      // an interstitial runs 3 s
    static constexpr int kInterstitialCloseFrames = 60;  // its close button appears after 1 s
    static constexpr int kVideoFrames = 300;             // a rewarded video runs 5 s
    static constexpr int kSkipFrames = 120;              // in mode skip the player skips after 2 s
    static constexpr int kFastLoadFrames = 30;
    static constexpr int kSlowLoadFrames = 360;

    // Forgets which unknown mode was logged (a new run logs it again).
    static void ForgetWarning();
};

}  // namespace tr
