/*
 * Runs the game from command-line options and an optional text script, in a window or headless.
 * ParseOptions fills the DriverOptions, then Run parses the whole script, calls Start to set up
 * the backend, engine, clock and preferences, executes the commands one by one and ends with
 * Finish. Commands act by injecting input events and stepping frames, so scripted input takes the
 * same path as a player's. The engine, log, clock, settings and preferences are shared by the
 * whole process, which is why Start resets or sets them in a fixed order. Once m_quit is set, no
 * further command or frame loop begins.
 */
#include "platform/HeadlessDriver.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"
#include "platform/StateDump.h"

namespace tr {

namespace {

// Accepts the text only if all of it is one finite number: "1.5x" stops after 3 of 4 characters
// and is refused, as are "inf" and "nan", which std::stof itself would take. Text without a number
// or out of range makes std::stof throw, which also ends as false. *out is written only on
// success.
bool ToFloat(const std::string& s, float* out) {
    try {
        size_t n = 0;
        float v = std::stof(s, &n);
        if (n != s.size() || !std::isfinite(v)) return false;
        *out = v;
        return true;
    } catch (...) {
        return false;
    }
}

// Works like ToFloat for whole numbers: "12.5" stops after 2 of 4 characters and is refused.
// Callers check their own narrower range before casting down.
bool ToInt(const std::string& s, long long* out) {
    try {
        size_t n = 0;
        long long v = std::stoll(s, &n);
        if (n != s.size()) return false;
        *out = v;
        return true;
    } catch (...) {
        return false;
    }
}

// What ParseScript checks about a command before anything runs.
struct Shape {
    const char* verb;
    int minArgs, maxArgs;
    int numericArgs;  // how many leading args must be numbers (-1: all given)
};

// A new verb needs a row here and a branch in Execute; with the row alone it would parse and then
// silently do nothing. For drag, -1 makes the optional duration a checked number too. The first
// two arguments of drag-object are object paths, so its duration is checked separately in
// ParseScript.
const Shape kShapes[] = {
    {"wait", 1, 1, 1},        {"frames", 1, 1, 1},  {"tap", 2, 2, 2},        {"press", 2, 2, 2},
    {"move", 2, 2, 2},        {"release", 2, 2, 2}, {"drag", 4, 5, -1},      {"tap-object", 1, 1, 0},
    {"drag-object", 2, 3, 0}, {"back", 0, 0, 0},    {"app-pause", 0, 0, 0},  {"app-resume", 0, 0, 0},
    {"app-quit", 0, 0, 0},    {"clock", 1, 1, 0},   {"screenshot", 1, 1, 0}, {"dump", 1, 1, 0},
};

// Execute joins the name to the output folder, so without a slash, and with "." and ".." refused,
// it stays a plain file name there. The cast is needed because std::isalnum is undefined for
// negative char values.
bool SafeName(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

}  // namespace

// Turns the script into commands, one per line, and stops at the first bad line with its number in
// *error. Commands from earlier lines are then already in *out, so callers must not run the list
// after false.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside an argument
        // starts a comment too.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream ws(line);
        ScriptCommand c;
        c.line = lineNo;
        c.text = raw;
        // Blank and comment-only lines give no command but have been counted, so error messages
        // match the line numbers in an editor.
        if (!(ws >> c.verb)) continue;
        for (std::string a; ws >> a;) c.args.push_back(a);
        const Shape* shape = nullptr;
        for (const auto& s : kShapes)
            if (c.verb == s.verb) shape = &s;
        auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(lineNo) + ": " + why + ": " + raw;
            return false;
        };
        if (!shape) return fail("unknown command \"" + c.verb + "\"");
        int n = static_cast<int>(c.args.size());
        if (n < shape->minArgs || n > shape->maxArgs) return fail("wrong number of arguments for " + c.verb);
        // The number of leading arguments to test: tap gives 2, drag with a duration gives 5,
        // tap-object gives 0.
        int numeric = shape->numericArgs < 0 ? n : shape->numericArgs;
        for (int i = 0; i < numeric; ++i) {
            float f;
            if (!ToFloat(c.args[static_cast<size_t>(i)], &f))
                return fail("not a number: " + c.args[static_cast<size_t>(i)]);
        }
        if (c.verb == "drag-object" && n == 3) {
            float f;
            if (!ToFloat(c.args[2], &f)) return fail("not a number: " + c.args[2]);
        }
        // The table check lets "2.5" through as a number; a frame count must also be whole.
        if (c.verb == "frames") {
            long long v;
            if (!ToInt(c.args[0], &v) || v < 0) return fail("frames takes a whole number >= 0");
        }
        // The last argument is the duration for wait and for a drag with five arguments. With four
        // it is the end point's y, which may be negative, hence the test on n.
        if (c.verb == "wait" || c.verb == "drag") {
            float f = 0;
            ToFloat(c.args.back(), &f);
            if ((c.verb == "wait" || n == 5) && f < 0) return fail("a duration cannot be negative");
        }
        // Checked here so that a mistyped time stops the script before its first command, and
        // Execute can parse it again without looking at the result.
        if (c.verb == "clock") {
            int64_t t;
            if (!Clock::ParseIso(c.args[0], &t)) return fail("clock takes YYYY-MM-DDTHH:MM:SS");
        }
        if ((c.verb == "screenshot" || c.verb == "dump") && !SafeName(c.args[0]))
            return fail("a name may use letters, digits, '-', '_' and '.' only");
        out->push_back(std::move(c));
    }
    return true;
}

