/*
 * Carries out one run of the game, in a window or headless, from checked options to an exit status
 * of 0 or 2. Run checks the options and the script, Start sets up log, backend, engine, clock and
 * store in that order, script commands turn into injected input and frames, and Finish saves and
 * writes the outputs. Engine, Clock and PreferenceStore are shared by the whole program, and Start
 * resets them. m_quit is how a quit, from the game, a signal or a script, reaches the loops, which
 * test it between frames.
 */
#include "platform/driver/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "platform/ads/AdRecord.h"
#include "platform/core/Clock.h"
#include "platform/core/EchoText.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/driver/AssetsDir.h"
#include "platform/driver/DriverText.h"
#include "platform/driver/DumpFile.h"
#include "platform/driver/QuitSignals.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/UrlOpener.h"
#include "platform/input/InputRecorder.h"

namespace tr {

using namespace drivertext;
using dumpfile::DumpText;
using dumpfile::WriteFileAtomically;

Driver::Driver(DriverOptions options, GameHooks hooks)
    : m_opt(std::move(options)), m_hooks(std::move(hooks)) {}

Driver::~Driver() {
    // A write still under way must not outlive the run (its folder may be removed next).
    if (m_started) PreferenceStore::Instance().SetBackgroundWriting(false);
    // The engine was given a plain pointer to the backend, so it is shut down before the backend
    // goes.
    Engine::Get().Shutdown();
    m_backend.reset();
}

bool Driver::Start(std::string* error) {
    Engine& e = Engine::Get();
    e.Shutdown();
    // The log is opened first so that later steps can write to it. Without --log a window run
    // echoes to standard error, and a headless one passes an empty name.
    if (!Log::SetEcho(m_opt.logPath.empty() ? (m_opt.headless ? "" : "-") : m_opt.logPath, error)) {
        m_outputError = *error;
        return false;
    }
    BackendOptions bo;
    bo.width = m_opt.width;
    bo.height = m_opt.height;
    bo.assetsDir = AssetsFolder(error);
    // When CheckBeforeStart has already loaded this folder, LoadData returns at once and the data
    // is not read twice.
    if (bo.assetsDir.empty() || !LoadData(bo.assetsDir, error)) return false;
    bo.fixedStep = !m_opt.recordPath.empty();
    bo.renderer = m_opt.renderer;
    bo.pictureCache = m_opt.pictureCache;
    bo.drawEveryFrame = m_opt.drawEveryFrame;
    if (m_opt.headless) {
        m_backend = CreateHeadlessBackend(bo);
    } else {
        m_backend = CreateSdlBackend(bo, error);
        if (!m_backend) return false;
    }
    m_recorder = nullptr;
    if (!m_opt.recordPath.empty()) {
        // The recorder takes over the real backend and then stands in its place in m_backend, so
        // later calls pass through it. m_recorder is a second, non-owning pointer to the same
        // object, taken before the move.
        auto recorder = std::make_unique<InputRecorder>(std::move(m_backend), m_opt.recordPath, error);
        if (!recorder->Opened()) {
            m_outputError = *error;
            return false;
        }
        m_recorder = recorder.get();
        m_backend = std::move(recorder);
    }
    // Cards close by themselves only in a headless run that did not ask for the button; in a
    // window they wait for it whatever --ads-close says.
    AdSettings::cardsCloseThemselves = m_opt.headless && !m_opt.adsCloseByButton;
    AdSettings::mode = m_opt.adsMode;
    e.Init(m_backend.get(), bo.assetsDir);
    // A headless run without --seed uses the options' own value, so repeated runs get the same
    // one; a window run takes the time.
    uint32_t seed =
        m_opt.seedGiven || m_opt.headless ? m_opt.seed : static_cast<uint32_t>(std::time(nullptr));
    e.Seed(seed);
    // The first case that holds wins: --clock, then a fixed noon for headless runs, then the
    // present moment for a recording. A plain window run keeps the clock as Reset leaves it.
    Clock::Reset();
    int64_t t = 0;
    if (!m_opt.clock.empty() && Clock::ParseIso(m_opt.clock, &t))
        Clock::SetFixed(t);
    else if (m_opt.headless && Clock::ParseIso("2026-01-01T12:00:00", &t))
        Clock::SetFixed(t);
    else if (m_recorder)
        Clock::SetFixed(Clock::Now());  // a recorded play's clock moves with its frames, as a replay's does
    PreferenceStore& ps = PreferenceStore::Instance();
    ps.Reset();
    ps.Open(m_opt.prefsPath.empty() ? PreferenceStore::DefaultPath() : m_opt.prefsPath,
            [](const std::string& w) { Log::Warning(w); });
    // Set after the file is opened, so they replace what it holds, and before the game boots, so
    // it sees them.
    for (auto& [k, v] : m_opt.prefInts) ps.SetInt(k, v);
    for (auto& [k, v] : m_opt.prefStrings) ps.SetString(k, v);
    // In a window a save must not stall a frame on fsync: the disk work goes to a writer thread.
    ps.SetBackgroundWriting(m_opt.prefsWrites.empty() ? !m_opt.headless : m_opt.prefsWrites == "background");
    // Must come before boot: the recording needs the store as it was before the game could change
    // it.
    if (m_recorder) m_recorder->WriteOptions(RecordedOptions());
    if (m_hooks.registerGame) m_hooks.registerGame();
    if (m_hooks.boot) m_hooks.boot(m_opt);
    // Set last, so that after a failed first Start, Finish has nothing to do.
    m_started = true;
    return true;
}

// Runs one engine frame, then looks for a quit, then saves. A failed save is logged and the run
// goes on.
void Driver::Frame() {
    Engine::Get().Frame();
    if (Engine::Get().InputNow().quitRequested) m_quit = true;
    if (const int s = QuitSignals::Received(); s && !m_quit) {
        Log::Info(std::string("Quitting on ") + QuitSignals::Name(s));
        m_quit = true;
    }
    // Progress reaches the disk in the frame it changed (an unlock, a setting, the pause notification's
    // writes), not only at a quit the player may never get to.
    PreferenceStore& ps = PreferenceStore::Instance();
    std::string err;
    if (!ps.SaveIfChanged(&err)) Log::Error("preferences not saved: " + err);
    // A phone may end an app in the background without a word: its saves are on disk before it goes on.
    const Engine& e = Engine::Get();
    // Flush is called only when the game is paused or going to the background, because waiting for
    // the disk in an ordinary frame would stall it.
    if ((e.InputNow().wentToBackground || e.Time().paused) && !ps.Flush(&err))
        Log::Error("preferences not saved: " + err);
}

void Driver::Frames(int n) {
    // A quit cuts the rest of the count short, so a long wait in a script ends with the frame in
    // which it came.
    for (int i = 0; i < n && !m_quit; ++i) Frame();
}

// Only hands the event to the backend; the caller has to run a frame for the engine to take it in.
void Driver::Inject(InputType t, float x, float y) {
    InputEvent ev;
    ev.type = t;
    ev.x = x;
    ev.y = y;
    m_backend->InjectEvent(ev);
}

// Gives the position on the real screen, so the result must not go through FromScript as a
// script's own coordinates do. When nothing is found, *x and *y are left as they were.
bool Driver::ObjectScreenPos(const std::string& path, float* x, float* y) const {
    Engine& e = Engine::Get();
    GameObject* go = e.Find(path);
    if (!go) return false;
    Vec2 s = e.WorldToScreen(go->Position());
    *x = s.x;
    *y = s.y;
    return true;
}

void Driver::FromScript(float* x, float* y) const {
    // The window may come out smaller than --size (shrunk to fit the desktop) or be resized: the script
    // still means the same place of the picture.
    if (m_opt.width > 0) *x *= float(m_backend->ScreenWidth()) / float(m_opt.width);
    if (m_opt.height > 0) *y *= float(m_backend->ScreenHeight()) / float(m_opt.height);
}

// Expects coordinates already fitted to the real screen. The press, each move and the release get
// a frame of their own: 0.3 s makes 18 moves and 20 frames.
void Driver::Drag(float x1, float y1, float x2, float y2, float seconds) {
    Inject(InputType::PointerDown, x1, y1);
    Frame();
    // At least one step, so a drag of 0 seconds still moves and the division below is never by
    // zero.
    int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= steps && !m_quit; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Inject(InputType::PointerMove, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
        Frame();
    }
    // Sent even when a quit ended the moves early, so the pointer is not left pressed.
    Inject(InputType::PointerUp, x2, y2);
    Frame();
}

// Relies on ParseScript having checked the command: arguments are indexed and converted here
// without another test. What can still fail depends on the running game or the disk.
bool Driver::Execute(const ScriptCommand& c, std::string* error) {
    auto num = [&](size_t i) {
        float f = 0;
        ToFloat(c.args[i], &f);
        return f;
    };
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(c.line) + ": " + why + ": " + Shortened(c.text);
        return false;
    };
    const std::string& v = c.verb;
    if (v == "wait") {
        // 60 frames make a second, so 0.5 is 30 frames. The longest wait allowed, 86400 s, is
        // 5184000 frames and fits an int.
        Frames(static_cast<int>(std::llround(double(num(0)) * 60)));
    } else if (v == "frames") {
        long long n = 0;
        ToInt(c.args[0], &n);
        Frames(static_cast<int>(n));
    } else if (v == "tap") {
        float x = num(0), y = num(1);
        FromScript(&x, &y);
        // The press and the release go into separate frames, so the game sees the pointer down in
        // one and up in the next.
        Inject(InputType::PointerDown, x, y);
        Frame();
        Inject(InputType::PointerUp, x, y);
        Frame();
    } else if (v == "press" || v == "move" || v == "release") {
        float x = num(0), y = num(1);
        FromScript(&x, &y);
        Inject(v == "press"  ? InputType::PointerDown
               : v == "move" ? InputType::PointerMove
                             : InputType::PointerUp,
               x, y);
        Frame();
    } else if (v == "drag") {
        float x1 = num(0), y1 = num(1), x2 = num(2), y2 = num(3);
        FromScript(&x1, &y1);
        FromScript(&x2, &y2);
        Drag(x1, y1, x2, y2, c.args.size() == 5 ? num(4) : 0.3f);
    } else if (v == "tap-object") {
        float x, y;
        if (!ObjectScreenPos(c.args[0], &x, &y)) return fail("no active object \"" + c.args[0] + "\"");
        Inject(InputType::PointerDown, x, y);
        Frame();
        Inject(InputType::PointerUp, x, y);
        Frame();
    } else if (v == "drag-object") {
        float x1, y1, x2, y2;
        // Both ends are looked up before the press, so a missing target fails with nothing
        // pressed. The end point is where the target stood before the drag began.
        if (!ObjectScreenPos(c.args[0], &x1, &y1)) return fail("no active object \"" + c.args[0] + "\"");
        if (!ObjectScreenPos(c.args[1], &x2, &y2)) return fail("no active object \"" + c.args[1] + "\"");
        Drag(x1, y1, x2, y2, c.args.size() == 3 ? num(2) : 0.3f);
    } else if (v == "back") {
        Inject(InputType::Back);
        Frame();
    } else if (v == "app-pause") {
        Inject(InputType::AppPause);
        Frame();
    } else if (v == "app-resume") {
        Inject(InputType::AppResume);
        Frame();
    } else if (v == "app-quit") {
        // Runs no frame; the loop over the commands stops before the next one, and Finish tells
        // the game.
        m_quit = true;
    } else if (v == "input") {
        // Unlike press or tap, this runs no frame, so several input lines in a row are queued
        // together until a later command runs one.
        for (const auto& [name, type] : kInputs)
            if (c.args[0] == name) {
                float x = c.args.size() == 3 ? num(1) : 0, y = c.args.size() == 3 ? num(2) : 0;
                FromScript(&x, &y);
                Inject(type, x, y);
            }
    } else if (v == "option") {
        // Run takes the leading option lines out before playing; RunScript does not, so there they
        // end up here.
        return fail("option lines belong at the top of a script given with --script");
    } else if (v == "clock") {
        int64_t t;
        Clock::ParseIso(c.args[0], &t);
        Clock::SetFixed(t);
    } else if (v == "screenshot") {
        std::error_code ec;
        std::filesystem::create_directories(m_opt.outDir, ec);
        if (ec) return fail("cannot make the folder " + m_opt.outDir + " (" + ec.message() + ")");
        // The picture is saved from a frame drawn after the request, so the order of these three
        // calls matters, and a screenshot moves the game on by one frame.
        m_backend->RequestDrawNextFrame();
        Frame();
        std::string err;
        std::string path = m_opt.outDir + "/" + c.args[0] + ".png";
        if (!m_backend->Renderer().SavePng(path, &err)) return fail("screenshot failed (" + err + ")");
    } else if (v == "dump") {
        std::error_code ec;
        std::filesystem::create_directories(m_opt.outDir, ec);
        if (ec) return fail("cannot make the folder " + m_opt.outDir + " (" + ec.message() + ")");
        std::string err;
        if (!WriteFileAtomically(m_opt.outDir + "/" + c.args[0] + ".json", DumpText(Dump()), &err))
            return fail(err);
    }
    return true;
}

