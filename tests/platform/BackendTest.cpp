#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Backend.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Left half red, right half blue: shows which way a sprite was turned or flipped.
const char* kHalvesSvg = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="0" y="0" width="50" height="100" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="100" fill="#0000ff"/>
</svg>)";
const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)";
const char* kMillimetreSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="25.4mm" height="12.7mm"></svg>)";
const char* kViewBoxOnlySvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 150"></svg>)";

struct Rgba {
    int r, g, b, a;
};

void PutLe(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit tone of the given length; optionally with an odd-sized info chunk first, or a data
// chunk that claims more bytes than the file holds.
void WriteWav(const fs::path& p, double seconds, bool infoChunk = false, uint32_t claimedExtra = 0) {
    const uint32_t rate = 8000, samples = uint32_t(std::lround(seconds * rate)), dataBytes = samples * 2;
    std::ofstream out(p, std::ios::binary);
    out << "RIFF";
    PutLe(out, 36 + dataBytes + (infoChunk ? 12 : 0), 4);
    out << "WAVE";
    if (infoChunk) {
        out << "LIST";
        PutLe(out, 3, 4);
        out << "abc" << '\0';
    }
    out << "fmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 1, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out << "data";
    PutLe(out, dataBytes + claimedExtra, 4);
    for (uint32_t i = 0; i < samples; ++i)
        PutLe(out, uint32_t(int16_t(3000 * std::sin(i * 0.3))) & 0xFFFF, 2);
}

// Just the two pages whose headers tell an Ogg Vorbis stream's length: the first with the sample rate,
// the last with the final sample number.
void WriteOgg(const fs::path& p, uint32_t rate, uint64_t lastSample) {
    std::ofstream out(p, std::ios::binary);
    auto page = [&](uint64_t granule, const std::string& body) {
        out << "OggS" << '\0' << '\0';
        PutLe(out, uint32_t(granule), 4);
        PutLe(out, uint32_t(granule >> 32), 4);
        PutLe(out, 1, 4);  // stream serial
        PutLe(out, 0, 4);  // page number
        PutLe(out, 0, 4);  // checksum (not read)
        out << '\1' << char(body.size()) << body;
    };
    std::string id = std::string("\x01") + "vorbis";
    id += std::string(4, '\0') + '\2';
    for (int i = 0; i < 4; ++i) id += char((rate >> (8 * i)) & 0xFF);
    id += std::string(16, '\0');
    page(0, id);
    page(lastSample / 2, std::string(40, 'x'));
    page(lastSample, std::string(40, 'y'));
}

class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    bool Ok() const { return m_surface != nullptr; }
    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    Rgba At(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels that are not the black background, and the columns they span.
    int CountLit(int x0, int y0, int x1, int y1, int* minX = nullptr, int* maxX = nullptr) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba c = At(x, y);
                if (c.r + c.g + c.b < 60) continue;
                ++n;
                if (minX && (n == 1 || x < *minX)) *minX = x;
                if (maxX && (n == 1 || x > *maxX)) *maxX = x;
            }
        }
        return n;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

::testing::AssertionResult Near(Rgba c, Rgba want) {
    if (std::abs(c.r - want.r) <= 8 && std::abs(c.g - want.g) <= 8 && std::abs(c.b - want.b) <= 8) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << c.r << "," << c.g << "," << c.b << ") want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255}, kMagenta{255, 0, 255, 255};

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-backend-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir / "art");
        fs::create_directories(m_dir / "audio");
        std::ofstream(m_dir / "art" / "halves.svg") << kHalvesSvg;
        std::ofstream(m_dir / "art" / "white.svg") << kWhiteSvg;
        std::ofstream(m_dir / "art" / "mm.svg") << kMillimetreSvg;
        std::ofstream(m_dir / "art" / "viewbox.svg") << kViewBoxOnlySvg;
        WriteWav(m_dir / "audio" / "halfSecond.wav", 0.5);
        // Text is drawn with the game's own faces, from its assets.
        fs::create_directory_symlink(fs::path(TR_SOURCE_DIR) / "assets" / "fonts", m_dir / "fonts");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::unique_ptr<IBackend> Headless(int w = 200, int h = 200) {
        BackendOptions o;
        o.width = w;
        o.height = h;
        o.assetsDir = m_dir.string();
        return CreateHeadlessBackend(o);
    }

    // Draws one frame on black and reads it back.
    std::unique_ptr<Picture> Shoot(IBackend& b, const std::function<void(IRenderer&)>& draw) {
        IRenderer& r = b.Renderer();
        b.RequestDrawNextFrame();  // a window keeps only the pixels of a frame asked for
        r.BeginFrame(Color{0, 0, 0, 1});
        draw(r);
        r.EndFrame();
        const std::string png = (m_dir / "shot.png").string();
        std::string error;
        EXPECT_TRUE(r.SavePng(png, &error)) << error;
        return std::make_unique<Picture>(png);
    }

    static SpriteDraw Sprite(const std::string& texture, float cx, float cy, float w, float h) {
        SpriteDraw d;
        d.texture = texture;
        d.centerX = cx;
        d.centerY = cy;
        d.width = w;
        d.height = h;
        return d;
    }

    fs::path m_dir;
};