// Writes into *o as it goes, so after false the options may be half filled. A repeated option
// replaces the earlier value, except the --pref ones, which add up.
bool ParseOptions(const std::vector<std::string>& args, DriverOptions* o, std::string* error) {
    o->headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--dump --out"
        // uses "--out" as the file name.
        auto value = [&](std::string* v) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            *v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o->headless = true;
        } else if (a == "--script") {
            if (!value(&o->scriptPath)) return false;
        } else if (a == "--dump") {
            if (!value(&o->dumpPath)) return false;
        } else if (a == "--out") {
            if (!value(&o->outDir)) return false;
        } else if (a == "--prefs") {
            if (!value(&o->prefsPath)) return false;
        } else if (a == "--seed") {
            long long s;
            // The tests run left to right, so s is compared only after it has been read. The upper
            // limit is the largest uint32_t, which keeps the cast below exact.
            if (!value(&v) || !ToInt(v, &s) || s < 0 || s > 0xffffffffLL) {
                *error = "--seed takes a whole number from 0 to 4294967295";
                return false;
            }
            o->seed = static_cast<uint32_t>(s);
            // Lets Start tell a chosen seed from the default one, which a window replaces with the
            // time.
            o->seedGiven = true;
        } else if (a == "--start-scene") {
            if (!value(&o->startScene)) return false;
        } else if (a == "--room") {
            long long r;
            if (!value(&v) || !ToInt(v, &r) || r < 1 || r > 8) {
                *error = "--room takes a room number from 1 to 8";
                return false;
            }
            o->room = static_cast<int>(r);
        } else if (a == "--size") {
            int w = 0, h = 0;
            char x = 0, tail = 0;
            // Exactly three conversions means nothing follows the height: "1920x1080" gives 3,
            // "1920x1080p" gives 4 through tail, and "1920x" only 2.
            if (!value(&v) || std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &tail) != 3 || x != 'x' ||
                w < 64 || h < 64 || w > 8192 || h > 8192) {
                *error = "--size takes WxH, for example 1920x1080";
                return false;
            }
            o->width = w;
            o->height = h;
        } else if (a == "--clock") {
            int64_t t;
            if (!value(&o->clock) || !Clock::ParseIso(o->clock, &t)) {
                *error = "--clock takes YYYY-MM-DDTHH:MM:SS";
                return false;
            }
        } else if (a == "--log") {
            if (!value(&o->logPath)) return false;
        } else if (a == "--ads") {
            if (!value(&o->adsMode)) return false;
            static const char* kModes[] = {"fill", "none", "slow", "skip", "fail", "off"};
            bool ok = false;
            for (auto* m : kModes) ok = ok || o->adsMode == m;
            if (!ok) {
                *error = "--ads takes fill, none, slow, skip, fail or off";
                return false;
            }
        } else if (a == "--pref-int" || a == "--pref-string") {
            if (!value(&v)) return false;
            // Splits at the first '=', so "a=b=c" sets a to "b=c". An empty key is refused; an
            // empty value is fine for a string but is no number for --pref-int.
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                *error = a + " takes KEY=VALUE";
                return false;
            }
            std::string key = v.substr(0, eq), val = v.substr(eq + 1);
            if (a == "--pref-int") {
                long long n;
                if (!ToInt(val, &n) || n < INT32_MIN || n > INT32_MAX) {
                    *error = "--pref-int needs a 32-bit whole number: " + v;
                    return false;
                }
                o->prefInts.push_back({key, static_cast<int32_t>(n)});
            } else {
                o->prefStrings.push_back({key, val});
            }
        } else if (a == "--assets") {
            if (!value(&o->assetsDir)) return false;
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

Driver::Driver(DriverOptions options, GameHooks hooks)
    : m_opt(std::move(options)), m_hooks(std::move(hooks)) {}

// The engine holds a plain pointer to the backend from Init, so it is shut down before the backend
// is destroyed.
Driver::~Driver() {
    Engine::Get().Shutdown();
    m_backend.reset();
}

// Brings up one run from a clean state. It returns false only when the window backend cannot be
// created; the headless path has no failure of its own.
bool Driver::Start(std::string* error) {
    Engine& e = Engine::Get();
    e.Shutdown();
    Log::Reset();
    Log::SetEcho(m_opt.logPath.empty() ? (m_opt.headless ? "" : "-") : m_opt.logPath);
    BackendOptions bo;
    bo.width = m_opt.width;
    bo.height = m_opt.height;
    bo.assetsDir = m_opt.assetsDir.empty() ? std::string(TR_ASSETS_DIR) : m_opt.assetsDir;
    if (m_opt.headless) {
        m_backend = CreateHeadlessBackend(bo);
    } else {
        m_backend = CreateSdlBackend(bo, error);
        if (!m_backend) return false;
    }
    Settings::headless = m_opt.headless;
    Settings::adsMode = m_opt.adsMode;
    e.Init(m_backend.get(), bo.assetsDir);
    // Headless runs keep the default seed so that they repeat. A window without --seed takes the
    // time, so each play differs.
    uint32_t seed =
        m_opt.seedGiven || m_opt.headless ? m_opt.seed : static_cast<uint32_t>(std::time(nullptr));
    e.Seed(seed);
    Clock::Reset();
    int64_t t = 0;
    // Without --clock a headless run stands at noon on a fixed day, so anything that depends on
    // the date comes out the same each time. A window then keeps the clock as Reset leaves it.
    if (!m_opt.clock.empty() && Clock::ParseIso(m_opt.clock, &t))
        Clock::SetFixed(t);
    else if (m_opt.headless && Clock::ParseIso("2026-01-01T12:00:00", &t))
        Clock::SetFixed(t);
    PreferenceStore& ps = PreferenceStore::Instance();
    ps.Reset();
    ps.Open(m_opt.prefsPath.empty() ? PreferenceStore::DefaultPath() : m_opt.prefsPath,
            [](const std::string& w) { Log::Warning(w); });
    // Set after Open so that they win over the values in the file, and before boot so that the
    // game starts with them. Finish saves the store, so they also end up in the preferences file.
    for (auto& [k, v] : m_opt.prefInts) ps.SetInt(k, v);
    for (auto& [k, v] : m_opt.prefStrings) ps.SetString(k, v);
    if (m_hooks.registerGame) m_hooks.registerGame();
    if (m_hooks.boot) m_hooks.boot(m_opt);
    m_started = true;
    return true;
}

void Driver::Frame() {
    Engine::Get().Frame();
    if (Engine::Get().quitRequested) m_quit = true;
}

// Stops early once a quit is requested, so a long wait does not run on after the game has closed.
void Driver::Frames(int n) {
    for (int i = 0; i < n && !m_quit; ++i) Frame();
}

// Only queues the event; callers step a frame afterwards so that the game handles it before the
// next one arrives.
void Driver::Inject(InputType t, float x, float y) {
    InputEvent ev;
    ev.type = t;
    ev.x = x;
    ev.y = y;
    m_backend->InjectEvent(ev);
}

// Gives the object's position at the moment of the call. When the object is not found, *x and *y
// stay unset and must not be used.
bool Driver::ObjectScreenPos(const std::string& path, float* x, float* y) const {
    Engine& e = Engine::Get();
    GameObject* go = e.Find(path);
    if (!go) return false;
    Vec2 s = e.WorldToScreen(go->Position());
    *x = s.x;
    *y = s.y;
    return true;
}

// Presses, moves in equal steps at 60 a second and releases, with a frame after each event. The
// usual 0.3 seconds make 18 moves, so 20 frames in all; from x 100 to 280 the first move lands on
// 110 and the last on 280.
void Driver::Drag(float x1, float y1, float x2, float y2, float seconds) {
    Inject(InputType::PointerDown, x1, y1);
    Frame();
    // At least one step, so a duration of 0 still moves to the end point and the division below
    // never has a zero divisor.
    int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= steps && !m_quit; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Inject(InputType::PointerMove, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
        Frame();
    }
    Inject(InputType::PointerUp, x2, y2);
    Frame();
}

// Runs one command that ParseScript has accepted. The numbers are converted here without a check
// of their own, so a command built in another way must have valid arguments.
bool Driver::Execute(const ScriptCommand& c, std::string* error) {
    auto num = [&](size_t i) { return std::stof(c.args[i]); };
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(c.line) + ": " + why + ": " + c.text;
        return false;
    };
    const std::string& v = c.verb;
    if (v == "wait") {
        // Seconds become frames at 60 a second: 0.5 gives 30.
        Frames(static_cast<int>(std::lround(num(0) * 60)));
    } else if (v == "frames") {
        Frames(std::stoi(c.args[0]));
    } else if (v == "tap") {
        // Press and release go into separate frames, so the game sees the pointer held for one
        // frame.
        Inject(InputType::PointerDown, num(0), num(1));
        Frame();
        Inject(InputType::PointerUp, num(0), num(1));
        Frame();
    } else if (v == "press" || v == "move" || v == "release") {
        Inject(v == "press"  ? InputType::PointerDown
               : v == "move" ? InputType::PointerMove
                             : InputType::PointerUp,
               num(0), num(1));
        Frame();
    } else if (v == "drag") {
        Drag(num(0), num(1), num(2), num(3), c.args.size() == 5 ? num(4) : 0.3f);
    } else if (v == "tap-object") {
        float x, y;
        // The position is read once, so the release lands where the press did even if the object
        // moves in between.
        if (!ObjectScreenPos(c.args[0], &x, &y)) return fail("no active object \"" + c.args[0] + "\"");
        Inject(InputType::PointerDown, x, y);
        Frame();
        Inject(InputType::PointerUp, x, y);
        Frame();
    } else if (v == "drag-object") {
        float x1, y1, x2, y2;
        // Both ends are read before the press; a target that moves during the drag is not
        // followed.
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
        // Only raises the flag: the script loop stops before the next command, and Finish then
        // tells the game that it is quitting.
        m_quit = true;
    } else if (v == "clock") {
        int64_t t;
        Clock::ParseIso(c.args[0], &t);
        Clock::SetFixed(t);
    } else if (v == "screenshot") {
        std::filesystem::create_directories(m_opt.outDir);
        // A headless backend draws only on request, so the request must come before the frame
        // whose picture is saved. A screenshot therefore moves the game on by one frame, while a
        // dump does not.
        m_backend->RequestDrawNextFrame();
        Frame();
        std::string err;
        std::string path = m_opt.outDir + "/" + c.args[0] + ".png";
        if (!m_backend->Renderer().SavePng(path, &err)) return fail("screenshot failed (" + err + ")");
    } else if (v == "dump") {
        std::filesystem::create_directories(m_opt.outDir);
        std::ofstream f(m_opt.outDir + "/" + c.args[0] + ".json");
        f << Dump().dump(1);
        if (!f) return fail("cannot write the dump");
    }
    return true;
}

