// Small helpers for scenario tests of a running room: reading the dump, and playing on until something
// shows in it.
#pragma once

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameDriver.h"

namespace roomscript {

inline const nlohmann::json& Statics(const nlohmann::json& d, const std::string& cls) {
    return d["statics"][cls];
}

inline bool Active(const nlohmann::json& d, const std::string& path) {
    nlohmann::json o = TestGame::Object(d, path);
    return !o.is_null() && o["active"].get<bool>();
}

inline int CountLog(const nlohmann::json& d, const std::string& line) {
    const auto& log = d["log"];
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const nlohmann::json& l) { return l == line; }));
}

inline int CountSound(const nlohmann::json& d, const std::string& sound) {
    const auto& s = d["sounds"];
    return static_cast<int>(std::count(s.begin(), s.end(), nlohmann::json(sound)));
}

inline bool Blocking(const nlohmann::json& d) {
    return TestGame::Object(d, "Canvas/BlockAll")["blocksRaycasts"].get<bool>();
}

inline int TimeLeft(const nlohmann::json& d) {
    return d["statics"]["GameData"]["TimeLeft"].get<int>();
}

// Plays on `frames` at a time until `done` holds for the dump (at most maxSteps steps); false if it never
// did.
inline bool RunUntil(TestGame& g, const std::function<bool(const nlohmann::json&)>& done, int frames = 30,
                     int maxSteps = 2000) {
    for (int i = 0; i < maxSteps; ++i) {
        if (done(g.Dump())) return true;
        g.Frames(frames);
    }
    return done(g.Dump());
}

// Plays on until the countdown shows `seconds` or less: in whole seconds at first, then closely.
inline bool RunToTimeLeft(TestGame& g, int seconds) {
    auto near = [&](const nlohmann::json& d) { return TimeLeft(d) <= seconds + 2; };
    auto there = [&](const nlohmann::json& d) { return TimeLeft(d) <= seconds; };
    return RunUntil(g, near, 60) && RunUntil(g, there, 6);
}

// Plays on frame by frame until the log holds one more `line` than it does now.
inline bool RunUntilLogged(TestGame& g, const std::string& line, int maxFrames = 1200) {
    const int before = CountLog(g.Dump(), line);
    return RunUntil(
        g, [&](const nlohmann::json& d) { return CountLog(d, line) > before; }, 1, maxFrames);
}

}  // namespace roomscript
