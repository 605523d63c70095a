// Rasterised pictures kept on disk between runs, so a later start reads a finished bitmap back instead of
// rasterising its SVG again. One file per bitmap, named by a hash of everything that decides its pixels.
// A file is only ever a hint: a short, foreign or damaged one is ignored and written anew.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace tr {

struct RasterJob;
struct RasterResult;

class PictureCache {
public:
    // Bumped whenever the file layout or the rasteriser's output for the same job changes.
    static constexpr uint32_t kFormatVersion = 2;
    static constexpr uint64_t kDefaultBudget = 128ull << 20;

    // Uses folder (made if missing, never through a symbolic link); warnings go to warn, or to stderr.
    PictureCache(std::string folder, uint64_t budgetBytes = kDefaultBudget,
                 std::function<void(const std::string&)> warn = {});
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // $XDG_CACHE_HOME/tidyrooms/pictures, else $HOME/.cache/tidyrooms/pictures; empty when neither is set.
    static std::string DefaultFolder();
    // The folder a backend uses for its option ("" the default, "off", or a folder): by default a window
    // keeps pictures in DefaultFolder() and a headless run keeps none. Empty means no cache.
    static std::string FolderFor(const std::string& option, bool window);
    // The cache for that option, or null.
    static std::shared_ptr<PictureCache> ForOption(const std::string& option, bool window);
    // 64-bit FNV-1a.
    static uint64_t Hash(const void* data, size_t size, uint64_t seed = 14695981039346656037ull);
    // The hash that names the job's file: the SVG text, the whole size, the crop and kFormatVersion.
    static uint64_t Key(const RasterJob& job);
    std::string FileName(const RasterJob& job) const;

    bool Usable() const { return m_dir >= 0; }
    const std::string& Folder() const { return m_folder; }

    // Fills r (surface, opaque) from the job's file; false when there is none fit to use. Thread-safe.
    bool Load(const RasterJob& job, RasterResult* r);
    // Writes r's bitmap for the job (a temporary file renamed into place). Thread-safe.
    void Store(const RasterJob& job, const RasterResult& r);
    // Deletes the least recently used files until the folder is within budget; once per burst of writes
    // (and once per run) unless forced.
    void TrimIfDue(bool force = false);

private:
    void WarnOnce(const std::string& line);

    std::string m_folder;
    uint64_t m_budget;
    std::function<void(const std::string&)> m_warn;
    int m_dir = -1;  // the folder, opened once: later work never looks its path up again
    std::atomic<bool> m_warned{false};
    std::atomic<bool> m_trimDue{true};
    std::atomic<uint64_t> m_tempSerial{0};
    std::mutex m_trimMutex;
};

}  // namespace tr
