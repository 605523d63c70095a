// What the game writes, against what a hostile user plants where it writes: links, FIFOs and sockets
// at the names of the dump, the log, the recording, a screenshot and a script's dump. Each is refused
// with one line and status 2, and nothing is written through it. Echoed input never reaches the
// terminal raw, and a quit signal from the first instruction on ends the run cleanly.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/EchoText.h"
#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = std::string(TR_BINARY_DIR) + "/tidyrooms";

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// No byte that drives a terminal and nothing that is not UTF-8, but the line ends.
bool TerminalSafe(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7f || c >= 0x80) return false;
    }
    return true;
}

class DriverOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-outputs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::ofstream(m_dir / "victim") << "keep me";
        fs::create_directory(m_dir / "out");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::vector<std::string> Base() const {
        return {kGame,      "--headless",
                "--script", "-",
                "--prefs",  (m_dir / "prefs.json").string(),
                "--out",    (m_dir / "out").string()};
    }
    // Plants what `kind` names at path: "link" (to the victim), "fifo" or "socket".
    void Plant(const std::string& kind, const fs::path& path) {
        if (kind == "link") {
            fs::create_symlink(m_dir / "victim", path);
        } else if (kind == "fifo") {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        } else {
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            ASSERT_LT(path.string().size(), sizeof addr.sun_path);
            std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
            ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            close(s);
        }
    }
    fs::file_type Type(const fs::path& p) const { return fs::symlink_status(p).type(); }

    fs::path m_dir;
};

struct Planted {
    const char* name;
    std::string kind;    // what is planted: link, fifo, socket
    std::string at;      // where, under the test's folder
    std::string option;  // the option naming it ("" when the script names it)
    std::string script;
};

class DriverPlantedOutputs : public DriverOutputs, public ::testing::WithParamInterface<Planted> {};

TEST_P(DriverPlantedOutputs, AreRefusedAndNeverWrittenThrough) {
    const Planted& p = GetParam();
    const fs::path at = m_dir / p.at;
    Plant(p.kind, at);
    const fs::file_type planted = Type(at);
    std::vector<std::string> argv = Base();
    if (!p.option.empty()) argv.insert(argv.end(), {p.option, at.string()});
    const ChildResult r = RunChild(argv, p.script.empty() ? "frames 2\n" : p.script);
    EXPECT_EQ(r.status, 2) << r.stderrText;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    EXPECT_NE(r.stderrText.find(at.filename().string()), std::string::npos) << r.stderrText;
    EXPECT_EQ(ReadAll(m_dir / "victim"), "keep me");
    EXPECT_EQ(Type(at), planted);
}

