// The headless backend: no window, no sound device, no wall clock.
// Supports: a fixed 1/60 s frame clock; scripted input handed back in order; drawing into an RGBA
// surface through SDL's software renderer (made at the first draw, only when a screenshot is asked
// for, or every frame when asked to draw every frame); voices that play for their clip's length on the frame
// clock. An injected Resize changes the screen size. Web addresses are accepted and not opened (the caller
// records them). Does not: open a display or audio device, read the time, play sound, open a browser. Depends
// on: SDL2 (surfaces and the software renderer only), SDL2_image (SVG, PNG), SDL2_ttf.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/Backend.h"
#include "platform/backend/common/PictureCache.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/backend/common/SimulatedAudio.h"
#include "platform/draw/FrameDamage.h"

namespace tr {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(const BackendOptions& o)
        : m_everyFrame(o.drawEveryFrame || FrameDamage::ModeFromEnvironment() == FrameDamage::Mode::Check),
          m_width(std::max(o.width, 1)),
          m_height(std::max(o.height, 1)),
          m_audio(o.assetsDir),
          m_renderer(
              o.assetsDir, [this] { return CreateSurfaceRenderer(); }, false) {
        SDL_Init(0);
        m_renderer.SetFrameEndListener([this] { m_drawRequested = false; });
        m_renderer.UsePictureCache(PictureCache::ForOption(o.pictureCache, false));
    }

    ~HeadlessBackend() override { DropSurface(); }

    bool Headless() const override { return true; }
    int ScreenWidth() const override { return m_width; }
    int ScreenHeight() const override { return m_height; }

    double NextFrameDelta() override {
        m_audio.Advance(kFrameSeconds);
        return kFrameSeconds;
    }

    void PollEvents(std::vector<InputEvent>& out) override {
        for (const InputEvent& e : m_queue) {
            if (e.type == InputType::Resize && e.width > 0 && e.height > 0 &&
                (e.width != m_width || e.height != m_height)) {
                m_width = e.width;
                m_height = e.height;
                DropSurface();  // the next draw makes one of the new size
            }
            out.push_back(e);
        }
        m_queue.clear();
    }

    void InjectEvent(const InputEvent& e) override { m_queue.push_back(e); }
    bool WantsDraw() const override { return m_drawRequested || m_everyFrame; }
    // No browser here: the address is only recorded, by the caller.
    bool OpenUrl(const std::string&, std::string*) override { return true; }
    void RequestDrawNextFrame() override { m_drawRequested = true; }
    IRenderer& Renderer() override { return m_renderer; }
    IAudio& Audio() override { return m_audio; }
    void SetScreenSaverEnabled(bool) override {}
    RendererFacts RendererInUse() const override {
        return {"software", "headless: drawn on a surface in memory"};
    }

private:
    SDL_Renderer* CreateSurfaceRenderer() {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_surface) m_softRenderer = SDL_CreateSoftwareRenderer(m_surface);
        if (!m_softRenderer) {
            std::fprintf(stderr, "error: headless drawing surface %dx%d cannot be made: %s\n", m_width,
                         m_height, SDL_GetError());
            if (m_surface) SDL_FreeSurface(m_surface);
            m_surface = nullptr;
        }
        return m_softRenderer;
    }

    void DropSurface() {
        m_renderer.ReleaseRenderer();
        if (m_softRenderer) SDL_DestroyRenderer(m_softRenderer);
        if (m_surface) SDL_FreeSurface(m_surface);
        m_softRenderer = nullptr;
        m_surface = nullptr;
    }

    bool m_everyFrame;
    int m_width, m_height;
    std::vector<InputEvent> m_queue;
    bool m_drawRequested = false;
    SimulatedAudio m_audio;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_softRenderer = nullptr;
    SdlRenderer m_renderer;
};

}  // namespace

std::unique_ptr<IBackend> CreateHeadlessBackend(const BackendOptions& o) {
    return std::make_unique<HeadlessBackend>(o);
}

}  // namespace tr
