// A seeded mutation fuzzer for everything the game reads from outside: the preference store's text, the
// driver's scripts and option lists, and the two date formats. Each case is a mutation of a known good
// input; a case fails when the reader throws, crashes (run it in the sanitizer build), or accepts text
// that does not read back the same way. Failing cases are written to the --found folder.
// The outputs target writes at mutated paths among planted links, FIFOs and folders (Hostile.h; it
// touches the disk, so "all" means the readers only); the script target also runs the fixed huge-script
// cases.
//
//   fuzz TARGET [--cases N] [--seconds S] [--seed N] [--found DIR]
//   TARGET: store script options date outputs all
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hostile.h"
#include "platform/core/Clock.h"
#include "platform/core/PreferenceFormat.h"
#include "platform/driver/HeadlessDriver.h"
#include "room/RoomFacts.h"

namespace {

// Set by a check when the reader accepted its case.
bool g_accepted = false;

using Check = std::function<std::string(const std::string&)>;  // "" = fine, else what went wrong

// The name is what the command line selects. The seeds must not be empty, because main indexes the
// corpus without testing for that.
struct Target {
    const char* name;
    std::vector<std::string> seeds;
    Check check;
};

// The first six entries must stay numbers, since the digit-replacing mutation picks only from
// them. Some sit right at a limit: 2147483647 is the largest 32-bit int, 2147483648 is one above
// it and -2147483649 is one below the smallest.
const char* const kTokens[] = {"1e400",      "-1e999",      "2147483647",
                               "2147483648", "-2147483649", "99999999999999999999",
                               "0.5",        "nan",         "inf",
                               "-0",         "\\ud800",     "\\u0000",
                               "\xff",       "\xc3\x28",    "\xed\xa0\x80",
                               "\"",         "\\",          "{",
                               "}",          "[",           "]",
                               ",",          ":",           "\n",
                               "\r\n",       " ",           "#",
                               "x",          "/",           "T",
                               "AM",         "PM",          "12",
                               "59",         "60",          "02/29/",
                               "9999",       "0000",        "--",
                               "="};

// One generator feeds the edits and also main's choice of which input to mutate and which mutant
// to keep. A seed therefore replays a run only while the sequence of draws stays the same: adding
// or removing a draw anywhere changes the cases after it.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_rng(seed) {}

