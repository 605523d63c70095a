// The window backend: the playable build on a desktop or a phone.
// Supports: a resizable window (shrunk to fit the desktop, same aspect; F11 and Alt+Enter toggle desktop
// fullscreen; the game's icon), an accelerated vsync renderer on
// a GPU, SDL's software renderer into the window's framebuffer where GL would be software anyway or the
// GPU one fails (then paced to 60 frames a second), mouse and the first finger as the one
// pointer (whichever pressed first holds it until it lets go), Escape and the Android back key as Back, close
// as Quit, focus loss, minimising and going to the background as AppPause (and back as AppResume), size
// changes as Resize in renderer pixels, scripted input through SDL's own event queue, sound through
// SDL2_mixer (silent voices on a clock when there is no sound device), the screen saver switch, web addresses
// through SDL_OpenURL, the desktop's preferred languages, vibration through SDL's haptic devices where there
// are any. Does not: multi-touch (only the first finger counts), gamepads, text input, several windows,
// streamed music (clips are loaded whole). Depends on: SDL2 (video, events, audio, haptic), SDL2_image (SVG,
// PNG), SDL2_ttf (with the DejaVu faces in the assets' fonts/),
// SDL2_mixer, libX11 (optional: which renderer to pick on X11).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Backend.h"
#include "platform/backend/common/PictureCache.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/backend/sdl/MixerAudio.h"
#include "platform/backend/sdl/RendererPick.h"
#include "platform/backend/sdl/SdlHaptics.h"
#include "platform/backend/sdl/SdlInput.h"

namespace tr {

namespace {

constexpr double kMaxFrameSeconds = 0.1;
constexpr double kSoftwareFrameSeconds = 1.0 / 60;

class SdlBackend : public IBackend {
public:
    static std::unique_ptr<IBackend> Create(const BackendOptions& o, std::string* error) {
        auto fail = [&](const std::string& why) {
            if (error) {
                *error = "no display available (" + why + "); run with --headless for the headless mode";
            }
            return nullptr;
        };
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(SDL_GetError());
        // SDL falls back to invisible drivers when there is no screen; use them only when asked to by name.
        // Checked before the sound opens, so that no display means one line and nothing else.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if ((driver == "offscreen" || driver == "dummy") &&
            !(asked && std::string(asked).find(driver) != std::string::npos)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return fail("only SDL's " + driver + " video driver is available");
        }
        std::unique_ptr<SdlBackend> b(new SdlBackend(o));
        if (!b->OpenWindow(o)) return fail(b->m_openError);
        return b;
    }

