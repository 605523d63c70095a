#include "platform/driver/HeadlessDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/ads/AdBehaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Settings.h"
#include "platform/core/StateDump.h"
#include "platform/core/UrlOpener.h"
#include "platform/driver/AssetsDir.h"
#include "platform/driver/QuitSignals.h"
#include "platform/input/InputRecorder.h"

namespace tr {

namespace {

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

// Longer than any play a player reports; beyond it counts would wrap or a run would never end.
constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;
constexpr float kMaxSeconds = 60.0f * 60 * 24;

// A whole number and nothing else ("1920", not "1920.5" or "19x"), within [lo, hi].
bool ToIntIn(const std::string& s, long long lo, long long hi, long long* out) {
    return ToInt(s, out) && *out >= lo && *out <= hi;
}

// Writes a whole file or nothing: a kill or a full disk leaves the old file (or none), never half of one.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string tmp = path + ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << bytes;
        f.flush();
        if (!f) {
            *error = "cannot write " + path;
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        *error = "cannot write " + path + " (" + ec.message() + ")";
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::string DumpText(const nlohmann::json& d) {
    // Text from outside (a stored string, a log line naming a file) may not be UTF-8.
    return d.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A line echoed in an error stays one short line, whatever the script held.
std::string Shortened(const std::string& line) {
    std::string out = line.size() > 120 ? line.substr(0, 120) + "..." : line;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

struct Shape {
    const char* verb;
    int minArgs, maxArgs;
    int numericArgs;  // how many leading args must be numbers (-1: all given)
};

const Shape kShapes[] = {
    {"wait", 1, 1, 1},        {"frames", 1, 1, 1},  {"tap", 2, 2, 2},        {"press", 2, 2, 2},
    {"move", 2, 2, 2},        {"release", 2, 2, 2}, {"drag", 4, 5, -1},      {"tap-object", 1, 1, 0},
    {"drag-object", 2, 3, 0}, {"back", 0, 0, 0},    {"app-pause", 0, 0, 0},  {"app-resume", 0, 0, 0},
    {"app-quit", 0, 0, 0},    {"clock", 1, 1, 0},   {"screenshot", 1, 1, 0}, {"dump", 1, 1, 0},
    {"input", 1, 3, 0},       {"option", 1, 2, 0},
};

// What an "input" line may queue: a pointer event with its position, or a key or window event.
const std::pair<const char*, InputType> kInputs[] = {
    {"press", InputType::PointerDown},   {"move", InputType::PointerMove}, {"release", InputType::PointerUp},
    {"back", InputType::Back},           {"quit", InputType::Quit},        {"app-pause", InputType::AppPause},
    {"app-resume", InputType::AppResume}};

// The options a script may carry at its top: those that decide how a recorded play starts.
const char* const kScriptOptions[] = {"--seed", "--size",     "--start-scene", "--room",     "--clock",
                                      "--ads",  "--pref-int", "--pref-string", "--ads-close"};

bool SafeName(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream ws(line);
        ScriptCommand c;
        c.line = lineNo;
        c.text = raw;
        if (!(ws >> c.verb)) continue;
        for (std::string a; ws >> a;) c.args.push_back(a);
        if (c.verb == "option" && c.args.size() > 2) {
            // An option's value may hold spaces (a stored date): the rest of the line, as written.
            const size_t at = line.find(c.args[0]) + c.args[0].size();
            const size_t from = line.find_first_not_of(" \t", at), to = line.find_last_not_of(" \t\r");
            c.args = {c.args[0], line.substr(from, to - from + 1)};
        }
        const Shape* shape = nullptr;
        for (const auto& s : kShapes)
            if (c.verb == s.verb) shape = &s;
        auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(lineNo) + ": " + why + ": " + Shortened(raw);
            return false;
        };
        if (!shape) return fail("unknown command \"" + c.verb + "\"");
        int n = static_cast<int>(c.args.size());
        if (n < shape->minArgs || n > shape->maxArgs) return fail("wrong number of arguments for " + c.verb);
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
        if (c.verb == "frames") {
            long long v;
            if (!ToIntIn(c.args[0], 0, kMaxFrames, &v))
                return fail("frames takes a whole number from 0 to " + std::to_string(kMaxFrames));
        }
        if (c.verb == "wait" || (c.verb == "drag" && n == 5) || (c.verb == "drag-object" && n == 3)) {
            float f = 0;
            ToFloat(c.args.back(), &f);
            if (f < 0) return fail("a duration cannot be negative");
            if (f > kMaxSeconds) return fail("a duration cannot be longer than a day (86400 seconds)");
        }
        if (c.verb == "input") {
            const auto* kind = std::find_if(std::begin(kInputs), std::end(kInputs),
                                            [&](const auto& k) { return c.args[0] == k.first; });
            if (kind == std::end(kInputs)) return fail("unknown input \"" + c.args[0] + "\"");
            const bool pointer = kind->second == InputType::PointerDown ||
                                 kind->second == InputType::PointerMove ||
                                 kind->second == InputType::PointerUp;
            float f;
            if (pointer && (n != 3 || !ToFloat(c.args[1], &f) || !ToFloat(c.args[2], &f)))
                return fail("input " + c.args[0] + " takes X Y");
            if (!pointer && n != 1) return fail("input " + c.args[0] + " takes no position");
        }
        if (c.verb == "option" && std::find(std::begin(kScriptOptions), std::end(kScriptOptions),
                                            c.args[0]) == std::end(kScriptOptions))
            return fail(
                "a script may set --seed, --size, --start-scene, --room, --clock, --ads, --ads-close, "
                "--pref-int and --pref-string only");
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

bool ParseOptions(const std::vector<std::string>& args, DriverOptions* o, std::string* error) {
    o->headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            if (!value(&v) || !ToInt(v, &s) || s < 0 || s > 0xffffffffLL) {
                *error = "--seed takes a whole number from 0 to 4294967295";
                return false;
            }
            o->seed = static_cast<uint32_t>(s);
            o->seedGiven = true;
        } else if (a == "--start-scene") {
            if (!value(&o->startScene)) return false;
            if (o->startScene.empty()) {
                *error = "--start-scene needs a scene name";
                return false;
            }
        } else if (a == "--room") {
            long long r;
            if (!value(&v) || !ToInt(v, &r) || r < 1 || r > INT32_MAX) {
                *error = "--room takes a room number from 1";
                return false;
            }
            o->room = static_cast<int>(r);
        } else if (a == "--size") {
            if (!value(&v)) return false;
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            const bool digitsOnly = v.find_first_not_of("0123456789x") == std::string::npos;
            if (!digitsOnly || x == std::string::npos || !ToIntIn(v.substr(0, x), 64, 8192, &w) ||
                !ToIntIn(v.substr(x + 1), 64, 8192, &h)) {
                *error = "--size takes WxH from 64x64 to 8192x8192, for example 1920x1080: " + v;
                return false;
            }
            o->width = static_cast<int>(w);
            o->height = static_cast<int>(h);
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
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                *error = a + " takes KEY=VALUE";
                return false;
            }
            std::string key = v.substr(0, eq), val = v.substr(eq + 1);
            if (!IsValidUtf8(v)) {
                *error = a + " takes UTF-8 text; this value is not";
                return false;
            }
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
        } else if (a == "--fps") {
            o->fps = true;
        } else if (a == "--assets") {
            if (!value(&o->assetsDir)) return false;
        } else if (a == "--record") {
            if (!value(&o->recordPath)) return false;
        } else if (a == "--ads-close") {
            if (!value(&v) || (v != "button" && v != "self")) {
                *error = "--ads-close takes button or self";
                return false;
            }
            o->adsCloseByButton = v == "button";
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

Driver::Driver(DriverOptions options, GameHooks hooks)
    : m_opt(std::move(options)), m_hooks(std::move(hooks)) {}

Driver::~Driver() {
    Engine::Get().Shutdown();
    m_backend.reset();
}

bool Driver::Start(std::string* error) {
    Engine& e = Engine::Get();
    e.Shutdown();
    Log::Reset();
    UrlOpener::Reset();
    Log::SetEcho(m_opt.logPath.empty() ? (m_opt.headless ? "" : "-") : m_opt.logPath);
    BackendOptions bo;
    bo.width = m_opt.width;
    bo.height = m_opt.height;
    bo.assetsDir = m_opt.assetsDir;
    if (bo.assetsDir.empty()) {
        const auto tried = AssetsDirCandidates(ProgramDir(), TR_ASSETS_DIR);
        bo.assetsDir = FindAssetsDir(tried);
        if (bo.assetsDir.empty()) {
            std::string list;
            for (const auto& t : tried) list += (list.empty() ? "" : ", ") + t;
            *error = "cannot find the game's assets (looked in " + list + "); give --assets DIR";
            return false;
        }
    }
    bo.fixedStep = !m_opt.recordPath.empty();
    if (m_opt.headless) {
        m_backend = CreateHeadlessBackend(bo);
    } else {
        m_backend = CreateSdlBackend(bo, error);
        if (!m_backend) return false;
    }
    m_recorder = nullptr;
    if (!m_opt.recordPath.empty()) {
        auto recorder = std::make_unique<InputRecorder>(std::move(m_backend), m_opt.recordPath);
        if (!recorder->Opened()) {
            *error = "cannot write the recording " + m_opt.recordPath;
            return false;
        }
        m_recorder = recorder.get();
        m_backend = std::move(recorder);
    }
    Settings::headless = m_opt.headless;
    AdBehaviour::cardsCloseThemselves = m_opt.headless && !m_opt.adsCloseByButton;
    Settings::adsMode = m_opt.adsMode;
    e.Init(m_backend.get(), bo.assetsDir);
    uint32_t seed =
        m_opt.seedGiven || m_opt.headless ? m_opt.seed : static_cast<uint32_t>(std::time(nullptr));
    e.Seed(seed);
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
    for (auto& [k, v] : m_opt.prefInts) ps.SetInt(k, v);
    for (auto& [k, v] : m_opt.prefStrings) ps.SetString(k, v);
    if (m_recorder) m_recorder->WriteOptions(RecordedOptions());
    if (m_hooks.registerGame) m_hooks.registerGame();
    if (m_hooks.boot) m_hooks.boot(m_opt);
    m_started = true;
    return true;
}

void Driver::Frame() {
    Engine::Get().Frame();
    if (Engine::Get().quitRequested) m_quit = true;
    if (const int s = QuitSignals::Received(); s && !m_quit) {
        Log::Info(std::string("Quitting on ") + QuitSignals::Name(s));
        m_quit = true;
    }
    // Progress reaches the disk in the frame it changed (an unlock, a setting, the pause notification's
    // writes), not only at a quit the player may never get to.
    std::string err;
    if (!PreferenceStore::Instance().SaveIfChanged(&err)) Log::Error("preferences not saved: " + err);
}

void Driver::Frames(int n) {
    for (int i = 0; i < n && !m_quit; ++i) Frame();
}

void Driver::Inject(InputType t, float x, float y) {
    InputEvent ev;
    ev.type = t;
    ev.x = x;
    ev.y = y;
    m_backend->InjectEvent(ev);
}

bool Driver::ObjectScreenPos(const std::string& path, float* x, float* y) const {
    Engine& e = Engine::Get();
    GameObject* go = e.Find(path);
    if (!go) return false;
    Vec2 s = e.WorldToScreen(go->Position());
    *x = s.x;
    *y = s.y;
    return true;
}

void Driver::Drag(float x1, float y1, float x2, float y2, float seconds) {
    Inject(InputType::PointerDown, x1, y1);
    Frame();
    int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= steps && !m_quit; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Inject(InputType::PointerMove, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
        Frame();
    }
    Inject(InputType::PointerUp, x2, y2);
    Frame();
}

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
        Frames(static_cast<int>(std::llround(double(num(0)) * 60)));
    } else if (v == "frames") {
        long long n = 0;
        ToInt(c.args[0], &n);
        Frames(static_cast<int>(n));
    } else if (v == "tap") {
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
        if (!ObjectScreenPos(c.args[0], &x, &y)) return fail("no active object \"" + c.args[0] + "\"");
        Inject(InputType::PointerDown, x, y);
        Frame();
        Inject(InputType::PointerUp, x, y);
        Frame();
    } else if (v == "drag-object") {
        float x1, y1, x2, y2;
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
        m_quit = true;
    } else if (v == "input") {
        for (const auto& [name, type] : kInputs)
            if (c.args[0] == name)
                Inject(type, c.args.size() == 3 ? num(1) : 0, c.args.size() == 3 ? num(2) : 0);
    } else if (v == "option") {
        return fail("option lines belong at the top of a script given with --script");
    } else if (v == "clock") {
        int64_t t;
        Clock::ParseIso(c.args[0], &t);
        Clock::SetFixed(t);
    } else if (v == "screenshot") {
        std::error_code ec;
        std::filesystem::create_directories(m_opt.outDir, ec);
        if (ec) return fail("cannot make the folder " + m_opt.outDir + " (" + ec.message() + ")");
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
    if (!PreferenceStore::Instance().Save(&err)) Log::Error("preferences not saved: " + err);
    if (m_recorder) m_recorder->Close();
    if (!m_opt.dumpPath.empty()) {
        if (!WriteFileAtomically(m_opt.dumpPath, DumpText(Dump()), &err))
            std::cerr << "tidyrooms: " << err << "\n";
    }
}

bool CheckOptionPaths(const DriverOptions& o, const GameHooks& game, std::string* error) {
    const std::vector<std::string>& scenes = game.sceneNames;
    namespace fs = std::filesystem;
    std::error_code ec;
    auto kind = [&](const std::string& p) { return fs::status(p, ec).type(); };
    // A file the run writes at the end must have its folder now, so a bad name stops the run before
    // anything is played or written.
    auto writable = [&](const char* option, const std::string& p) {
        if (p.empty() || p == "-") return true;
        if (kind(p) == fs::file_type::directory) {
            *error = std::string(option) + " names a folder, not a file: " + p;
            return false;
        }
        const fs::path parent = fs::path(p).parent_path();
        // The --out folder is made when the run starts, so a file may go there.
        const bool inOut = parent.lexically_normal() == fs::path(o.outDir).lexically_normal();
        if (!parent.empty() && !inOut && kind(parent.string()) != fs::file_type::directory) {
            *error = std::string(option) + " is in a folder that does not exist: " + parent.string();
            return false;
        }
        return true;
    };
    if (!writable("--dump", o.dumpPath) || !writable("--log", o.logPath) ||
        !writable("--record", o.recordPath))
        return false;
    if (!o.prefsPath.empty() && kind(o.prefsPath) == fs::file_type::directory) {
        *error = "--prefs names a folder, not a file: " + o.prefsPath;
        return false;
    }
    if (!o.scriptPath.empty() && o.scriptPath != "-" && kind(o.scriptPath) == fs::file_type::directory) {
        *error = "--script names a folder, not a file: " + o.scriptPath;
        return false;
    }
    // --out may not exist yet, but must be able to become a folder.
    for (fs::path p = o.outDir; !p.empty(); p = p.parent_path()) {
        const auto k = kind(p.string());
        if (k == fs::file_type::directory) break;
        if (k != fs::file_type::not_found) {
            *error = "--out cannot be a folder: " + p.string() + " is a file";
            return false;
        }
        if (p == p.parent_path()) break;
    }
    if (!o.startScene.empty() && !scenes.empty() &&
        std::find(scenes.begin(), scenes.end(), o.startScene) == scenes.end()) {
        std::string names;
        for (const auto& s : scenes) names += (names.empty() ? "" : ", ") + s;
        *error = "--start-scene names no scene: " + o.startScene + " (scenes: " + names + ")";
        return false;
    }
    if (!o.assetsDir.empty() && FindAssetsDir({o.assetsDir}).empty()) {
        *error = "--assets names no folder of the game's assets (with ui/ and rooms/ in it): " + o.assetsDir;
        return false;
    }
    if (o.room > game.roomCount && game.roomCount > 0) {
        *error = "--room takes a room number from 1 to " + std::to_string(game.roomCount);
        return false;
    }
    return true;
}

bool Driver::ApplyScriptOptions(std::vector<ScriptCommand>* cmds, std::string* error) {
    size_t n = 0;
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
    if (!m_opt.headless || m_opt.adsCloseByButton) lines.push_back("--ads-close button");
    // The store as the play found it, so the replay starts from the same progress and settings.
    const nlohmann::json store = PreferenceStore::Instance().Dump();
    for (const auto& [k, v] : store["ints"].items())
        if (k.find_first_of(" \t\r\n") == std::string::npos)
            lines.push_back("--pref-int " + k + "=" + std::to_string(v.get<int>()));
    for (const auto& [k, v] : store["strings"].items()) {
        const std::string text = v.get<std::string>();
        if (k.find_first_of(" \t\r\n") == std::string::npos &&
            text.find_first_of("\t\r\n#") == std::string::npos)
            lines.push_back("--pref-string " + k + "=" + text);
    }
    return lines;
}

int Driver::Run() {
    std::string error;
    if (!CheckOptionPaths(m_opt, m_hooks, &error)) {
        std::cerr << "tidyrooms: " << error << "\n";
        return 2;
    }
    std::string script;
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
    if (haveScript && (!ParseScript(script, &cmds, &error) || !ApplyScriptOptions(&cmds, &error) ||
                       !CheckOptionPaths(m_opt, m_hooks, &error))) {
        std::cerr << "tidyrooms: " << error << "\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(m_opt.outDir, ec);
    if (ec) {
        std::cerr << "tidyrooms: --out cannot be made: " << m_opt.outDir << " (" << ec.message() << ")\n";
        return 2;
    }
    QuitSignals::Install();
    if (!Start(&error)) {
        std::cerr << "tidyrooms: " << error << "\n";
        return 1;
    }
    int status = 0;
    if (haveScript) {
        for (const auto& c : cmds) {
            if (m_quit) break;
            if (!Execute(c, &error)) {
                std::cerr << "tidyrooms: " << error << "\n";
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
