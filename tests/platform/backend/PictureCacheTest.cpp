// Rasterised pictures kept on disk: read back exactly, missed on any change to what decides the pixels,
// never trusted when damaged, never followed through a link, trimmed to a budget, and off unless asked for
// in a headless run.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/common/PictureCache.h"
#include "platform/backend/common/RasterPool.h"
#include "tests/support/GameDriver.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Checks the picture cache from two sides: through RasterPool, which looks in the cache before it
// rasterises and stores what it made, and by direct calls to the cache. The usual path is Job,
// then RunPool with one PictureCache, then a second cache object on the same folder, so that a hit
// has to come from disk. Several tests reach into the folder to damage, date or link files between
// those steps. Surfaces from Load and from the pool belong to the caller, who must free them.
const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)";
// The corners stay clear and the disc is drawn at 0.8 opacity, so its bitmap is not opaque, unlike
// that of the white square, which fills its whole area.
const char* kDiscSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <circle cx="50" cy="50" r="40" fill="#3a8" stroke="#123" stroke-width="4" opacity="0.8"/></svg>)";

// A crop of zero size stands for the whole w x h picture. Each call makes its own copy of the
// text, so two equal jobs share no string and can match only by content.
RasterJob Job(const std::string& svg, int w, int h, int cropX = 0, int cropY = 0, int cropW = 0,
              int cropH = 0) {
    RasterJob j;
    j.texture = "picture.svg";
    j.svg = std::make_shared<const std::string>(svg);
    j.w = w;
    j.h = h;
    j.cropX = cropX;
    j.cropY = cropY;
    j.cropW = cropW;
    j.cropH = cropH;
    return j;
}

// Copies row by row because pitch may be larger than w * 4, and padding bytes would spoil a
// comparison. The surface must have four bytes per pixel.
std::vector<uint8_t> Pixels(const SDL_Surface* s) {
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

// Runs jobs through a pool with two workers, as the window does; the caller frees the surfaces.
std::vector<RasterResult> RunPool(const std::vector<RasterJob>& jobs, std::shared_ptr<PictureCache> cache) {
    RasterPool pool(2);
    pool.SetCache(std::move(cache));
    for (const RasterJob& j : jobs) pool.Submit(j);
    pool.WaitAll();
    std::vector<RasterResult> done = pool.TakeDone();
    // Two workers finish in any order; sorting by id restores the order of submission, which lets
    // callers match results[i] with jobs[i].
    std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.job.id < b.job.id; });
    return done;
}

