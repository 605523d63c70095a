// What one run leaves in the engine's records and caches is gone once the engine shuts down and starts
// again: the next test (or the next run in one process) begins where a fresh program would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Backend.h"
#include "platform/ads/AdRecord.h"
#include "platform/audio/SoundRecord.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/draw/Resources.h"
#include "platform/draw/SortingLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/UrlOpener.h"

using namespace tr;

namespace {

// Only the width varies, which is enough to tell one version of the picture from the next.
void WriteSvg(const std::string& path, int width) {
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                        << "\" height=\"10\"></svg>";
}

// A failed read gives -1, which equals no width written here, so it cannot pass for a size.
float SvgWidth(const std::string& path) {
    float w = 0, h = 0;
    return Resources::SvgSize(path, &w, &h) ? w : -1;
}

}  // namespace

// Each case goes through two starts of the engine: leave() changes something in the first, and
// gone() must be false there and true after the restart.
TEST(EngineShutdown, ForgetsWhatTheLastRunLeftBehind) {
    const std::string store = "https://store.example/tidy-rooms";
    const std::string svg =
        (std::filesystem::temp_directory_path() / ("tr-shutdown-" + std::to_string(::getpid()) + ".svg"))
            .string();
    // The cases' lambdas hold this by reference, and one of them is registered with the engine's
    // dump, so it has to outlive the last shutdown.
    int leftoverStatic = 0;
    struct Case {
        const char* what;
        std::function<void()> leave;
        std::function<bool()> gone;
    };
    const Case kCases[] = {
        {"a log line", [] { Log::Info("left by the last run"); },
         [] { return !Log::Contains("left by the last run"); }},
        {"an opened address",
         [&] {
             // Open must be refused for an address that is not allowed: gone() relies on that to
             // see that the permission went too, not just the list of opened addresses.
             UrlOpener::Allow(store);
             UrlOpener::Open(store);
         },
         [&] { return UrlOpener::Opened().empty() && !UrlOpener::Open(store); }},
        {"a sorting layer",
         [] {
             SortingLayers::Register({"Default", "Leftover"});
         },
         [] { return SortingLayers::Names() == std::vector<std::string>{"Default"}; }},
        {"a sound played", [] { SoundRecord::Add("Click"); },
         [] { return StateDump::Build()["sounds"].empty(); }},
        {"an ad call", [] { AdRecord::Add("RequestBanner"); },
         [] { return StateDump::Build()["ads"].empty(); }},
        {"the ads' mode",
         [] {
             // Both values differ from the defaults that gone() expects, so neither can look reset
             // without having been.
             AdSettings::mode = "none";
             AdSettings::cardsCloseThemselves = true;
         },
         [] { return AdSettings::mode == "fill" && !AdSettings::cardsCloseThemselves; }},
        {"a game's statics",
         [&] {
             StateDump::RegisterStatics(
                 "Leftover", [&] { return nlohmann::json(leftoverStatic); }, [&] { leftoverStatic = 0; });
             // Set after registering, so only the registered reset can bring it back to 0; the
             // name must leave the dump as well.
             leftoverStatic = 7;
         },
         [&] { return leftoverStatic == 0 && !StateDump::Build()["statics"].contains("Leftover"); }},
        {"a fixed clock", [] { Clock::SetFixed(1'000'000); }, [] { return !Clock::IsFixed(); }},
        {"frames and time",
         [] {
             for (int i = 0; i < 3; ++i) Engine::Get().Frame();
         },
         [] { return Engine::Get().Time().frameCount == 0 && Engine::Get().Time().time == 0; }},
        // A picture rewritten between runs is read again, not taken from the last run's sizes.
        {"a picture's size",
         [&] {
             WriteSvg(svg, 20);
             // This read puts width 20 in the cache, so after the rewrite the same run still
             // answers 20 and gone() is false. A failed ASSERT leaves only this lambda, and the
             // loop goes on.
             ASSERT_EQ(SvgWidth(svg), 20);
             WriteSvg(svg, 30);
         },
         [&] { return SvgWidth(svg) == 30; }},
    };
    BackendOptions o;
    auto backend = CreateHeadlessBackend(o);
    for (const Case& c : kCases) {
        // Shutting down first gives every case a fresh start, whatever ran earlier in the process.
        Engine::Get().Shutdown();
        Engine::Get().Init(backend.get(), TR_ASSETS_DIR);
        c.leave();
        // Without this check, a leave() that changed nothing would let the case pass with nothing
        // tested.
        EXPECT_FALSE(c.gone()) << c.what << " was not left at all";
        Engine::Get().Shutdown();
        Engine::Get().Init(backend.get(), TR_ASSETS_DIR);
        EXPECT_TRUE(c.gone()) << c.what;
    }
    // The engine was given a bare pointer to the backend, so it is shut down before the local that
    // owns the backend is destroyed.
    Engine::Get().Shutdown();
    std::filesystem::remove(svg);
}
