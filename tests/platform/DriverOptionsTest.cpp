// The game's command line as a hostile user types it: every bad value stops the run with status 2 and
// one line naming it, before anything is played or written; the quit signals end a run cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

// TR_BINARY_DIR has to be supplied when the tests are compiled; the game is expected right inside
// that folder.
const std::string kGame = std::string(TR_BINARY_DIR) + "/tidyrooms";

// Gives every test a temporary folder of its own holding one file and one folder. They serve as
// wrong kinds of path for the bad options and as the known contents that later listings are
// compared with.
class DriverOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-options-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the
        // real folder name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::ofstream(m_dir / "afile") << "x";
        fs::create_directory(m_dir / "afolder");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The run every case starts from: headless, writing a store, a dump, a log and an out folder.
    std::vector<std::string> Base() const {
        const std::string d = m_dir.string();
        // The script name "-" makes the game read its script from standard input, which is where
        // the second argument of RunChild goes. Tests change this run by appending options: a
        // later --script or --dump takes the place of the one given here.
        return {kGame,   "--headless", "--start-scene",   "Room",   "--room",         "1",     "--script",
                "-",     "--prefs",    d + "/prefs.json", "--dump", d + "/dump.json", "--log", d + "/log.txt",
                "--out", d + "/out"};
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to compare with a
        // literal list. The listing is not recursive: what lies inside out or afolder doesn't
        // appear.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Expand(const std::string& arg) const {
        std::string out = arg;
        // Replaces each "{d}", three characters long, and searches again from the start, so it
        // ends only if m_dir itself doesn't contain that marker.
        for (size_t at; (at = out.find("{d}")) != std::string::npos;) out.replace(at, 3, m_dir.string());
        return out;
    }

    fs::path m_dir;
};

// The counterpart of the bad-value cases: it shows that the base options do create each of these
// files, so their absence there means something. The lock file stays behind after a normal exit.
TEST_F(DriverOptionsTest, TheBaseRunWritesEverything) {
    const ChildResult r = RunChild(Base(), "wait 0.5\ndump mid\n");
    EXPECT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(Files(), (std::vector<std::string>{"afile", "afolder", "dump.json", "log.txt", "out",
                                                 "prefs.json", "prefs.json.lock"}));
    EXPECT_TRUE(fs::exists(m_dir / "out" / "mid.json"));
}

// An empty script stands for a short valid one, so that only the options can be at fault.
struct BadValue {
    const char* name;
    std::vector<std::string> args;  // after the base options; "{d}" is the test's folder
    std::string script;
    std::string named;  // what the one line must name
};

class DriverBadValues : public DriverOptionsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(DriverBadValues, ExitTwoWithOneLineAndWriteNothing) {
    std::vector<std::string> argv = Base();
    for (const auto& a : GetParam().args) argv.push_back(Expand(a));
    const ChildResult r = RunChild(argv, GetParam().script.empty() ? "wait 0.1\n" : GetParam().script);
    // Checked apart from the status, so a crash is not mistaken for an orderly refusal.
    EXPECT_EQ(r.signal, 0) << r.stderrText;
    EXPECT_EQ(r.status, 2) << r.stderrText;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(r.stderrText.rfind("tidyrooms: ", 0), 0u) << r.stderrText;
    EXPECT_NE(r.stderrText.find(GetParam().named), std::string::npos) << r.stderrText;
    // Only the two things SetUp made may be there, not even a lock file. This also holds for the
    // cases whose script begins with valid lines, so a script has to be checked to its end before
    // the run starts.
    EXPECT_EQ(Files(), (std::vector<std::string>{"afile", "afolder"}));
}