    // Gives 0 to n - 1. The distribution's upper bound is inclusive, and for n = 0 the subtraction
    // would wrap to the largest size_t, so that case returns 0 without drawing. A 0 from an empty
    // range is not a valid index, so callers test for emptiness themselves.
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_rng); }

    // Applies one to four edits, each on the result of the one before, so a single case can
    // combine several kinds of damage. The text is taken by value and the corpus entry it came
    // from stays as it was.
    std::string Mutate(std::string s, const std::vector<std::string>& corpus) {
        const int rounds = 1 + int(Below(4));
        for (int r = 0; r < rounds; ++r) {
            // May equal the size, one past the last byte, so that insertions can also append. It
            // is drawn afresh each round because the previous edit may have changed the length.
            const size_t at = Below(s.size() + 1);
            switch (Below(9)) {
                case 0:  // flip a bit
                    if (!s.empty()) s[Below(s.size())] ^= char(1 << Below(8));
                    break;
                case 1:  // any byte
                    if (!s.empty()) s[Below(s.size())] = char(Below(256));
                    break;
                case 2:  // a token that has broken readers before
                    s.insert(at, kTokens[Below(std::size(kTokens))]);
                    break;
                case 3: {  // cut a range
                    // At most 16 bytes and not beyond the end: with 20 bytes and a start of 15,
                    // the length is 0 to 5.
                    const size_t len = Below(std::min<size_t>(s.size() - std::min(at, s.size()), 16) + 1);
                    s.erase(std::min(at, s.size()), len);
                    break;
                }
                case 4: {  // repeat a range, sometimes a great many times (deep nesting, long lines)
                    if (s.empty()) break;
                    const size_t from = Below(s.size());
                    const size_t len = 1 + Below(std::min<size_t>(s.size() - from, 8));
                    // One time in eight the count is 1000 to 20999, otherwise 1 to 4. With the
                    // longest piece of 8 bytes, one edit adds up to 167992 bytes.
                    const size_t times = Below(8) == 0 ? 1000 + Below(20000) : 1 + Below(4);
                    // The run is built apart from the text, so the insertion does not read from
                    // the string it is changing.
                    std::string piece = s.substr(from, len), run;
                    for (size_t i = 0; i < times; ++i) run += piece;
                    s.insert(from, run);
                    break;
                }
                case 5: {  // splice in part of another case
                    const std::string& other = corpus[Below(corpus.size())];
                    if (other.empty()) break;
                    const size_t from = Below(other.size());
                    // The length is counted from the chosen start, so the piece may be anything
                    // from one byte to the whole rest of the other case.
                    s.insert(at, other.substr(from, 1 + Below(other.size() - from)));
                    break;
                }
                case 6: {  // change a number
                    // Looks for the first digit at or after the random position and swaps the
                    // digits from there to the end of the run for one token, so "LastLevel=55" can
                    // become "LastLevel=1e400". With no digit left, the round changes nothing.
                    for (size_t i = at; i < s.size(); ++i)
                        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
                            size_t j = i;
                            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
                            s.replace(i, j - i, kTokens[Below(6)]);
                            break;
                        }
                    break;
                }
                case 7:  // truncate
                    s.resize(Below(s.size() + 1));
                    break;
                // Reached only by 8, the one value of the draw without its own case.
                default:  // a few random bytes
                    for (size_t k = 1 + Below(4); k > 0; --k)
                        s.insert(s.begin() + long(at), char(Below(256)));
                    break;
            }
        }
        // Caps a case at 4 MiB, whatever the edits added up to.
        if (s.size() > (4u << 20)) s.resize(4u << 20);
        return s;
    }

private:
    std::mt19937 m_rng;
};

// The parser returns a message when it refuses and nothing when it accepts, so a set result is the
// harmless outcome here.
std::string CheckStore(const std::string& text) {
    tr::PreferenceData data;
    if (tr::ParsePreferences(text, &data)) return "";
    g_accepted = true;
    // What is accepted must read back as the same data after a save.
    tr::PreferenceData again;
    if (auto why = tr::ParsePreferences(tr::FormatPreferences(data), &again))
        return "accepted text does not read back: " + *why;
    // Compares the parsed data and not the text, because formatting may legitimately change
    // spacing or order.
    if (!(again == data)) return "accepted text reads back different";
    return "";
}

// Refusals are checked as well: the message has to fit on one line. For an accepted script the
// test is only that parsing neither threw nor crashed.
std::string CheckScript(const std::string& text) {
    std::vector<tr::ScriptCommand> cmds;
    std::string error;
    if (!tr::ParseScript(text, &cmds, &error)) {
        if (error.find('\n') != std::string::npos) return "error is more than one line";
        return "";
    }
    g_accepted = true;
    return "";
}

// An option list is the case split at newlines.
std::string CheckOptions(const std::string& text) {
    std::vector<std::string> args;
    std::stringstream in(text);
    // An empty line becomes an empty argument, while a newline at the very end adds none:
    // "--seed\n7\n" gives two arguments.
    for (std::string a; std::getline(in, a);) args.push_back(a);
    tr::DriverOptions o;
    std::string error;
    if (!tr::ParseOptions(args, &o, &error)) return "";
    g_accepted = true;
    // Both limits are themselves allowed, so 64 and 8192 pass.
    if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
        return "accepted a size out of range";
    for (const auto& [k, v] : o.prefStrings)
        if (!tr::IsValidUtf8(k) || !tr::IsValidUtf8(v)) return "accepted text that is not UTF-8";
    tr::GameHooks game;
    game.sceneNames = {"Start", "Splash", "Home", "Map", "Room"};
    game.roomCount = roomfacts::RoomCount();
    // The driver reads the number, the game's rooms bound it.
    if (tr::CheckOptionPaths(o, game, &error) && (o.room < 0 || o.room > roomfacts::RoomCount()))
        return "accepted a room out of range";
    return "";
}

