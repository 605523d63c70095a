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

namespace {

// What an option does with its value (flags get ""); false with one line in *error for a bad value.
using ApplyFn = bool (*)(const std::string& v, DriverOptions* o, std::string* error);

// Parsing, the help text and the synopsis all walk this one table, so a new row is enough to make
// an option known to all three. info is what gets printed, apply is what ParseOptions runs on the
// value.
struct OptionRow {
    OptionInfo info;
    ApplyFn apply;
};

// Gives back false so that a check can report and leave in one statement. *error is written
// without a test for null.
bool Fail(std::string* error, std::string why) {
    *error = std::move(why);
    return false;
}

// Gives back true so that a row taking any text can end with it. Parsing looks at no file: whether
// a path can be used is for CheckOptionPaths.
bool Set(const std::string& v, std::string* to) {
    *to = v;
    return true;
}

bool Pref(const char* option, bool isInt, const std::string& v, DriverOptions* o, std::string* error) {
    // The first '=' splits, so a value may hold more of them: "a=b=c" gives the key "a" and the
    // value "b=c". An '=' at position 0 would mean an empty key and is refused.
    const auto eq = v.find('=');
    if (eq == std::string::npos || eq == 0) return Fail(error, std::string(option) + " takes KEY=VALUE");
    if (!IsValidUtf8(v)) return Fail(error, std::string(option) + " takes UTF-8 text; this value is not");
    const std::string key = v.substr(0, eq), val = v.substr(eq + 1);
    if (!isInt) {
        // Only collected here. Start puts the pairs into the store once it is open, in the order
        // given, so of two with the same key the later is set last.
        o->prefStrings.push_back({key, val});
        return true;
    }
    long long n;
    // Read as 64 bits first, so that 2147483648 is refused as out of range; the cast below then
    // cannot change the number.
    if (!ToInt(val, &n) || n < INT32_MIN || n > INT32_MAX)
        return Fail(error, "--pref-int needs a 32-bit whole number: " + v);
    o->prefInts.push_back({key, static_cast<int32_t>(n)});
    return true;
}

// Every option the game takes, in the order --help and the synopsis list them.
const OptionRow kOptions[] = {
    {{"--help", "", false, "print this text and exit"},
     [](const std::string&, DriverOptions* o, std::string*) { return o->help = true; }},
    {{"--version", "", false, "print the program's name and version and exit"},
     [](const std::string&, DriverOptions* o, std::string*) { return o->version = true; }},
    {{"--headless", "", false, "run without a window, on the fixed 1/60 s clock (for tests and scripts)"},
     [](const std::string&, DriverOptions* o, std::string*) { return o->headless = true; }},
    {{"--script", "FILE|-", false, "play the driver script in FILE (- reads standard input)"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->scriptPath); }},
    {{"--dump", "FILE", false, "write the state dump to FILE at the end of the run"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->dumpPath); }},
    {{"--out", "DIR", false, "the folder for screenshots and named dumps (made if missing; default .)"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->outDir); }},
    {{"--prefs", "FILE", false, "the store of progress and settings (default: the user's data folder)"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->prefsPath); }},
    {{"--seed", "N", false, "the random seed, 0 to 4294967295"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         long long s;
         if (!ToInt(v, &s) || s < 0 || s > 0xffffffffLL)
             return Fail(e, "--seed takes a whole number from 0 to 4294967295");
         o->seed = static_cast<uint32_t>(s);
         // Kept apart from the number because 0 is a valid seed: Start needs to know whether one
         // was given at all. The assignment is also the true this function returns.
         return o->seedGiven = true;
     }},
    {{"--start-scene", "NAME", false, "start in this scene (Splash, Home, Map, Room)"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         // CheckOptionPaths takes an empty startScene to mean that no scene was asked for, so an
         // empty name has to be refused here.
         if (v.empty()) return Fail(e, "--start-scene needs a scene name");
         o->startScene = v;
         return true;
     }},
    {{"--room", "N", false, "the room --start-scene Room opens, from 1"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         long long r;
         // Only the lower end and the int range are checked now. The game's own number of rooms
         // comes with its data, so CheckOptionPaths compares against it later.
         if (!ToInt(v, &r) || r < 1 || r > INT32_MAX) return Fail(e, "--room takes a room number from 1");
         o->room = static_cast<int>(r);
         return true;
     }},
    {{"--size", "WxH", false, "the screen in pixels, 64x64 to 8192x8192 (default 1920x1080)"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         const size_t x = v.find('x');
         long long w = 0, h = 0;
         // Rules out signs, spaces and points. A second 'x' gets past this test but not the next:
         // "64x64x64" leaves "64x64" as the height, which is no whole number.
         const bool digitsOnly = v.find_first_not_of("0123456789x") == std::string::npos;
         // The test for a missing 'x' must come before the second substr: npos + 1 wraps to 0, and
         // the whole text would be read as the height. "1920x1080" has its 'x' at 4 and gives
         // "1920" and "1080".
         if (!digitsOnly || x == std::string::npos || !ToIntIn(v.substr(0, x), 64, 8192, &w) ||
             !ToIntIn(v.substr(x + 1), 64, 8192, &h))
             return Fail(e, "--size takes WxH from 64x64 to 8192x8192, for example 1920x1080: " + v);
         o->width = static_cast<int>(w);
         o->height = static_cast<int>(h);
         return true;
     }},
    {{"--clock", "YYYY-MM-DDTHH:MM:SS", false, "the local date and time the game sees at the start"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         int64_t t;
         // Parsed only to check the form; the text itself is kept, and Start parses it again when
         // it sets the clock.
         if (!Clock::ParseIso(v, &t)) return Fail(e, "--clock takes YYYY-MM-DDTHH:MM:SS");
         o->clock = v;
         return true;
     }},
    {{"--log", "FILE", false, "write the game's log to FILE (- is standard error)"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->logPath); }},
    {{"--pref-int", "KEY=N", true, "put a whole number in the store before the game starts"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         return Pref("--pref-int", true, v, o, e);
     }},
    {{"--pref-string", "KEY=TEXT", true, "put a text in the store before the game starts"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         return Pref("--pref-string", false, v, o, e);
     }},
    {{"--ads", "fill|none|slow|skip|fail|off", false, "how the simulated ad network answers (default fill)"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         // The match is exact, so adsMode can only become one of these six words. The list is
         // repeated in the message below and in the row's value text, and the three must agree.
         for (const char* m : {"fill", "none", "slow", "skip", "fail", "off"})
             if (v == m) {
                 o->adsMode = v;
                 return true;
             }
         return Fail(e, "--ads takes fill, none, slow, skip, fail or off");
     }},
    {{"--ads-close", "button|self", false,
      "whether ad cards wait for their close button or close themselves"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         if (v != "button" && v != "self") return Fail(e, "--ads-close takes button or self");
         // Other words were refused above, so false here means "self".
         o->adsCloseByButton = v == "button";
         return true;
     }},
    {{"--record", "FILE", false, "write what the player does in the window as a driver script"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->recordPath); }},
    {{"--fps", "", false, "show the frame rate at the bottom of the screen"},
     [](const std::string&, DriverOptions* o, std::string*) { return o->fps = true; }},
    {{"--assets", "DIR", false, "the folder of the game's assets (default: found beside the program)"},
     [](const std::string& v, DriverOptions* o, std::string*) { return Set(v, &o->assetsDir); }},
    {{"--renderer", "auto|gpu|software", false, "what the window draws with (default auto)"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         if (v == "auto")
             o->renderer = RendererChoice::Auto;
         else if (v == "gpu")
             o->renderer = RendererChoice::Gpu;
         else if (v == "software")
             o->renderer = RendererChoice::Software;
         else
             return Fail(e, "--renderer takes auto, gpu or software: " + v);
         return true;
     }},
    {{"--prefs-writes", "background|sync", false, "write the store on a writer thread or on the spot"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         // Only these two words get through, so Start can compare with "background" alone; an
         // empty prefsWrites is left to mean that the option was not given.
         if (v != "background" && v != "sync") return Fail(e, "--prefs-writes takes background or sync");
         o->prefsWrites = v;
         return true;
     }},
    {{"--picture-cache", "off|DIR", false, "where rasterised pictures are kept between runs"},
     [](const std::string& v, DriverOptions* o, std::string* e) {
         // The text is passed on as given; the word off is not told apart from a folder's name
         // here.
         if (v.empty()) return Fail(e, "--picture-cache takes off or a folder");
         o->pictureCache = v;
         return true;
     }},
};

