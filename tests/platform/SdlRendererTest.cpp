// The SDL renderer's pictures: whole-pixel copies at the shown size, large pictures cut to the screen,
// pictures got ready ahead of a scene, and a scene load letting go of what only the old scene drew.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/common/RasterPool.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/core/Strings.h"
#include "platform/draw/PictureList.h"
#include "platform/draw/SvgSize.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 200, kH = 200;

// Left half red, right half blue: a blurred picture shows it at once on the boundary.
const char* kHalvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect x="0" y="0" width="50" height="100" fill="#ff0000"/><rect x="50" y="0" width="50" height="100" fill="#0000ff"/>
</svg>)";
const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)";
// A large picture in four colours around its middle, in a shifted box as the room backgrounds are.
const char* kQuartersSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="-500 -300 1000 1000">
  <rect x="-500" y="-300" width="500" height="500" fill="#ff0000"/><rect x="0" y="-300" width="500" height="500" fill="#00ff00"/>
  <rect x="-500" y="200" width="500" height="500" fill="#0000ff"/><rect x="0" y="200" width="500" height="500" fill="#ffffff"/>
</svg>)";

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

SpriteDraw Sprite(const std::string& texture, float cx, float cy, float w, float h) {
    SpriteDraw d;
    d.texture = texture;
    d.centerX = cx;
    d.centerY = cy;
    d.width = w;
    d.height = h;
    return d;
}

// The renderer over a software renderer on a surface we can read; "window" presents as a window does.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-renderer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::ofstream(m_dir / "halves.svg") << kHalvesSvg;
        std::ofstream(m_dir / "white.svg") << kWhiteSvg;
        std::ofstream(m_dir / "quarters.svg") << kQuartersSvg;
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(m_surface, nullptr);
    }
    void TearDown() override {
        m_renderer.reset();
        if (m_soft) SDL_DestroyRenderer(m_soft);
        SDL_FreeSurface(m_surface);
        fs::remove_all(m_dir);
    }
    SdlRenderer& Make(bool window) {
        m_renderer = std::make_unique<SdlRenderer>(
            m_dir.string(),
            [this] {
                if (!m_soft) m_soft = SDL_CreateSoftwareRenderer(m_surface);
                return m_soft;
            },
            window);
        return *m_renderer;
    }
    void Frame(const std::function<void(SdlRenderer&)>& draw) {
        m_renderer->BeginFrame(Color{0, 0, 0, 1});
        draw(*m_renderer);
        m_renderer->EndFrame();
    }
    Rgba At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    fs::path m_dir;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_soft = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
};

TEST_F(SdlRendererTest, FractionalRectanglesLandOnWholePixelsWithoutBlendedEdges) {
    struct Case {
        float cx, cy, w, h;
    };
    // Sizes a hair off whole (as the engine's float arithmetic gives them) and centres off the grid.
    for (const Case c : {Case{100.3f, 100.4f, 59.99f, 60.01f}, Case{99.5f, 100.5f, 49.999985f, 50.0001f},
                         Case{37.25f, 150.75f, 41.3f, 40.6f}}) {
        Make(false);
        Frame([&](SdlRenderer& r) { r.DrawSprite(Sprite("white.svg", c.cx, c.cy, c.w, c.h)); });
        const int w = int(std::lround(c.w)), h = int(std::lround(c.h));
        const int left = int(std::lround(c.cx - w / 2.0)), top = int(std::lround(c.cy - h / 2.0));
        SCOPED_TRACE(::testing::Message() << "box " << c.cx << "," << c.cy << " " << c.w << "x" << c.h);
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x) ASSERT_EQ(At(x, y), kWhite) << x << "," << y;
        EXPECT_EQ(At(left - 1, c.cy), kBlack);
        EXPECT_EQ(At(left + w, c.cy), kBlack);
        EXPECT_EQ(At(c.cx, top - 1), kBlack);
        EXPECT_EQ(At(c.cx, top + h), kBlack);
    }
}