// Each text goes to both parsers, and either one accepting it marks the case as accepted. The
// round trip compares times and not text, so a date may be written back in another spelling as
// long as it means the same moment.
std::string CheckDate(const std::string& text) {
    int64_t t = 0;
    if (tr::Clock::ParseGeneral(text, &t)) {
        g_accepted = true;
        int64_t back = 0;
        if (!tr::Clock::ParseGeneral(tr::Clock::FormatGeneral(t), &back) || back != t)
            return "general date does not read back: " + tr::Clock::FormatGeneral(t);
    }
    if (tr::Clock::ParseIso(text, &t)) {
        g_accepted = true;
        int64_t back = 0;
        if (!tr::Clock::ParseIso(tr::Clock::FormatIso(t), &back) || back != t)
            return "ISO date does not read back: " + tr::Clock::FormatIso(t);
    }
    return "";
}

// The seeds are valid or nearly valid inputs, so that a few edits land close to the edge of what a
// reader takes. Main tests the names "outputs" and "script" literally, so a rename has to be
// carried over there. The outputs seeds name entries planted in the sandbox, and its lambda hands
// over g_accepted because that check lives in another source file.
std::vector<Target> Targets() {
    return {
        {"store",
         {R"({"version":1,"ints":{"LastLevel":3,"TUTORIAL":1,"SoundOn":0},"strings":{"VremeQuit":"12/23/2026 9:54:28 AM"}})",
          R"({"version":1,"ints":{},"strings":{}})",
          "{\n  \"ints\": {\n    \"appStartedNumber\": 2147483647\n  },\n  \"strings\": {\"k\": "
          "\"\\u00e9\\\"\"},\n  "
          "\"version\": 1\n}\n"},
         &CheckStore},
        {"script",
         {"wait 2.5\ntap 960 540\nframes 3\ndrag 100 100 900 500 0.4\nback\n",
          "tap-object Canvas/BtnPause\ndrag-object A/B C/D 0.3\nscreenshot room1\ndump state # end\n",
          "press 1 2\nmove 3 4\nrelease 5 6\napp-pause\napp-resume\nclock 2026-12-23T09:54:28\napp-quit\n"},
         &CheckScript},
        {"options",
         {"--headless\n--seed\n7\n--size\n1280x720\n--room\n3\n--start-scene\nRoom",
          "--pref-int\nLastLevel=5\n--pref-string\nVremeQuit=12/23/2026 9:54:28 AM\n--ads\nslow",
          "--clock\n2026-12-23T09:54:28\n--out\n/tmp/x\n--dump\n/tmp/x/d.json\n--script\n-"},
         &CheckOptions},
        {"date",
         {"12/23/2026 9:54:28 AM", "2/29/2024 12:00:00 PM", "2026-12-23T09:54:28", "1/1/0001 12:00:00 AM"},
         &CheckDate},
        {"outputs",
         {"link", "fifo", "dir", "dir/inner", "dirlink/new.json", "victim", "new.json", std::string(300, 'n'),
          "dir/" + std::string(255, 'n') + ".png", "missing/x.json"},
         [](const std::string& text) { return fuzzcases::CheckOutputPath(text, &g_accepted); }},
    };
}

// Shows at most 64 bytes as hex, so newlines and control bytes cannot garble the report line: "AM"
// prints as 414d.
std::string Hex(const std::string& s) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < std::min<size_t>(s.size(), 64); ++i) {
        // Without the cast a byte above 0x7f could be sign-extended to a negative int and print as
        // eight digits.
        std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(s[i]));
        out += buf;
    }
    return out + (s.size() > 64 ? "..." : "");
}

}  // namespace

