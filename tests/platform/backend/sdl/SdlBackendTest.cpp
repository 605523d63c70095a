// The window backend on SDL's dummy video driver: no screen needed, the same event path as a real one.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "tests/platform/BackendFixture.h"

namespace tr {
namespace {

using namespace backendtest;

// Opens a backend on an SDL driver chosen by name and checks input, drawing and sound through its
// public interface. Window() writes the video driver into the environment and creates the backend
// over the fixture's m_dir. Input tests first drain and clear what start-up queued, then queue
// events and compare what PollEvents gives back. The environment is shared by the whole process,
// so SetUp records both driver variables before changing them and TearDown puts them back.
class SdlBackendTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
            const char* old = getenv(name);
            // The value is copied into a string because a later setenv may invalidate getenv's
            // pointer. An unset variable is kept as nullopt, apart from one set to an empty value.
            m_oldEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        // Set only after the old values are recorded, or TearDown would restore "dummy" instead.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : m_oldEnv) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                // A variable that was unset is removed again; an empty value would still count as
                // set.
                unsetenv(name.c_str());
            }
        }
        BackendTest::TearDown();
    }
    // Returns null and fills *error when no window can be opened. The sound driver is taken from
    // the environment as it stands, so a test that wants another one must set it before this call.
    std::unique_ptr<IBackend> Window(const char* driver, std::string* error) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        BackendOptions o;
        o.width = 320;
        o.height = 180;
        o.assetsDir = m_dir.string();
        ::testing::internal::CaptureStderr();  // a machine without sound says so
        // Nothing may return between the start and end of the capture: gtest allows one stderr
        // capture at a time.
        auto b = CreateSdlBackend(o, error);
        ::testing::internal::GetCapturedStderr();
        return b;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_oldEnv;
};

TEST_F(SdlBackendTest, WithoutADisplayItSaysToUseTheHeadlessMode) {
    std::string error;
    EXPECT_EQ(Window("no-such-driver", &error), nullptr);
    // rfind from position 0 can match only at the very start, so a result of 0 means the message
    // begins with this text. The reason inside the brackets is left unchecked.
    EXPECT_EQ(error.rfind("no display available (", 0), 0u) << error;
    EXPECT_NE(error.find("); run with --headless for the headless mode"), std::string::npos) << error;
}

TEST_F(SdlBackendTest, ScriptedInputGoesThroughSdlsQueue) {
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    EXPECT_FALSE(b->Headless());
    EXPECT_TRUE(b->WantsDraw());
    EXPECT_GT(b->ScreenWidth(), 0);
    std::vector<InputEvent> events;
    b->PollEvents(events);  // whatever the window said about itself
    events.clear();
    b->InjectEvent({InputType::PointerDown, 5, 6});
    b->InjectEvent({InputType::PointerUp, 7, 8});
    b->InjectEvent({InputType::Back});
    b->PollEvents(events);
    // Stops the test here on a wrong count, since the lines below index the vector.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputType::PointerDown);
    EXPECT_EQ(events[0].x, 5);
    EXPECT_EQ(events[1].type, InputType::PointerUp);
    EXPECT_EQ(events[1].y, 8);
    EXPECT_EQ(events[2].type, InputType::Back);
    const double delta = b->NextFrameDelta();
    EXPECT_GE(delta, 0);
    EXPECT_LE(delta, 0.1);
}

TEST_F(SdlBackendTest, RealEscapeKeyAndCloseBecomeBackAndOneQuit) {
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    std::vector<InputEvent> events;
    b->PollEvents(events);
    events.clear();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // Only the scancode is filled in, so the key has to be recognised by it. SDL_PushEvent copies
    // the event, which lets the same variable be changed and pushed again.
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    key.key.repeat = 1;  // held down: only the first press counts
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_PushEvent(&quit);
    b->PollEvents(events);
    // Four events went in (press, repeat, two quits) and two must come out.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputType::Back);
    EXPECT_EQ(events[1].type, InputType::Quit);
}

TEST_F(SdlBackendTest, OnlyTheFirstFingerIsThePointer) {
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    std::vector<InputEvent> events;
    b->PollEvents(events);
    events.clear();
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    // Finger 1 takes the pointer, so finger 2's press, move and release must all vanish, and its
    // release must not end finger 1's press.
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 1, 0.25f, 0.75f);
    SDL_Event copy{};  // SDL's mouse copy of a touch
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&copy);
    b->PollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputType::PointerDown);
    // SDL gives finger positions as fractions of the window, the backend gives pixels: in a 320 by
    // 180 window, x 0.5 becomes 160 and y 0.75 becomes 135.
    EXPECT_FLOAT_EQ(events[0].x, 0.5f * b->ScreenWidth());
    EXPECT_EQ(events[1].type, InputType::PointerUp);
    EXPECT_FLOAT_EQ(events[1].y, 0.75f * b->ScreenHeight());
}

