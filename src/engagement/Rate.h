// The rate-the-game prompt of the home screen. For now: the start counter and the answered flag that
// the home screen's pop-up manager reads to decide whether the prompt is due.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

class Rate {
public:
    static inline int32_t appStartedNumber = 0;
    static inline int32_t alreadyRated = 0;

    static nlohmann::json DumpStatics();
    static void ResetStatics();
};