TEST_F(SdlRendererTest, APictureIsRasterisedAtTheSizeItIsShownSoItsEdgesStaySharp) {
    SdlRenderer& r = Make(false);
    Frame([](SdlRenderer& rr) { rr.DrawSprite(Sprite("halves.svg", 100, 100, 130, 130)); });
    // 130 px wide from x 35: the colours meet exactly at x 100, with no blended column between them.
    EXPECT_EQ(At(99, 100), kRed);
    EXPECT_EQ(At(100, 100), kBlue);
    EXPECT_EQ(At(35, 100), kRed);
    EXPECT_EQ(At(34, 100), kBlack);
    EXPECT_EQ(r.GetStats().textureBytes, size_t(130 * 130 * 4));
}

TEST_F(SdlRendererTest, ALargePictureMostlyOffScreenIsKeptOnlyAsFarAsItShows) {
    for (bool window : {false, true}) {
        SdlRenderer& r = Make(window);
        // Its middle, where the four colours meet, at the middle of the screen: a fiftieth of it shows.
        Frame([](SdlRenderer& rr) { rr.DrawSprite(Sprite("quarters.svg", 100, 100, 1000, 1000)); });
        SCOPED_TRACE(window ? "window" : "headless");
        EXPECT_EQ(At(50, 50), kRed);
        EXPECT_EQ(At(150, 50), kGreen);
        EXPECT_EQ(At(50, 150), kBlue);
        EXPECT_EQ(At(150, 150), kWhite);
        EXPECT_EQ(At(99, 99), kRed);
        EXPECT_EQ(At(100, 100), kWhite);
        EXPECT_EQ(r.GetStats().textureBytes, size_t(kW * kH * 4));
    }
}

TEST_F(SdlRendererTest, ALargePictureRasterisedInBandsIsTheSamePixelsAsInOnePiece) {
    // Shapes and a soft gradient across where the bands meet: a seam would show as a jump.
    std::ofstream(m_dir / "big.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="700" viewBox="0 0 90 70">
      <defs><radialGradient id="g"><stop offset="0" stop-color="#fe4"/><stop offset="1" stop-color="#28c"/></radialGradient></defs>
      <rect width="90" height="70" fill="#f7f2e8"/><circle cx="45" cy="35" r="30" fill="url(#g)"/>
      <rect x="10" y="20" width="25" height="30" fill="#a33" opacity="0.7"/><circle cx="70" cy="35" r="12" fill="#3a8" stroke="#123" stroke-width="2"/></svg>)svg";
    setenv("TR_RASTER_THREADS", "3", 1);
    constexpr int w = 960, h = 720;
    std::vector<std::vector<Uint8>> shots;
    for (bool window : {true, false}) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* soft = SDL_CreateSoftwareRenderer(target);
        {
            SdlRenderer r(
                m_dir.string(), [soft] { return soft; }, window);
            r.BeginFrame(Color{0, 0, 0, 1});
            r.DrawSprite(Sprite("big.svg", w / 2.0f, h / 2.0f, 900, 700));
            r.EndFrame();
            EXPECT_EQ(r.GetStats().pictures, 1);
            EXPECT_EQ(r.GetStats().textureBytes, size_t(900 * 700 * 4));
            EXPECT_EQ(r.GetStats().rasterJobs, window ? 2 : 1) << "630,000 pixels: two bands on two workers";
        }
        const auto* px = static_cast<const Uint8*>(target->pixels);
        shots.emplace_back(px, px + size_t(target->pitch) * h);
        SDL_DestroyRenderer(soft);
        SDL_FreeSurface(target);
    }
    unsetenv("TR_RASTER_THREADS");
    int worst = 0;
    for (size_t i = 0; i < shots[0].size(); ++i)
        worst = std::max(worst, std::abs(int(shots[0][i]) - int(shots[1][i])));
    EXPECT_LE(worst, 8) << "the window's banded picture against headless in one piece";
}