TEST_F(BackendTest, HeadlessClockAdvancesExactlyOneSixtiethAFrame) {
    auto b = Headless(1280, 720);
    EXPECT_TRUE(b->Headless());
    EXPECT_EQ(b->ScreenWidth(), 1280);
    EXPECT_EQ(b->ScreenHeight(), 720);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b->NextFrameDelta(), 1.0 / 60);
}

TEST_F(BackendTest, HeadlessHandsBackScriptedInputInOrder) {
    auto b = Headless();
    b->InjectEvent({InputType::PointerDown, 10, 20});
    b->InjectEvent({InputType::PointerMove, 30, 40});
    b->InjectEvent({InputType::PointerUp, 50, 60});
    b->InjectEvent({InputType::Back});
    std::vector<InputEvent> events;
    b->PollEvents(events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputType::PointerDown);
    EXPECT_EQ(events[1].type, InputType::PointerMove);
    EXPECT_EQ(events[1].x, 30);
    EXPECT_EQ(events[2].type, InputType::PointerUp);
    EXPECT_EQ(events[2].y, 60);
    EXPECT_EQ(events[3].type, InputType::Back);
    events.clear();
    b->PollEvents(events);
    EXPECT_TRUE(events.empty());

    InputEvent resize{InputType::Resize};
    resize.width = 300;
    resize.height = 100;
    b->InjectEvent(resize);
    b->PollEvents(events);
    EXPECT_EQ(b->ScreenWidth(), 300);
    EXPECT_EQ(b->ScreenHeight(), 100);
    auto shot = Shoot(*b, [](IRenderer&) {});
    ASSERT_TRUE(shot->Ok());
    EXPECT_EQ(shot->Width(), 300);
    EXPECT_EQ(shot->Height(), 100);
}

TEST_F(BackendTest, HeadlessDrawsOnlyTheRequestedFrame) {
    auto b = Headless();
    EXPECT_FALSE(b->WantsDraw());
    b->RequestDrawNextFrame();
    EXPECT_TRUE(b->WantsDraw());
    b->NextFrameDelta();
    EXPECT_TRUE(b->WantsDraw());
    b->Renderer().BeginFrame(Color{});
    b->Renderer().EndFrame();
    EXPECT_FALSE(b->WantsDraw());
}

TEST_F(BackendTest, SpriteAndTextReachThePng) {
    auto b = Headless(400, 200);
    auto shot = Shoot(*b, [](IRenderer& r) {
        r.DrawSprite(Sprite("art/halves.svg", 100, 100, 100, 100));
        TextDraw t;
        t.text = "Tidy";
        t.centerX = 300;
        t.centerY = 100;
        t.boxWidth = 160;
        t.boxHeight = 60;
        t.fontPx = 40;
        r.DrawText(t);
    });
    ASSERT_TRUE(shot->Ok());
    EXPECT_TRUE(Near(shot->At(75, 100), kRed));
    EXPECT_TRUE(Near(shot->At(125, 100), kBlue));
    EXPECT_TRUE(Near(shot->At(30, 100), kBlack));
    EXPECT_GT(shot->CountLit(220, 70, 380, 130), 200);
    EXPECT_EQ(shot->CountLit(200, 0, 400, 60), 0);
}

struct SpriteCase {
    const char* name;
    SpriteDraw draw;
    int x1, y1;
    Rgba want1;
    int x2, y2;
    Rgba want2;
};

SpriteDraw Make(const char* texture, float w, float h, float angle = 0, float fill = 1, Color tint = {}) {
    SpriteDraw d;
    d.texture = texture;
    d.centerX = 100;
    d.centerY = 100;
    d.width = w;
    d.height = h;
    d.angleDeg = angle;
    d.fillAmount = fill;
    d.tint = tint;
    return d;
}