// Mouse and touch together: whichever pressed first holds the pointer; the other is not a second press,
// and it cannot move or release what the first one holds.
TEST_F(SdlBackendTest, MouseAndTouchNeverPressTwice) {
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    std::vector<InputEvent> events;
    b->PollEvents(events);
    auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    // The field "which" stays 0, not SDL_TOUCH_MOUSEID, so these events count as a real mouse and
    // not as the copy of a touch.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    const std::vector<InputType> onePress = {InputType::PointerDown, InputType::PointerUp};
    // A touch, with the mouse clicked and moved while the finger is down.
    events.clear();
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    mouse(SDL_MOUSEMOTION, 20, 20);
    mouse(SDL_MOUSEBUTTONUP, 20, 20);
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    b->PollEvents(events);
    std::vector<InputType> types;
    for (const auto& ev : events) types.push_back(ev.type);
    // Comparing the whole list also catches a stray move between press and release.
    EXPECT_EQ(types, onePress);
    // A mouse press, with a finger put down and lifted while the button is held.
    events.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 12, 12);
    b->PollEvents(events);
    // Without this the first round's two types would still be in the list and the comparison would
    // see four.
    types.clear();
    for (const auto& ev : events) types.push_back(ev.type);
    EXPECT_EQ(types, onePress);
}

TEST_F(SdlBackendTest, AFrameCanBeReadBackAfterItWasPresented) {
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    auto shot = Shoot(*b, [&](IRenderer& r) {
        r.DrawSprite(Sprite("art/halves.svg", b->ScreenWidth() / 2.0f, b->ScreenHeight() / 2.0f, 100, 100));
    });
    ASSERT_TRUE(shot->Ok());
    EXPECT_EQ(shot->Width(), b->ScreenWidth());
    const int cx = b->ScreenWidth() / 2, cy = b->ScreenHeight() / 2;
    // The picture is 100 wide, so it reaches 50 to each side of cx, and 25 falls in the middle of
    // each half.
    EXPECT_TRUE(Near(shot->At(cx - 25, cy), kRed));
    EXPECT_TRUE(Near(shot->At(cx + 25, cy), kBlue));
    // A size seen for one frame only (a pop-up growing) still lands at that size.
    shot = Shoot(
        *b, [&](IRenderer& r) { r.DrawSprite(Sprite("art/halves.svg", float(cx), float(cy), 160, 160)); });
    ASSERT_TRUE(shot->Ok());
    // At 160 wide the picture ends 80 from cx: 75 is just inside and 85 just outside. Had the
    // earlier 100-wide size been used, its edge at 50 would leave 75 black.
    EXPECT_TRUE(Near(shot->At(cx - 75, cy), kRed));
    EXPECT_TRUE(Near(shot->At(cx + 75, cy), kBlue));
    EXPECT_TRUE(Near(shot->At(cx - 85, cy), kBlack));
}

TEST_F(SdlBackendTest, MixerVoicesPlayAndStop) {
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    IAudio& a = b->Audio();
    EXPECT_NEAR(a.LoadClip("halfSecond"), 0.5, 0.01);
    a.Play(7, "halfSecond", 0.8f, true, false);
    a.Play(8, "halfSecond", 0.8f, true, true);
    EXPECT_TRUE(a.IsPlaying(7));
    EXPECT_TRUE(a.IsPlaying(8));  // muted is silent, not stopped
    a.Pause(true);
    // A paused voice still counts as playing.
    EXPECT_TRUE(a.IsPlaying(7));
    a.Pause(false);
    a.Stop(7);
    // Stop goes by voice number, not by clip: 8 plays the same clip and must go on.
    EXPECT_FALSE(a.IsPlaying(7));
    EXPECT_TRUE(a.IsPlaying(8));
    ::testing::internal::CaptureStderr();
    EXPECT_LT(a.LoadClip("noSuchClip"), 0);
    ::testing::internal::GetCapturedStderr();
}

TEST_F(SdlBackendTest, WithoutASoundDeviceVoicesFollowTheClock) {
    // Replaces the "dummy" from SetUp and must come before Window(). A missing sound device must
    // not keep the window from opening.
    setenv("SDL_AUDIODRIVER", "no-such-sound", 1);
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    IAudio& a = b->Audio();
    EXPECT_NEAR(a.LoadClip("halfSecond"), 0.5, 1e-6);
    a.Play(1, "halfSecond", 1, false, false);
    // Asked right after the start, well within the clip's half second.
    EXPECT_TRUE(a.IsPlaying(1));
    a.Stop(1);
    EXPECT_FALSE(a.IsPlaying(1));
}

}  // namespace
}  // namespace tr