    ~SdlBackend() override {
        m_audio.reset();
        m_renderer.reset();
        if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
        if (m_window) SDL_DestroyWindow(m_window);
        if (m_injectType != Uint32(-1)) {
            SDL_Event e;
            while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, m_injectType, m_injectType) > 0) {
                delete static_cast<InputEvent*>(e.user.data1);
            }
        }
        if (m_audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Headless() const override { return false; }
    int ScreenWidth() const override { return m_width; }
    int ScreenHeight() const override { return m_height; }

    double NextFrameDelta() override {
        const double frequency = double(SDL_GetPerformanceFrequency());
        if (m_fixedStep) {
            // The game's time moves exactly 1/60 s a frame; the wall clock only sets the pace (none with
            // TR_FRAME_CAP=0).
            if (m_frameCap) PaceFrame();
            m_lastCounter = SDL_GetPerformanceCounter();
            if (m_audio->Silent()) m_audio->Advance(kSoftwareFrameSeconds);
            return kSoftwareFrameSeconds;
        }
        // Without vsync (or after a still frame, which presents nothing to wait on) the loop would spin
        // as fast as it can.
        if ((!m_vsync || !m_renderer->PresentedLastFrame()) && m_frameCap) PaceFrame();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = std::clamp(double(now - m_lastCounter) / frequency, 0.0, kMaxFrameSeconds);
        m_lastCounter = now;
        if (m_audio->Silent()) m_audio->Advance(delta);
        return delta;
    }

    void PollEvents(std::vector<InputEvent>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(e, out);
        out.insert(out.end(), m_unqueued.begin(), m_unqueued.end());
        m_unqueued.clear();
        m_haptics.Tick();
    }

    void InjectEvent(const InputEvent& e) override {
        auto owned = std::make_unique<InputEvent>(e);
        if (m_injectType != Uint32(-1)) {
            SDL_Event ev{};
            ev.type = m_injectType;
            ev.user.data1 = owned.get();
            if (SDL_PushEvent(&ev) == 1) {
                owned.release();
                return;
            }
        }
        // SDL's queue is full or has no room for our event type: keep it, it comes after the rest.
        m_unqueued.push_back(e);
    }

    bool WantsDraw() const override { return true; }
    // The window draws every frame that changed; a frame asked for (a screenshot) is always drawn and read
    // back.
    void RequestDrawNextFrame() override { m_renderer->CaptureNextFrame(); }
    IRenderer& Renderer() override { return *m_renderer; }
    IAudio& Audio() override { return *m_audio; }

    bool OpenUrl(const std::string& url, std::string* error) override {
        // SDL starts the desktop's opener directly with the address as one argument, never through a shell.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        if (error) *error = SDL_GetError();
        return false;
    }

    void SetScreenSaverEnabled(bool enabled) override {
        if (enabled) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }

    RendererFacts RendererInUse() const override { return m_rendererFacts; }
    void Vibrate(const std::vector<int>& patternMs) override { m_haptics.Vibrate(patternMs); }
    bool Fullscreen() const override {
        return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }

    // The desktop's languages (on Linux SDL reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
    std::vector<std::string> PreferredLanguages() const override {
        std::vector<std::string> out;
        if (SDL_Locale* list = SDL_GetPreferredLocales()) {
            for (const SDL_Locale* l = list; l->language; ++l)
                out.push_back(l->country ? std::string(l->language) + "-" + l->country : l->language);
            SDL_free(list);
        }
        return out;
    }

private:
    explicit SdlBackend(const BackendOptions& o) : m_assetsDir(o.assetsDir), m_fixedStep(o.fixedStep) {
        m_injectType = SDL_RegisterEvents(1);
        m_audioUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        m_audio = std::make_unique<MixerAudio>(o.assetsDir, m_audioUp);
        m_lastCounter = SDL_GetPerformanceCounter();
    }

    bool OpenWindow(const BackendOptions& o) {
        int w = std::max(o.width, 1), h = std::max(o.height, 1);
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // Leave room for the title bar and keep the game's aspect ratio.
            const double fit = std::min({1.0, 0.95 * usable.w / w, 0.92 * usable.h / h});
            w = std::max(1, int(std::floor(w * fit)));
            h = std::max(1, int(std::floor(h * fit)));
        }
        m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m_window) {
            m_openError = SDL_GetError();
            return false;
        }
        SetIcon();
        const RendererPick pick =
            PickRenderer(o.renderer, QueryDisplayGl(m_window), std::getenv("LIBGL_ALWAYS_SOFTWARE"));
        m_rendererFacts.reason = pick.reason;
        if (pick.software) {
            m_sdlRenderer = CreateSoftwareRenderer();
        } else {
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);  // an earlier software window may have set it
            m_sdlRenderer = SDL_CreateRenderer(
                m_window, -1,
                SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            if (!m_sdlRenderer) {
                m_rendererFacts.reason = std::string("no GPU renderer: ") + SDL_GetError();
                m_sdlRenderer = CreateSoftwareRenderer();
            }
        }
        if (!m_sdlRenderer) {
            m_openError = std::string("no renderer: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info;
        const bool known = SDL_GetRendererInfo(m_sdlRenderer, &info) == 0;
        // SDL's software renderer says it has vsync, yet presents at once: the backend paces it.
        m_vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
        m_rendererFacts.name = known && info.name ? info.name : "unknown";
        // SDL takes the driver named in its own variable over what was asked for.
        const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (named && *named) m_rendererFacts.reason += std::string("; SDL_RENDER_DRIVER=") + named;
        // On stderr with the backend's other reports, not in the game's log: a play recorded in the window
        // replays headless to the same log.
        std::fprintf(stderr, "info: renderer: %s (%s)\n", m_rendererFacts.name.c_str(),
                     m_rendererFacts.reason.c_str());
        // The window's first picture goes up now, before the game's first frame: making the framebuffer
        // and the first present cost tens of milliseconds (a frame's worth many times over).
        SDL_SetRenderDrawColor(m_sdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(m_sdlRenderer);
        SDL_RenderPresent(m_sdlRenderer);
        m_renderer = std::make_unique<SdlRenderer>(
            m_assetsDir, [this] { return m_sdlRenderer; }, true);
        m_renderer->UsePictureCache(PictureCache::ForOption(o.pictureCache, true));
        m_renderer->SetFirstPicturesInStages(true);
        UpdateSize();
        return true;
    }

    // SDL's own software renderer drawing straight into the window's framebuffer (X shared memory on X11):
    // without the hint SDL would show that framebuffer through a GL texture and load GL after all.
    SDL_Renderer* CreateSoftwareRenderer() {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }

    // Frames start on a 1/60 s grid; one that ran late by more than a frame starts the grid again from
    // now rather than rushing to catch up.
    void PaceFrame() {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 period = frequency / 60;
        Uint64 now = SDL_GetPerformanceCounter();
        if (m_nextFrame > now) {
            // Rounded up: waking a little late keeps the grid, waking early would run a frame too soon.
            SDL_Delay(Uint32(((m_nextFrame - now) * 1000 + frequency - 1) / frequency));
            now = SDL_GetPerformanceCounter();
        }
        m_nextFrame = now > m_nextFrame + period ? now + period : m_nextFrame + period;
    }

    // True when the renderer's pixel size changed.
    bool UpdateSize() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        const bool changed = w != m_width || h != m_height;
        m_width = w;
        m_height = h;
        return changed;
    }

    void Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
        if (e.type == m_injectType && m_injectType != Uint32(-1)) {
            std::unique_ptr<InputEvent> scripted(static_cast<InputEvent*>(e.user.data1));
            if (scripted) out.push_back(*scripted);
            return;
        }
        switch (m_input.Translate(e, m_window, m_width, m_height, out)) {
            case SdlInput::WindowChange::None:
                break;
            case SdlInput::WindowChange::SizeChanged:
                if (UpdateSize()) {
                    InputEvent r{InputType::Resize};
                    r.width = m_width;
                    r.height = m_height;
                    out.push_back(r);
                }
                break;
            case SdlInput::WindowChange::Redraw:
                m_renderer->ScreenLost();
                break;
            case SdlInput::WindowChange::RendererLost:
                m_renderer->ReleaseRenderer();
                break;
            case SdlInput::WindowChange::ToggleFullscreen:
                ToggleFullscreen();
                break;
        }
    }

