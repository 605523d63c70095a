// The window on an X server without a GPU (Xvfb): auto takes SDL's software renderer into the window's
// framebuffer, loads no GL, and draws what the headless mode draws; gpu still opens and draws. ctest runs
// these under xvfb-run with TR_TEST_UNDER_XVFB=1, one process each (a GL library once loaded stays).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 320, kH = 180;

// Left half red, right half blue, with a soft edge of partly clear pixels around it.
const char* kHalvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect x="4" y="4" width="46" height="92" rx="12" fill="#ff0000"/>
  <rect x="50" y="4" width="46" height="92" rx="12" fill="#0000ff" fill-opacity="0.7"/>
</svg>)";

struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    const Uint8* At(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }
};

class XvfbWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("TR_TEST_UNDER_XVFB")) GTEST_SKIP() << "runs under xvfb-run (ctest xvfb_window_*)";
        std::string pattern = (fs::temp_directory_path() / "tr-xvfb-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::ofstream(m_dir / "halves.svg") << kHalvesSvg;
        fs::create_directory_symlink(fs::path(TR_SOURCE_DIR) / "assets" / "fonts", m_dir / "fonts");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }

    std::unique_ptr<IBackend> Window(RendererChoice choice) {
        BackendOptions o;
        o.width = kW;
        o.height = kH;
        o.assetsDir = m_dir.string();
        o.renderer = choice;
        std::string error;
        ::testing::internal::CaptureStderr();
        auto b = CreateSdlBackend(o, &error);
        m_stderr = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(b, nullptr) << error;
        return b;
    }
    std::unique_ptr<IBackend> Headless() {
        BackendOptions o;
        o.width = kW;
        o.height = kH;
        o.assetsDir = m_dir.string();
        return CreateHeadlessBackend(o);
    }

    // A small scene of what the game draws: turned, flipped, faded and part-filled pictures, text, a clip.
    static void Scene(IRenderer& r) {
        auto sprite = [&](float cx, float cy, float w, float h, float angle, float alpha, float fill = 1) {
            SpriteDraw d;
            d.texture = "halves.svg";
            d.centerX = cx;
            d.centerY = cy;
            d.width = w;
            d.height = h;
            d.angleDeg = angle;
            d.tint.a = alpha;
            d.fillAmount = fill;
            r.DrawSprite(d);
        };
        sprite(60, 60, 80, 80, 0, 1);
        sprite(160, 60, 70, 70, 17, 1);
        sprite(250, 60, -60, 60, -40, 0.5f);
        sprite(60, 140, 90, 50, 0, 1, 0.6f);
        TextDraw t;
        t.text = "Tidy 8/24";
        t.centerX = 200;
        t.centerY = 140;
        t.boxWidth = 200;
        t.boxHeight = 40;
        t.fontPx = 26;
        t.bold = true;
        t.color = Color{1, 1, 0.6f, 0.8f};
        r.DrawText(t);
        const ClipRect clip{260, 100, 40, 60};
        r.SetClip(&clip);
        sprite(280, 130, 90, 90, 5, 1);
        r.SetClip(nullptr);
    }

    std::unique_ptr<Shot> Shoot(IBackend& b) {
        IRenderer& r = b.Renderer();
        b.RequestDrawNextFrame();
        r.BeginFrame(Color{0.1f, 0.2f, 0.3f, 1});
        Scene(r);
        r.EndFrame();
        const std::string png = (m_dir / "shot.png").string();
        std::string error;
        EXPECT_TRUE(r.SavePng(png, &error)) << error;
        auto shot = std::make_unique<Shot>();
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            shot->surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        return shot;
    }

    fs::path m_dir;
    std::string m_stderr;
};

TEST_F(XvfbWindow, AutoTakesSoftwareIntoTheFramebufferAndLoadsNoGl) {
    auto b = Window(RendererChoice::Auto);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->RendererInUse().name, "software");
    EXPECT_NE(b->RendererInUse().reason.find("no GPU GL on this display"), std::string::npos);
    EXPECT_NE(m_stderr.find("info: renderer: software (no GPU GL on this display"), std::string::npos)
        << m_stderr;
    auto shot = Shoot(*b);
    ASSERT_NE(shot->surface, nullptr);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* gl : {"libGL", "libgallium", "libLLVM", "swrast_dri", "libEGL"})
            EXPECT_EQ(line.find(gl), std::string::npos) << line;
}