// The whole text is parsed before the first command, so a mistake on the last line plays nothing.
// Start must have succeeded, and calling Finish is left to the caller.
int Driver::RunScript(const std::string& text, std::string* error) {
    std::vector<ScriptCommand> cmds;
    if (!ParseScript(text, &cmds, error)) return 2;
    for (const auto& c : cmds) {
        if (m_quit) break;
        if (!Execute(c, error)) return 2;
    }
    return 0;
}

nlohmann::json Driver::Dump() const {
    return StateDump::Build();
}

void Driver::Finish() {
    if (m_finished || !m_started) return;
    m_finished = true;
    // The run ends as a player closing the game would.
    Engine::Get().SendApplicationQuit();
    std::string err;
    PreferenceStore& ps = PreferenceStore::Instance();
    // Saved after the quit was sent, since the game may still write to the store while handling
    // it.
    if (!ps.Save(&err)) Log::Error("preferences not saved: " + err);
    if (!ps.Flush(&err)) Log::Error("preferences not saved: " + err);
    // Every output is written even when one fails; any failure makes the run's status 2.
    auto failed = [&](const std::string& why) {
        // The first failure is the one Run reports; later ones are only logged.
        if (m_outputError.empty()) m_outputError = why;
        Log::Error(why);
    };
    if (m_recorder && !m_recorder->Close(&err)) failed(err);
    if (!m_opt.dumpPath.empty() && !WriteFileAtomically(m_opt.dumpPath, DumpText(Dump()), &err)) failed(err);
    // Closed last, because the failures above are written to this log.
    if (!Log::CloseEcho(&err)) failed(err);
}