// A failed job has no surface and is skipped. Clearing the list keeps freed pointers from being
// used again.
void Free(std::vector<RasterResult>& results) {
    for (RasterResult& r : results)
        if (r.surface) SDL_FreeSurface(r.surface);
    results.clear();
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time in separate folders.
        m_dir = fs::temp_directory_path() / ("tidyrooms-picturecache-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Named but not created, so the cache has to make it.
        m_folder = m_dir / "pictures";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Opens a new cache on m_folder as it stands at the call, so a test that moves the folder does
    // so first. Warnings reach m_warnings through this, so the cache must not outlive the fixture.
    std::shared_ptr<PictureCache> Cache(uint64_t budget = PictureCache::kDefaultBudget) {
        return std::make_shared<PictureCache>(
            m_folder.string(), budget, [this](const std::string& line) { m_warnings.push_back(line); });
    }
    // A missing folder gives an empty list, since the error goes to ec. The names are sorted
    // because directory order is unspecified.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_folder, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir, m_folder;
    std::vector<std::string> m_warnings;
};

TEST_F(PictureCacheTest, APictureKeptOnceReadsBackTheSamePixelsAndOpacity) {
    // The third job cuts 150 x 120 pixels out of a 300 x 200 picture at (37, 21), ending at (187,
    // 141), so a cropped bitmap is kept and read back too.
    const std::vector<RasterJob> jobs = {Job(kWhiteSvg, 40, 30), Job(kDiscSvg, 64, 48),
                                         Job(kDiscSvg, 300, 200, 37, 21, 150, 120)};
    std::vector<RasterResult> first = RunPool(jobs, Cache());
    ASSERT_EQ(first.size(), jobs.size());
    EXPECT_EQ(Files().size(), jobs.size());
    EXPECT_TRUE(first[0].opaque);
    EXPECT_FALSE(first[1].opaque);

    auto again = Cache();
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(first[i].surface, nullptr) << first[i].error;
        RasterResult back;
        ASSERT_TRUE(again->Load(jobs[i], &back));
        EXPECT_EQ(back.surface->w, first[i].surface->w);
        EXPECT_EQ(back.surface->h, first[i].surface->h);
        EXPECT_EQ(back.surface->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
        EXPECT_EQ(Pixels(back.surface), Pixels(first[i].surface));
        EXPECT_EQ(back.opaque, first[i].opaque);
        SDL_FreeSurface(back.surface);
    }
    Free(first);
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(PictureCacheTest, ThePoolTakesAKeptBitmapInsteadOfRasterising) {
    const RasterJob job = Job(kWhiteSvg, 8, 8);
    // The picture itself is white, so a green result can only have come from the cache.
    RasterResult green;
    green.surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green.surface, nullptr, SDL_MapRGBA(green.surface->format, 0, 255, 0, 255));
    green.opaque = true;
    auto cache = Cache();
    cache->Store(job, green);
    // The same text under another picture's name is the same bitmap: only what decides the pixels counts.
    RasterJob renamed = job;
    renamed.texture = "elsewhere/other.svg";
    // A second string object with equal text; a key built from the pointer would miss.
    renamed.svg = std::make_shared<const std::string>(*job.svg);
    std::vector<RasterResult> got = RunPool({job, renamed}, cache);
    ASSERT_EQ(got.size(), 2u);
    for (const RasterResult& r : got) {
        ASSERT_NE(r.surface, nullptr);
        EXPECT_EQ(Pixels(r.surface), Pixels(green.surface));
        EXPECT_EQ(r.job.texture, r.job.id == got[0].job.id ? job.texture : renamed.texture);
    }
    Free(got);
    SDL_FreeSurface(green.surface);
}

TEST_F(PictureCacheTest, AnythingThatDecidesThePixelsMakesAMiss) {
    const RasterJob base = Job(kDiscSvg, 64, 48, 0, 0, 32, 24);
    std::string edited = kDiscSvg;
    // One hex digit changes and the length stays the same, so comparing sizes would not tell the
    // texts apart.
    edited.replace(edited.find("#3a8"), 4, "#3a9");
    const struct {
        const char* what;
        RasterJob job;
    } variants[] = {
        {"one colour changed", Job(edited, 64, 48, 0, 0, 32, 24)},
        {"wider", Job(kDiscSvg, 65, 48, 0, 0, 32, 24)},
        {"taller", Job(kDiscSvg, 64, 49, 0, 0, 32, 24)},
        {"crop moved", Job(kDiscSvg, 64, 48, 1, 0, 32, 24)},
        {"crop larger", Job(kDiscSvg, 64, 48, 0, 0, 32, 25)},
        {"not cropped", Job(kDiscSvg, 64, 48)},
    };
    std::vector<RasterResult> kept = RunPool({base}, Cache());
    Free(kept);
    auto cache = Cache();
    for (const auto& v : variants) {
        SCOPED_TRACE(v.what);
        EXPECT_NE(cache->FileName(v.job), cache->FileName(base));
        RasterResult r;
        EXPECT_FALSE(cache->Load(v.job, &r));
        EXPECT_EQ(r.surface, nullptr);
    }
    // The counter-check: base is still found, so the misses above are not due to an empty folder.
    RasterResult hit;
    EXPECT_TRUE(cache->Load(base, &hit));
    if (hit.surface) SDL_FreeSurface(hit.surface);
}

TEST_F(PictureCacheTest, ADamagedOrPlantedFileIsNotTrustedAndIsWrittenAnew) {
    const RasterJob job = Job(kDiscSvg, 64, 48);
    std::vector<RasterResult> good = RunPool({job}, Cache());
    ASSERT_NE(good[0].surface, nullptr);
    const std::vector<uint8_t> pixels = Pixels(good[0].surface);
    Free(good);
    const fs::path file = m_folder / Cache()->FileName(job);
    std::string original;
    {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    const fs::path elsewhere = m_dir / "elsewhere.px";
    // Each damage starts from the saved bytes, not from what the previous case left. The offsets
    // used are the magic at 0, the version at 4, the width at 16, the opacity flag at 24 and the
    // pixels from 40 on, four bytes each.
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"empty", [&] { std::ofstream(file, std::ios::binary | std::ios::trunc); }},
        {"cut short",
         [&] {
             // The whole file is 40 + 64 * 48 * 4 = 12328 bytes, so the cut at 6164 falls among
             // the pixels.
             std::ofstream(file, std::ios::binary | std::ios::trunc)
                 << original.substr(0, original.size() / 2);
         }},
        {"header only",
         [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << original.substr(0, 40); }},
        {"bad magic",
         [&] {
             std::string s = original;
             s[0] = 'X';
             std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
         }},
        {"other version",
         [&] {
             std::string s = original;
             s[4] = char(PictureCache::kFormatVersion + 1);
             std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
         }},
        {"larger than the job",
         [&] {
             std::string s = original;
             s[16] = char(200);  // width
             // The length is made to fit the claimed width, 40 + 200 * 48 * 4 = 38440 bytes, so
             // file size and header agree with each other but not with the 64 pixels the job asks
             // for.
             s.resize(40 + 200 * 48 * 4, '\0');
             std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
         }},
        {"opacity flag flipped",
         [&] {
             std::string s = original;
             s[24] ^= 1;
             std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
         }},
        {"one pixel changed",
         [&] {
             std::string s = original;
             // The green byte of the pixel at (32, 24): 40 + 4 * 1568 + 1 = 6313. One flipped bit
             // leaves size and header as they were, so only a check of the contents can notice it.
             s[40 + 4 * (24 * 64 + 32) + 1] ^= 0x10;
             std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
         }},
        {"a link to a good copy",
         [&] {
             // The path has to be free before create_symlink can use it. The copy is good byte for
             // byte, so the refusal rests on the link alone.
             fs::remove(file);
             std::ofstream(elsewhere, std::ios::binary) << original;
             fs::create_symlink(elsewhere, file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        // The same object refuses the file, has it rewritten and reads it back, so an earlier miss
        // must not stop it from finding the new file.
        auto cache = Cache();
        RasterResult r;
        EXPECT_FALSE(cache->Load(job, &r));
        EXPECT_EQ(r.surface, nullptr);
        // The picture is rasterised as if nothing were kept, and the file is whole again afterwards.
        std::vector<RasterResult> redone = RunPool({job}, cache);
        ASSERT_NE(redone[0].surface, nullptr);
        EXPECT_EQ(Pixels(redone[0].surface), pixels);
        Free(redone);
        // symlink_status does not follow links, so a link left in place would fail here even with
        // a regular file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        RasterResult back;
        EXPECT_TRUE(cache->Load(job, &back));
        if (back.surface) SDL_FreeSurface(back.surface);
    }
    // The link's target was never written through.
    std::ifstream in(elsewhere, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
    // A damaged file counts as a plain miss and gives no warning.
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(PictureCacheTest, AFolderThatCannotBeUsedLeavesRasterisingWorkingWithOneWarning) {
    const fs::path target = m_dir / "real";
    const struct {
        const char* what;
        std::function<void()> prepare;     // before the cache opens its folder
        std::function<void()> afterwards;  // after it did
    } cases[] = {
        {"under a file",
         [&] {
             // A plain file stands where a parent folder is needed, so the folder cannot be made.
             std::ofstream(m_dir / "file") << "x";
             m_folder = m_dir / "file" / "pictures";
         },
         [] {}},
        {"a link to a folder",
         [&] {
             // The target is a usable folder, so the cache turns it down just for being reached
             // through a link.
             fs::create_directories(target);
             m_folder = m_dir / "linked";
             fs::create_directory_symlink(target, m_folder);
         },
         [] {}},
        {"removed once opened", [&] { m_folder = m_dir / "gone"; }, [&] { fs::remove_all(m_folder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_warnings.clear();
        c.prepare();
        auto cache = Cache();
        // Acts in the third case only: the folder goes once the cache is open, so the trouble is
        // met later, while the pool is using it.
        c.afterwards();
        std::vector<RasterResult> got =
            RunPool({Job(kWhiteSvg, 20, 20), Job(kDiscSvg, 30, 30), Job(kDiscSvg, 31, 31)}, cache);
        for (const RasterResult& r : got) EXPECT_NE(r.surface, nullptr) << r.error;
        Free(got);
        // Three pictures run into the same trouble in each case, yet the warning comes once.
        EXPECT_EQ(m_warnings.size(), 1u);
    }
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(PictureCacheTest, TheBudgetRemovesTheLeastRecentlyUsedFiles) {
    std::vector<RasterJob> jobs;
    // Widths 20 to 23 make four different files of 1640, 1720, 1800 and 1880 bytes: 40 for the
    // header and four per pixel.
    for (int i = 0; i < 4; ++i) jobs.push_back(Job(kWhiteSvg, 20 + i, 20));
    std::vector<RasterResult> kept = RunPool(jobs, Cache());
    Free(kept);
    // Used in the order 0, 1, 2, 3, an hour apart; then 0 is read again, which makes it the newest.
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(10);
    for (int i = 0; i < 4; ++i)
        fs::last_write_time(m_folder / Cache()->FileName(jobs[i]), start + std::chrono::hours(i));
    const fs::path foreign = m_folder / "notes.txt";
    // Larger than the whole budget, so if foreign files were counted, no picture would survive the
    // trim.
    std::ofstream(foreign) << std::string(100000, 'n');
    const fs::path staleTemp = m_folder / "0123456789abcdef.px.1.1.tmp",
                   freshTemp = m_folder / "fedcba.px.2.2.tmp";
    // Both look like unfinished writes, but only this one gets an old date below. The fresh one
    // could still belong to a running writer and has to stay.
    std::ofstream(staleTemp) << "half";
    std::ofstream(freshTemp) << "half";
    fs::last_write_time(staleTemp, start);

    const uint64_t biggest = 40 + 23 * 20 * 4;
    // The budget is 3760 + 940 = 4700 bytes against 7040 in the four files. Dropping jobs[1]
    // leaves 5320, still too much; dropping jobs[2] leaves 3520, and the trim stops there.
    auto cache = Cache(2 * biggest + biggest / 2);  // room for two of the four
    RasterResult r;
    // The hit has to renew the file's date; otherwise jobs[0], the oldest, would be the first to
    // go.
    ASSERT_TRUE(cache->Load(jobs[0], &r));
    SDL_FreeSurface(r.surface);
    cache->TrimIfDue();
    const std::vector<std::string> expected = {cache->FileName(jobs[0]), cache->FileName(jobs[3]),
                                               "fedcba.px.2.2.tmp", "notes.txt"};
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(Files(), sortedExpected);
    // Within budget, a trim that is not due looks at nothing and removes nothing.
    fs::last_write_time(m_folder / cache->FileName(jobs[3]), start);
    cache->TrimIfDue();
    EXPECT_EQ(Files(), sortedExpected);
}

TEST(PictureCacheFolder, AWindowUsesTheUsersCacheFolderAndAHeadlessRunNoneUnlessGivenOne) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because setenv may change or move the text that getenv points to.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    // A relative XDG_CACHE_HOME is treated as unset and HOME takes over; with neither there is no
    // folder, shown as an empty string. An empty option means none was given. A path given as the
    // option wins over the environment in both kinds of run.
    const struct {
        const char* xdg;  // null: unset
        const char* home;
        std::string option;
        bool window;
        std::string folder;
    } cases[] = {
        {"/c", "/h", "", true, "/c/tidyrooms/pictures"},
        {nullptr, "/h", "", true, "/h/.cache/tidyrooms/pictures"},
        {"relative", "/h", "", true, "/h/.cache/tidyrooms/pictures"},
        {nullptr, nullptr, "", true, ""},
        {"/c", "/h", "off", true, ""},
        {"/c", "/h", "/mine", true, "/mine"},
        {"/c", "/h", "", false, ""},
        {"/c", "/h", "/mine", false, "/mine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + (c.window ? " window" : " headless"));
        if (c.xdg)
            setenv("XDG_CACHE_HOME", c.xdg, 1);
        else
            unsetenv("XDG_CACHE_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(PictureCache::FolderFor(c.option, c.window), c.folder);
    }
    // The saved pointer only tells unset from empty here; the value itself comes from the copy.
    if (savedXdg)
        setenv("XDG_CACHE_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    if (savedHome)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}

// A room drawn from kept bitmaps looks exactly like one rasterised afresh, and a headless run left to
// its defaults writes nothing in the user's cache.
TEST_F(PictureCacheTest, ARoomDrawnFromKeptPicturesIsTheSameScreen) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const std::string xdg = savedXdg ? savedXdg : "";
    // Left uncreated, so if it exists later, a run has written to the user's cache.
    const fs::path userCache = m_dir / "user-cache";
    setenv("XDG_CACHE_HOME", userCache.c_str(), 1);
    // Plays one complete game run and returns the pixels of its screenshot, or an empty list if
    // the picture could not be loaded.
    auto shot = [&](const std::vector<std::string>& extra) {
        TestGame game;
        std::vector<std::string> args = {"--start-scene", "Room", "--room", "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_TRUE(game.Start(args)) << game.error;
        EXPECT_EQ(game.Run("wait 1\nscreenshot room\n"), 0) << game.error;
        game.Finish();
        SDL_Surface* s = IMG_Load((game.outDir + "/room.png").c_str());
        EXPECT_NE(s, nullptr);
        // The PNG may load in another format, while Pixels needs four bytes per pixel and the
        // comparison a fixed channel order.
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        std::vector<uint8_t> px = rgba ? Pixels(rgba) : std::vector<uint8_t>{};
        if (rgba) SDL_FreeSurface(rgba);
        return px;
    };
    const std::vector<uint8_t> fresh = shot({});
    EXPECT_FALSE(fs::exists(userCache));
    const std::vector<uint8_t> storing = shot({"--picture-cache", m_folder.string()});
    const size_t files = Files().size();
    // Shows that the second run did keep pictures; with an idle cache the comparisons below would
    // prove nothing.
    EXPECT_GT(files, 3u);
    const std::vector<uint8_t> reading = shot({"--picture-cache", m_folder.string()});
    // The third run needs the same pictures, so an extra file would mean that a key changes from
    // run to run.
    EXPECT_EQ(Files().size(), files);
    // Failed screenshots would compare equal as empty lists, so the first one has to hold
    // something.
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(storing == fresh);
    EXPECT_TRUE(reading == fresh);
    EXPECT_FALSE(fs::exists(userCache));
    if (savedXdg)
        setenv("XDG_CACHE_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace tr