    // The desktop's own size, not a mode change; the size change arrives as a resize. Back in the window
    // it takes its old size again (without a window manager X11 would leave it at the desktop's).
    void ToggleFullscreen() {
        if (!Fullscreen()) {
            SDL_GetWindowSize(m_window, &m_windowedW, &m_windowedH);
            SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(m_window, 0);
            if (m_windowedW > 0) SDL_SetWindowSize(m_window, m_windowedW, m_windowedH);
        }
    }

    // The game's icon in the title bar and the task switcher.
    void SetIcon() {
        SDL_RWops* file = SDL_RWFromFile((m_assetsDir + "/ui/appIcon.svg").c_str(), "rb");
        SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, 128, 128) : nullptr;
        if (file) SDL_RWclose(file);
        if (!icon) {
            std::fprintf(stderr, "warning: no window icon (%s)\n", SDL_GetError());
            return;
        }
        SDL_SetWindowIcon(m_window, icon);
        SDL_FreeSurface(icon);
    }

    std::string m_assetsDir;
    bool m_fixedStep = false;
    std::string m_openError;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    bool m_vsync = false;
    RendererFacts m_rendererFacts;
    Uint64 m_nextFrame = 0;  // when the next frame may start, without vsync
    // TR_FRAME_CAP=0 lets a benchmark run frames back to back (with SDL_RENDER_VSYNC=0).
    bool m_frameCap = !(std::getenv("TR_FRAME_CAP") && std::string(std::getenv("TR_FRAME_CAP")) == "0");
    bool m_audioUp = false;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<MixerAudio> m_audio;
    SdlHaptics m_haptics;
    Uint32 m_injectType = Uint32(-1);
    std::vector<InputEvent> m_unqueued;
    Uint64 m_lastCounter = 0;
    int m_width = 0, m_height = 0;
    int m_windowedW = 0, m_windowedH = 0;  // the window's size before it went fullscreen
    SdlInput m_input;
};

}  // namespace

std::unique_ptr<IBackend> CreateSdlBackend(const BackendOptions& o, std::string* error) {
    return SdlBackend::Create(o, error);
}

}  // namespace tr