bool Driver::ApplyScriptOptions(std::vector<ScriptCommand>* cmds, std::string* error) {
    size_t n = 0;
    // Applied on top of the command line, so a script's value replaces the one given there, while
    // its --pref lines are added after. Only the unbroken run of option lines at the top counts.
    for (; n < cmds->size() && (*cmds)[n].verb == "option"; ++n) {
        const ScriptCommand& c = (*cmds)[n];
        const bool headless = m_opt.headless;
        if (!ParseOptions(c.args, &m_opt, error)) {
            *error = "line " + std::to_string(c.line) + ": " + *error;
            return false;
        }
        m_opt.headless = headless;
    }
    cmds->erase(cmds->begin(), cmds->begin() + long(n));
    for (const auto& c : *cmds)
        if (c.verb == "option") {
            *error = "line " + std::to_string(c.line) + ": option lines belong at the top of the script";
            return false;
        }
    return true;
}

// Uses only options that ParseScript accepts at the top of a script, so that a recording can be
// read back.
std::vector<std::string> Driver::RecordedOptions() const {
    std::vector<std::string> lines = {
        "--seed " + std::to_string(Engine::Get().SeedValue()),
        // The window's real size: it may have been shrunk to fit the desktop.
        "--size " + std::to_string(m_backend->ScreenWidth()) + "x" +
            std::to_string(m_backend->ScreenHeight()),
        "--clock " + Clock::FormatIso(Clock::Now()),
        "--ads " + m_opt.adsMode,
    };
    if (!m_opt.startScene.empty()) lines.push_back("--start-scene " + m_opt.startScene);
    if (m_opt.room > 0) lines.push_back("--room " + std::to_string(m_opt.room));
    // A replay is often headless, where cards would close by themselves; this makes them wait for
    // the button as they did in the window.
    if (!m_opt.headless || m_opt.adsCloseByButton) lines.push_back("--ads-close button");
    // The store as the play found it, so the replay starts from the same progress and settings.
    const nlohmann::json store = PreferenceStore::Instance().Dump();
    for (const auto& [k, v] : store["ints"].items())
        if (k.find_first_of(" \t\r\n") == std::string::npos)
            lines.push_back("--pref-int " + k + "=" + std::to_string(v.get<int>()));
    for (const auto& [k, v] : store["strings"].items()) {
        const std::string text = v.get<std::string>();
        // A '#' would be cut off as a comment and a line break would end the line, so such entries
        // are left out. Plain spaces in a text are kept, as ParseScript takes the rest of the line
        // for the value.
        if (k.find_first_of(" \t\r\n") == std::string::npos &&
            text.find_first_of("\t\r\n#") == std::string::npos)
            lines.push_back("--pref-string " + k + "=" + text);
    }
    return lines;
}