TEST_F(SdlRendererTest, ACutPictureIsTheSamePixelsAsTheWholeOne) {
    const std::string round =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="10 20 150 100">
      <circle cx="70" cy="60" r="33" fill="#3a8" stroke="#123" stroke-width="3"/><rect x="100" y="30" width="47" height="61" fill="#e52" opacity="0.6"/></svg>)";
    // The box's shape differs from the picture's: the cut is made after rasterising instead.
    const std::string squeezed =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 100 100">
      <circle cx="50" cy="50" r="40" fill="#a3c"/></svg>)";
    for (const std::string& svg : {round, squeezed}) {
        RasterJob whole;
        whole.svg = std::make_shared<const std::string>(svg);
        whole.w = 300;
        whole.h = 200;
        RasterJob cut = whole;
        cut.cropX = 37;
        cut.cropY = 21;
        cut.cropW = 150;
        cut.cropH = 120;
        RasterResult a = RasterPool::Rasterise(whole), b = RasterPool::Rasterise(cut);
        ASSERT_NE(a.surface, nullptr) << a.error;
        ASSERT_NE(b.surface, nullptr) << b.error;
        ASSERT_EQ(b.surface->w, 150);
        ASSERT_EQ(b.surface->h, 120);
        int worst = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 150; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    const auto* pa =
                        static_cast<const Uint8*>(a.surface->pixels) + (y + 21) * a.surface->pitch;
                    const auto* pb = static_cast<const Uint8*>(b.surface->pixels) + y * b.surface->pitch;
                    worst = std::max(worst, std::abs(int(pa[(x + 37) * 4 + ch]) - int(pb[x * 4 + ch])));
                }
        EXPECT_LE(worst, 8);
        SDL_FreeSurface(a.surface);
        SDL_FreeSurface(b.surface);
    }
    std::string out;
    EXPECT_FALSE(CropSvg("<svg/>", 10, 10, 0, 0, 5, 5, &out));
}

// A backdrop drawn over a screen of another shape is stretched to it: so is each band of it.
TEST_F(SdlRendererTest, ABandOfAStretchedPictureIsStretchedToo) {
    RasterJob band;
    band.svg = std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
      <rect width="50" height="100" fill="#f00"/><rect x="50" width="50" height="100" fill="#00f"/></svg>)");
    band.w = 320;
    band.h = 90;
    band.cropX = 0;
    band.cropY = 45;
    band.cropW = 320;
    band.cropH = 45;
    RasterResult r = RasterPool::Rasterise(band);
    ASSERT_NE(r.surface, nullptr) << r.error;
    const auto* row = static_cast<const Uint8*>(r.surface->pixels) + 20 * r.surface->pitch;
    for (const auto& [x, red] : {std::pair{10, true}, {150, true}, {170, false}, {310, false}}) {
        EXPECT_EQ(row[x * 4 + 3], 255) << x;
        EXPECT_EQ(row[x * 4 + (red ? 0 : 2)], 255) << x;
    }
    SDL_FreeSurface(r.surface);
}

TEST_F(SdlRendererTest, PicturesAskedForAheadAreDrawnWithoutWaitingAndOthersStillArriveWhole) {
    SdlRenderer& r = Make(true);
    r.Prefetch({Sprite("halves.svg", 60, 100, 100, 100)});
    r.FinishPending();
    EXPECT_EQ(r.GetStats().pending, 0);
    EXPECT_EQ(r.GetStats().pictures, 1);
    Frame([](SdlRenderer& rr) { rr.DrawSprite(Sprite("halves.svg", 60, 100, 100, 100)); });
    EXPECT_EQ(r.GetStats().waitedFrames, 0);
    std::string error;
    EXPECT_FALSE(r.SavePng((m_dir / "shot.png").string(), &error));  // a window keeps only frames asked for
    EXPECT_NE(error.find("not kept"), std::string::npos) << error;

    // Not asked for ahead: the frame waits for it rather than showing a gap.
    r.CaptureNextFrame();
    Frame([](SdlRenderer& rr) {
        rr.DrawSprite(Sprite("halves.svg", 60, 100, 100, 100));
        rr.DrawSprite(Sprite("white.svg", 160, 100, 40, 40));
    });
    EXPECT_EQ(r.GetStats().waitedFrames, 1);
    EXPECT_EQ(At(160, 100), kWhite);
    EXPECT_EQ(At(30, 100), kRed);
    EXPECT_TRUE(r.SavePng((m_dir / "shot.png").string(), &error)) << error;
}

