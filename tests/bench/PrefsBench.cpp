// Figures for saving the preference store: the calling thread's time for one save written on the spot
// (fsync of the file and of its folder) and handed to the writer thread, and the wait a pause or a quit
// pays for the writer to finish.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store the size the game keeps (progress, settings, dates) in a folder on the real disk, not tmpfs.
struct BenchStore {
    fs::path dir = fs::current_path() / "tidyrooms-bench-prefs";
    tr::PreferenceStore store;

    explicit BenchStore(bool background) {
        fs::remove_all(dir);
        store.Open((dir / "prefs.json").string(), nullptr);
        for (const char* k : {"LastLevel", "TUTORIAL", "appStartedNumber", "Sound", "Music", "RateShown"})
            store.SetInt(k, 1);
        store.SetString("VremeQuit", "24.12.2026 07:30:00");
        store.SetBackgroundWriting(background);
    }
    ~BenchStore() {
        store.SetBackgroundWriting(false);
        fs::remove_all(dir);
    }
};

// Arg 0: written on the spot; 1: handed to the writer thread (the snapshot is still formatted here).
void BM_PreferenceSave(benchmark::State& state) {
    BenchStore b(state.range(0) != 0);
    int n = 0;
    for (auto _ : state) {
        b.store.SetInt("appStartedNumber", ++n);
        benchmark::DoNotOptimize(b.store.Save());
    }
    b.store.Flush();  // outside the timed loop
}
BENCHMARK(BM_PreferenceSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A save followed by the wait for the disk, as going to the background and quitting do.
void BM_PreferenceSaveAndFlush(benchmark::State& state) {
    BenchStore b(true);
    int n = 0;
    for (auto _ : state) {
        b.store.SetInt("appStartedNumber", ++n);
        b.store.Save();
        benchmark::DoNotOptimize(b.store.Flush());
    }
}
BENCHMARK(BM_PreferenceSaveAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
