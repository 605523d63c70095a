// Window frame figures: plays splash -> home -> map -> room 8 in a real window, then holds room 8 idle and
// drags a thing around it, and prints the worst frame as each scene appears, the median frames, the peak
// resident memory, and the same room-8 frame replayed with bare SDL calls (GL through an offscreen target as
// the game once drew, GL straight to the window, and SDL's software renderer straight into the window's
// framebuffer) for the ratio between the game and each.
// usage: framebench [--size WxH] [--frames N] [--renderer auto|gpu|software]   (under xvfb-run;
// SDL_RENDER_VSYNC=0 and TR_FRAME_CAP=0 are set here so frames run back to back; LP_NUM_THREADS picks
// Mesa's rendering threads)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RawReplay.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds on a steady clock, which changes to the system time do not disturb. Its starting
// point is arbitrary, so only differences between two calls mean something.
double Now() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double CpuNow(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Works on its own copy because it sorts. With an even count it takes the upper of the two middle
// values: {1, 2, 3, 4} gives 3. An empty list gives 0, which is why callers test for 0 before
// dividing.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Linux reports ru_maxrss in kilobytes. It is a high-water mark that never falls, so it has to be
// read before later work raises it.
double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Resident memory now, split into the process's own (anonymous) pages and mapped files (libraries).
std::string RssNow() {
    std::ifstream f("/proc/self/status");
    std::string line, out;
    while (std::getline(f, line))
        if (line.starts_with("RssAnon") || line.starts_with("RssFile")) {
            // "RssAnon:" and "RssFile:" are both eight characters long, so the number starts after
            // them and the first seven give the label. A value of 2048 kB prints as 2.0 MB.
            std::istringstream in(line.substr(8));
            double kb = 0;
            in >> kb;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s %.1f MB ", line.substr(0, 7).c_str(), kb / 1024);
            out += buf;
        }
    return out;
}

struct FrameRecord {
    double ms = 0, cpuMs = 0;
    long long scene = 0;  // how many scene loads came before this frame
    std::string sceneName;
    long long labels = 0, pictures = 0;  // label textures made and pictures uploaded in this frame
    double mainCpuMs = 0;                // the main thread's own (the rest is the raster workers')
    bool drawn = false;                  // drawn and presented, not skipped as still
};

}  // namespace