INSTANTIATE_TEST_SUITE_P(
    , DriverBadValues,
    ::testing::Values(
        BadValue{"SeedPastThirtyTwoBits", {"--seed", "99999999999999999999"}, "", "--seed"},
        BadValue{"SizeThatWraps", {"--size", "4294967296x1080"}, "", "--size"},
        BadValue{"SizeNegative", {"--size", "-1920x1080"}, "", "--size"},
        BadValue{"SizeWithTail", {"--size", "1920x1080x"}, "", "--size"},
        BadValue{"SizeWithSpaces", {"--size", " 1920x 1080"}, "", "--size"},
        BadValue{"RoomPastTheLast", {"--room", "9"}, "", "--room"},
        BadValue{"UnknownStartScene", {"--start-scene", "Attic"}, "", "--start-scene"},
        BadValue{"EmptyStartScene", {"--start-scene", ""}, "", "--start-scene"},
        BadValue{"ScriptIsAFolder", {"--script", "{d}/afolder"}, "", "--script"},
        BadValue{"ScriptMissing", {"--script", "{d}/nothing.txt"}, "", "nothing.txt"},
        BadValue{"DumpIntoAMissingFolder", {"--dump", "{d}/nowhere/state.json"}, "", "--dump"},
        BadValue{"DumpIsAFolder", {"--dump", "{d}/afolder"}, "", "--dump"},
        BadValue{"LogIntoAMissingFolder", {"--log", "{d}/nowhere/log.txt"}, "", "--log"},
        BadValue{"OutIsAFile", {"--out", "{d}/afile"}, "", "--out"},
        BadValue{"OutUnderAFile", {"--out", "{d}/afile/shots"}, "", "--out"},
        BadValue{"PrefsIsAFolder", {"--prefs", "{d}/afolder"}, "", "--prefs"},
        BadValue{"PrefStringNotUtf8", {"--pref-string", "VremeQuit=\xff\xfe"}, "", "--pref-string"},
        BadValue{"PrefIntPastThirtyTwoBits", {"--pref-int", "LastLevel=2147483648"}, "", "--pref-int"},
        BadValue{"ClockOutOfRange", {"--clock", "2026-13-01T00:00:00"}, "", "--clock"},
        BadValue{"UnknownAdsMode", {"--ads", "sometimes"}, "", "--ads"},
        BadValue{"OptionWithoutValue", {"--seed"}, "", "--seed"},
        BadValue{"FramesPastTheParsersInt", {}, "frames 99999999999\n", "frames"},
        BadValue{"WaitThatWraps", {}, "wait 1e30\n", "duration"},
        BadValue{"WaitInfinite", {}, "wait inf\n", "not a number"},
        BadValue{"DragDurationThatWraps", {}, "drag 10 10 20 20 1e20\n", "duration"},
        BadValue{"DragObjectDurationThatWraps", {}, "drag-object A B 1e20\n", "duration"},
        BadValue{"NegativeFrames", {}, "frames -1\n", "frames"},
        BadValue{
            "ScriptSetsAForbiddenOption", {}, "option --prefs /tmp/elsewhere.json\n", "a script may set"},
        BadValue{"ScriptOptionWithABadValue", {}, "option --size 10x10\n", "--size"},
        BadValue{"ScriptOptionAfterPlay", {}, "frames 1\noption --seed 2\n", "top of the script"},
        BadValue{"UnknownInput", {}, "input jump\n", "unknown input"},
        BadValue{"InputPressWithoutPosition", {}, "input press\n", "takes X Y"},
        BadValue{"RecordIntoAMissingFolder", {"--record", "{d}/nowhere/play.rec"}, "", "--record"},
        BadValue{"AssetsWithoutTheArt", {"--assets", "{d}/afolder"}, "", "--assets"},
        BadValue{"RendererNamedBySdl", {"--renderer", "opengl"}, "", "--renderer"},
        BadValue{"RendererInCapitals", {"--renderer", "GPU"}, "", "--renderer"},
        BadValue{"RendererEmpty", {"--renderer", ""}, "", "--renderer"},
        BadValue{"PictureCacheEmpty", {"--picture-cache", ""}, "", "--picture-cache"},
        BadValue{"LongGarbageLine", {}, std::string(60000, 'z') + "\n", "unknown command"},
        BadValue{"LineOverTheLimit",
                 {},
                 "frames 1\n" + std::string(70000, 'z') + "\n",
                 "line 2: longer than 64 KB"},
        BadValue{"ScriptOverTheLimit", {}, std::string(17 << 20, '\n'), "larger than 16 MB"},
        BadValue{"ScriptLongerThanADay",
                 {},
                 "wait 50000\nframes 10\nwait 50000\n",
                 "line 3: the script would play"},
        BadValue{"DumpNameTooLong", {"--dump", "{d}/" + std::string(300, 'd') + ".json"}, "", "too long"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run told to stop by the system saves and writes its dump like a player closing the game.
class DriverQuitSignals : public DriverOptionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DriverQuitSignals, EndTheRunCleanly) {
    // Long enough that the signal, not the end of the script, is what stops the run.
    std::ofstream(m_dir / "long.txt") << "wait 3000\n";
    std::vector<std::string> argv = Base();
    // This --script replaces the "-" of the base options, as nothing is fed to standard input
    // here. LastLevel=3 is a value to look for in the dump afterwards.
    argv.insert(argv.end(), {"--script", (m_dir / "long.txt").string(), "--pref-int", "LastLevel=3"});
    const pid_t pid = StartChild(argv, (m_dir / "stderr.txt").string());
    // The stored key reaches the disk in the first frame: then the run is under way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for the file instead of a fixed time, since a signal sent too early could arrive
    // before the game handles it. The 20-second deadline is shared with the wait for the exit
    // below.
    while (!fs::exists(m_dir / "prefs.json") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(m_dir / "prefs.json"));
    kill(pid, GetParam());
    int status = 0;
    pid_t done = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has ended.
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        // SIGKILL can't be caught, and the blocking waitpid then collects the child, so no process
        // is left using the folder when TearDown removes it.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the game did not quit";
    }
    // True only if the game exited by itself. A signal left to its default action would kill it
    // and fail here, before the exit status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream dump(m_dir / "dump.json");
    std::stringstream text;
    text << dump.rdbuf();
    // Only the common start of the signal names is looked for, so one check serves all three
    // signals.
    EXPECT_NE(text.str().find("Quitting on SIG"), std::string::npos);
    EXPECT_NE(text.str().find("\"LastLevel\": 3"), std::string::npos);
}

// The parameters are plain integers, so the function turns each into a readable test name.
INSTANTIATE_TEST_SUITE_P(
    , DriverQuitSignals, ::testing::Values(SIGTERM, SIGHUP, SIGINT), [](const auto& info) {
        return std::string(info.param == SIGTERM ? "Term" : info.param == SIGHUP ? "Hangup" : "Interrupt");
    });

}  // namespace
