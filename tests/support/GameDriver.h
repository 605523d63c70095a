// Runs the real game in-process through the headless driver, for scenario tests: a temporary preference
// file with the tutorial done (unless firstPlay), 1920x1080, seed 1, every static back at its program-start
// value.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/driver/HeadlessDriver.h"

class TestGame {
public:
    TestGame();
    ~TestGame();
    // Extra command-line options, as the game takes them ("--start-scene", "Room", "--room", "3").
    // A test that passes "--prefs" shares that file between runs.
    bool Start(const std::vector<std::string>& args = {});
    // Runs script lines; returns the driver's status (0 fine, 2 a bad line or a missing object).
    int Run(const std::string& script);
    void Frames(int n);
    nlohmann::json Dump() const;
    // Ends the run as a player closing the game would (quit notifications, store saved).
    void Finish();
    tr::IBackend* Backend() const { return m_driver ? m_driver->Backend() : nullptr; }

    // Dump helpers: the object with that path (null json when absent), a class's statics.
    static nlohmann::json Object(const nlohmann::json& dump, const std::string& path);
    static std::vector<nlohmann::json> ObjectsNamed(const nlohmann::json& dump, const std::string& name);

    // A test store counts the first-play tutorial as done ("TUTORIAL" = 1), so rooms play freely; a test
    // of the tutorial itself sets this to true before Start.
    bool firstPlay = false;
    // In a real window (the test then runs under xvfb-run), and drawing every frame headless as a window
    // does.
    bool inWindow = false;
    bool drawEveryFrame = false;
    std::string prefsPath;
    std::string outDir;
    std::string error;

private:
    std::unique_ptr<tr::Driver> m_driver;
};
