// The settings pop-up's sound and music switches through real taps: each mutes only what it names, both
// are stored, and a restart keeps them.
#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"

namespace {

// tap-object is given this tail of the path, while the dump lookup further down spells the path
// out from Canvas.
const char* kBody = "PopUpSettings/AnimationHolder/Body/";

// Muted and playing are kept apart because music can be muted yet still run, or be muted and never
// have been started.
struct Heard {
    bool effectsMuted, musicMuted, musicPlaying;
};

// What the player hears; the eight effects and the two music sources each switch together.
Heard Listen(const nlohmann::json& d) {
    auto muted = TestGame::Object(d, "SoundManager")["fields"]["SoundManager"]["muted"];
    const char* effects[] = {"buttonClick", "toolClick",    "taskCompleted", "error",  "timeCountdown",
                             "popup",       "levelCleared", "levelFailed",   "starLit"};
    // The first effect serves as the reference for the others, so one bool can stand for the whole
    // group; an effect that differs fails by name.
    bool effectsMuted = muted[effects[0]].get<bool>();
    for (const char* fx : effects) EXPECT_EQ(muted[fx].get<bool>(), effectsMuted) << fx;
    EXPECT_EQ(muted["gameplayMusic"], muted["menuMusic"]);
    bool playing =
        TestGame::Object(d, "SoundManager/gameplayMusic")["engine.AudioSource"]["isPlaying"].get<bool>();
    return {effectsMuted, muted["gameplayMusic"].get<bool>(), playing};
}

// The mark is the sign for off: its image is enabled while the switch is off. at(0) throws when no
// object has that name.
bool MarkShown(const nlohmann::json& d, const std::string& mark) {
    return TestGame::ObjectsNamed(d, mark).at(0)["imageEnabled"].get<bool>();
}

}  // namespace

TEST(SoundSettings, EachSwitchMutesOnlyWhatItNamesAndStoresBoth) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonSettings\nwait 0.5\n"), 0) << g.error;
    auto d = g.Dump();
    EXPECT_FALSE(MarkShown(d, "SoundOnOff"));
    // No MusicOn choice has been made yet, so this pins the default that applies without one.
    EXPECT_FALSE(MarkShown(d, "MusicOnOff")) << "music that was never switched is on";
    EXPECT_EQ(TestGame::Object(d, "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/btnMusic")["onClick"],
              "SoundSettings.MusicOnOff");

    struct Step {
        const char* tap;
        int soundOn, musicOn;
        bool effectsMuted, musicMuted;
    };
    // The steps build on each other. As sound and music, the pair goes from 1,1 to 1,0, then 0,0,
    // then 0,1 and back to 1,1, so each switch is flipped once while the other is on and once
    // while it is off.
    const Step steps[] = {
        {"btnMusic", 1, 0, false, true},
        {"btnSound", 0, 0, true, true},
        {"btnMusic", 0, 1, true, false},
        {"btnSound", 1, 1, false, false},
    };
    for (const Step& s : steps) {
        ASSERT_EQ(g.Run(std::string("tap-object ") + kBody + s.tap + "\n"), 0) << g.error;
        d = g.Dump();
        EXPECT_EQ(d["prefs"]["ints"]["SoundOn"], s.soundOn) << s.tap;
        EXPECT_EQ(d["prefs"]["ints"]["MusicOn"], s.musicOn) << s.tap;
        EXPECT_EQ(d["statics"]["SoundManager"]["soundOn"], s.soundOn);
        EXPECT_EQ(d["statics"]["SoundManager"]["musicOn"], s.musicOn);
        Heard h = Listen(d);
        EXPECT_EQ(h.effectsMuted, s.effectsMuted) << s.tap;
        EXPECT_EQ(h.musicMuted, s.musicMuted) << s.tap;
        // Holds in all four steps, including the two with music off: switching during play mutes
        // the source and doesn't stop it.
        EXPECT_TRUE(h.musicPlaying) << "muted music keeps its place";
        EXPECT_EQ(MarkShown(d, "SoundOnOff"), s.soundOn == 0);
        EXPECT_EQ(MarkShown(d, "MusicOnOff"), s.musicOn == 0);
    }
}

TEST(SoundSettings, ARestartKeepsEachSwitch) {
    struct Case {
        const char* taps;
        bool effectsMuted, musicMuted, musicPlaying;
    };
    const Case cases[] = {
        {"btnSound", true, false, true},
        // Music off from the start: it is not started at all.
        {"btnMusic", false, true, false},
    };
    for (const Case& c : cases) {
        TestGame first;
        // Both runs use this one file, which is all that carries the choice from the first game to
        // the second.
        std::string prefs = first.outDir + "/settings.json";
        ASSERT_TRUE(first.Start({"--prefs", prefs, "--start-scene", "Home"})) << first.error;
        ASSERT_EQ(first.Run(std::string("frames 2\ntap-object Canvas/ButtonSettings\nwait 0.5\ntap-object ") +
                            kBody + c.taps + "\n"),
                  0)
            << first.error;
        // The first run ends before the second starts, so the second can only know the choice from
        // what was stored.
        first.Finish();

        TestGame second;
        // Starts on the map instead of home, which shows that the stored switches don't depend on
        // the screen where they were set.
        ASSERT_TRUE(second.Start({"--prefs", prefs, "--start-scene", "Map"})) << second.error;
        ASSERT_EQ(second.Run("frames 2\n"), 0);
        // Listened to before the settings are opened, so the choice must have been applied by the
        // start and not by the pop-up.
        Heard h = Listen(second.Dump());
        EXPECT_EQ(h.effectsMuted, c.effectsMuted) << c.taps;
        EXPECT_EQ(h.musicMuted, c.musicMuted) << c.taps;
        EXPECT_EQ(h.musicPlaying, c.musicPlaying) << c.taps;
        // The map's settings show the same.
        ASSERT_EQ(second.Run("tap-object Canvas/ButtonSettings\nwait 0.5\n"), 0) << second.error;
        auto d = second.Dump();
        EXPECT_EQ(MarkShown(d, "SoundOnOff"), c.effectsMuted) << c.taps;
        EXPECT_EQ(MarkShown(d, "MusicOnOff"), c.musicMuted) << c.taps;
    }
}

TEST(SoundSettings, TheOneTapSoundButtonSwitchesBothAndTheSettingsShowIt) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Home"})) << g.error;
    ASSERT_EQ(g.Run("frames 2\ntap-object Canvas/ButtonSound\ntap-object Canvas/ButtonSettings\nwait 0.5\n"),
              0)
        << g.error;
    auto d = g.Dump();
    Heard h = Listen(d);
    // A single tap on ButtonSound turns off effects and music together, unlike btnSound in the
    // settings, which leaves the music as it is.
    EXPECT_TRUE(h.effectsMuted);
    EXPECT_TRUE(h.musicMuted);
    EXPECT_TRUE(MarkShown(d, "SoundOnOff"));
    EXPECT_TRUE(MarkShown(d, "MusicOnOff"));
    // Sound back on from the settings: the music stays off, and the one-tap button shows sound on.
    ASSERT_EQ(g.Run(std::string("tap-object ") + kBody + "btnSound\ntap-object " + kBody + "btnClose\n"), 0)
        << g.error;
    d = g.Dump();
    h = Listen(d);
    EXPECT_FALSE(h.effectsMuted);
    EXPECT_TRUE(h.musicMuted);
    // The button's icon follows the sound switch alone: it shows on although the music is still
    // muted.
    EXPECT_EQ(TestGame::Object(d, "Canvas/ButtonSound")["sprite"], "ui/iconSoundOn.svg");
}
