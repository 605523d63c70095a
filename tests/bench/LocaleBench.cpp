// Figures for the string tables and label layout: reading every language's table at start, switching the
// open home screen's language (every label shown again), and laying out one label with and without
// wrapping (what a label texture costs before it is drawn once and cached).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/backend/common/SdlRenderer.h"
#include "platform/core/Strings.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"

namespace {

void BM_LoadEveryStringTable(benchmark::State& state) {
    for (auto _ : state) {
        tr::Strings::Reset();
        tr::Strings::Load(TR_ASSETS_DIR);
        benchmark::DoNotOptimize(tr::Strings::Languages().size());
    }
}
BENCHMARK(BM_LoadEveryStringTable)->Unit(benchmark::kMicrosecond);

void BM_SwitchLanguageOnHome(benchmark::State& state) {
    tr::DriverOptions o;
    std::string err;
    const std::string prefs =
        (std::filesystem::temp_directory_path() / "tidyrooms-bench-locale.json").string();
    tr::ParseOptions(
        {"--headless", "--start-scene", "Home", "--prefs", prefs, "--log", "/dev/null", "--ads", "off"}, &o,
        &err);
    tr::Driver d(o, GameHooksForDriver());
    d.Start(&err);
    d.Frames(2);
    int n = 0;
    for (auto _ : state) tr::SwitchLanguage(++n % 2 ? "de" : "ru");
    d.Finish();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_SwitchLanguageOnHome)->Unit(benchmark::kMicrosecond);

// range(0): 1 the German help page that wraps into three lines, 0 the English one that fits as written.
void BM_LayOutLabel(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(target);
    tr::TextDraw d;
    d.text = state.range(0) ? "Zieh ein Putzzeug auf den Schmutz, um ihn wegzuputzen"
                            : "Drag a tool onto\ndirt to clean it";
    d.fontPx = 46;
    d.boxWidth = 680;
    d.boxHeight = 170;
    {
        tr::SdlRenderer r(
            TR_ASSETS_DIR, [soft] { return soft; }, false);
        for (auto _ : state) benchmark::DoNotOptimize(r.LayOut(d).lines.size());
    }
    SDL_DestroyRenderer(soft);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_LayOutLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
