#include "platform/backend/common/RasterPool.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

#include "platform/backend/common/PictureCache.h"
#include "platform/draw/SvgSize.h"

namespace tr {

RasterPool::RasterPool(int threads) {
#if defined(__GLIBC__)
    // A rasterised picture is megabytes that live for a moment: with a fixed threshold they always come
    // straight from the system and go back to it when freed, instead of staying in each thread's heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The workers' many small allocations share the main heap rather than keeping one heap each.
    mallopt(M_ARENA_MAX, 2);
#endif
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
    for (RasterResult& r : m_done)
        if (r.surface) SDL_FreeSurface(r.surface);
}

int RasterPool::DefaultThreads() {
    if (const char* env = std::getenv("TR_RASTER_THREADS")) return std::clamp(std::atoi(env), 0, 16);
    int cores = int(std::thread::hardware_concurrency());
#if defined(__linux__)
    // The cores this process may run on (taskset, a container's share), not all the machine has.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        cores = CPU_COUNT(&allowed);
#endif
    // Leave a core to the render thread and one to the GL driver's own threads.
    return std::clamp(cores - 2, 1, 4);
}

uint64_t RasterPool::Submit(RasterJob job) {
    std::lock_guard<std::mutex> lock(m_mutex);
    job.id = m_nextId++;
    const uint64_t id = job.id;
    m_queue.push_back(std::move(job));
    m_wake.notify_one();
    return id;
}

std::vector<RasterResult> RasterPool::TakeDone() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<RasterResult> out;
    out.swap(m_done);
    return out;
}

void RasterPool::ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void RasterPool::SetCache(std::shared_ptr<PictureCache> cache) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cache = std::move(cache);
}

RasterJob RasterPool::TakeFront(std::shared_ptr<PictureCache>* cache) {
    RasterJob job = std::move(m_queue.front());
    m_queue.pop_front();
    ++m_running;
    *cache = m_cache;
    return job;
}

void RasterPool::WaitAll() {
    // The caller does not sit idle: it takes queued pictures too until none are left to start.
    for (;;) {
        RasterJob job;
        std::shared_ptr<PictureCache> cache;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty()) break;
            job = TakeFront(&cache);
        }
        Finish(Rasterise(job, cache.get()));
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_finished.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

bool RasterPool::Idle() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.empty() && m_running == 0;
}

void RasterPool::CancelQueued() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    if (m_running == 0) m_finished.notify_all();
}

void RasterPool::Work() {
    for (;;) {
        RasterJob job;
        std::shared_ptr<PictureCache> cache;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            job = TakeFront(&cache);
        }
        Finish(Rasterise(job, cache.get()));
        // Once a burst of pictures is over, a worker (never the render thread) keeps the folder in budget.
        if (cache && Idle()) cache->TrimIfDue();
    }
}

void RasterPool::Finish(RasterResult r) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done.push_back(std::move(r));
    --m_running;
    if (m_queue.empty() && m_running == 0) m_finished.notify_all();
}

RasterResult RasterPool::Rasterise(const RasterJob& job, PictureCache* cache) {
    RasterResult r;
    r.job = job;
    if (cache && cache->Load(job, &r)) return r;
    r = Rasterise(job);
    if (cache && r.surface) cache->Store(job, r);
    return r;
}

RasterResult RasterPool::Rasterise(const RasterJob& job) {
    RasterResult r;
    r.job = job;
    if (!job.svg || job.w <= 0 || job.h <= 0) {
        r.error = "nothing to rasterise";
        return r;
    }
    // A part is rasterised on its own where the picture allows, so the hidden rest costs nothing.
    std::string cutText;
    const bool cut = job.cropW > 0 && job.cropH > 0 &&
                     CropSvg(*job.svg, job.w, job.h, job.cropX, job.cropY, job.cropW, job.cropH, &cutText);
    const std::string& text = cut ? cutText : *job.svg;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* whole =
        rw ? (cut ? IMG_LoadSizedSVG_RW(rw, job.cropW, job.cropH) : IMG_LoadSizedSVG_RW(rw, job.w, job.h))
           : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!whole) {
        r.error = IMG_GetError();
        return r;
    }
    if (whole->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(whole);
        whole = converted;
        if (!whole) {
            r.error = SDL_GetError();
            return r;
        }
    }
    SDL_Surface* kept = whole;
    if (!cut && job.cropW > 0 && job.cropH > 0 && (whole->w != job.w || whole->h != job.h)) {
        // The rasteriser keeps the picture's shape; the part is of the picture stretched to w x h.
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, job.w, job.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!stretched || SDL_SoftStretchLinear(whole, nullptr, stretched, nullptr) != 0) {
            r.error = SDL_GetError();
            SDL_FreeSurface(whole);
            if (stretched) SDL_FreeSurface(stretched);
            return r;
        }
        SDL_FreeSurface(whole);
        whole = stretched;
    }
    if (!cut && job.cropW > 0 && job.cropH > 0) {
        SDL_Rect part{job.cropX, job.cropY, std::min(job.cropW, whole->w - job.cropX),
                      std::min(job.cropH, whole->h - job.cropY)};
        kept = part.w > 0 && part.h > 0
                   ? SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32)
                   : nullptr;
        if (kept) {
            SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(whole, &part, kept, nullptr);
        }
        SDL_FreeSurface(whole);
        if (!kept) {
            r.error = "the part to keep lies outside the picture";
            return r;
        }
    }
    // An opaque picture (a background) is later copied without blending.
    bool opaque = true;
    for (int y = 0; y < kept->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint8*>(kept->pixels) + y * kept->pitch;
        for (int x = 0; x < kept->w; ++x) {
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    r.surface = kept;
    r.opaque = opaque;
    return r;
}

}  // namespace tr