TEST_F(XvfbWindow, SoftwareWindowDrawsWhatHeadlessDraws) {
    auto window = Window(RendererChoice::Auto);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ScreenWidth(), kW);
    ASSERT_EQ(window->ScreenHeight(), kH);
    auto headless = Headless();
    const auto a = Shoot(*window), b = Shoot(*headless);
    ASSERT_TRUE(a->surface && b->surface);
    ASSERT_EQ(a->surface->w, b->surface->w);
    ASSERT_EQ(a->surface->h, b->surface->h);
    int worst = 0, differing = 0, lit = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Uint8 *p = a->At(x, y), *q = b->At(x, y);
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
            worst = std::max(worst, d);
            differing += d > 0;
            lit += q[0] > 128 || q[2] > 128;
        }
    EXPECT_GT(lit, 5000);  // the scene was drawn, not only cleared
    // The same renderer blending into a window surface without alpha rounds a unit or two apart at most.
    EXPECT_LE(worst, 2) << differing << " pixels differ";
}

// The framebuffer is made again at the new size (SDL drops the window surface on a size change).
TEST_F(XvfbWindow, AResizedSoftwareWindowDrawsAtItsNewSize) {
    auto b = Window(RendererChoice::Software);
    ASSERT_NE(b, nullptr);
    Shoot(*b);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 240, 120);
    std::vector<InputEvent> events;
    for (int i = 0; i < 100 && b->ScreenWidth() != 240; ++i) {
        SDL_Delay(10);
        b->PollEvents(events);
    }
    ASSERT_EQ(b->ScreenWidth(), 240);
    ASSERT_EQ(b->ScreenHeight(), 120);
    const auto shot = Shoot(*b);
    ASSERT_NE(shot->surface, nullptr);
    EXPECT_EQ(shot->surface->w, 240);
    EXPECT_EQ(shot->surface->h, 120);
    EXPECT_GT(shot->At(45, 60)[0], 200);  // the first picture's red half
}

TEST_F(XvfbWindow, GpuStillOpensAndDraws) {
    auto b = Window(RendererChoice::Gpu);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->RendererInUse().name, "software") << b->RendererInUse().reason;
    EXPECT_EQ(b->RendererInUse().reason, "asked for with --renderer gpu");
    auto shot = Shoot(*b);
    ASSERT_NE(shot->surface, nullptr);
    const Uint8* red = shot->At(45, 60);
    const Uint8* blue = shot->At(75, 60);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 60);
    EXPECT_GT(blue[2], 150);
    EXPECT_LT(blue[0], 60);
}

// F11 and Alt+Enter, as the keyboard sends them through SDL's queue, take the window to the desktop's size
// and back; the game hears each change as a resize.
TEST_F(XvfbWindow, F11AndAltEnterToggleDesktopFullscreen) {
    auto b = Window(RendererChoice::Software);
    ASSERT_NE(b, nullptr);
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0) << SDL_GetError();
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        bool fullscreen;
        int width, height;
    } presses[] = {{SDLK_F11, KMOD_NONE, true, desktop.w, desktop.h},
                   {SDLK_F11, KMOD_NONE, false, kW, kH},
                   {SDLK_RETURN, KMOD_LALT, true, desktop.w, desktop.h},
                   {SDLK_KP_ENTER, KMOD_RALT, false, kW, kH}};
    for (const auto& p : presses) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = 1;
        e.key.keysym.sym = p.key;
        e.key.keysym.mod = p.mod;
        SDL_PushEvent(&e);
        std::vector<InputEvent> events;
        bool resized = false;
        // The X server answers in its own time: poll until the new size has arrived.
        for (int i = 0; i < 200 && !(resized && b->ScreenWidth() == p.width); ++i) {
            SDL_Delay(10);
            b->PollEvents(events);
            resized = std::any_of(events.begin(), events.end(),
                                  [](const InputEvent& ev) { return ev.type == InputType::Resize; });
        }
        EXPECT_EQ(b->Fullscreen(), p.fullscreen) << p.key;
        EXPECT_TRUE(resized) << p.key;
        EXPECT_EQ(b->ScreenWidth(), p.width) << p.key;
        EXPECT_EQ(b->ScreenHeight(), p.height) << p.key;
    }
}

}  // namespace
}  // namespace tr
