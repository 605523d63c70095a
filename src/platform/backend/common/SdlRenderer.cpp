// SdlRenderer's own life and its frame: the SDL renderer it draws with (taken again after a device reset),
// the frame's recorded calls, their replay and present, and screenshots.
#include "platform/backend/common/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/backend/common/PngFile.h"
#include "platform/backend/common/SdlRenderHelpers.h"

namespace tr {

using sdlrender::Channel;

// Runs a frame in two passes when needed: a draw call is stored as a DrawCommand and executed at
// once, and if that pass left m_missed set, EndFrame replays the stored list before presenting.
// BeginFrame has to come first, as it empties the list and resets the per-frame flags, and
// EndFrame last, as it also trims the caches. The SDL renderer is fetched lazily through
// EnsureRenderer; ReleaseRenderer drops what was made with it, so the next draw fetches one again.
// SavePng works from what EndFrame left behind.
SdlRenderer::SdlRenderer(std::string assetsDir, std::function<SDL_Renderer*()> acquire, bool presentToWindow)
    : m_assetsDir(std::move(assetsDir)), m_acquire(std::move(acquire)), m_presentToWindow(presentToWindow) {
    // Remembered so that the destructor calls TTF_Quit only for a TTF_Init that succeeded.
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) Warn("ttf", std::string("text cannot be drawn: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    m_pool = std::make_unique<RasterPool>(RasterPool::DefaultThreads());
}

SdlRenderer::~SdlRenderer() {
    m_pool.reset();  // joins the workers before the pictures they would hand back go away
    ReleaseRenderer();
    for (auto& [bold, face] : m_fonts) {
        if (face.font) TTF_CloseFont(face.font);
    }
    m_fonts.clear();
    // m_richText is a member, so its own destructor runs after this body, too late for fonts that
    // must close before TTF_Quit.
    m_richText.Close();
    if (m_ttfReady) TTF_Quit();
}

// The SDL_Renderer itself is only forgotten, not destroyed. Fonts and the SVG texts in m_sources
// stay, as they do not depend on it.
void SdlRenderer::ReleaseRenderer() {
    // Null when called from the destructor. Otherwise the workers are drained before m_pending is
    // cleared, so no result turns up later for an entry that is gone.
    if (m_pool) {
        m_pool->CancelQueued();
        m_pool->WaitAll();
        for (RasterResult& r : m_pool->TakeDone())
            if (r.surface) SDL_FreeSurface(r.surface);
    }
    for (RasterResult& r : m_ready)
        if (r.surface) SDL_FreeSurface(r.surface);
    m_ready.clear();
    // Counts rows of the front entry of m_ready; left above zero, it would make the next picture
    // start partway down.
    m_uploadedRows = 0;
    DestroyDiscarded(true);
    for (auto& [name, list] : m_pending)
        for (Pending& p : list)
            if (p.texture) SDL_DestroyTexture(p.texture);
    m_pending.clear();
    for (auto& [name, list] : m_pictures)
        for (Picture& p : list)
            if (p.texture) SDL_DestroyTexture(p.texture);
    m_pictures.clear();
    m_settling.clear();
    for (auto& [key, t] : m_builtIns)
        if (t.texture) SDL_DestroyTexture(t.texture);
    m_builtIns.clear();
    for (auto& [key, t] : m_textTextures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    m_textTextures.clear();
    m_textsAhead.clear();
    if (m_shot) SDL_FreeSurface(m_shot);
    m_shot = nullptr;
    // The pictures above were destroyed without DropPicture, which does the subtracting, so the
    // running total is reset by hand.
    m_pictureBytes = 0;
    m_renderer = nullptr;
    m_hasFrame = false;
}

// what is the key for saying a thing once: a second warning with the same key is dropped even if
// its line differs.
void SdlRenderer::Warn(const std::string& what, const std::string& line) {
    if (m_warned.insert(what).second) std::fprintf(stderr, "warning: %s\n", line.c_str());
}

bool SdlRenderer::EnsureRenderer() {
    if (m_renderer) return true;
    // With no acquire function or a null result the draw is skipped, and the next call tries
    // again.
    m_renderer = m_acquire ? m_acquire() : nullptr;
    if (!m_renderer) return false;
    SDL_RendererInfo info;
    // 4096 is the ceiling and the renderer can only lower it: a reported 16384 keeps 4096, 2048
    // gives 2048, and 0 is ignored. NeedFor clamps picture sizes to this.
    m_maxTextureSide = 4096;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        if (info.max_texture_width > 0) m_maxTextureSide = std::min(m_maxTextureSide, info.max_texture_width);
        if (info.max_texture_height > 0)
            m_maxTextureSide = std::min(m_maxTextureSide, info.max_texture_height);
    }
    SDL_GetRendererOutputSize(m_renderer, &m_outW, &m_outH);
    return true;
}

SdlRenderer::Stats SdlRenderer::GetStats() const {
    Stats s;
    s.textureBytes = m_pictureBytes;
    for (const auto& [name, list] : m_pictures) s.pictures += int(list.size());
    for (const auto& [name, list] : m_pending) s.pending += int(list.size());
    s.waitedFrames = m_waitedFrames;
    s.rasterised = m_rasterised;
    s.sceneLoads = m_sceneLoads;
    s.textsLaidOut = m_textsLaidOut;
    s.rasterJobs = m_rasterJobs;
    return s;
}

// ---------------------------------------------------------------- frame

void SdlRenderer::Clear() {
    // Drops the clip left by the last command, so the first pass and the replay both start
    // unclipped.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, Channel(m_clear.r), Channel(m_clear.g), Channel(m_clear.b),
                           Channel(m_clear.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!EnsureRenderer()) return;
    // Raised before anything is drawn, so lastUsed < m_frame means "not drawn in this frame" when
    // EndFrame tidies up.
    ++m_frame;
    SDL_GetRendererOutputSize(m_renderer, &m_outW, &m_outH);
    m_capture = m_captureNext || !m_presentToWindow;
    m_captureNext = false;
    m_missed = false;
    m_stale = false;
    m_drewPicture = m_waitedOut = false;
    // Last frame's sightings move over before the new set starts; the clear matters because a
    // moved-from map has no guaranteed content.
    m_turnSeenBefore = std::move(m_turnSeen);
    m_turnSeen.clear();
    m_commands.clear();
    m_clear = clear;
    // Uploading comes before the draws, so pictures finished since the last frame can already be
    // found by them.
    UploadFinished();
    LayOutTextsAhead();
    Clear();
}

void SdlRenderer::EndFrame() {
    if (m_renderer) {
        if (m_missed) {
            // Some picture was not ready: wait for the workers, then draw the whole frame again.
            ++m_waitedFrames;
            m_pool->WaitAll();
            UploadFinished(true);
            m_replaying = true;
            Clear();
            // Execute, not Record, which would append to m_commands while it is being walked.
            for (const DrawCommand& c : m_commands) Execute(c);
            m_replaying = false;
            m_missed = false;
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        // Complete: a frame that drew pictures and had every one of them.
        if (m_drewPicture && !m_waitedOut) m_complete = true;
        m_leftOut = m_waitedOut;
        if (m_check) CheckFrame();
        m_presented = m_presentToWindow;
        if (m_presentToWindow) {
            if (m_capture) {
                if (m_shot) SDL_FreeSurface(m_shot);
                m_shot = SDL_CreateRGBSurfaceWithFormat(0, std::max(m_outW, 1), std::max(m_outH, 1), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
                if (m_shot && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   m_shot->pixels, m_shot->pitch) != 0) {
                    // The surface is dropped on failure, so SavePng reports a missing frame
                    // instead of writing unread pixels.
                    Warn("readback", std::string("the frame cannot be read back: ") + SDL_GetError());
                    SDL_FreeSurface(m_shot);
                    m_shot = nullptr;
                }
            }
            SDL_RenderPresent(m_renderer);
        } else {
            SDL_RenderFlush(m_renderer);
        }
        m_hasFrame = true;
        const bool entering = m_sceneLoaded;
        if (entering) {
            // The new scene has drawn its first frame: what only the old one drew goes now.
            m_sceneLoaded = false;
            for (auto& [name, list] : m_pictures) {
                // Walked backwards because DropPicture erases entry i, which shifts only the
                // entries already visited.
                for (size_t i = list.size(); i-- > 0;) {
                    if (list[i].lastUsed < m_frame && !list[i].Reserved())
                        DropPicture(name, i);
                    else if (list[i].reservedLoad < m_sceneLoads)
                        list[i].reservedLoad = -1;  // asked for this scene; what it asked for next stays
                }
            }
            // What is still being rasterised was asked for this scene; it stays only if this scene draws it.
            for (auto& [name, list] : m_pending)
                for (Pending& p : list)
                    if (p.reservedLoad < m_sceneLoads) p.reservedLoad = -1;
            for (auto it = m_textTextures.begin(); it != m_textTextures.end();) {
                if (it->second.lastUsed < m_frame && !it->second.Reserved()) {
                    // Queued before the erase, which would lose the last pointer to the texture;
                    // DestroyDiscarded frees it later.
                    Discard(it->second.texture);
                    it = m_textTextures.erase(it);
                } else {
                    if (it->second.reservedLoad < m_sceneLoads) it->second.reservedLoad = -1;
                    ++it;
                }
            }
        }
        // Runs after the reservations are lifted, so pictures that were reserved but not drawn in
        // this frame can now be evicted.
        EvictUnused();
        // Freeing memory costs time too: not in a scene's first frame, and a little each frame after.
        if (!entering) DestroyDiscarded(false);
    }
    if (m_onFrameEnd) m_onFrameEnd();
}

// Only marks the change: which old pictures the new scene reuses is known once it has drawn, so
// EndFrame does the dropping. The counter rises at once, so later prefetches count for the scene
// after.
void SdlRenderer::SceneLoaded() {
    m_sceneLoaded = true;
    ++m_sceneLoads;
}

void SdlRenderer::Record(const DrawCommand& c) {
    m_commands.push_back(c);
    Execute(c);
}

void SdlRenderer::SetClip(const ClipRect* clip) {
    DrawCommand c;
    c.kind = clip ? DrawCommand::Kind::Clip : DrawCommand::Kind::NoClip;
    // Copied, because the replay may need the rectangle after the caller's pointer has gone. A
    // null clip means unclipped.
    if (clip) c.clip = *clip;
    Record(c);
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = d;
    Record(c);
}

void SdlRenderer::DrawText(const TextDraw& d) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = d;
    Record(c);
}

void SdlRenderer::Execute(const DrawCommand& c) {
    if (!EnsureRenderer()) return;
    switch (c.kind) {
        case DrawCommand::Kind::Sprite:
            Sprite(c.sprite);
            break;
        case DrawCommand::Kind::Text:
            Text(c.text);
            break;
        case DrawCommand::Kind::Clip: {
            // A negative width or height becomes 0, so -5 gives an empty rectangle, not an
            // inverted one.
            const SDL_Rect r{c.clip.x, c.clip.y, std::max(c.clip.w, 0), std::max(c.clip.h, 0)};
            SDL_RenderSetClipRect(m_renderer, &r);
            break;
        }
        case DrawCommand::Kind::NoClip:
            SDL_RenderSetClipRect(m_renderer, nullptr);
            break;
    }
}

bool SdlRenderer::SavePng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot save " + path + ": " + why;
        return false;
    };
    if (!m_renderer || !m_hasFrame) return fail("nothing has been drawn yet");
    SDL_Surface* shot = nullptr;
    // A window saves the last captured frame, which stays in m_shot through later frames that were
    // not captured; headless reads the renderer's current pixels.
    if (m_presentToWindow) {
        if (!m_shot) return fail("the frame was not kept (ask for it before it is drawn)");
        shot = m_shot;
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) return fail(SDL_GetError());
        if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) !=
            0) {
            // Copied before the surface is freed, as later SDL calls may replace the error text.
            const std::string readError = SDL_GetError();
            SDL_FreeSurface(shot);
            return fail(readError);
        }
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // ec keeps this from throwing; its value is not read, so a failure shows only if the save then
    // fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string saveError;
    const bool saved = sdlrender::SavePngFile(shot, path, &saveError);
    // Only a surface made here is freed; m_shot stays owned by the renderer and can be saved
    // again.
    if (shot != m_shot) SDL_FreeSurface(shot);
    return saved ? true : fail(saveError);
}

}  // namespace tr
