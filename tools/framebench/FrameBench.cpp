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
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/common/SdlRenderer.h"
#include "platform/core/Engine.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/scene/GameObject.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds on a steady clock, which changes to the system time do not disturb. Its starting
// point is arbitrary, so only differences between two calls mean something.
double Now() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// Processor time in milliseconds summed over all threads of the process, so a frame shared among
// several rendering threads can show more CPU time than wall time.
double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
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

// One entry per finished frame, filled by the frame-end listener in main. The times run from the
// end of the previous frame, so work done between two frames counts towards the later one.
struct FrameRecord {
    double ms = 0, cpuMs = 0;
    long long scene = 0;  // how many scene loads came before this frame
    std::string sceneName;
    long long labels = 0, pictures = 0;  // label textures made and pictures uploaded in this frame
};

// Bare SDL: the captured frame's pictures rasterised once at their drawn sizes, then copied every frame.
class RawReplay {
public:
    // software: SDL's software renderer drawing into the window's framebuffer, as the game's software
    // window does; otherwise SDL's accelerated (GL) renderer.
    RawReplay(const std::vector<tr::DrawCommand>& frame, tr::Color clear, const std::string& assets, int w,
              int h, bool software)
        : m_frame(frame), m_clear(clear), m_w(w), m_h(h) {
        // Hints are process-wide, so each replay sets this one before creating its window; null
        // takes away the "0" that a software replay may have left.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : nullptr);
        m_window = SDL_CreateWindow("raw replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        const Uint32 flags =
            (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE;
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, flags) : nullptr;
        // Leaving here keeps the renderer null, which Ok() reports; the destructor checks each
        // handle, so a half-built object can still be destroyed.
        if (!m_renderer) return;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name) m_name = info.name;
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        TTF_Init();
        for (const tr::DrawCommand& c : m_frame) {
            if (c.kind == tr::DrawCommand::Kind::Sprite) {
                // A negative width or height means a mirrored picture, so only the magnitude
                // counts, with a floor of one pixel: -40.4 gives 40 and 0.3 gives 1.
                const int tw = std::max(1, int(std::lround(std::fabs(c.sprite.width))));
                const int th = std::max(1, int(std::lround(std::fabs(c.sprite.height))));
                // The size is part of the key, so one picture drawn at two sizes is rasterised
                // twice and each copy runs close to one texel per pixel.
                const std::string key =
                    c.sprite.texture + "@" + std::to_string(tw) + "x" + std::to_string(th);
                if (m_textures.count(key)) continue;
                SDL_Surface* s = nullptr;
                // A name starting with '@' is not looked up as a file: a small white square takes
                // its place, and the tint applied in Frame gives it its colour.
                if (c.sprite.texture.starts_with('@')) {
                    s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
                    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
                } else {
                    s = IMG_LoadSizedSVG_RW(SDL_RWFromFile((assets + "/" + c.sprite.texture).c_str(), "rb"),
                                            tw, th);
                }
                m_textures[key] = Upload(s);
            } else if (c.kind == tr::DrawCommand::Kind::Text) {
                const std::string key = "text:" + c.text.text + std::to_string(int(c.text.fontPx));
                if (m_textures.count(key)) continue;
                TTF_Font* f =
                    TTF_OpenFont(c.text.bold ? tr::SdlRenderer::kBoldFont : tr::SdlRenderer::kRegularFont,
                                 std::max(1, int(std::lround(c.text.fontPx))));
                // Text is rendered in white so that the colour modulation in Frame can turn it
                // into any colour. A wrap width of 0 breaks lines only at newlines.
                SDL_Surface* s = f ? TTF_RenderUTF8_Blended_Wrapped(f, c.text.text.c_str(),
                                                                    SDL_Color{255, 255, 255, 255}, 0)
                                   : nullptr;
                if (f) TTF_CloseFont(f);
                m_textures[key] = Upload(s);
            }
        }
    }
    ~RawReplay() {
        // Textures belong to the renderer and the renderer to the window, so they go in that
        // order; destroying the renderer first would free the textures and leave these handles
        // dangling.
        for (auto& [k, t] : m_textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        if (m_target) SDL_DestroyTexture(m_target);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
        TTF_Quit();
    }
    bool Ok() const { return m_renderer != nullptr; }
    const std::string& Name() const { return m_name; }

    // offscreen: into a window-sized target with the engine's fractional rectangles, then copied to the
    // window; otherwise straight to the window on whole pixels.
    void Frame(bool offscreen) {
        // Without a target texture the frame goes straight to the window, though still with
        // fractional rectangles.
        if (offscreen && m_target) SDL_SetRenderTarget(m_renderer, m_target);
        // A frame whose last clip command was never undone would otherwise limit the drawing of
        // the next one.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, Uint8(m_clear.r * 255), Uint8(m_clear.g * 255),
                               Uint8(m_clear.b * 255), 255);
        SDL_RenderClear(m_renderer);
        for (const tr::DrawCommand& c : m_frame) {
            if (c.kind == tr::DrawCommand::Kind::Clip) {
                const SDL_Rect r{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
                SDL_RenderSetClipRect(m_renderer, &r);
            } else if (c.kind == tr::DrawCommand::Kind::NoClip) {
                SDL_RenderSetClipRect(m_renderer, nullptr);
            } else if (c.kind == tr::DrawCommand::Kind::Sprite) {
                const tr::SpriteDraw& d = c.sprite;
                const int tw = std::max(1, int(std::lround(std::fabs(d.width))));
                const int th = std::max(1, int(std::lround(std::fabs(d.height))));
                // The key must be built exactly as in the constructor. A mismatch raises no error:
                // the lookup inserts an empty entry and the sprite is skipped.
                const Tex& t = m_textures[d.texture + "@" + std::to_string(tw) + "x" + std::to_string(th)];
                if (!t.texture) continue;
                // A partly filled sprite keeps its left edge and loses its right side. With
                // centerX 300, width 200 and fillAmount 0.25, the rectangle starts at x = 200 and
                // is 50 wide, and src below takes the matching left quarter of the texture.
                const float w = std::fabs(d.width) * d.fillAmount, h = std::fabs(d.height);
                SDL_FRect dst{d.centerX - std::fabs(d.width) / 2, d.centerY - h / 2, w, h};
                if (!offscreen)
                    dst = SDL_FRect{std::round(dst.x), std::round(dst.y), std::round(w), std::round(h)};
                const SDL_Rect src{0, 0, std::max(1, int(std::lround(t.w * d.fillAmount))), t.h};
                // Modulation stays on the texture, and sprites with the same key share one, so
                // colour and alpha are set again before each copy.
                SDL_SetTextureColorMod(t.texture, Uint8(d.tint.r * 255), Uint8(d.tint.g * 255),
                                       Uint8(d.tint.b * 255));
                SDL_SetTextureAlphaMod(t.texture, Uint8(d.tint.a * 255));
                // Upright, unmirrored sprites take the plain copy. For the others the angle is
                // negated because SDL turns clockwise for positive angles, and the signs dropped
                // from the sizes come back as flips.
                if (d.angleDeg == 0 && d.width > 0 && d.height > 0)
                    SDL_RenderCopyF(m_renderer, t.texture, &src, &dst);
                else
                    SDL_RenderCopyExF(m_renderer, t.texture, &src, &dst, -double(d.angleDeg), nullptr,
                                      SDL_RendererFlip((d.width < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                       (d.height < 0 ? SDL_FLIP_VERTICAL : 0)));
            } else {
                const tr::TextDraw& d = c.text;
                const Tex& t = m_textures["text:" + d.text + std::to_string(int(d.fontPx))];
                if (!t.texture) continue;
                SDL_SetTextureColorMod(t.texture, Uint8(d.color.r * 255), Uint8(d.color.g * 255),
                                       Uint8(d.color.b * 255));
                SDL_SetTextureAlphaMod(t.texture, Uint8(d.color.a * 255));
                // A label keeps the size it was rendered at and is centred on its position, so it
                // is never stretched.
                SDL_FRect dst{d.centerX - t.w / 2.0f, d.centerY - t.h / 2.0f, float(t.w), float(t.h)};
                if (!offscreen) dst.x = std::round(dst.x), dst.y = std::round(dst.y);
                SDL_RenderCopyF(m_renderer, t.texture, nullptr, &dst);
            }
        }
        if (offscreen && m_target) {
            // Drawing returns to the window before the copy and the present; the clip is cleared
            // so that the copy covers the whole window.
            SDL_SetRenderTarget(m_renderer, nullptr);
            SDL_RenderSetClipRect(m_renderer, nullptr);
            SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    // A null texture marks a picture or label that could not be made, which Frame skips. The size
    // is kept here so that drawing need not query SDL for it.
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // Takes over the surface and frees it. A null surface gives an empty Tex, so a failed load or
    // text rendering needs no check at the call.
    Tex Upload(SDL_Surface* s) {
        Tex t;
        if (!s) return t;
        // The pixels are copied into the texture, so the surface can be freed afterwards.
        t.texture = SDL_CreateTextureFromSurface(m_renderer, s);
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        return t;
    }

    // A copy of the commands, so the replay does not depend on the game's renderer, which is gone
    // by the time it runs.
    std::vector<tr::DrawCommand> m_frame;
    tr::Color m_clear;
    int m_w, m_h;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_target = nullptr;
    std::string m_name;
    std::map<std::string, Tex> m_textures;
};

}  // namespace

int main(int argc, char** argv) {
    int w = 1920, h = 1080, frames = 300;
    // Options the game itself reads. Pictures are rasterised every run unless a cache folder is named, so
    // the figures do not depend on what an earlier run left in the user's cache.
    std::vector<std::string> passed = {"--picture-cache", "off"};
    // Options are read as name and value pairs, so a last name without a value is ignored, as are
    // unknown names.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--size") std::sscanf(argv[i + 1], "%dx%d", &w, &h);
        // At least 10 frames are measured, whatever number is given; text that is not a number
        // counts as 0 and also ends up as 10.
        if (a == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
        if (a == "--renderer" || a == "--picture-cache") passed.insert(passed.end(), {a, argv[i + 1]});
    }
    // Set before the driver starts. The first two replace any value from the environment, while
    // the last argument 0 lets an audio driver chosen by the user stand.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("TR_FRAME_CAP", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    tr::DriverOptions o;
    std::string error;
    const std::string prefs =
        (std::filesystem::temp_directory_path() / "tidyrooms-framebench-prefs.json").string();
    // Preferences saved by an earlier run would change the starting state, so each run begins
    // without the file.
    std::filesystem::remove(prefs);
    std::vector<std::string> args = {"--size",     std::to_string(w) + "x" + std::to_string(h),
                                     "--prefs",    prefs,
                                     "--log",      "/dev/null",
                                     "--pref-int", "LastLevel=8",
                                     "--ads",      "off"};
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
    // The frame listener, the counters and the captured frame are all reached through SdlRenderer,
    // so the run ends here if the backend uses another renderer type.
    auto* renderer = dynamic_cast<tr::SdlRenderer*>(&driver->Backend()->Renderer());
    if (!renderer) return 1;
    const tr::RendererFacts facts = driver->Backend()->RendererInUse();
    std::printf("renderer: %s (%s)\n", facts.name.c_str(), facts.reason.c_str());
    std::fflush(stdout);
    std::vector<FrameRecord> record;
    // Starting values for the differences taken by the listener; they must be set before it is
    // installed.
    double last = Now(), lastCpu = CpuNow();
    long long lastLabels = 0, lastPictures = 0;
    // The listener holds references to the locals above, so these have to outlive the last frame
    // the driver draws.
    renderer->SetFrameEndListener([&] {
        const double t = Now(), c = CpuNow();
        const tr::SdlRenderer::Stats st = renderer->GetStats();
        // The renderer's counters are running totals, so a frame's share is the difference from
        // the last reading: 12 labels and then 15 means 3 made in this frame.
        record.push_back({t - last, c - lastCpu, st.sceneLoads, tr::Engine::Get().ActiveSceneName(),
                          st.textsLaidOut - lastLabels, st.rasterised - lastPictures});
        last = t;
        lastCpu = c;
        lastLabels = st.textsLaidOut;
        lastPictures = st.rasterised;
    });
    // A failing script is reported and the run goes on, so the figures that follow may come from a
    // different screen than intended.
    auto run = [&](const std::string& script) {
        if (driver->RunScript(script, &error) != 0) std::fprintf(stderr, "framebench: %s\n", error.c_str());
    };
    // Frames run back to back, so waits are counted on the wall clock, as a player would wait.
    auto wait = [&](double seconds) {
        // Time is checked between frames, so the wait ends with a whole frame and can run slightly
        // over.
        const double until = Now() + seconds * 1000;
        while (Now() < until) driver->Frames(1);
    };
    // Copies the frames recorded since the given index, because record keeps growing and later
    // phases would otherwise be mixed in.
    auto phase = [&](size_t from) {
        return std::vector<FrameRecord>(record.begin() + long(from), record.end());
    };

    wait(2.5);  // first scene, splash, home
    const size_t homeIdleFrom = record.size();
    run("frames " + std::to_string(frames) + "\n");
    const std::vector<FrameRecord> homeIdle = phase(homeIdleFrom);
    run("tap-object Canvas/ButtonPlay\n");
    wait(1.5);
    run("tap-object Canvas/Rooms/ButtonPlayRoom8\n");
    // Gives the room time to load and settle, so its loading frames stay out of the idle figures.
    wait(3);
    const size_t idleFrom = record.size();
    run("frames " + std::to_string(frames) + "\n");
    const std::vector<FrameRecord> idle = phase(idleFrom);
    // Taken right after the idle phase and before the drag, so the replayed frame matches the one
    // behind the idle median.
    const std::vector<tr::DrawCommand> captured = renderer->LastFrame();
    const tr::Color clear = renderer->LastClear();

    // Drag the comb in a slow circle for as many frames.
    float cx = float(w) / 2, cy = float(h) / 2;
    // The press must land on the comb to pick it up, so its world position is turned into window
    // pixels. Without a comb the middle of the window is used.
    if (tr::GameObject* comb = tr::Engine::Get().Find("Comb")) {
        const tr::Vec2 s = tr::Engine::Get().WorldToScreen(comb->Position());
        cx = s.x;
        cy = s.y;
    }
    std::ostringstream drag;
    drag << "press " << cx << " " << cy << "\n";
    for (int i = 0; i < frames; ++i) {
        // One turn takes 120 frames. Frame 0 gives exactly (cx, cy), so the drag starts under the
        // press without a jump; frame 30 is at (cx + 150, cy - 100) and frame 60 at (cx, cy -
        // 200).
        const double a = 6.2831853 * i / 120.0;
        drag << "move " << cx + 150 * std::sin(a) << " " << cy - 100 + 100 * std::cos(a) << "\n";
    }
    const size_t dragFrom = record.size();
    run(drag.str());
    // Copied before the release, so the frames of letting go are not part of the drag median.
    const std::vector<FrameRecord> dragged = phase(dragFrom);
    run("release " + std::to_string(cx) + " " + std::to_string(cy) + "\n");
    // Read before the replays, whose windows and textures could raise the peak.
    const double rss = PeakRssMb();
    const tr::SdlRenderer::Stats stats = renderer->GetStats();

    // Worst frame from the frame that loads a scene through its first second.
    std::printf("window %dx%d, LP_NUM_THREADS=%s, raster threads %d\n", w, h,
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(Mesa's default)",
                tr::RasterPool::DefaultThreads());
    auto ms = [](const std::vector<FrameRecord>& v, bool cpu) {
        std::vector<double> out;
        for (const FrameRecord& f : v) out.push_back(cpu ? f.cpuMs : f.ms);
        return out;
    };
    const double idleMedian = Median(ms(idle, false));
    for (size_t i = 1; i < record.size(); ++i) {
        // Compares the count of loads rather than the scene name, so loading the same scene again
        // is also reported.
        if (record[i].scene == record[i - 1].scene) continue;
        // From the frame that loads the scene through its first second.
        double worst = record[i - 1].ms;
        // Looks at up to 60 frames from the load, stopping early if another scene loads, and
        // starts from the time of the frame just before it.
        for (size_t j = i; j < record.size() && j < i + 60 && record[j].scene == record[i].scene; ++j)
            worst = std::max(worst, record[j].ms);
        if (std::getenv("TR_FRAMEBENCH_SERIES")) {
            // Prints up to 45 frames before the load and 8 from it on: a load at frame 100 shows
            // 55 to 107. The test on i keeps the unsigned subtraction from wrapping near the
            // start.
            for (size_t j = i >= 45 ? i - 45 : 0; j < record.size() && j < i + 8; ++j)
                std::printf(" %.1f", record[j].ms);
            std::printf("\n");
        }
        // The frames before, while its pictures were being got ready and uploaded.
        double before = 0;
        // Walks backwards from i - 2, since frame i - 1 is already in worst. Testing j-- > 0 and j
        // + 40 > i avoids going below zero, which unsigned indices cannot express.
        for (size_t j = i - 1; j-- > 0 && j + 40 > i && record[j].scene == record[i - 1].scene;)
            before = std::max(before, record[j].ms);
        // What the scene's first frame still had to make itself (none when all was got ready ahead).
        std::printf(
            "  entering %-7s worst frame %6.2f ms (%.2fx the room-8 idle median); worst of the 40 before "
            "%6.2f ms; first frame made %lld labels, uploaded %lld pictures\n",
            record[i].sceneName.c_str(), worst, idleMedian > 0 ? worst / idleMedian : 0, before,
            record[i].labels, record[i].pictures);
    }
    std::printf("  home idle   median %6.2f ms  (cpu %6.2f ms)\n", Median(ms(homeIdle, false)),
                Median(ms(homeIdle, true)));
    // The frame rate is derived from the median, so 4 ms reads as 250 fps.
    std::printf("  room 8 idle median %6.2f ms  (cpu %6.2f ms)  = %.1f fps\n", idleMedian,
                Median(ms(idle, true)), idleMedian > 0 ? 1000 / idleMedian : 0);
    std::printf("  room 8 drag median %6.2f ms  (cpu %6.2f ms)\n", Median(ms(dragged, false)),
                Median(ms(dragged, true)));
    std::printf("  now: %s\n", RssNow().c_str());
    std::printf("  peak RSS %.1f MB; pictures %d, %.1f MB of textures; frames that waited %lld\n", rss,
                stats.pictures, double(stats.textureBytes) / 1048576.0, stats.waitedFrames);
    // The game is shut down first, so its window and memory do not weigh on the replays. The
    // renderer pointer is invalid from here on, which is why stats, captured and clear were copied
    // earlier.
    driver->Finish();
    driver.reset();

    struct Replay {
        bool software, offscreen;
        const char* how;
    };
    for (const Replay& r : {Replay{false, true, "GL, offscreen target + copy"},
                            Replay{false, false, "GL, straight to the window  "},
                            Replay{true, false, "software into the framebuffer"}}) {
        // Built anew for each variant and destroyed at the end of the pass, so only one replay
        // window exists at a time.
        RawReplay raw(captured, clear, TR_ASSETS_DIR, w, h, r.software);
        if (!raw.Ok()) {
            std::fprintf(stderr, "framebench: no window for the raw replay (%s): %s\n", r.how,
                         SDL_GetError());
            return 1;
        }
        std::vector<double> wall, cpu;
        // Twenty frames go unmeasured, so one-time costs of the first draws stay out of the
        // medians.
        for (int i = 0; i < 20; ++i) raw.Frame(r.offscreen);
        for (int i = 0; i < frames; ++i) {
            // Both clocks are read around the whole frame including its present, which is where
            // queued drawing is handed over.
            const double t = Now(), c = CpuNow();
            raw.Frame(r.offscreen);
            wall.push_back(Now() - t);
            cpu.push_back(CpuNow() - c);
        }
        const double m = Median(wall);
        // The ratios divide the game's idle median by the replay's: 6 ms against 4 ms prints 1.50,
        // the share above 1 being what the game costs beyond the bare SDL calls. A zero median
        // prints 0 instead of dividing.
        std::printf(
            "  raw SDL replay of a room-8 frame (%zu calls), %s (%s): %6.2f ms (cpu %6.2f ms); game/raw %.2f "
            "(cpu %.2f)\n",
            captured.size(), r.how, raw.Name().c_str(), m, Median(cpu), m > 0 ? idleMedian / m : 0,
            Median(cpu) > 0 ? Median(ms(idle, true)) / Median(cpu) : 0);
    }
    return 0;
}
