// The driver's readings of text from outside (the command line, a script): whole numbers and finite
// numbers that are nothing else, the limits on counts and durations, the input names a script may queue.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/Backend.h"

namespace tr::drivertext {

bool ToFloat(const std::string& s, float* out);
bool ToInt(const std::string& s, long long* out);
// A whole number and nothing else ("1920", not "1920.5" or "19x"), within [lo, hi].
bool ToIntIn(const std::string& s, long long lo, long long hi, long long* out);

// Longer than any play a player reports; beyond it counts would wrap or a run would never end.
inline constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;
inline constexpr float kMaxSeconds = 60.0f * 60 * 24;

// A script is a few kilobytes; these keep a wrong file (/dev/zero, a binary) from filling the memory.
inline constexpr size_t kMaxScriptBytes = size_t(16) << 20;
inline constexpr size_t kMaxScriptLine = size_t(64) << 10;

// A line echoed in an error stays one short line, whatever the script held.
std::string Shortened(const std::string& line);

// What an "input" line may queue: a pointer event with its position, or a key or window event.
inline constexpr std::pair<const char*, InputType> kInputs[] = {
    {"press", InputType::PointerDown},   {"move", InputType::PointerMove}, {"release", InputType::PointerUp},
    {"back", InputType::Back},           {"quit", InputType::Quit},        {"app-pause", InputType::AppPause},
    {"app-resume", InputType::AppResume}};

}  // namespace tr::drivertext
