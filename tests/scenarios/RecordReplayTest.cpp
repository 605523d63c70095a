// A play recorded with --record replays headless to the same final dump, frame for frame: recorded from
// a headless run and from a scripted run in the real window (under Xvfb).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = std::string(TR_BINARY_DIR) + "/tidyrooms";
const std::string kPlay = std::string(TR_SOURCE_DIR) + "/tests/scenarios/record_play.txt";

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream f(p);
    return nlohmann::json::parse(f, nullptr, false);
}

std::string FindXvfbRun() {
    for (const char* p : {"/usr/bin/xvfb-run", "/usr/local/bin/xvfb-run"})
        if (fs::exists(p)) return p;
    return "";
}

class RecordReplay : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-record-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_P(RecordReplay, ReplaysHeadlessToTheSameDump) {
    const bool window = GetParam();
    std::vector<std::string> record;
    if (window) {
        const std::string xvfb = FindXvfbRun();
        if (xvfb.empty()) GTEST_SKIP() << "no xvfb-run";
        record = {xvfb,  "-a", "-n",
                  "400", "-s", "-screen 0 1920x1080x24"};  // 400: clear of ctest's window tests
    }
    const fs::path rec = m_dir / "play.rec";
    record.insert(record.end(), {kGame, "--script", kPlay, "--record", rec.string(), "--start-scene", "Room",
                                 "--room", "1", "--size", "1280x720", "--pref-int", "TUTORIAL=1", "--prefs",
                                 (m_dir / "played.json").string(), "--out", m_dir.string(), "--dump",
                                 (m_dir / "played-dump.json").string()});
    if (!window) record.insert(record.begin() + 1, "--headless");
    const ChildResult played = RunChild(record);
    ASSERT_EQ(played.status, 0) << played.stderrText;

    const ChildResult replayed = RunChild({kGame, "--headless", "--script", rec.string(), "--prefs",
                                           (m_dir / "replayed.json").string(), "--out", m_dir.string(),
                                           "--dump", (m_dir / "replayed-dump.json").string()});
    ASSERT_EQ(replayed.status, 0) << replayed.stderrText;

    nlohmann::json a = ReadJson(m_dir / "played-dump.json"), b = ReadJson(m_dir / "replayed-dump.json");
    ASSERT_TRUE(a.is_object() && b.is_object());
    // What drew the play (a window or a surface, which renderer) is the machine's, not the play's.
    EXPECT_EQ(a["backend"]["headless"], !window);
    EXPECT_EQ(b["backend"]["headless"], true);
    a.erase("backend");
    b.erase("backend");
    // The play did something worth replaying: a task done, a tool used, the back key's pause.
    EXPECT_GE(a["statics"]["GameData"]["CompletedTasks"].get<int>(), 1);
    EXPECT_GT(a["frame"].get<long long>(), 400);
    EXPECT_EQ(a["frame"], b["frame"]);
    EXPECT_EQ(a["statics"], b["statics"]);
    EXPECT_EQ(a["sounds"], b["sounds"]);
    EXPECT_EQ(a["log"], b["log"]);
    EXPECT_TRUE(a == b) << "the dumps differ beyond the parts above";
}

INSTANTIATE_TEST_SUITE_P(, RecordReplay, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Window" : "Headless"); });

}  // namespace
