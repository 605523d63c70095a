// Rasterises SVG pictures on worker threads so the render thread only uploads finished bitmaps.
// A job is a picture at a pixel size, optionally cut to a part of it (the part a screen shows).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace tr {

class PictureCache;

struct RasterJob {
    uint64_t id = 0;
    std::string texture;
    std::shared_ptr<const std::string> svg;
    int w = 0, h = 0;                                // size of the whole picture
    int cropX = 0, cropY = 0, cropW = 0, cropH = 0;  // the part kept; cropW 0 keeps all of it
};

struct RasterResult {
    RasterJob job;
    SDL_Surface* surface = nullptr;  // RGBA32, owned by whoever takes the result; null on failure
    bool opaque = false;             // every pixel has full alpha
    std::string error;
};

class RasterPool {
public:
    // threads 0 rasterises on the calling thread inside WaitAll (no workers).
    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    uint64_t Submit(RasterJob job);
    // Finished results, in the order they finished.
    std::vector<RasterResult> TakeDone();
    // Blocks until every submitted job has finished, rasterising queued ones on the calling thread
    // meanwhile (the caller then takes them with TakeDone).
    void WaitAll();
    bool Idle();
    // Drops queued jobs that have not started; running ones finish and are freed on TakeDone.
    void CancelQueued();

    // Later jobs look in cache first and store what they rasterise there; null rasterises every job.
    void SetCache(std::shared_ptr<PictureCache> cache);

    // The rasteriser itself, usable from any thread.
    static RasterResult Rasterise(const RasterJob& job);
    // The job's bitmap from cache when it has it, else rasterised (and then kept in cache).
    static RasterResult Rasterise(const RasterJob& job, PictureCache* cache);
    // TR_RASTER_THREADS, else two fewer than the cores the process may run on (1 to 4).
    static int DefaultThreads();
    // Hands memory the workers freed back to the system (after a burst of pictures).
    static void ReturnFreeMemory();

private:
    void Work();
    // The job at the front of the queue with the cache it is to use (the caller holds m_mutex).
    RasterJob TakeFront(std::shared_ptr<PictureCache>* cache);
    // Hands a finished picture to the render thread and wakes a waiter once nothing is left.
    void Finish(RasterResult r);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<RasterJob> m_queue;
    std::vector<RasterResult> m_done;
    std::shared_ptr<PictureCache> m_cache;
    int m_running = 0;
    bool m_stop = false;
    uint64_t m_nextId = 1;
    std::vector<std::thread> m_threads;
};

}  // namespace tr