TEST_F(SdlRendererTest, ASceneLoadLetsGoOfPicturesOnlyTheOldSceneDrew) {
    SdlRenderer& r = Make(true);
    Frame([](SdlRenderer& rr) {
        rr.DrawSprite(Sprite("halves.svg", 60, 100, 100, 100));
        rr.DrawSprite(Sprite("white.svg", 160, 100, 40, 40));
    });
    EXPECT_EQ(r.GetStats().pictures, 2);
    // The next scene draws the halves again and is known to show the quarters soon.
    r.Prefetch({Sprite("quarters.svg", 100, 100, 120, 120)});
    r.SceneLoaded();
    // Before its first frame it asks ahead for the scene after it: that must outlast this frame's drop.
    r.Prefetch({Sprite("white.svg", 100, 100, 70, 70)});
    Frame([](SdlRenderer& rr) { rr.DrawSprite(Sprite("halves.svg", 60, 100, 100, 100)); });
    r.FinishPending();
    EXPECT_EQ(r.GetStats().pictures, 3);
    EXPECT_EQ(r.GetStats().textureBytes, size_t(100 * 100 * 4 + 120 * 120 * 4 + 70 * 70 * 4));
    // The scene after it draws none of them: it keeps only what was asked for it, for its first frame.
    r.SceneLoaded();
    Frame([](SdlRenderer&) {});
    EXPECT_EQ(r.GetStats().pictures, 1);
    EXPECT_EQ(r.GetStats().textureBytes, size_t(70 * 70 * 4));
    r.SceneLoaded();
    Frame([](SdlRenderer&) {});
    EXPECT_EQ(r.GetStats().pictures, 0);
    EXPECT_EQ(r.GetStats().textureBytes, 0u);
}

TEST_F(SdlRendererTest, LabelsAskedForAheadAreLaidOutBeforeTheSceneShowsAndKeptForIt) {
    SdlRenderer& r = Make(true);
    TextDraw play;
    play.text = "PLAY";
    play.fontPx = 40;
    play.boxWidth = 180;
    play.centerX = 100;
    play.centerY = 100;
    TextDraw title = play;
    title.text = "Tidy Rooms";
    // Laid out ahead from the list, a box comes out a hair narrower than the scene's own: the same label.
    TextDraw listed = play;
    listed.boxWidth = 179.99998f;
    r.PrefetchTexts({listed, title});
    Frame([](SdlRenderer&) {});  // the old scene's frame lays them out
    const long long laidOut = r.GetStats().textsLaidOut;
    EXPECT_EQ(laidOut, 2);
    // The new scene's first frame finds them ready; a label nobody asked for is made then.
    r.SceneLoaded();
    TextDraw other = play;
    other.text = "1";
    Frame([&](SdlRenderer& rr) {
        rr.DrawText(play);
        rr.DrawText(other);
    });
    EXPECT_EQ(r.GetStats().textsLaidOut, laidOut + 1);
    // The title, not in that first frame, outlived its drop and shows later without being made again.
    Frame([&](SdlRenderer& rr) { rr.DrawText(title); });
    EXPECT_EQ(r.GetStats().textsLaidOut, laidOut + 1);
    // A scene that does not draw it lets it go.
    r.SceneLoaded();
    Frame([](SdlRenderer&) {});
    Frame([&](SdlRenderer& rr) { rr.DrawText(title); });
    EXPECT_EQ(r.GetStats().textsLaidOut, laidOut + 2);
}