// The usage lines: words wrapped at 100 columns, continuation lines under the first option.
std::string Wrapped(const std::string& head, const std::vector<std::string>& words) {
    std::string out, line = head;
    // As wide as the head and the space after it: under "tidyrooms", 9 characters, a continuation
    // line starts with 10 spaces.
    const std::string indent(head.size() + 1, ' ');
    for (const std::string& w : words) {
        // The sum counts the joining space, so a line of exactly 100 is kept. The second test is
        // false while the line holds only the head, so the first word stays beside it however long
        // it is.
        if (line.size() + 1 + w.size() > 100 && line.size() > indent.size()) {
            out += line + "\n";
            line = indent + w;
        } else {
            line += " " + w;
        }
    }
    // The loop only stores a line when the next word does not fit, so the last one is still in
    // hand here.
    return out + line + "\n";
}

}  // namespace

std::vector<OptionInfo> OptionList() {
    std::vector<OptionInfo> out;
    for (const OptionRow& s : kOptions) out.push_back(s.info);
    return out;
}

namespace {

// Each option becomes one word for Wrapped, such as "[--seed N]" or "[--pref-int KEY=N]...", so a
// line never breaks between an option and its value. The head sets the indent, which is why the
// two callers pass their own.
std::string SynopsisAfter(const std::string& head) {
    std::vector<std::string> words;
    for (const OptionRow& s : kOptions) {
        // Appended piece by piece: GCC 12 sees a false overlap in "[" + std::string (its bug 105329).
        std::string w = "[";
        w += s.info.name;
        if (*s.info.value) {
            w += ' ';
            w += s.info.value;
        }
        w += s.info.repeats ? "]..." : "]";
        words.push_back(w);
    }
    return Wrapped(head, words);
}

}  // namespace

