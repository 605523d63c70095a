// How the simulated ad networks behave in this run (the --ads setting), and their timings in frames.
// Every delay counts frames of the game loop, never the wall clock, so a headless run replays exactly.
#pragma once

#include <string>

namespace tr {

enum class AdMode { Fill, None, Slow, Skip, Fail, Off };

class AdBehaviour {
public:
    // The mode named by Settings::adsMode; an unknown name behaves as fill and is logged once.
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

    // Cards end on their own when their time is up, without a press on their close button. Off unless the
    // one running the game says so (the headless driver does, unless it replays a play in the window).
    static inline bool cardsCloseThemselves = false;
};

}  // namespace tr
