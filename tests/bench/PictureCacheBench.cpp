// Figures for pictures kept on disk: rasterising the splash's pictures at their 1920x1080 size against
// reading the kept bitmaps back (the file in the page cache, as on a second start).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/backend/common/PictureCache.h"
#include "platform/backend/common/RasterPool.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    const char* file;
    int w, h;
};
// The splash background covers the screen (cut to it), the logo is drawn at half its width.
const Picture kPictures[] = {{"ui/splashBackground.svg", 1920, 1536}, {"ui/logo.svg", 1080, 360}};

tr::RasterJob JobFor(int index) {
    const Picture& p = kPictures[index];
    std::ifstream in(fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / p.file);
    tr::RasterJob job;
    job.texture = p.file;
    job.svg = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>());
    job.w = p.w;
    job.h = p.h;
    if (index == 0) {
        job.cropY = (p.h - 1080) / 2;
        job.cropW = 1920;
        job.cropH = 1080;
    }
    return job;
}

void BM_PictureRasterised(benchmark::State& state) {
    const tr::RasterJob job = JobFor(int(state.range(0)));
    for (auto _ : state) {
        tr::RasterResult r = tr::RasterPool::Rasterise(job);
        if (!r.surface) state.SkipWithError(r.error.c_str());
        SDL_FreeSurface(r.surface);
    }
    state.SetLabel(job.texture);
}
BENCHMARK(BM_PictureRasterised)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PictureReadBack(benchmark::State& state) {
    const tr::RasterJob job = JobFor(int(state.range(0)));
    const fs::path folder =
        fs::temp_directory_path() / ("tidyrooms-bench-pictures-" + std::to_string(getpid()));
    {
        tr::PictureCache cache(folder.string());
        tr::RasterResult first = tr::RasterPool::Rasterise(job, &cache);
        SDL_FreeSurface(first.surface);
        for (auto _ : state) {
            tr::RasterResult r;
            if (!cache.Load(job, &r)) state.SkipWithError("not kept");
            SDL_FreeSurface(r.surface);
        }
    }
    fs::remove_all(folder);
    state.SetLabel(job.texture);
}
BENCHMARK(BM_PictureReadBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a first run adds on a worker: writing the finished bitmap (a new file each time, as on a miss).
void BM_PictureStored(benchmark::State& state) {
    tr::RasterJob job = JobFor(int(state.range(0)));
    const fs::path folder =
        fs::temp_directory_path() / ("tidyrooms-bench-pictures-" + std::to_string(getpid()));
    {
        tr::PictureCache cache(folder.string());
        tr::RasterResult r = tr::RasterPool::Rasterise(job);
        for (auto _ : state) cache.Store(job, r);
        SDL_FreeSurface(r.surface);
    }
    fs::remove_all(folder);
    state.SetLabel(job.texture);
}
BENCHMARK(BM_PictureStored)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