std::string Synopsis() {
    return SynopsisAfter("tidyrooms");
}

std::string HelpText() {
    std::string out = SynopsisAfter("usage: tidyrooms") + "\n";
    for (const OptionRow& s : kOptions) {
        std::string left = "  " + std::string(s.info.name) + (*s.info.value ? " " : "") + s.info.value;
        // Help starts at column 38, or two spaces after a longer left part. "  --seed N" is 10
        // characters and gets 28 spaces; the --ads row is 36 and comes out at exactly 38.
        left.resize(std::max<size_t>(left.size() + 2, 38), ' ');
        out += left + s.info.help + (s.info.repeats ? " (may be repeated)" : "") + "\n";
    }
    return out;
}

// Applies the arguments from left to right straight into *o, so a single option given twice keeps
// its last value. On failure the options before the bad one stay applied, and the caller should
// not go on with *o.
bool ParseOptions(const std::vector<std::string>& args, DriverOptions* o, std::string* error) {
    // Cleared on each call, also when only one option is being read. ApplyScriptOptions calls this
    // once per script line and therefore saves and restores the flag around it.
    o->headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionRow* row = nullptr;
        // The whole argument must equal the name, so "--seed=5" is an unknown option; the value
        // has to be an argument of its own.
        for (const OptionRow& s : kOptions)
            if (a == s.info.name) row = &s;
        if (!row) return Fail(error, "unknown option " + a);
        std::string v;
        if (*row->info.value) {
            if (i + 1 >= args.size()) return Fail(error, a + " needs a value");
            // The next argument is the value whatever it looks like: after --dump, "--seed" is
            // taken as a file name. Moving i keeps the loop from reading it again as an option.
            v = args[++i];
        }
        if (!row->apply(v, o, error)) return false;
    }
    return true;
}

// Needs game.roomCount already filled in, so CheckBeforeStart loads the data first. It stops at
// the first problem, and it runs a second time when a script's option lines may have changed the
// options.
bool CheckOptionPaths(const DriverOptions& o, const GameHooks& game, std::string* error) {
    const std::vector<std::string>& scenes = game.sceneNames;
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code form does not throw: a missing path comes back as not_found. Links are
    // followed, so a link to a folder counts as a folder.
    auto kind = [&](const std::string& p) { return fs::status(p, ec).type(); };
    // A file the run writes at the end must have its folder now, so a bad name stops the run before
    // anything is played or written.
    auto writable = [&](const char* option, const std::string& p) {
        // There is no file to check for these. The std::string around the name makes this compare
        // text and not two pointers.
        if (p.empty() || p == "-" || (option == std::string("--log") && p == kNoLog)) return true;
        if (kind(p) == fs::file_type::directory) {
            *error = std::string(option) + " names a folder, not a file: " + p;
            return false;
        }
        const fs::path parent = fs::path(p).parent_path();
        // The --out folder is made when the run starts, so a file may go there.
        const bool inOut = parent.lexically_normal() == fs::path(o.outDir).lexically_normal();
        // A bare name such as "dump.json" has no parent and goes in the current folder. The
        // comparison with --out is of normalised text only, so "./out" and "out" match.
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
    // A store that does not exist yet passes; only a folder in its place is refused.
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
        // Climbs to the nearest thing that exists. For "a/b/c" with only "a" there, "c" and "b"
        // are not found and "a" is a folder, so the rest can be made; were "a" a file, it would be
        // named in the error.
        const auto k = kind(p.string());
        if (k == fs::file_type::directory) break;
        if (k != fs::file_type::not_found) {
            *error = "--out cannot be a folder: " + p.string() + " is a file";
            return false;
        }
        // The root is its own parent, and without this the loop would not end there. A relative
        // path ends by running out of parents.
        if (p == p.parent_path()) break;
    }
    // With no scene names from the game there is nothing to compare with, and any name passes.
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
    // A roomCount of 0 means the number is not known, and then no upper limit is set.
    if (o.room > game.roomCount && game.roomCount > 0) {
        *error = "--room takes a room number from 1 to " + std::to_string(game.roomCount);
        return false;
    }
    return true;
}

}  // namespace tr
