// Figures for the menus' small parts: one headless frame of the home screen with the help carousel
// gliding (no drawing, and drawing with its tagged label), and reading rich-text tags.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/RichText.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"

namespace {

std::unique_ptr<tr::Driver> StartHelpOpen() {
    tr::DriverOptions o;
    std::string err;
    std::string prefs = (std::filesystem::temp_directory_path() / "tidyrooms-bench-menus.json").string();
    tr::ParseOptions(
        {"--headless", "--start-scene", "Home", "--prefs", prefs, "--log", "/dev/null", "--ads", "none"}, &o,
        &err);
    auto d = std::make_unique<tr::Driver>(o, GameHooksForDriver());
    d->Start(&err);
    d->RunScript("frames 2\ntap-object Canvas/ButtonHelp\nwait 1.5\n", &err);
    return d;
}

// A frame in which the carousel glides; each iteration steps forward or back so it is always moving.
void BM_HomeFrameCarouselGliding(benchmark::State& state) {
    auto d = StartHelpOpen();
    const bool draw = state.range(0) != 0;
    tr::Engine::Get().SetDamageMode(tr::FrameDamage::Mode::Off);  // every frame drawn, as the figure was
    std::string err;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 30 == 0) {
            state.PauseTiming();
            d->RunScript(n / 30 % 2 ? "tap-object PopUpHelp/AnimationHolder/Body/ContentHolder/btnBackward\n"
                                    : "tap-object PopUpHelp/AnimationHolder/Body/ContentHolder/btnForward\n",
                         &err);
            state.ResumeTiming();
        }
        if (draw) d->Backend()->RequestDrawNextFrame();
        d->Frames(1);
    }
    tr::Engine::Get().SetDamageMode(tr::FrameDamage::Mode::Skip);
}
BENCHMARK(BM_HomeFrameCarouselGliding)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RichTextParse(benchmark::State& state) {
    const std::string text = "Tidy the whole room\nbefore <b>time</b> runs <color=#ff8800><i>out</i></color>";
    for (auto _ : state) benchmark::DoNotOptimize(tr::RichText::Parse(text));
}
BENCHMARK(BM_RichTextParse);

}  // namespace
