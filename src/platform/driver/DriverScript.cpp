// Reading a driver script: one command a line, every argument checked before anything is played.
#include <algorithm>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/driver/DriverText.h"
#include "platform/driver/HeadlessDriver.h"

namespace tr {

using namespace drivertext;

namespace {

// The part of a command's check that a table can hold: how many arguments, both ends included, and
// which must be numbers. Rules that hang on the verb itself are written out in ParseScript.
struct Shape {
    const char* verb;
    const char* usage;  // its arguments as the README writes them
    int minArgs, maxArgs;
    int numericArgs;  // how many leading args must be numbers (-1: all given)
};

// Every command a script may hold, in the order the README lists them.
const Shape kShapes[] = {
    {"wait", "S", 1, 1, 1},
    {"frames", "N", 1, 1, 1},
    {"tap", "X Y", 2, 2, 2},
    {"press", "X Y", 2, 2, 2},
    {"move", "X Y", 2, 2, 2},
    {"release", "X Y", 2, 2, 2},
    {"drag", "X1 Y1 X2 Y2 [S]", 4, 5, -1},
    {"tap-object", "PATH", 1, 1, 0},
    {"drag-object", "PATH TO-PATH [S]", 2, 3, 0},
    {"back", "", 0, 0, 0},
    {"app-pause", "", 0, 0, 0},
    {"app-resume", "", 0, 0, 0},
    {"app-quit", "", 0, 0, 0},
    {"clock", "YYYY-MM-DDTHH:MM:SS", 1, 1, 0},
    {"screenshot", "NAME", 1, 1, 0},
    {"dump", "NAME", 1, 1, 0},
    {"input", "KIND [X Y]", 1, 3, 0},
    {"option", "--NAME [VALUE]", 1, 2, 0},
};

// The options a script may carry at its top: those that decide how a recorded play starts.
const char* const kScriptOptions[] = {"--seed", "--size",     "--start-scene", "--room",     "--clock",
                                      "--ads",  "--pref-int", "--pref-string", "--ads-close"};

// The name becomes a file in the --out folder, with .png or .json added by Execute. Without a
// slash it cannot point to another folder. The cast is needed because isalnum is undefined for a
// negative char.
bool SafeName(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

}  // namespace

std::string ScriptCommandList() {
    std::string out;
    for (const Shape& s : kShapes)
        out += std::string(out.empty() ? "" : ", ") + "`" + s.verb + (*s.usage ? " " : "") + s.usage + "`";
    return out;
}

// Appends to *out as it goes, so after a failure the commands before the bad line are still in it;
// callers must play nothing when this returns false.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error) {
    if (!CheckScriptLines(text, error)) return false;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A '#' starts a comment anywhere, even inside an option's value. Without one, find gives
        // npos and substr takes the whole line.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream ws(line);
        ScriptCommand c;
        c.line = lineNo;
        c.text = raw;
        // Blank and comment lines make no command but have been counted, so that errors name the
        // line an editor shows.
        if (!(ws >> c.verb)) continue;
        for (std::string a; ws >> a;) c.args.push_back(a);
        // "option --pref-string k=a b" was split into three arguments and becomes two here,
        // "--pref-string" and "k=a b". Spaces inside the value stay as written; those at its end
        // are dropped.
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
        // With -1 the optional arguments count too: a drag with five has its duration checked
        // along with its four coordinates.
        int numeric = shape->numericArgs < 0 ? n : shape->numericArgs;
        for (int i = 0; i < numeric; ++i) {
            float f;
            if (!ToFloat(c.args[static_cast<size_t>(i)], &f))
                return fail("not a number: " + c.args[static_cast<size_t>(i)]);
        }
        // The number comes after two paths, and the table can only ask for leading ones.
        if (c.verb == "drag-object" && n == 3) {
            float f;
            if (!ToFloat(c.args[2], &f)) return fail("not a number: " + c.args[2]);
        }
        // The table's check lets "1.5" through as a number; a count of frames must also be whole.
        if (c.verb == "frames") {
            long long v;
            if (!ToIntIn(c.args[0], 0, kMaxFrames, &v))
                return fail("frames takes a whole number from 0 to " + std::to_string(kMaxFrames));
        }
        // In these three forms the duration is the last argument. It was found to be a number
        // above, so the result of ToFloat is not tested again.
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
            // n counts the input's name too, so 3 means the name, X and Y. f only receives the
            // values; Execute reads them again.
            if (pointer && (n != 3 || !ToFloat(c.args[1], &f) || !ToFloat(c.args[2], &f)))
                return fail("input " + c.args[0] + " takes X Y");
            if (!pointer && n != 1) return fail("input " + c.args[0] + " takes no position");
        }
        // Only the name is checked here. The value is read by ParseOptions when ApplyScriptOptions
        // applies the line, so "option --seed" alone passes here and fails there.
        if (c.verb == "option" && std::find(std::begin(kScriptOptions), std::end(kScriptOptions),
                                            c.args[0]) == std::end(kScriptOptions))
            return fail(
                "a script may set --seed, --size, --start-scene, --room, --clock, --ads, --ads-close, "
                "--pref-int and --pref-string only");
        // Execute parses the time again without looking at the result, so a bad one has to stop
        // here.
        if (c.verb == "clock") {
            int64_t t;
            if (!Clock::ParseIso(c.args[0], &t)) return fail("clock takes YYYY-MM-DDTHH:MM:SS");
        }
        if ((c.verb == "screenshot" || c.verb == "dump") && !SafeName(c.args[0]))
            return fail("a name may use letters, digits, '-', '_' and '.' only");
        out->push_back(std::move(c));
    }
    return CheckScriptLength(*out, error);
}

}  // namespace tr
