// Figures for the rooms: reading every room's files (each start does); loading room 8 (request to first
// frame, cold and warm) and one frame of room 8 headless, without and with drawing (every frame, or still
// frames skipped), and with a hint on
// screen (the tidy room drawn over it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/driver/HeadlessDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "room/RoomCatalog.h"
#include "room/RoomScene.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"

namespace {

std::unique_ptr<tr::Driver> StartRoom8() {
    tr::DriverOptions o;
    std::string err;
    std::string prefs = (std::filesystem::temp_directory_path() / "tidyrooms-bench-prefs.json").string();
    tr::ParseOptions(
        {"--headless", "--start-scene", "Room", "--room", "8", "--prefs", prefs, "--log", "/dev/null"}, &o,
        &err);
    auto d = std::make_unique<tr::Driver>(o, GameHooksForDriver());
    d->Start(&err);
    return d;
}

// Cold: the first load of a run (content table, layouts and pictures not yet read).
void BM_Room8LoadCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tr::StateDump::ResetAllStatics();
        tr::DriverOptions o;
        std::string err;
        tr::ParseOptions({"--headless", "--start-scene", "Map", "--log", "/dev/null", "--prefs",
                          (std::filesystem::temp_directory_path() / "tidyrooms-bench-prefs.json").string()},
                         &o, &err);
        auto d = std::make_unique<tr::Driver>(o, GameHooksForDriver());
        d->Start(&err);
        tr::StateDump::ResetAllStatics();
        RoomScene::selectedRoom = 8;
        GameData::CurrentLevel = 8;
        state.ResumeTiming();
        std::string e2;
        tr::Engine::Get().LoadScene("Room", &e2);
        d->Frames(2);  // the frame that loads, then the scene's first frame
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Room8LoadCold)->Unit(benchmark::kMillisecond);

// Reading and checking every room's files, as each start does before the first scene.
void BM_ReadAllRooms(benchmark::State& state) {
    std::vector<RoomContent> rooms;
    std::string err;
    for (auto _ : state) {
        roomcatalog::Read(TR_ASSETS_DIR, &rooms, &err);
        benchmark::DoNotOptimize(rooms.data());
    }
    state.counters["rooms"] = static_cast<double>(rooms.size());
}
BENCHMARK(BM_ReadAllRooms)->Unit(benchmark::kMillisecond);

// Warm: the same room loaded again in the same run.
void BM_Room8LoadWarm(benchmark::State& state) {
    auto d = StartRoom8();
    d->Frames(2);
    for (auto _ : state) {
        std::string err;
        tr::Engine::Get().LoadScene("Room", &err);
        d->Frames(2);
    }
}
BENCHMARK(BM_Room8LoadWarm)->Unit(benchmark::kMillisecond);

// 0: not drawn; 1: drawn every frame; 2: drawn as a window draws, still frames skipped.
void BM_Room8Frame(benchmark::State& state) {
    auto d = StartRoom8();
    d->Frames(130);
    bool draw = state.range(0) != 0;
    tr::Engine::Get().SetDamageMode(state.range(0) == 2 ? tr::FrameDamage::Mode::Skip
                                                        : tr::FrameDamage::Mode::Off);
    if (draw) {
        // The first drawing rasterises every picture once; the figure is for the frames after it.
        d->Backend()->RequestDrawNextFrame();
        d->Frames(1);
    }
    for (auto _ : state) {
        if (draw) d->Backend()->RequestDrawNextFrame();
        d->Frames(1);
    }
    const char* labels[] = {"without drawing", "with drawing", "with drawing, still frames skipped"};
    state.SetLabel(labels[state.range(0)]);
    tr::Engine::Get().SetDamageMode(tr::FrameDamage::Mode::Skip);
}
BENCHMARK(BM_Room8Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Room8FrameWithHint(benchmark::State& state) {
    auto d = StartRoom8();
    tr::Engine::Get().SetDamageMode(tr::FrameDamage::Mode::Off);
    d->Frames(130);
    RoomScene* room = tr::Engine::Get().FindWithTag("MainCamera")->GetComponent<RoomScene>();
    std::string err;
    auto showHint = [&] {
        // Free hints run out after three; the figure is about drawing, so the room gets them back.
        GameData::HintsLeft = 3;
        d->RunScript("tap-object Canvas/btnHints\nframes 2", &err);
        d->Backend()->RequestDrawNextFrame();
        d->Frames(1);
    };
    showHint();
    for (auto _ : state) {
        if (!room->bHintActivated) {
            state.PauseTiming();
            showHint();
            state.ResumeTiming();
        }
        d->Backend()->RequestDrawNextFrame();
        d->Frames(1);
    }
    state.SetLabel("with drawing");
    tr::Engine::Get().SetDamageMode(tr::FrameDamage::Mode::Skip);
}
BENCHMARK(BM_Room8FrameWithHint)->Unit(benchmark::kMicrosecond);

}  // namespace
