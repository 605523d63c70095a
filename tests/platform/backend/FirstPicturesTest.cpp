// A window's first pictures come in stages: a frame draws what is ready and leaves the rest out, the frames
// after it are left as they were until a picture arrives, and the frame after that arrival draws it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backend/common/SdlRenderer.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

constexpr int kSize = 100;

TEST(FirstPictures, ALeftOutPictureIsDrawnTheFrameAfterItArrivesAndNotBefore) {
    std::string pattern = (fs::temp_directory_path() / "tr-first-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    std::ofstream(dir / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#f00"/></svg>)";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* soft = nullptr;
    auto r = std::make_unique<SdlRenderer>(
        dir.string(),
        [&] {
            if (!soft) soft = SDL_CreateSoftwareRenderer(surface);
            return soft;
        },
        true);
    r->SetFirstPicturesInStages(true);
    auto frame = [&] {
        SpriteDraw d;
        d.texture = "red.svg";
        d.centerX = d.centerY = kSize / 2.0f;
        d.width = d.height = 40;
        r->BeginFrame(Color{0, 0, 0, 1});
        r->DrawSprite(d);
        r->EndFrame();
    };
    auto red = [&] {
        return static_cast<const Uint8*>(surface->pixels)[(kSize / 2) * surface->pitch + kSize * 2];
    };

    frame();
    EXPECT_EQ(red(), 0) << "the first frame did not wait for its picture";
    EXPECT_EQ(r->GetStats().waitedFrames, 0);
    EXPECT_FALSE(r->NeedsRedraw()) << "nothing new arrived: the same calls would draw the same";
    r->FinishPending();  // the picture arrives
    EXPECT_TRUE(r->NeedsRedraw());
    frame();
    EXPECT_EQ(red(), 255);
    EXPECT_FALSE(r->NeedsRedraw());

    r.reset();
    if (soft) SDL_DestroyRenderer(soft);
    SDL_FreeSurface(surface);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tr
