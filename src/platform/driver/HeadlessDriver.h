// The driver: runs the game in a window or headless, plays a script of input commands against it and
// writes screenshots and state dumps. Tests use it in-process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"

namespace tr {

struct DriverOptions {
    bool headless = true;
    std::string scriptPath;  // "-" = standard input
    std::string scriptText;  // used when scriptPath is empty
    std::string dumpPath;
    std::string outDir = ".";
    std::string prefsPath;  // "" = the default file
    uint32_t seed = 1;
    bool seedGiven = false;
    std::string startScene;
    int room = 0;
    int width = 1920, height = 1080;
    std::string clock;  // YYYY-MM-DDTHH:MM:SS
    std::string logPath;
    std::vector<std::pair<std::string, int32_t>> prefInts;
    std::vector<std::pair<std::string, std::string>> prefStrings;
    std::string adsMode = "fill";
    bool fps = false;  // the frame-rate label in a corner
    std::string assetsDir;
    std::string recordPath;                          // the window's input written as a driver script
    bool adsCloseByButton = false;                   // ad cards wait for their close button, as in the window
    RendererChoice renderer = RendererChoice::Auto;  // the window's (headless ignores it)
    // "background" or "sync"; "" = on a writer thread in a window, on the spot headless.
    std::string prefsWrites;
    std::string pictureCache;  // "" default, "off" or a folder (BackendOptions)
};

struct GameHooks {
    std::function<void()> registerGame;  // scenes, templates, statics
    // Starts the game: the first scene, or the long-lived objects and then options.startScene.
    std::function<void(const DriverOptions&)> boot;
    // The scenes --start-scene may name and the rooms --room may (checked before the run starts).
    std::vector<std::string> sceneNames;
    int roomCount = 0;
};

struct ScriptCommand {
    int line = 0;
    std::string text;
    std::string verb;
    std::vector<std::string> args;
};

// Parses a script; false with "line N: ..." in *error for the first malformed line.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error);
// Parses the command line (without argv[0]); false with a message for a bad option.
bool ParseOptions(const std::vector<std::string>& args, DriverOptions* o, std::string* error);
// The checks that need the file system and the game's scenes and rooms: every file the run would write or
// read can be; false with one line naming the option.
bool CheckOptionPaths(const DriverOptions& o, const GameHooks& game, std::string* error);

class Driver {
public:
    Driver(DriverOptions options, GameHooks hooks);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The whole run as the command line asks; returns the exit status (0, 1 no display, 2 bad script).
    int Run();

    // In-process use: Start, then any of RunScript / Frames / Dump, then Finish.
    bool Start(std::string* error);
    int RunScript(const std::string& text, std::string* error);
    void Frames(int n);
    nlohmann::json Dump() const;
    void Finish();
    IBackend* Backend() const { return m_backend.get(); }

private:
    bool Execute(const ScriptCommand& c, std::string* error);
    // Takes the option lines at the top of a script into the run's options.
    bool ApplyScriptOptions(std::vector<ScriptCommand>* cmds, std::string* error);
    std::vector<std::string> RecordedOptions() const;
    void Frame();
    void Inject(InputType t, float x = 0, float y = 0);
    bool ObjectScreenPos(const std::string& path, float* x, float* y) const;
    // A position the script gives (pixels of --size) as a pixel of the screen the game runs on.
    void FromScript(float* x, float* y) const;
    void Drag(float x1, float y1, float x2, float y2, float seconds);

    DriverOptions m_opt;
    GameHooks m_hooks;
    std::unique_ptr<IBackend> m_backend;
    class InputRecorder* m_recorder = nullptr;
    bool m_started = false;
    bool m_finished = false;
    bool m_quit = false;
};

}  // namespace tr