TEST(PictureListTest, ReadsScenesAndPlacesThemOnTheScreenItIsAskedFor) {
    PictureList list;
    std::string error;
    ASSERT_TRUE(list.Parse(R"({"scenes": {"Room/8": [["rooms/room8/background.svg", 0, 50, 2400, 1350],
                                                   ["ui/iconHint.svg", 850, -430, 140, 140]]},
                              "texts": {"Room/8": [["4:45", 50, 170, true, 0.2, 0.15, 0.1]]}})",
                           &error))
        << error;
    const std::vector<TextDraw> labels = list.TextDraws("Room/8", 0.5f);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "4:45");
    EXPECT_FLOAT_EQ(labels[0].fontPx, 25);
    EXPECT_FLOAT_EQ(labels[0].boxWidth, 85);
    EXPECT_FLOAT_EQ(labels[0].color.g, 0.15f);
    const std::vector<SpriteDraw> draws =
        list.Draws(PictureList::Key("Room", "8"), 1280, 720, 1280.0f / 1920);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].texture, "rooms/room8/background.svg");
    EXPECT_FLOAT_EQ(draws[0].centerY, 360 + 50 * 2 / 3.0f);
    EXPECT_FLOAT_EQ(draws[0].width, 1600);
    EXPECT_FLOAT_EQ(draws[1].centerX, 640 + 850 * 2 / 3.0f);
    EXPECT_TRUE(list.Draws("Room/7", 1280, 720, 1).empty());
    // A screen that shows the room's own pictures 0.9 times as large: they come closer to the centre, the
    // HUD stays where it was.
    const std::vector<SpriteDraw> narrow = list.Draws("Room/8", 1280, 720, 1280.0f / 1920, {"rooms/", 0.9f});
    ASSERT_EQ(narrow.size(), 2u);
    EXPECT_FLOAT_EQ(narrow[0].width, 1600 * 0.9f);
    EXPECT_FLOAT_EQ(narrow[0].centerY, 360 + 50 * 0.6f);
    EXPECT_FLOAT_EQ(narrow[1].width, draws[1].width);
    EXPECT_FLOAT_EQ(narrow[1].centerX, draws[1].centerX);
    // What it writes it reads back.
    PictureList again;
    ASSERT_TRUE(again.Parse(list.Format(), &error)) << error;
    EXPECT_EQ(again.Draws("Room/8", 1920, 1080, 1).size(), 2u);
    ASSERT_EQ(again.TextDraws("Room/8", 1).size(), 1u);
    EXPECT_EQ(again.TextDraws("Room/8", 1)[0].color.r, 0.2f) << "a label's colour is written exactly";
    // A label with a key of the string table is got ready in the language the game speaks.
    ASSERT_TRUE(again.Parse(
        R"({"scenes": {}, "texts": {"Home": [["PLAY", 70, 320, true, 1, 1, 1, 150, "home.play"]]}})", &error))
        << error;
    Strings::Load(TR_ASSETS_DIR);
    Strings::SetCurrent("de");
    const std::vector<TextDraw> german = again.TextDraws("Home", 0.5f);
    Strings::SetCurrent(Strings::kEnglish);
    ASSERT_EQ(german.size(), 1u);
    EXPECT_EQ(german[0].text, "SPIELEN");
    EXPECT_FLOAT_EQ(german[0].boxHeight, 75);
    ASSERT_TRUE(again.Parse(list.Format(), &error)) << error;

    struct Bad {
        const char* text;
        const char* reason;
    };
    for (const Bad& b : {Bad{"not json", "not a picture list"}, Bad{R"({"rooms": {}})", "not a picture list"},
                         Bad{R"({"scenes": {"Home": 3}})", "is not a list"},
                         Bad{R"({"scenes": {"Home": [["a.svg", 0, 0, 10]]}})", "not [texture, x, y, w, h]"},
                         Bad{R"({"scenes": {"Home": [["a.svg", 0, 0, -10, 10]]}})", "bad size: a.svg"},
                         Bad{R"({"scenes": {}, "texts": {"Home": [["PLAY", 70, 460, 1, 1, 1, 1]]}})",
                             "not [text, font px, box width, bold, r, g, b, box height, key]"},
                         Bad{R"({"scenes": {}, "texts": []})", "\"texts\" is not an object"}}) {
        PictureList kept = again;
        error.clear();
        EXPECT_FALSE(kept.Parse(b.text, &error)) << b.text;
        EXPECT_NE(error.find(b.reason), std::string::npos) << error;
        EXPECT_EQ(kept.Draws("Room/8", 1920, 1080, 1).size(), 2u) << "a bad list keeps the old one";
    }
}

}  // namespace
}  // namespace tr
