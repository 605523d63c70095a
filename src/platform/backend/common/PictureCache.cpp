/*
 * Stores each bitmap as a fixed header followed by its RGBA rows, and takes it back only when the
 * header, file size and checksum all agree. Load and Store reach the file that FileName gives
 * through the folder's descriptor, m_dir; it stays -1 when the folder cannot be used, and loading,
 * storing and trimming then do nothing. A successful Store marks a trim as due, and TrimIfDue
 * deletes the files with the oldest modification times, which Load renews on a hit. Folder and
 * write errors produce one warning, and a miss leaves the caller to rasterise.
 */
#include "platform/backend/common/PictureCache.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/backend/common/RasterPool.h"

namespace tr {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'P', 'X'};
constexpr const char* kSuffix = ".px";
// Ends the name of a file still being written; Load asks only for names ending in kSuffix, so it
// does not open one.
constexpr const char* kTempSuffix = ".tmp";
// Larger than any picture the game asks for; a header claiming more is not ours.
constexpr uint32_t kMaxSide = 16384;
// A temporary file this old was left by a run that died while writing it.
constexpr int64_t kStaleTempSeconds = 600;

// Written and read as raw memory, in the machine's own byte order, so a change to any field calls
// for a new kFormatVersion.
struct FileHeader {
    char magic[4];
    uint32_t version;
    uint64_t key;  // the job's hash again, so a file copied under another job's name is not taken
    uint32_t w, h;
    uint32_t opaque;
    uint32_t reserved;
    uint64_t checksum;  // of the fields above and the pixel rows
};
// 4 + 4 + 8 + 4 * 4 + 8 = 40: no padding, so no undefined bytes reach the file or the checksum.
static_assert(sizeof(FileHeader) == 40);

// FNV-1a eight bytes at a time: each step is a bijection of the state, so any changed word changes the sum,
// at an eighth of the byte-wise cost over megabytes of pixels.
uint64_t Checksum(const uint8_t* p, size_t n, uint64_t h) {
    constexpr uint64_t kPrime = 1099511628211ull;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * kPrime;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
    return h;
}

// Covers the header too, so a flipped opacity flag is caught like a flipped pixel.
uint64_t FileChecksum(const FileHeader& hd, const SDL_Surface* s) {
    // Stops before the checksum field, which cannot cover itself.
    uint64_t h = Checksum(reinterpret_cast<const uint8_t*>(&hd), offsetof(FileHeader, checksum),
                          14695981039346656037ull);
    // Goes row by row to leave out pitch padding. The split is part of the format: a row 3 pixels
    // wide is 12 bytes, one word and 4 single bytes, so summing all rows as one block would give
    // another value.
    for (int y = 0; y < s->h; ++y)
        h = Checksum(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(s->w) * 4, h);
    return h;
}

