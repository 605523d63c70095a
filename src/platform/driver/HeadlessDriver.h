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
#include "platform/engine/GameHooks.h"

namespace tr {

// One command-line option as --help and the synopsis show it.
struct OptionInfo {
    const char* name;   // "--seed"
    const char* value;  // what follows it ("N"), "" for a flag
    bool repeats;       // may be given more than once, each adding to the last
    const char* help;   // one line
};

struct ScriptCommand {
    int line = 0;
    std::string text;
    std::string verb;
    std::vector<std::string> args;
};

// Reads a script file ("-" = standard input) of at most kMaxScriptBytes; false with one line.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);
// Parses a script; false with "line N: ..." in *error for the first malformed line (one longer than
// kMaxScriptLine, or a script that would play longer than a day, is refused).
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error);
// The parts of ParseScript's checks that bound a script: no line over kMaxScriptLine, and no more than
// a day of play in all.
bool CheckScriptLines(const std::string& text, std::string* error);
bool CheckScriptLength(const std::vector<ScriptCommand>& cmds, std::string* error);
// Parses the command line (without argv[0]); false with a message for a bad option.
bool ParseOptions(const std::vector<std::string>& args, DriverOptions* o, std::string* error);
// Every option ParseOptions takes, in the order of the synopsis.
std::vector<OptionInfo> OptionList();
// "tidyrooms [--help] [--version] ...", wrapped at 100 columns (the README's synopsis is this text).
std::string Synopsis();
// The usage text --help prints: the synopsis, then one line for each option.
std::string HelpText();
// The script commands as the README lists them: "`wait S`, `frames N`, ...".
std::string ScriptCommandList();
// The checks that need the file system and the game's scenes and rooms: every file the run would write or
// read can be; false with one line naming the option.
bool CheckOptionPaths(const DriverOptions& o, const GameHooks& game, std::string* error);

class Driver {
public:
    Driver(DriverOptions options, GameHooks hooks);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The whole run as the command line asks; returns the exit status (0, or 2 for a bad option or script, no
    // display, or a run that cannot start).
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
    // The assets folder the run uses: --assets, else the first candidate found ("" and *error if none).
    std::string AssetsFolder(std::string* error) const;
    // The game's data from that folder, once per run.
    bool LoadData(const std::string& assetsDir, std::string* error);
    // The data and then the options: false with one line for either.
    bool CheckBeforeStart(std::string* error);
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
    std::string m_dataFrom;  // the assets folder the game's data was read from
    bool m_finished = false;
    bool m_quit = false;
    std::string m_outputError;  // the first output (log, recording, dump) that could not be written
};

}  // namespace tr
