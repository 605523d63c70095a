// The local clock. In the window it is the machine's local time unless a start time is given; headless it
// starts at a fixed time (or the given one) and advances exactly with the frames, never with the wall clock.
#pragma once

#include <cstdint>
#include <string>

namespace tr {

class Clock {
public:
    // Seconds since 1970-01-01 00:00:00 read as local time (no time zone arithmetic in the game).
    static int64_t Now();
    static void SetFixed(int64_t localSeconds);  // from now on the clock follows Advance()
    static void UseSystemClock();
    static void Advance(double seconds);
    static bool IsFixed();
    // "YYYY-MM-DDTHH:MM:SS" <-> seconds; false for malformed text.
    static bool ParseIso(const std::string& text, int64_t* out);
    static std::string FormatIso(int64_t localSeconds);
    // The device culture's general date-and-time format: "12/23/2026 9:54:28 AM".
    static std::string FormatGeneral(int64_t localSeconds);
    static bool ParseGeneral(const std::string& text, int64_t* out);
    static void Reset();
};

}  // namespace tr