// Loops because read may return less than asked or be interrupted by a signal; the file ending
// before n bytes counts as failure.
bool ReadAll(int fd, void* data, size_t n) {
    auto* p = static_cast<uint8_t*>(data);
    while (n > 0) {
        const ssize_t got = read(fd, p, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

// Loops for the same reasons as ReadAll, since one write may take only part of the data.
bool WriteAll(int fd, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (n > 0) {
        const ssize_t put = write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put;
        n -= size_t(put);
    }
    return true;
}

bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

}  // namespace

PictureCache::PictureCache(std::string folder, uint64_t budgetBytes,
                           std::function<void(const std::string&)> warn)
    : m_folder(std::move(folder)), m_budget(budgetBytes), m_warn(std::move(warn)) {
    if (m_folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    struct stat st;
    // What stands at the path decides, not ec alone; lstat reports a link itself rather than its
    // target.
    if (lstat(m_folder.c_str(), &st) != 0) {
        WarnOnce("picture cache: cannot make " + m_folder + ": " +
                 (ec ? ec.message() : std::strerror(errno)) + "; pictures are rasterised every run");
        return;
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
        WarnOnce("picture cache: " + m_folder +
                 " is not a plain folder (a symbolic link or a file); not used");
        return;
    }
    // O_NOFOLLOW and O_DIRECTORY repeat the tests at the moment of opening, as the path may have
    // changed since lstat.
    m_dir = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_dir < 0)
        WarnOnce("picture cache: cannot open " + m_folder + ": " + std::strerror(errno) +
                 "; pictures are rasterised every run");
}

PictureCache::~PictureCache() {
    std::lock_guard<std::mutex> lock(m_trimMutex);  // a worker may still be trimming
    if (m_dir >= 0) close(m_dir);
}

std::string PictureCache::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is invalid and ignored, as the XDG rules say.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tidyrooms/pictures";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/tidyrooms/pictures";
    return "";
}

std::string PictureCache::FolderFor(const std::string& option, bool window) {
    if (option == "off") return "";
    if (option.empty()) return window ? DefaultFolder() : "";
    return option;
}

// A non-null result says only that a folder was chosen; Usable tells whether it could be opened.
std::shared_ptr<PictureCache> PictureCache::ForOption(const std::string& option, bool window) {
    const std::string folder = FolderFor(option, window);
    return folder.empty() ? nullptr : std::make_shared<PictureCache>(folder);
}

// Passing one call's result as the next call's seed hashes the pieces as if they were joined,
// which Key relies on.
uint64_t PictureCache::Hash(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t h = seed;
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t PictureCache::Key(const RasterJob& job) {
    const bool cropped = job.cropW > 0 && job.cropH > 0;
    // All values are 64-bit, so the array has no padding to hash. A crop without area counts as
    // none: cropX 5 with cropW 0 gives the same key as an uncropped job. A missing SVG is -1,
    // apart from an empty one at 0.
    const int64_t facts[] = {kFormatVersion,
                             job.w,
                             job.h,
                             cropped ? job.cropX : 0,
                             cropped ? job.cropY : 0,
                             cropped ? job.cropW : 0,
                             cropped ? job.cropH : 0,
                             job.svg ? int64_t(job.svg->size()) : -1};
    uint64_t h = Hash(facts, sizeof facts);
    if (job.svg) h = Hash(job.svg->data(), job.svg->size(), h);
    return h;
}

std::string PictureCache::FileName(const RasterJob& job) const {
    char name[32];
    // Zero-padded to 16 digits, so a key of 255 becomes 00000000000000ff.px, well within the
    // buffer.
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(Key(job)), kSuffix);
    return name;
}

void PictureCache::WarnOnce(const std::string& line) {
    // The exchange lets one thread through; later warnings from this object are dropped, whatever
    // they say.
    if (m_warned.exchange(true)) return;
    if (m_warn)
        m_warn(line);
    else
        std::fprintf(stderr, "warning: %s\n", line.c_str());
}

bool PictureCache::Load(const RasterJob& job, RasterResult* r) {
    if (m_dir < 0 || !job.svg) return false;
    const std::string name = FileName(job);
    // No following a link planted under our name, and no waiting on a pipe.
    const int fd = openat(m_dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    SDL_Surface* s = nullptr;
    bool ok = false;
    struct stat st;
    FileHeader hd;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, &hd, sizeof hd)) {
        const bool cropped = job.cropW > 0 && job.cropH > 0;
        // A bitmap may be smaller than the job asks but not larger: a crop 100 wide at x 450 of a
        // picture 500 wide keeps only 50.
        const uint32_t maxW = uint32_t(std::min<int>(cropped ? job.cropW : job.w, kMaxSide));
        const uint32_t maxH = uint32_t(std::min<int>(cropped ? job.cropH : job.h, kMaxSide));
        // Checked before the surface is allocated, so a wrong header cannot ask for a huge one.
        // The file size must match exactly: 10 by 10 pixels means 40 + 400 = 440 bytes.
        const bool fits = std::memcmp(hd.magic, kMagic, 4) == 0 && hd.version == kFormatVersion &&
                          hd.key == Key(job) && hd.w >= 1 && hd.h >= 1 && hd.w <= maxW && hd.h <= maxH &&
                          hd.opaque <= 1 && uint64_t(st.st_size) == sizeof hd + uint64_t(hd.w) * hd.h * 4;
        if (fits) s = SDL_CreateRGBSurfaceWithFormat(0, int(hd.w), int(hd.h), 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            ok = true;
            // SDL may pad its rows while the file's are packed, so one read for everything works
            // only when the two layouts agree.
            if (s->pitch == int(hd.w) * 4) {
                ok = ReadAll(fd, s->pixels, size_t(s->pitch) * hd.h);
            } else {
                for (int y = 0; y < s->h && ok; ++y)
                    ok = ReadAll(fd, static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                                 size_t(hd.w) * 4);
            }
            ok = ok && FileChecksum(hd, s) == hd.checksum;
        }
    }
    if (ok) futimens(fd, nullptr);  // a hit counts as a recent use when the folder is trimmed
    close(fd);
    if (!ok) {
        if (s) SDL_FreeSurface(s);
        // Not ours or damaged: gone now, and written anew once the picture is rasterised.
        unlinkat(m_dir, name.c_str(), 0);
        return false;
    }
    // The surface now belongs to r, and whoever takes the result must free it.
    r->surface = s;
    r->opaque = hd.opaque == 1;
    r->error.clear();
    return true;
}