class SpriteDrawing : public BackendTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteDrawing, LandsWhereAndHowItShould) {
    const SpriteCase& c = GetParam();
    auto b = Headless();
    auto shot = Shoot(*b, [&](IRenderer& r) { r.DrawSprite(c.draw); });
    ASSERT_TRUE(shot->Ok());
    EXPECT_TRUE(Near(shot->At(c.x1, c.y1), c.want1)) << "at " << c.x1 << "," << c.y1;
    EXPECT_TRUE(Near(shot->At(c.x2, c.y2), c.want2)) << "at " << c.x2 << "," << c.y2;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawing,
    ::testing::Values(
        SpriteCase{"Upright", Make("art/halves.svg", 100, 100), 70, 100, kRed, 130, 100, kBlue},
        // Counter-clockwise on screen: the left half ends up at the bottom.
        SpriteCase{"QuarterTurn", Make("art/halves.svg", 100, 100, 90), 100, 130, kRed, 100, 70, kBlue},
        SpriteCase{"NegativeWidthFlips", Make("art/halves.svg", -100, 100), 70, 100, kBlue, 130, 100, kRed},
        SpriteCase{"Stretched", Make("art/halves.svg", 180, 40), 20, 100, kRed, 180, 100, kBlue},
        SpriteCase{"HalfFilledShowsTheLeft", Make("art/halves.svg", 100, 100, 0, 0.5f), 70, 100, kRed, 130,
                   100, kBlack},
        SpriteCase{"QuarterFilledWhite",
                   Make("@white", 160, 40, 0, 0.25f, {1, 1, 0, 1}),
                   30,
                   100,
                   {255, 255, 0, 255},
                   70,
                   100,
                   kBlack},
        SpriteCase{"TintMultiplies",
                   Make("art/white.svg", 80, 80, 0, 1, {0, 1, 0, 1}),
                   100,
                   100,
                   {0, 255, 0, 255},
                   150,
                   100,
                   kBlack},
        SpriteCase{"HalfAlphaBlends",
                   Make("@white", 80, 80, 0, 1, {1, 1, 1, 0.5f}),
                   100,
                   100,
                   {128, 128, 128, 255},
                   150,
                   100,
                   kBlack},
        SpriteCase{"SoftDotFadesToTheRim",
                   Make("@circle", 100, 100),
                   100,
                   100,
                   {255, 255, 255, 255},
                   55,
                   55,
                   kBlack},
        SpriteCase{"UnknownBuiltInIsMagenta", Make("@sparkle", 60, 60), 100, 100, kMagenta, 140, 100, kBlack},
        SpriteCase{"MissingTextureIsMagenta", Make("art/nothing-here.svg", 60, 60), 100, 100, kMagenta, 140,
                   100, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, MissingTextureWarnsOnceNamingTheFile) {
    auto b = Headless();
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 2; ++frame) {
        Shoot(*b, [](IRenderer& r) { r.DrawSprite(Sprite("rooms/room9/items/Ghost.svg", 50, 50, 40, 40)); });
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string name = (m_dir / "rooms/room9/items/Ghost.svg").string();
    const size_t first = err.find(name);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(name, first + 1), std::string::npos) << err;
}

TEST_F(BackendTest, ClipKeepsDrawingInsideTheRectangle) {
    auto b = Headless();
    auto shot = Shoot(*b, [](IRenderer& r) {
        const ClipRect clip{50, 50, 50, 100};
        r.SetClip(&clip);
        r.DrawSprite(Sprite("@white", 100, 100, 200, 200));
        r.SetClip(nullptr);
    });
    ASSERT_TRUE(shot->Ok());
    EXPECT_EQ(shot->CountLit(0, 0, 200, 200), 50 * 100);
    EXPECT_EQ(shot->CountLit(50, 50, 100, 150), 50 * 100);
}

struct TextCase {
    const char* name;
    std::string text;
    int align;
    int wantMinX, wantMaxX;  // where the lit pixels may lie
};

class TextFitting : public BackendTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextFitting, StaysInItsBoxOnItsSide) {
    const TextCase& c = GetParam();
    auto b = Headless();
    auto shot = Shoot(*b, [&](IRenderer& r) {
        TextDraw t;
        t.text = c.text;
        t.centerX = 100;
        t.centerY = 100;
        t.boxWidth = 160;  // x 20..180
        t.boxHeight = 50;
        t.fontPx = 30;
        t.align = c.align;
        t.bold = c.align == 0;
        r.DrawText(t);
    });
    ASSERT_TRUE(shot->Ok());
    int minX = 0, maxX = 0;
    EXPECT_GT(shot->CountLit(0, 0, 200, 200, &minX, &maxX), 40);
    EXPECT_GE(minX, c.wantMinX);
    EXPECT_LE(maxX, c.wantMaxX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitting,
    ::testing::Values(TextCase{"ShortLeft", "ab", -1, 20, 90}, TextCase{"ShortRight", "ab", 1, 110, 180},
                      TextCase{"ShortCentre", "ab", 0, 60, 140},
                      TextCase{"LongShrinksToFit", "Tidy up the whole room now", -1, 20, 180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, SvgSizeReadsTheRootElement) {
    auto b = Headless();
    int w = -1, h = -1;
    b->Renderer().SvgSize("art/halves.svg", &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
    b->Renderer().SvgSize("art/mm.svg", &w, &h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 48);
    b->Renderer().SvgSize("art/viewbox.svg", &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 150);
    ::testing::internal::CaptureStderr();
    b->Renderer().SvgSize("art/absent.svg", &w, &h);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(BackendTest, SavingBeforeAnyDrawFailsWithAReason) {
    auto b = Headless();
    std::string error;
    EXPECT_FALSE(b->Renderer().SavePng((m_dir / "early.png").string(), &error));
    EXPECT_NE(error.find("nothing has been drawn"), std::string::npos) << error;
}

TEST_F(BackendTest, HeadlessVoicePlaysForItsClipsLengthInFrames) {
    auto b = Headless();
    IAudio& a = b->Audio();
    EXPECT_NEAR(a.LoadClip("halfSecond"), 0.5, 1e-6);
    a.Play(1, "halfSecond", 1, false, false);
    for (int frame = 1; frame < 30; ++frame) {
        b->NextFrameDelta();
        ASSERT_TRUE(a.IsPlaying(1)) << "frame " << frame;
    }
    b->NextFrameDelta();
    EXPECT_FALSE(a.IsPlaying(1));
}

TEST_F(BackendTest, HeadlessVoicesLoopPauseStopAndMute) {
    auto b = Headless();
    IAudio& a = b->Audio();
    a.Play(1, "halfSecond", 1, true, false);
    a.Play(2, "halfSecond", 0.5f, false, true);  // muted still plays out its length
    a.SetVolume(2, 0, false);
    a.Pause(true);
    for (int frame = 0; frame < 100; ++frame) b->NextFrameDelta();
    EXPECT_TRUE(a.IsPlaying(2));  // time stands still while paused
    a.Pause(false);
    for (int frame = 0; frame < 30; ++frame) b->NextFrameDelta();
    EXPECT_FALSE(a.IsPlaying(2));
    for (int frame = 0; frame < 600; ++frame) b->NextFrameDelta();
    EXPECT_TRUE(a.IsPlaying(1));
    a.Stop(1);
    EXPECT_FALSE(a.IsPlaying(1));
    EXPECT_FALSE(a.IsPlaying(99));
}

TEST_F(BackendTest, MissingClipCannotBeLoaded) {
    auto b = Headless();
    ::testing::internal::CaptureStderr();
    EXPECT_LT(b->Audio().LoadClip("noSuchClip"), 0);
    b->Audio().Play(3, "noSuchClip", 1, false, false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(b->Audio().IsPlaying(3));
    EXPECT_NE(err.find("noSuchClip"), std::string::npos) << err;
}

struct ClipCase {
    const char* name;
    double seconds;  // negative: cannot be loaded
};

class ClipLengths : public BackendTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        WriteWav(m_dir / "audio" / "withInfo.wav", 0.25, true);
        WriteWav(m_dir / "audio" / "cutOff.wav", 0.25, false, 4000);
        WriteOgg(m_dir / "audio" / "vorbis.ogg", 22050, 33075);
        std::ofstream(m_dir / "audio" / "text.wav") << "not a sound at all";
    }
};

TEST_P(ClipLengths, AreReadFromTheFileHeaders) {
    auto b = Headless();
    ::testing::internal::CaptureStderr();
    const float length = b->Audio().LoadClip(GetParam().name);
    ::testing::internal::GetCapturedStderr();
    if (GetParam().seconds < 0) {
        EXPECT_LT(length, 0);
    } else {
        EXPECT_NEAR(length, GetParam().seconds, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ClipLengths,
                         ::testing::Values(ClipCase{"halfSecond", 0.5}, ClipCase{"withInfo", 0.25},
                                           ClipCase{"cutOff", 0.25}, ClipCase{"vorbis", 1.5},
                                           ClipCase{"text", -1}, ClipCase{"absent", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window backend on SDL's dummy video driver: no screen needed, the same event path as a real one.
class SdlBackendTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
            const char* old = getenv(name);
            m_oldEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : m_oldEnv) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        BackendTest::TearDown();
    }
    std::unique_ptr<IBackend> Window(const char* driver, std::string* error) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        BackendOptions o;
        o.width = 320;
        o.height = 180;
        o.assetsDir = m_dir.string();
        ::testing::internal::CaptureStderr();  // a machine without sound says so
        auto b = CreateSdlBackend(o, error);
        ::testing::internal::GetCapturedStderr();
        return b;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_oldEnv;
};

TEST_F(SdlBackendTest, WithoutADisplayItSaysToUseTheHeadlessMode) {
    std::string error;
    EXPECT_EQ(Window("no-such-driver", &error), nullptr);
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
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    key.key.repeat = 1;  // held down: only the first press counts
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_PushEvent(&quit);
    b->PollEvents(events);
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
    EXPECT_EQ(types, onePress);
    // A mouse press, with a finger put down and lifted while the button is held.
    events.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 12, 12);
    b->PollEvents(events);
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
    EXPECT_TRUE(Near(shot->At(cx - 25, cy), kRed));
    EXPECT_TRUE(Near(shot->At(cx + 25, cy), kBlue));
    // A size seen for one frame only (a pop-up growing) still lands at that size.
    shot = Shoot(
        *b, [&](IRenderer& r) { r.DrawSprite(Sprite("art/halves.svg", float(cx), float(cy), 160, 160)); });
    ASSERT_TRUE(shot->Ok());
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
    EXPECT_TRUE(a.IsPlaying(7));
    a.Pause(false);
    a.Stop(7);
    EXPECT_FALSE(a.IsPlaying(7));
    EXPECT_TRUE(a.IsPlaying(8));
    ::testing::internal::CaptureStderr();
    EXPECT_LT(a.LoadClip("noSuchClip"), 0);
    ::testing::internal::GetCapturedStderr();
}

TEST_F(SdlBackendTest, WithoutASoundDeviceVoicesFollowTheClock) {
    setenv("SDL_AUDIODRIVER", "no-such-sound", 1);
    std::string error;
    auto b = Window("dummy", &error);
    ASSERT_NE(b, nullptr) << error;
    IAudio& a = b->Audio();
    EXPECT_NEAR(a.LoadClip("halfSecond"), 0.5, 1e-6);
    a.Play(1, "halfSecond", 1, false, false);
    EXPECT_TRUE(a.IsPlaying(1));
    a.Stop(1);
    EXPECT_FALSE(a.IsPlaying(1));
}

TEST_F(BackendTest, RichTextDrawsEachRunInItsColourSizeAndSlant) {
    auto b = Headless(400, 200);
    auto shot = Shoot(*b, [](IRenderer& r) {
        TextDraw t;
        t.text = "<color=red>RRR</color><color=#0000ff>BBB</color>";
        t.centerX = 200;
        t.centerY = 50;
        t.boxWidth = 380;
        t.boxHeight = 80;
        t.fontPx = 40;
        t.color = {0, 1, 0, 1};
        r.DrawText(t);
        // Italic and a bigger size below; sizes are reference pixels times sizeScale.
        t.text = "<i>ii</i> <size=30>S</size>";
        t.centerY = 150;
        t.fontPx = 20;
        t.sizeScale = 2;
        r.DrawText(t);
    });
    ASSERT_TRUE(shot->Ok());
    int red = 0, blue = 0, green = 0;
    for (int y = 10; y < 90; ++y)
        for (int x = 0; x < 400; ++x) {
            Rgba c = shot->At(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80 && x < 200;
            blue += c.b > 150 && c.r < 80 && c.g < 80 && x >= 200;
            green += c.g > 150 && c.r < 80 && c.b < 80;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(green, 0) << "every run has its own colour; none falls back to the label's";
    int minX = 0, maxX = 0;
    EXPECT_GT(shot->CountLit(0, 110, 200, 190, &minX, &maxX), 30) << "the italic run is drawn";
    // The size-30 run at 2 screen pixels per reference pixel stands about 60 px tall.
    int top = 200, bottom = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 200; x < 400; ++x)
            if (shot->At(x, y).g > 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(bottom - top, 35);
}

}  // namespace
}  // namespace tr
