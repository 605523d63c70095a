// Build-wide and command-line settings that the platform layer hands to the game.
#pragma once

#include <string>

namespace tr {

struct Settings {
    // How the simulated ad networks behave: fill, none, slow, skip, fail or off.
    static inline std::string adsMode = "fill";
    static inline bool headless = false;
    // Ad cards wait for their close button even headless (a replay of a play in the window).
    static inline bool adCardsWaitForClose = false;
};

}  // namespace tr