void PictureCache::Store(const RasterJob& job, const RasterResult& r) {
    // Load always builds an RGBA32 surface, so pixels in another format would come back with wrong
    // colours.
    if (m_dir < 0 || !job.svg || !r.surface || r.surface->format->format != SDL_PIXELFORMAT_RGBA32) return;
    const SDL_Surface* s = r.surface;
    // Zeroed so that reserved has a defined value in both the file and the checksum.
    FileHeader hd{};
    std::memcpy(hd.magic, kMagic, 4);
    hd.version = kFormatVersion;
    hd.key = Key(job);
    hd.w = uint32_t(s->w);
    hd.h = uint32_t(s->h);
    hd.opaque = r.opaque ? 1 : 0;
    hd.checksum = FileChecksum(hd, s);
    const std::string name = FileName(job);
    // Process id and serial number keep apart two processes, or two threads, storing the same job
    // at once; O_EXCL below refuses a name that already exists.
    const std::string temp =
        name + "." + std::to_string(getpid()) + "." + std::to_string(m_tempSerial.fetch_add(1)) + kTempSuffix;
    const int fd = openat(m_dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, &hd, sizeof hd);
    for (int y = 0; y < s->h && ok; ++y)
        ok = WriteAll(fd, static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(s->w) * 4);
    // Saved before close can overwrite errno. Zero here means that a later failure came from close
    // or renameat, whose errno is then read below.
    const int err = ok ? 0 : errno;
    // Some file systems report a failed write only at close, so its result decides too.
    if (fd >= 0 && close(fd) != 0) ok = false;
    // Renamed whole into place: a reader sees the old file, no file, or the new one, never half of one.
    if (ok && renameat(m_dir, temp.c_str(), m_dir, name.c_str()) == 0) {
        m_trimDue = true;
        return;
    }
    const std::string why = std::strerror(err ? err : errno);
    // Without a descriptor this call created no file, and one under that name would belong to
    // someone else.
    if (fd >= 0) unlinkat(m_dir, temp.c_str(), 0);
    WarnOnce("picture cache: cannot write in " + m_folder + ": " + why +
             "; pictures are rasterised every run");
}

void PictureCache::TrimIfDue(bool force) {
    if (m_dir < 0) return;
    // The exchange comes first so that a forced trim clears the due mark as well.
    if (!m_trimDue.exchange(false) && !force) return;
    std::unique_lock<std::mutex> lock(m_trimMutex, std::try_to_lock);
    if (!lock.owns_lock()) return;  // another worker is at it already
    // closedir closes the descriptor given to fdopendir, so it gets a duplicate and m_dir stays
    // open.
    const int listing = dup(m_dir);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) close(listing);
        return;
    }
    // A duplicate shares its read position with m_dir, which an earlier trim left at the end;
    // without this a second listing would come up empty.
    rewinddir(dir);
    struct Entry {
        std::string name;
        int64_t mtimeNs;
        uint64_t bytes;
    };
    std::vector<Entry> files;
    uint64_t total = 0;
    const int64_t now = int64_t(time(nullptr));
    while (dirent* d = readdir(dir)) {
        const std::string name = d->d_name;
        const bool temp = EndsWith(name, kTempSuffix);
        if (!temp && !EndsWith(name, kSuffix)) continue;  // only our own files are ever deleted
        struct stat st;
        if (fstatat(m_dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (temp) {
            // A younger one may still be in the middle of a Store, perhaps in another process.
            // Temporary files do not count towards the total.
            if (now - int64_t(st.st_mtim.tv_sec) > kStaleTempSeconds) unlinkat(m_dir, name.c_str(), 0);
            continue;
        }
        // Nanoseconds keep the order of files used within the same second.
        files.push_back(
            {name, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, uint64_t(st.st_size)});
        total += uint64_t(st.st_size);
    }
    closedir(dir);
    if (total <= m_budget) return;
    std::sort(files.begin(), files.end(),
              [](const Entry& a, const Entry& b) { return a.mtimeNs < b.mtimeNs; });
    // With a budget of 100 and files of 50, 40 and 30, oldest first, deleting the first brings 120
    // down to 70 and the loop stops. A file that cannot be deleted stays in the total, so the next
    // one is tried.
    for (const Entry& f : files) {
        if (total <= m_budget) break;
        if (unlinkat(m_dir, f.name.c_str(), 0) == 0) total -= f.bytes;
    }
}

}  // namespace tr