int main(int argc, char** argv) {
    const double execMs = Now();
    int w = 1920, h = 1080, frames = 300;
    // Options the game itself reads. Pictures are rasterised every run unless a cache folder is named, so
    // the figures do not depend on what an earlier run left in the user's cache.
    std::vector<std::string> passed = {"--picture-cache", "off"};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--size") std::sscanf(argv[i + 1], "%dx%d", &w, &h);
        if (a == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
        if (a == "--renderer" || a == "--picture-cache") passed.insert(passed.end(), {a, argv[i + 1]});
    }
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("TR_FRAME_CAP", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    tr::DriverOptions o;
    std::string error;
    const std::string prefs =
        (std::filesystem::temp_directory_path() / "tidyrooms-framebench-prefs.json").string();
    std::filesystem::remove(prefs);
    std::vector<std::string> args = {"--size", std::to_string(w) + "x" + std::to_string(h), "--prefs", prefs,
                                     "--log", "/dev/null", "--pref-int", "LastLevel=8",
                                     // A player past the first-play tutorial, so room 8 takes the drag.
                                     "--pref-int", "TUTORIAL=1", "--ads", "off"};
    args.insert(args.end(), passed.begin(), passed.end());
    if (!tr::ParseOptions(args, &o, &error)) {
        std::fprintf(stderr, "framebench: %s\n", error.c_str());
        return 2;
    }
    o.headless = false;
    auto driver = std::make_unique<tr::Driver>(o, GameHooksForDriver());
    if (!driver->Start(&error)) {
        std::fprintf(stderr, "framebench: %s\n", error.c_str());
        return 1;
    }
    auto* renderer = dynamic_cast<tr::SdlRenderer*>(&driver->Backend()->Renderer());
    if (!renderer) return 1;
    const tr::RendererFacts facts = driver->Backend()->RendererInUse();
    std::printf("renderer: %s (%s)\n", facts.name.c_str(), facts.reason.c_str());
    std::fflush(stdout);
    // Frames by the hundred thousand: a deque grows without copying them all inside some frame.
    std::deque<FrameRecord> record;
    double last = Now(), lastCpu = CpuNow(), lastMain = CpuNow(CLOCK_THREAD_CPUTIME_ID);
    double firstFrameMs = -1;
    long long lastLabels = 0, lastPictures = 0;
    renderer->SetFrameEndListener([&] {
        const double t = Now(), c = CpuNow(), m = CpuNow(CLOCK_THREAD_CPUTIME_ID);
        if (firstFrameMs < 0) firstFrameMs = t - execMs;
        const tr::SdlRenderer::Stats st = renderer->GetStats();
        record.push_back({t - last, c - lastCpu, st.sceneLoads, tr::Engine::Get().ActiveSceneName(),
                          st.textsLaidOut - lastLabels, st.rasterised - lastPictures, m - lastMain,
                          renderer->PresentedLastFrame()});
        lastMain = m;
        last = t;
        lastCpu = c;
        lastLabels = st.textsLaidOut;
        lastPictures = st.rasterised;
    });
    auto run = [&](const std::string& script) {
        if (driver->RunScript(script, &error) != 0) std::fprintf(stderr, "framebench: %s\n", error.c_str());
    };
    // Frames run back to back, so waits are counted on the wall clock, as a player would wait.
    auto wait = [&](double seconds) {
        const double until = Now() + seconds * 1000;
        while (Now() < until) driver->Frames(1);
    };
    auto phase = [&](size_t from) {
        return std::vector<FrameRecord>(record.begin() + long(from), record.end());
    };

    wait(2.5);  // first scene, splash, home
    const size_t homeIdleFrom = record.size();
    const std::vector<FrameRecord> startUp = phase(0);
    run("frames " + std::to_string(frames) + "\n");
    const std::vector<FrameRecord> homeIdle = phase(homeIdleFrom);
    run("tap-object Canvas/ButtonPlay\n");
    wait(1.5);
    run("tap-object Canvas/Rooms/ButtonPlayRoom8\n");
    wait(3);
    // Room 8 held still, every frame drawn as before still frames were skipped: the idle frame the
    // entries and the start-up are measured against.
    tr::Engine& engine = tr::Engine::Get();
    engine.SetDamageMode(tr::FrameDamage::Mode::Off);
    const size_t idleFrom = record.size();
    run("frames " + std::to_string(frames) + "\n");
    const std::vector<FrameRecord> idle = phase(idleFrom);
    const std::vector<tr::DrawCommand> captured = renderer->LastFrame();
    const tr::Color clear = renderer->LastClear();
    engine.SetDamageMode(tr::FrameDamage::Mode::Skip);
    // Still, as a player leaving the game open: 5 s at 60 frames a second, the clock ticking, no input.
    auto paced = [&](int n) {
        double next = Now();
        for (int i = 0; i < n; ++i) {
            next += 1000.0 / 60;
            driver->Frames(1);
            const double left = next - Now();
            if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
        }
    };
    const long long skippedBefore = engine.DrawCounts().skipped;
    const size_t stillFrom = record.size();
    paced(300);
    const std::vector<FrameRecord> still = phase(stillFrom);
    const double skippedShare = double(engine.DrawCounts().skipped - skippedBefore) / double(still.size());

    // Drag the comb in a slow circle, alternating blocks: as the game draws now (still frames skipped,
    // pictures at an angle rasterised turned), as it drew before both, and the raw SDL replay of a frame
    // of the drag as the game drew it before (the renderer turning the pictures).
    float cx = float(w) / 2, cy = float(h) / 2;
    if (tr::GameObject* comb = engine.Find("Comb")) {
        const tr::Vec2 s = engine.WorldToScreen(comb->Position());
        cx = s.x;
        cy = s.y;
    }
    int step = 0;
    auto dragFrames = [&](int n) {
        std::ostringstream drag;
        for (int i = 0; i < n; ++i, ++step) {
            const double a = 6.2831853 * step / 120.0;
            drag << "move " << cx + 150 * std::sin(a) << " " << cy - 100 + 100 * std::cos(a) << "\n";
        }
        run(drag.str());
    };
    const double rss = PeakRssMb();  // before the raw replay's window opens beside the game's
    run("press " + std::to_string(cx) + " " + std::to_string(cy) + "\n");
    renderer->SetTurnedPictures(false);
    dragFrames(30);
    const std::vector<tr::DrawCommand> dragFrame = renderer->LastFrame();
    std::vector<FrameRecord> dragged, draggedBefore;
    std::vector<double> rawDrag, rawDragCpu;
    {
        framebench::RawReplay raw(dragFrame, clear, TR_ASSETS_DIR, w, h, true);
        constexpr int kBlock = 30;
        for (int round = 0; round < frames / kBlock; ++round) {
            renderer->SetTurnedPictures(true);
            engine.SetDamageMode(tr::FrameDamage::Mode::Skip);
            size_t from = record.size();
            dragFrames(kBlock);
            // The first frames of a block may still be getting the turned pictures.
            if (round > 0) dragged.insert(dragged.end(), record.begin() + long(from) + 5, record.end());
            renderer->SetTurnedPictures(false);
            engine.SetDamageMode(tr::FrameDamage::Mode::Off);
            from = record.size();
            dragFrames(kBlock);
            if (round > 0)
                draggedBefore.insert(draggedBefore.end(), record.begin() + long(from) + 5, record.end());
            for (int i = 0; raw.Ok() && i < kBlock; ++i) {
                const double t = Now(), c = CpuNow();
                raw.Frame(false);
                if (round > 0 && i >= 5) {
                    rawDrag.push_back(Now() - t);
                    rawDragCpu.push_back(CpuNow() - c);
                }
            }
        }
    }
    renderer->SetTurnedPictures(true);
    engine.SetDamageMode(tr::FrameDamage::Mode::Skip);
    run("release " + std::to_string(cx) + " " + std::to_string(cy) + "\n");
    const tr::SdlRenderer::Stats stats = renderer->GetStats();

    std::printf("window %dx%d, LP_NUM_THREADS=%s, raster threads %d\n", w, h,
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(Mesa's default)",
                tr::RasterPool::DefaultThreads());
    auto ms = [](const std::vector<FrameRecord>& v, bool cpu) {
        std::vector<double> out;
        for (const FrameRecord& f : v) out.push_back(cpu ? f.cpuMs : f.ms);
        return out;
    };
    const double idleMedian = Median(ms(idle, false));
    // Start-up: every frame from the first after exec (the window and its renderer are made before it)
    // through the home screen's first second, against the drawn idle frame (a skipped one costs nothing
    // and would make any drawn frame look long).
    double startWorst = 0;
    size_t startWorstAt = 0, startDrawn = 0;
    std::string over;
    int overCount = 0;
    for (size_t i = 0; i < startUp.size(); ++i) {
        const FrameRecord& f = startUp[i];
        startDrawn += f.drawn;
        if (f.ms > startWorst) startWorst = f.ms, startWorstAt = i;
        if (idleMedian > 0 && f.ms > 2 * idleMedian && overCount++ < 12) {
            char one[96];
            std::snprintf(one, sizeof one, " %zu:%s %.1f/%.1f", i, f.sceneName.c_str(), f.ms, f.mainCpuMs);
            over += one;
        }
    }
    std::printf(
        "  start-up: first frame %.1f ms after exec; %zu frames to the home screen (%zu drawn); worst %6.2f "
        "ms "
        "(frame %zu, %s; main thread %.2f ms), %.2fx the room-8 idle median\n",
        firstFrameMs, startUp.size(), startDrawn, startWorst, startWorstAt,
        startUp.empty() ? "" : startUp[startWorstAt].sceneName.c_str(),
        startUp.empty() ? 0 : startUp[startWorstAt].mainCpuMs, idleMedian > 0 ? startWorst / idleMedian : 0);
    std::printf("  start-up frames over twice the idle median: %d%s%s\n", overCount,
                overCount ? " (frame:scene wall/main-thread ms)" : "", over.c_str());
    if (std::getenv("TR_FRAMEBENCH_SERIES")) {
        // Every drawn start-up frame, and each skipped one longer than the idle median, wall/main-thread ms
        // (a skipped frame costs next to nothing unless it uploads).
        for (size_t j = 0; j < startUp.size(); ++j)
            if (startUp[j].drawn || startUp[j].ms > idleMedian)
                std::printf(" %zu:%.1f/%.1f", j, startUp[j].ms, startUp[j].mainCpuMs);
        std::printf("\n");
    }
    for (size_t i = 1; i < record.size(); ++i) {
        if (record[i].scene == record[i - 1].scene) continue;
        // From the frame that loads the scene through its first second.
        double worst = record[i - 1].ms;
        for (size_t j = i; j < record.size() && j < i + 60 && record[j].scene == record[i].scene; ++j)
            worst = std::max(worst, record[j].ms);
        // The frames before, while its pictures were being got ready and uploaded.
        double before = 0;
        for (size_t j = i - 1; j-- > 0 && j + 40 > i && record[j].scene == record[i - 1].scene;)
            before = std::max(before, record[j].ms);
        // What the scene's first frame still had to make itself (none when all was got ready ahead).
        std::printf(
            "  entering %-7s worst frame %6.2f ms (%.2fx the room-8 idle median); worst of the 40 before "
            "%6.2f ms; first frame made %lld labels, uploaded %lld pictures\n",
            record[i].sceneName.c_str(), worst, idleMedian > 0 ? worst / idleMedian : 0, before,
            record[i].labels, record[i].pictures);
    }
    std::printf("  home idle   median %6.2f ms  (cpu %6.2f ms), still frames skipped\n",
                Median(ms(homeIdle, false)), Median(ms(homeIdle, true)));
    std::printf("  room 8 idle median %6.2f ms  (cpu %6.2f ms)  = %.1f fps, every frame drawn\n", idleMedian,
                Median(ms(idle, true)), idleMedian > 0 ? 1000 / idleMedian : 0);
    double stillCpu = 0;
    for (const FrameRecord& f : still) stillCpu += f.cpuMs;
    std::printf(
        "  room 8 still 5 s at 60 fps: cpu median %.3f ms, mean %.3f ms a frame; %.1f %% of frames skipped\n",
        Median(ms(still, true)), still.empty() ? 0 : stillCpu / double(still.size()), 100 * skippedShare);
    const double dragNow = Median(ms(dragged, false)), dragBefore = Median(ms(draggedBefore, false)),
                 rawMs = Median(rawDrag);
    std::printf(
        "  room 8 drag (alternating): now %6.2f ms (cpu %6.2f), as before %6.2f ms (cpu %6.2f), raw replay "
        "of "
        "the frame as before %6.2f ms (cpu %6.2f); now/raw %.2f, before/raw %.2f, now/before %.2f\n",
        dragNow, Median(ms(dragged, true)), dragBefore, Median(ms(draggedBefore, true)), rawMs,
        Median(rawDragCpu), rawMs > 0 ? dragNow / rawMs : 0, rawMs > 0 ? dragBefore / rawMs : 0,
        dragBefore > 0 ? dragNow / dragBefore : 0);
    std::printf("  now: %s\n", RssNow().c_str());
    std::printf("  peak RSS %.1f MB; pictures %d, %.1f MB of textures; frames that waited %lld\n", rss,
                stats.pictures, double(stats.textureBytes) / 1048576.0, stats.waitedFrames);
    driver->Finish();
    driver.reset();

    struct Replay {
        bool software, offscreen;
        const char* how;
    };
    for (const Replay& r : {Replay{false, true, "GL, offscreen target + copy"},
                            Replay{false, false, "GL, straight to the window  "},
                            Replay{true, false, "software into the framebuffer"}}) {
        framebench::RawReplay raw(captured, clear, TR_ASSETS_DIR, w, h, r.software);
        if (!raw.Ok()) {
            std::fprintf(stderr, "framebench: no window for the raw replay (%s): %s\n", r.how,
                         SDL_GetError());
            return 1;
        }
        std::vector<double> wall, cpu;
        for (int i = 0; i < 20; ++i) raw.Frame(r.offscreen);
        for (int i = 0; i < frames; ++i) {
            const double t = Now(), c = CpuNow();
            raw.Frame(r.offscreen);
            wall.push_back(Now() - t);
            cpu.push_back(CpuNow() - c);
        }
        const double m = Median(wall);
        std::printf(
            "  raw SDL replay of a room-8 frame (%zu calls), %s (%s): %6.2f ms (cpu %6.2f ms); game/raw %.2f "
            "(cpu %.2f)\n",
            captured.size(), r.how, raw.Name().c_str(), m, Median(cpu), m > 0 ? idleMedian / m : 0,
            Median(cpu) > 0 ? Median(ms(idle, true)) / Median(cpu) : 0);
    }
    return 0;
}
