// The window's sounds are decoded ahead, off the frames: each clip plays under its own name as before, a
// .wav before an .ogg of the same name, a damaged one is refused, one named by its file is still found,
// and a mixer closed while clips are still being decoded frees them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backend/sdl/MixerAudio.h"
#include "tests/platform/BackendFixture.h"

namespace tr {
namespace {

using backendtest::WriteWav;

namespace fs = std::filesystem;

class ClipLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        m_dir = fs::temp_directory_path() / ("tr-clips-" + std::to_string(getpid()));
        fs::create_directories(m_dir / "audio");
        WriteWav(m_dir / "audio" / "tone.wav", 0.25);
        WriteWav(m_dir / "audio" / "twin.wav", 0.5);
        std::ofstream(m_dir / "audio" / "twin.ogg") << "OggS but nothing after";
        std::ofstream(m_dir / "audio" / "broken.wav") << "RIFF not a sound at all";
        std::ofstream(m_dir / "audio" / "notes.txt") << "not a clip";
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST_F(ClipLoaderTest, EveryClipPlaysUnderItsNameAsWhenDecodedOnPlay) {
    MixerAudio audio(m_dir.string(), true);
    ASSERT_FALSE(audio.Silent());
    struct Case {
        const char* clip;
        double seconds;  // negative: cannot be loaded
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : {Case{"tone", 0.25}, Case{"twin", 0.5}, Case{"broken", -1}, Case{"notes", -1},
                          Case{"absent", -1}, Case{"tone.wav", 0.25}, Case{"tone", 0.25}}) {
        const float length = audio.LoadClip(c.clip);
        if (c.seconds < 0)
            EXPECT_LT(length, 0) << c.clip;
        else
            EXPECT_NEAR(length, c.seconds, 0.01) << c.clip;
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("\"broken\" cannot be loaded"), std::string::npos) << warnings;
    audio.Play(1, "twin", 1, true, false);
    EXPECT_TRUE(audio.IsPlaying(1));
    audio.Stop(1);
    EXPECT_FALSE(audio.IsPlaying(1));
}

TEST_F(ClipLoaderTest, ClosingWhileClipsAreDecodedFreesThem) {
    for (int i = 0; i < 3; ++i) {
        auto audio = std::make_unique<MixerAudio>(m_dir.string(), true);
        if (i == 1) {
            EXPECT_NEAR(audio->LoadClip("twin"), 0.5, 0.01);
        }
        audio.reset();  // clips taken, decoded and not yet decoded are all let go (the leak check sees)
    }
}

}  // namespace
}  // namespace tr