// Runs a script on a driver that has already been started, without calling Start or Finish itself.
// Everything is parsed first, so a bad line means that no command runs. A quit during the script
// still counts as success.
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

// Does its work once, and only after a successful Start.
void Driver::Finish() {
    if (m_finished || !m_started) return;
    m_finished = true;
    // The run ends as a player closing the game would.
    Engine::Get().SendApplicationQuit();
    // Saved after the quit message, so whatever the game stores while quitting reaches the file.
    // The dump below likewise shows the state after quitting.
    std::string err;
    if (!PreferenceStore::Instance().Save(&err)) Log::Error("preferences not saved: " + err);
    if (!m_opt.dumpPath.empty()) {
        std::ofstream f(m_opt.dumpPath);
        f << Dump().dump(1);
    }
}

// Returns the exit status: 0 for a normal end, 1 when the driver cannot start, 2 when the script
// cannot be read, has a bad line or fails on a command.
int Driver::Run() {
    std::string error;
    std::string script;
    // A script path wins over script text given directly; the path "-" reads standard input.
    bool haveScript = !m_opt.scriptPath.empty() || !m_opt.scriptText.empty();
    if (!m_opt.scriptPath.empty()) {
        std::stringstream ss;
        if (m_opt.scriptPath == "-") {
            ss << std::cin.rdbuf();
        } else {
            std::ifstream f(m_opt.scriptPath);
            if (!f) {
                std::cerr << "tidyrooms: cannot read the script " << m_opt.scriptPath << "\n";
                return 2;
            }
            ss << f.rdbuf();
        }
        script = ss.str();
    } else {
        script = m_opt.scriptText;
    }
    std::vector<ScriptCommand> cmds;
    // Parsed before Start, so a bad script ends the run before a window opens or the preferences
    // are touched.
    if (haveScript && !ParseScript(script, &cmds, &error)) {
        std::cerr << "tidyrooms: " << error << "\n";
        return 2;
    }
    if (!Start(&error)) {
        std::cerr << "tidyrooms: " << error << "\n";
        return 1;
    }
    int status = 0;
    // A window with a script closes when the script ends; without one it runs until a quit.
    // Headless without a script steps no frames and goes straight to Finish.
    if (haveScript) {
        for (const auto& c : cmds) {
            if (m_quit) break;
            if (!Execute(c, &error)) {
                std::cerr << "tidyrooms: " << error << "\n";
                // A failed command ends the loop but not the function, so Finish still saves the
                // preferences and writes the dump, which helps to see what went wrong.
                status = 2;
                break;
            }
        }
    } else if (!m_opt.headless) {
        while (!m_quit) Frame();
    }
    Finish();
    return status;
}

}  // namespace tr
