// Build-wide and command-line settings that the platform layer hands to the game.
#pragma once

#include <string>

namespace tr {

struct Settings {
    // How the simulated ad networks behave: fill, none, slow, skip, fail or off.
    static inline std::string adsMode = "fill";
    static inline bool headless = false;
};

}  // namespace tr
