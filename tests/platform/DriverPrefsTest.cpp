// A preference file the game cannot read is moved aside and the game starts with defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameDriver.h"

namespace fs = std::filesystem;

TEST(DriverPrefs, UnreadableFilesLeaveABackupAndAGameThatStarts) {
    const std::pair<const char*, std::string> cases[] = {
        {"corrupt", "\x01\x02 not json at all"},
        {"empty", ""},
        {"truncated", R"({"version":1,"ints":{"LastLevel":4)"},
        {"number past a double", R"({"version":1,"ints":{"LastLevel":1e400},"strings":{}})"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
        {"invalid UTF-8", "{\"version\":1,\"ints\":{},\"strings\":{\"VremeQuit\":\"\xff\"}}"},
        {"huge", R"({"version":1,"ints":{},"strings":{"x":")" + std::string(2 << 20, 'x') + R"("}})"},
    };
    for (const auto& [what, bytes] : cases) {
        TestGame g;
        { std::ofstream(g.prefsPath, std::ios::binary) << bytes; }
        ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << what << ": " << g.error;
        ASSERT_EQ(g.Run("frames 3"), 0);
        auto d = g.Dump();
        EXPECT_EQ(d["scene"], "Room") << what;
        EXPECT_EQ(d["statics"]["GameData"]["LastLevel"], 1) << what;
        bool warned = false;
        for (const auto& l : d["log"])
            warned = warned || l.get<std::string>().find(".corrupt-1") != std::string::npos;
        EXPECT_TRUE(warned) << what;
        std::ifstream backup(g.prefsPath + ".corrupt-1", std::ios::binary);
        ASSERT_TRUE(backup.good()) << what;
        std::string kept((std::istreambuf_iterator<char>(backup)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, bytes) << what;
        g.Finish();
        EXPECT_TRUE(fs::exists(g.prefsPath)) << what;
        // The next start reads what this one saved, with nothing more to move aside.
        TestGame again;
        ASSERT_TRUE(again.Start({"--start-scene", "Room", "--room", "1", "--prefs", g.prefsPath})) << what;
        const auto log = again.Dump()["log"];
        for (const auto& l : log)
            EXPECT_EQ(l.get<std::string>().find("could not be read"), std::string::npos) << what << ": " << l;
        EXPECT_FALSE(fs::exists(g.prefsPath + ".corrupt-2")) << what;
    }
}

TEST(DriverPrefs, UnlockedRoomsSurviveARestart) {
    TestGame first;
    ASSERT_TRUE(first.Start({"--start-scene", "Room", "--room", "1", "--pref-int", "LastLevel=5"}))
        << first.error;
    first.Finish();
    TestGame second;
    ASSERT_TRUE(second.Start({"--start-scene", "Room", "--room", "1", "--prefs", first.prefsPath}))
        << second.error;
    EXPECT_EQ(second.Dump()["statics"]["GameData"]["LastLevel"], 5);
    TestGame wild;
    ASSERT_TRUE(wild.Start({"--start-scene", "Room", "--pref-int", "LastLevel=42"})) << wild.error;
    EXPECT_EQ(wild.Dump()["statics"]["GameData"]["LastLevel"], 8);
}

TEST(DriverScript, MalformedLinesAndMissingObjectsStopWithStatusTwo) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    EXPECT_EQ(g.Run("wait 0.1\ntap 10\n"), 2);
    EXPECT_NE(g.error.find("line 2"), std::string::npos) << g.error;
    EXPECT_EQ(g.Run("jump 1 2"), 2);
    EXPECT_EQ(g.Run("tap-object NoSuchThing"), 2);
    EXPECT_NE(g.error.find("NoSuchThing"), std::string::npos);
    EXPECT_EQ(g.Run("screenshot ../escape"), 2);
    EXPECT_EQ(g.Run("# only a comment\n\nframes 2\n"), 0);
}

// What the game stores reaches the disk in the frame it was written, not only at a quit.
TEST(DriverPrefs, StoredKeysReachTheDiskWithoutAQuit) {
    const std::pair<const char*, int> cases[] = {{"", 1},
                                                 {"appStartedNumber=6", 7},
                                                 // A count at the top of its range stays there.
                                                 {"appStartedNumber=2147483647", 2147483647}};
    for (const auto& [pref, expected] : cases) {
        TestGame g;
        std::vector<std::string> args;
        if (pref[0]) args = {"--pref-int", pref};
        ASSERT_TRUE(g.Start(args)) << g.error;
        ASSERT_EQ(g.Run("frames 5"), 0) << g.error;
        std::ifstream f(g.prefsPath);
        ASSERT_TRUE(f.good()) << pref;
        const auto stored = nlohmann::json::parse(f);
        EXPECT_EQ(stored["ints"]["appStartedNumber"], expected) << pref;
        EXPECT_EQ(g.Dump()["prefs"]["ints"]["appStartedNumber"], expected) << pref;
    }
}

// Going to the background is the last a game may hear before the system ends it: what the pause
// notification stores (the time the player was last seen) is on disk in that frame, also when the store
// is written by the writer thread, as in a window.
TEST(DriverPrefs, WhatThePauseNotificationStoresReachesTheDisk) {
    for (const char* writes : {"sync", "background", ""}) {
        TestGame g;
        std::vector<std::string> args = {"--start-scene", "Home", "--clock", "2026-12-23T09:54:28"};
        if (writes[0]) args.insert(args.end(), {"--prefs-writes", writes});
        ASSERT_TRUE(g.Start(args)) << g.error;
        EXPECT_EQ(g.Dump()["backend"]["prefsWrites"], writes[0] ? writes : "sync") << writes;
        ASSERT_EQ(g.Run("frames 5\nclock 2026-12-24T10:00:00\napp-pause\n"), 0) << g.error;
        std::ifstream f(g.prefsPath);
        ASSERT_TRUE(f.good()) << writes;
        const auto stored = nlohmann::json::parse(f);
        const std::string seen = g.Dump()["prefs"]["strings"]["VremeQuit"];
        EXPECT_NE(seen.find("10:00"), std::string::npos) << seen;
        EXPECT_EQ(stored["strings"]["VremeQuit"], seen) << writes;
    }
}

// Quitting waits for the writer: the last progress of a background-writing run is on disk.
TEST(DriverPrefs, BackgroundWritesAreOnDiskAtTheQuit) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--prefs-writes", "background", "--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("frames 3"), 0) << g.error;
    g.Finish();
    std::ifstream f(g.prefsPath);
    ASSERT_TRUE(f.good());
    const auto stored = nlohmann::json::parse(f);
    EXPECT_EQ(stored, g.Dump()["prefs"]);
    EXPECT_EQ(stored["ints"]["TUTORIAL"], 1);
}

// A folder that goes wrong while the game runs is reported in the log as a save on the spot is, and the
// game keeps everything it stored.
TEST(DriverPrefs, ABackgroundWriteThatFailsIsLoggedAndLosesNothing) {
    TestGame g;
    const std::string folder = g.outDir + "/store", prefs = folder + "/prefs.json";
    ASSERT_TRUE(g.Start({"--prefs-writes", "background", "--prefs", prefs, "--pref-int", "LastLevel=4"}))
        << g.error;
    { std::ofstream(folder) << "a file where a folder should be"; }
    ASSERT_EQ(g.Run("frames 5\napp-pause\n"), 0) << g.error;
    const auto d = g.Dump();
    int reported = 0;
    for (const auto& l : d["log"])
        if (l.get<std::string>().find("preferences not saved: cannot write preferences file " + prefs +
                                      ": cannot make folder " + folder) != std::string::npos)
            ++reported;
    EXPECT_GE(reported, 1) << d["log"];
    EXPECT_EQ(d["prefs"]["ints"]["LastLevel"], 4);
    EXPECT_EQ(d["prefs"]["ints"]["appStartedNumber"], 1);
}
