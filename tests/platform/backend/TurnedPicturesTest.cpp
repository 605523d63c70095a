// A picture held at a fixed angle in a window is rasterised turned once it holds still (two frames alike,
// or a frame left as it was), then copied unturned and looks as it did; one that keeps turning never is.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/common/SdlRenderer.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 200, kH = 200;

// Left half red, right half blue, with rounded corners: the turn shows on every edge.
const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" viewBox="0 0 50 40">
  <rect x="1" y="1" width="24" height="38" rx="5" fill="#ff0000"/><rect x="25" y="1" width="24" height="38" rx="5" fill="#0000ff"/>
</svg>)";

class TurnedPictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-turned-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::ofstream(m_dir / "halves.svg") << kHalvesSvg;
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        m_renderer = std::make_unique<SdlRenderer>(
            m_dir.string(),
            [this] {
                if (!m_soft) m_soft = SDL_CreateSoftwareRenderer(m_surface);
                return m_soft;
            },
            true);
    }
    void TearDown() override {
        m_renderer.reset();
        if (m_soft) SDL_DestroyRenderer(m_soft);
        SDL_FreeSurface(m_surface);
        fs::remove_all(m_dir);
    }
    void Frame(float angle) {
        SpriteDraw d;
        d.texture = "halves.svg";
        d.centerX = 101.5f;
        d.centerY = 98;
        d.width = 130;
        d.height = 104;
        d.angleDeg = angle;
        m_renderer->BeginFrame(Color{0, 0, 0, 1});
        m_renderer->DrawSprite(d);
        m_renderer->EndFrame();
    }
    std::vector<Uint8> Pixels() const {
        const auto* p = static_cast<const Uint8*>(m_surface->pixels);
        return std::vector<Uint8>(p, p + size_t(m_surface->pitch) * kH);
    }
    int Pictures() const { return m_renderer->GetStats().pictures; }

    fs::path m_dir;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_soft = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
};

// Held in a frame left as it was, or in two frames drawn alike.
class HeldAngle : public TurnedPictures, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldAngle, IsRasterisedTurnedAndLooksAsBefore) {
    Frame(17);
    const std::vector<Uint8> turnedByRenderer = Pixels();
    ASSERT_EQ(Pictures(), 1);
    if (GetParam()) {
        m_renderer->SkipFrame();
    } else {
        Frame(17);
    }
    m_renderer->FinishPending();
    EXPECT_EQ(Pictures(), 2);
    EXPECT_TRUE(m_renderer->NeedsRedraw());  // the turned picture is there: a still frame is drawn again
    Frame(17);
    EXPECT_FALSE(m_renderer->NeedsRedraw());
    const std::vector<Uint8> copied = Pixels();
    // The same picture: only edge pixels differ (sampled from a raster before, drawn from the shapes now).
    int far = 0, lit = 0;
    for (size_t i = 0; i < copied.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c)
            d = std::max(d, std::abs(int(copied[i + c]) - int(turnedByRenderer[i + c])));
        far += d > 96;
        lit += copied[i] > 128 || copied[i + 2] > 128;
    }
    EXPECT_GT(lit, 9000);
    EXPECT_LT(far, lit / 50) << far << " of " << lit << " pixels far apart";
}

INSTANTIATE_TEST_SUITE_P(, HeldAngle, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "InAFrameLeftAsItWas" : "InTwoFramesAlike";
});

TEST_F(TurnedPictures, APictureThatKeepsTurningDrawsAsAnyOther) {
    for (int i = 0; i < 20; ++i) Frame(float(3 * i + 1));
    m_renderer->FinishPending();
    EXPECT_EQ(Pictures(), 1);
    EXPECT_EQ(m_renderer->GetStats().rasterJobs, 1);
}

}  // namespace
}  // namespace tr