// Exits with 0 when nothing was found, 1 when there were findings and 2 for a usage error.
int main(int argc, char** argv) {
    std::string which = argc > 1 ? argv[1] : "";
    // A negative value means the limit was not given. If both limits are given, the one reached
    // first ends the target.
    long long cases = -1;
    double seconds = -1;
    uint32_t seed = 1;
    std::string found = "fuzz-found";
    // Options come in name and value pairs after the target. An unknown name clears the target,
    // which leaves the list below empty and so leads to the usage text.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--cases")
            cases = std::atoll(v.c_str());
        else if (a == "--seconds")
            seconds = std::atof(v.c_str());
        else if (a == "--seed")
            seed = uint32_t(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--found")
            found = v;
        else
            which.clear();
    }
    std::vector<Target> targets;
    for (auto& t : Targets())
        if ((which == "all" && t.name != std::string("outputs")) || which == t.name) targets.push_back(t);
    if (targets.empty()) {
        std::cerr << "usage: fuzz store|script|options|date|outputs|all [--cases N] [--seconds S] [--seed N] "
                     "[--found DIR]\n";
        return 2;
    }
    // Without this, a run given neither limit would never end.
    if (cases < 0 && seconds < 0) cases = 10000;
    int findings = 0;
    for (auto& t : targets) {
        // Seeded anew for each target, so under a case limit a target gets the same cases alone as
        // it does within "all".
        Mutator m(seed);
        // Starts as the seeds and grows as mutants are kept: about one in four accepted and one in
        // 64 refused, if shorter than 4096 bytes, up to 2000 entries.
        std::vector<std::string> corpus = t.seeds;
        const auto start = std::chrono::steady_clock::now();
        long long n = 0, accepted = 0;
        for (;; ++n) {
            if (cases >= 0 && n >= cases) break;
            // Reads the clock only on every 64th case to keep its cost down, so a run may go up to
            // 63 cases past its time.
            if (seconds >= 0 && (n & 63) == 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
                break;
            const std::string input = m.Mutate(corpus[m.Below(corpus.size())], corpus);
            std::string problem;
            // Most checks only ever set the flag, so it has to be cleared before each case.
            g_accepted = false;
            try {
                // An exception counts as a finding and the loop goes on with the next case.
                problem = t.check(input);
            } catch (const std::exception& e) {
                problem = std::string("threw: ") + e.what();
            } catch (...) {
                problem = "threw something";
            }
            if (!problem.empty()) {
                ++findings;
                std::filesystem::create_directories(found);
                // Named by target and case number, so repeating a run overwrites its earlier
                // files.
                const std::string file = found + "/" + t.name + "-" + std::to_string(n);
                std::ofstream(file, std::ios::binary) << input;
                std::cout << t.name << " case " << n << ": " << problem << " (" << Hex(input) << ", saved as "
                          << file << ")\n";
            } else if (corpus.size() < 2000 && input.size() < 4096 && m.Below(g_accepted ? 4 : 64) == 0) {
                // Keep some mutants, mostly accepted ones, so later cases reach further from the seeds.
                corpus.push_back(input);
            }
            accepted += g_accepted ? 1 : 0;
        }
        // Runs once after the mutated cases and is not part of their count; a finding here is
        // printed but no input is saved.
        if (t.name == std::string("script")) {
            if (const std::string problem = fuzzcases::CheckHugeScripts(); !problem.empty()) {
                ++findings;
                std::cout << "script, huge cases: " << problem << "\n";
            }
        }
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << t.name << ": " << n << " cases (" << accepted << " accepted) in " << spent << " s, seed "
                  << seed << ", " << findings << " findings so far\n";
    }
    // Comes last, since the script and outputs targets both use the sandbox.
    fuzzcases::CleanOutputSandbox();
    return findings == 0 ? 0 : 1;
}
