// The command line: reading the options, and the checks that need the file system and the game.
#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceFormat.h"
#include "platform/core/SafeFile.h"
#include "platform/driver/AssetsDir.h"
#include "platform/driver/DriverText.h"
#include "platform/driver/HeadlessDriver.h"

namespace tr {

using namespace drivertext;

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
        } else if (a == "--prefs-writes") {
            if (!value(&v) || (v != "background" && v != "sync")) {
                *error = "--prefs-writes takes background or sync";
                return false;
            }
            o->prefsWrites = v;
        } else if (a == "--renderer") {
            if (!value(&v)) return false;
            if (v == "auto") {
                o->renderer = RendererChoice::Auto;
            } else if (v == "gpu") {
                o->renderer = RendererChoice::Gpu;
            } else if (v == "software") {
                o->renderer = RendererChoice::Software;
            } else {
                *error = "--renderer takes auto, gpu or software: " + v;
                return false;
            }
        } else if (a == "--picture-cache") {
            if (!value(&o->pictureCache)) return false;
            if (o->pictureCache.empty()) {
                *error = "--picture-cache takes off or a folder";
                return false;
            }
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

bool CheckOptionPaths(const DriverOptions& o, const GameHooks& game, std::string* error) {
    const std::vector<std::string>& scenes = game.sceneNames;
    namespace fs = std::filesystem;
    std::error_code ec;
    auto kind = [&](const std::string& p) { return fs::status(p, ec).type(); };
    // A file the run writes at the end must have its folder now, so a bad name stops the run before
    // anything is played or written.
    auto writable = [&](const char* option, const std::string& p) {
        if (p.empty() || p == "-" || (option == std::string("--log") && p == kNoLog)) return true;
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
        // Written afresh and never through what is there: a link, a device, a FIFO is refused now.
        if (const std::string refused = safefile::RefusedTarget(p); !refused.empty()) {
            *error = std::string(option) + " cannot be written: " + p + " (" + refused + ")";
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

}  // namespace tr