INSTANTIATE_TEST_SUITE_P(
    , DriverPlantedOutputs,
    ::testing::Values(Planted{"DumpIsALink", "link", "d.json", "--dump", ""},
                      Planted{"DumpIsAFifo", "fifo", "d.json", "--dump", ""},
                      Planted{"DumpIsASocket", "socket", "d.json", "--dump", ""},
                      Planted{"LogIsALink", "link", "log.txt", "--log", ""},
                      Planted{"LogIsAFifo", "fifo", "log.txt", "--log", ""},
                      Planted{"RecordingIsALink", "link", "play.rec", "--record", ""},
                      Planted{"ScreenshotIsALink", "link", "out/shot.png", "", "screenshot shot\n"},
                      Planted{"ScreenshotIsAFifo", "fifo", "out/shot.png", "", "screenshot shot\n"},
                      Planted{"ScriptDumpIsALink", "link", "out/mid.json", "", "dump mid\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The temporary file is the program's own: a link planted where one was once made is left alone.
TEST_F(DriverOutputs, ALinkAtAnOldTemporaryNameIsNotFollowed) {
    for (const char* name : {"d.json.part", "d.json.tmp", "out/shot.png.part", "out/shot.png.tmp"})
        Plant("link", m_dir / name);
    std::vector<std::string> argv = Base();
    argv.insert(argv.end(), {"--dump", (m_dir / "d.json").string()});
    const ChildResult r = RunChild(argv, "screenshot shot\n");
    EXPECT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(ReadAll(m_dir / "victim"), "keep me");
    EXPECT_EQ(Type(m_dir / "d.json"), fs::file_type::regular);
    EXPECT_EQ(Type(m_dir / "out/shot.png"), fs::file_type::regular);
}

// A dump that cannot be written when the run ends: the store is still saved, and the run says so.
TEST_F(DriverOutputs, ADumpRefusedAtTheEndStillSavesTheStoreAndExitsTwo) {
    std::vector<std::string> argv = Base();
    argv[3] = (m_dir / "long.txt").string();
    std::ofstream(argv[3]) << "wait 3000\n";
    argv.insert(argv.end(), {"--dump", (m_dir / "d.json").string(), "--pref-int", "LastLevel=3"});
    const pid_t pid = StartChild(argv, (m_dir / "stderr.txt").string());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(m_dir / "prefs.json") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Plant("link", m_dir / "d.json");
    kill(pid, SIGTERM);
    const ChildResult r = WaitChild(pid);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(ReadAll(m_dir / "stderr.txt").find("d.json"), std::string::npos);
    EXPECT_EQ(ReadAll(m_dir / "victim"), "keep me");
    EXPECT_NE(ReadAll(m_dir / "prefs.json").find("\"LastLevel\": 3"), std::string::npos);
}

struct Echo {
    const char* name;
    std::vector<std::string> args;  // "{d}" is the test's folder
    std::string script;
    std::string shows;  // what the escaped line holds
};

class DriverEchoes : public DriverOutputs, public ::testing::WithParamInterface<Echo> {};

TEST_P(DriverEchoes, ShowInputEscaped) {
    std::vector<std::string> argv = Base();
    for (std::string a : GetParam().args) {
        for (size_t at; (at = a.find("{d}")) != std::string::npos;) a.replace(at, 3, m_dir.string());
        argv.push_back(a);
    }
    std::ofstream(m_dir / "\x1b[2Jprefs.json") << "not json";
    const ChildResult r = RunChild(argv, GetParam().script);
    EXPECT_TRUE(TerminalSafe(r.stderrText)) << r.stderrText;
    EXPECT_NE(r.stderrText.find(GetParam().shows), std::string::npos) << r.stderrText;
}

INSTANTIATE_TEST_SUITE_P(
    , DriverEchoes,
    ::testing::Values(
        Echo{"TerminalTitleInAScriptLine", {}, "\x1b]0;PWNED\x07\x1b[2J\n", "\\x1b]0;PWNED\\x07\\x1b[2J"},
        Echo{"BadUtf8", {}, "tap 1 2 OK \xff\xc3\n", "OK \\xff\\xc3"},
        Echo{"CarriageReturnInAnOption", {"--size", "64x\r64"}, "frames 1\n", "64x\\r64"},
        Echo{"C1ControlAsUtf8",
             {},
             "\xc2\x9b"
             "2J\n",
             "\\u009b2J"},
        Echo{"OptionValue", {"--start-scene", "\x1b[31mHome"}, "frames 1\n", "\\x1b[31mHome"},
        Echo{"StoreNameInTheLog",
             {"--log", "-", "--prefs", "{d}/\x1b[2Jprefs.json"},
             "frames 1\n",
             "\\x1b[2Jprefs.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EchoText, EscapesWhatATerminalWouldActOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, ünïcode ✓", "plain text, ünïcode ✓"},
        {"\x1b[2J", "\\x1b[2J"},
        {"a\rb\nc\td", "a\\rb\\nc\\td"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x7f", "\\x7f"},
        {"\xc2\x85\xc2\xa0", "\\u0085\xc2\xa0"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe2\x82", "\\xe2\\x82"},          // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},          // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}  // a lone surrogate
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(tr::EchoText(in), out) << in;
}

// Spawned with the quit signals blocked, as some launchers leave them, and told to quit before it has
// done anything: the game still ends as it would on a late signal.
TEST_F(DriverOutputs, AQuitSignalBeforeTheRunBeginsEndsItCleanly) {
    for (const bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "signal waiting at start" : "signal while the script is read");
        fs::remove(m_dir / "prefs.json");
        fs::remove(m_dir / "d.json");
        std::vector<std::string> argv = Base();
        argv.insert(argv.end(), {"--dump", (m_dir / "d.json").string(), "--pref-int", "LastLevel=4"});
        int toChild[2];
        ASSERT_EQ(pipe(toChild), 0);
        sigset_t term, old;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        if (blocked) pthread_sigmask(SIG_BLOCK, &term, &old);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(toChild[0], 0);
            close(toChild[1]);
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        if (blocked) pthread_sigmask(SIG_SETMASK, &old, nullptr);
        close(toChild[0]);
        if (!blocked) {
            // The game is in its read of the script, the first thing it waits for.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            const std::string syscall = "/proc/" + std::to_string(pid) + "/syscall";
            while (ReadAll(syscall).rfind("0 0x0 ", 0) != 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill(pid, SIGTERM);
        const std::string script = "wait 5\n";
        ASSERT_EQ(write(toChild[1], script.data(), script.size()), ssize_t(script.size()));
        close(toChild[1]);
        const ChildResult r = WaitChild(pid);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.status, 0);
        const std::string dump = ReadAll(m_dir / "d.json");
        EXPECT_NE(dump.find("Quitting on SIGTERM"), std::string::npos);
        EXPECT_NE(dump.find("\"LastLevel\": 4"), std::string::npos);
        EXPECT_NE(ReadAll(m_dir / "prefs.json").find("\"LastLevel\": 4"), std::string::npos);
    }
}

}  // namespace
