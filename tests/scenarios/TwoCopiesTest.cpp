// Two copies of the game on one store, headless, their saves interleaved: one plays in this process,
// the others run as their own processes. Every room either unlocked stays unlocked, each copy's own
// change is kept, and a copy's map shows what another copy opened.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tests/support/GameDriver.h"
#include "tests/support/RoomPlayer.h"
#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = std::string(TR_BINARY_DIR) + "/tidyrooms";

nlohmann::json Stored(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, false);
}

bool RoomOpen(const nlohmann::json& d, int room) {
    return TestGame::Object(d, "Canvas/Rooms/ButtonPlayRoom" + std::to_string(room))["interactable"] == true;
}

TEST(TwoCopies, EveryUnlockEitherMadeStaysUnlocked) {
    TestGame a;
    const std::string prefs = a.prefsPath;
    auto other = [&](const std::vector<std::string>& more) {
        std::vector<std::string> argv = {kGame,           "--headless", "--prefs", prefs,
                                         "--start-scene", "Home",       "--ads",   "off"};
        argv.insert(argv.end(), more.begin(), more.end());
        return argv;
    };
    // A copy left on the home screen: it loaded the store before anything below was saved.
    std::ofstream(a.outDir + "/long.txt") << "wait 3000\n";
    const pid_t idle = StartChild(
        other({"--pref-int", "SoundOn=0", "--pref-int", "MusicOn=0", "--script", a.outDir + "/long.txt"}),
        a.outDir + "/idle.txt");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Stored(prefs).contains("ints") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    ASSERT_TRUE(a.Start({"--start-scene", "Home", "--ads", "off"})) << a.error;
    ASSERT_EQ(a.Run("wait 1.5\n"), 0) << a.error;
    // A third copy opens room 3 and quits.
    const ChildResult third = RunChild(other({"--pref-int", "LastLevel=3", "--script", "-"}), "frames 3\n");
    ASSERT_EQ(third.status, 0) << third.stderrText;

    ASSERT_EQ(a.Run("tap-object Canvas/ButtonPlay\nwait 0.5\n"), 0) << a.error;
    const nlohmann::json map = a.Dump();
    ASSERT_EQ(map["scene"], "Map") << map["log"].dump();
    EXPECT_TRUE(RoomOpen(map, 3)) << "the map shows the room another copy opened";
    EXPECT_FALSE(RoomOpen(map, 4));

    ASSERT_EQ(a.Run("tap-object Canvas/Rooms/ButtonPlayRoom3\nwait 2.5\n"), 0) << a.error;
    roomplayer::PlayRoom(a, 3);
    ASSERT_EQ(a.Run("wait 1.5\n"), 0) << a.error;
    ASSERT_EQ(a.Dump()["statics"]["GameData"]["LastLevel"], 4);

    // The copy on the home screen quits now and saves what it holds.
    kill(idle, SIGTERM);
    EXPECT_EQ(WaitChild(idle).status, 0);
    const nlohmann::json s = Stored(prefs);
    EXPECT_EQ(s["ints"]["LastLevel"], 4) << s.dump();
    EXPECT_EQ(s["ints"]["MusicOn"], 0) << "the idle copy's own change is kept";
    a.Finish();
    EXPECT_EQ(Stored(prefs)["ints"]["LastLevel"], 4);
    EXPECT_EQ(Stored(prefs)["ints"]["MusicOn"], 0);
}

}  // namespace
