/*
 * Gives each TestGame its own output folder and preference path, then hands frames, scripts and
 * dumps on to the driver. Start builds the argument list, parses it and creates the driver; it has
 * to succeed before Run, Frames, Dump or Finish, which use the driver directly. The two lookup
 * helpers need only a dump.
 */
#include "tests/support/GameDriver.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "room/RoomFacts.h"
#include "scenes/Scenes.h"

namespace fs = std::filesystem;

TestGame::TestGame() {
    // The process id keeps test programs running side by side apart, the counter the games within
    // one process.
    static std::atomic<int> counter{0};
    outDir = (fs::temp_directory_path() /
              ("tidyrooms-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                 .string();
    fs::create_directories(outDir);
    prefsPath = outDir + "/prefs.json";
}

TestGame::~TestGame() {
    // The driver goes before its folder does. The error code keeps a failed delete from throwing
    // out of the destructor.
    m_driver.reset();
    std::error_code ec;
    fs::remove_all(outDir, ec);
}

namespace {

// The game as the driver runs it, with every static back at its program-start value at each start.
tr::GameHooks TestHooks() {
    tr::GameHooks hooks = GameHooksForDriver();
    hooks.registerGame = [] {
        RegisterGame();
        tr::StateDump::ResetAllStatics();
    };
    return hooks;
}

}  // namespace

bool TestGame::Start(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--headless", "--seed", "1", "--out", outDir};
    bool hasPrefs = false;
    for (const auto& a : args) hasPrefs = hasPrefs || a == "--prefs";
    if (!hasPrefs) {
        all.push_back("--prefs");
        all.push_back(prefsPath);
    }
    if (!firstPlay) all.insert(all.end(), {"--pref-int", "TUTORIAL=1"});
    all.insert(all.end(), args.begin(), args.end());
    tr::DriverOptions o;
    if (!tr::ParseOptions(all, &o, &error)) return false;
    // Set after parsing, so inWindow wins over the "--headless" that is in every argument list.
    o.headless = !inWindow;
    o.drawEveryFrame = drawEveryFrame;
    m_driver = std::make_unique<tr::Driver>(o, TestHooks());
    return m_driver->Start(&error);
}

int TestGame::Run(const std::string& script) {
    return m_driver->RunScript(script, &error);
}
void TestGame::Frames(int n) {
    m_driver->Frames(n);
}
nlohmann::json TestGame::Dump() const {
    return m_driver->Dump();
}
void TestGame::Finish() {
    m_driver->Finish();
}

nlohmann::json TestGame::Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    return nullptr;
}

std::vector<nlohmann::json> TestGame::ObjectsNamed(const nlohmann::json& dump, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& o : dump["objects"])
        if (o["name"] == name) out.push_back(o);
    return out;
}