int Driver::Run() {
    auto report = [](const std::string& line) { std::cerr << "tidyrooms: " << EchoText(line) << "\n"; };
    // Normally installed first thing by main: a signal from the first instruction on ends the run cleanly.
    QuitSignals::Install();
    std::string error;
    if (!CheckBeforeStart(&error)) {
        report(error);
        return 2;
    }
    std::string script;
    bool haveScript = !m_opt.scriptPath.empty() || !m_opt.scriptText.empty();
    if (!m_opt.scriptPath.empty()) {
        if (!ReadScriptFile(m_opt.scriptPath, &script, &error)) {
            report(error);
            return 2;
        }
    } else {
        script = m_opt.scriptText;
    }
    std::vector<ScriptCommand> cmds;
    // The order matters: the option lines must be applied before the second check, which looks at
    // the scene and room the script may just have set.
    if (haveScript && (!ParseScript(script, &cmds, &error) || !ApplyScriptOptions(&cmds, &error) ||
                       !CheckBeforeStart(&error))) {
        report(error);
        return 2;
    }
    std::error_code ec;
    // Made before Start, because the log and the recording are opened there and may lie in this
    // folder.
    std::filesystem::create_directories(m_opt.outDir, ec);
    if (ec) {
        report("--out cannot be made: " + m_opt.outDir + " (" + ec.message() + ")");
        return 2;
    }
    if (!Start(&error)) {
        // No display, no assets, an output that cannot be written: nothing was played.
        report(error);
        return 2;
    }
    // A signal that came while the run was being set up ends it now, as a later one would.
    if (QuitSignals::Received()) Frame();
    int status = 0;
    // A headless run without a script plays no frames here and goes on to Finish, so --dump shows
    // the state right after boot.
    if (haveScript) {
        for (const auto& c : cmds) {
            if (m_quit) break;
            if (!Execute(c, &error)) {
                report(error);
                status = 2;
                break;
            }
        }
    } else if (!m_opt.headless) {
        while (!m_quit) Frame();
    }
    // Reached after a failed command too, so the dump and the recording are still written.
    Finish();
    if (!m_outputError.empty() && status == 0) {
        report(m_outputError);
        status = 2;
    }
    return status;
}

}  // namespace tr
