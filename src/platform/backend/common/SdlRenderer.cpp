#include "platform/backend/common/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/RichText.h"
#include "platform/draw/SvgSize.h"

namespace tr {

namespace {

// Pictures beyond this are dropped, least recently drawn first (never one drawn this frame or one
// asked for ahead of the next scene): room for a room at 1920x1080 with its pop-ups, on a small phone.
constexpr size_t kPictureBudget = size_t(48) << 20;
constexpr size_t kTextTextureLimit = 384;
constexpr uint64_t kSettleFrames = 3;
constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;
// Only a large picture mostly off screen is cut to what shows: a small one moves about (dragged).
constexpr long long kCropMinPixels = 512 * 512;
constexpr double kCropMaxShown = 0.85;

Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

size_t Utf8Length(const std::string& s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

SDL_Texture* ToTexture(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

SdlRenderer::SdlRenderer(std::string assetsDir, std::function<SDL_Renderer*()> acquire, bool presentToWindow)
    : m_assetsDir(std::move(assetsDir)), m_acquire(std::move(acquire)), m_presentToWindow(presentToWindow) {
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
    m_richText.Close();
    if (m_ttfReady) TTF_Quit();
}

void SdlRenderer::ReleaseRenderer() {
    if (m_pool) {
        m_pool->CancelQueued();
        m_pool->WaitAll();
        for (RasterResult& r : m_pool->TakeDone())
            if (r.surface) SDL_FreeSurface(r.surface);
    }
    for (RasterResult& r : m_ready)
        if (r.surface) SDL_FreeSurface(r.surface);
    m_ready.clear();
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
    if (m_shot) SDL_FreeSurface(m_shot);
    m_shot = nullptr;
    m_pictureBytes = 0;
    m_renderer = nullptr;
    m_hasFrame = false;
}

void SdlRenderer::Warn(const std::string& what, const std::string& line) {
    if (m_warned.insert(what).second) std::fprintf(stderr, "warning: %s\n", line.c_str());
}

bool SdlRenderer::EnsureRenderer() {
    if (m_renderer) return true;
    m_renderer = m_acquire ? m_acquire() : nullptr;
    if (!m_renderer) return false;
    SDL_RendererInfo info;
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
    return s;
}

// ---------------------------------------------------------------- frame

void SdlRenderer::Clear() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, Channel(m_clear.r), Channel(m_clear.g), Channel(m_clear.b),
                           Channel(m_clear.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!EnsureRenderer()) return;
    ++m_frame;
    SDL_GetRendererOutputSize(m_renderer, &m_outW, &m_outH);
    m_capture = m_captureNext || !m_presentToWindow;
    m_captureNext = false;
    m_missed = false;
    m_commands.clear();
    m_clear = clear;
    UploadFinished();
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
            for (const DrawCommand& c : m_commands) Execute(c);
            m_replaying = false;
            m_missed = false;
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        if (m_presentToWindow) {
            if (m_capture) {
                if (m_shot) SDL_FreeSurface(m_shot);
                m_shot = SDL_CreateRGBSurfaceWithFormat(0, std::max(m_outW, 1), std::max(m_outH, 1), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
                if (m_shot && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   m_shot->pixels, m_shot->pitch) != 0) {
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
        if (m_sceneLoaded) {
            // The new scene has drawn its first frame: what only the old one drew goes now.
            m_sceneLoaded = false;
            for (auto& [name, list] : m_pictures) {
                for (size_t i = list.size(); i-- > 0;) {
                    if (list[i].lastUsed < m_frame && !list[i].reserved)
                        DropPicture(name, i);
                    else
                        list[i].reserved = false;
                }
            }
            // What is still being rasterised was asked for this scene; it stays only if this scene draws it.
            for (auto& [name, list] : m_pending)
                for (Pending& p : list) p.reserved = false;
            for (auto it = m_textTextures.begin(); it != m_textTextures.end();) {
                if (it->second.lastUsed < m_frame) {
                    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                    it = m_textTextures.erase(it);
                } else {
                    ++it;
                }
            }
        }
        EvictUnused();
    }
    if (m_onFrameEnd) m_onFrameEnd();
}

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
            const std::string readError = SDL_GetError();
            SDL_FreeSurface(shot);
            return fail(readError);
        }
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
    const std::string saveError = saved ? "" : IMG_GetError();
    if (shot != m_shot) SDL_FreeSurface(shot);
    return saved ? true : fail(saveError);
}

void SdlRenderer::DropPicture(const std::string& texture, size_t index) {
    auto& list = m_pictures[texture];
    Picture& p = list[index];
    m_pictureBytes -= p.Bytes();
    if (p.texture) SDL_DestroyTexture(p.texture);
    list.erase(list.begin() + long(index));
}

void SdlRenderer::EvictUnused() {
    if (m_pictureBytes > kPictureBudget) {
        std::vector<std::tuple<uint64_t, std::string, SDL_Texture*>> old;
        for (const auto& [name, list] : m_pictures)
            for (const Picture& p : list)
                if (p.lastUsed < m_frame && !p.reserved && p.texture)
                    old.push_back({p.lastUsed, name, p.texture});
        std::sort(old.begin(), old.end());
        for (const auto& [used, name, texture] : old) {
            if (m_pictureBytes <= kPictureBudget) break;
            auto& list = m_pictures[name];
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].texture == texture) {
                    DropPicture(name, i);
                    break;
                }
        }
    }
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        it = it->second.empty() ? m_pictures.erase(it) : std::next(it);
    }
    if (m_textTextures.size() > kTextTextureLimit) {
        std::vector<std::pair<uint64_t, TextKey>> old;
        for (const auto& [key, t] : m_textTextures) {
            if (t.lastUsed < m_frame) old.push_back({t.lastUsed, key});
        }
        std::sort(old.begin(), old.end());
        for (const auto& [used, key] : old) {
            if (m_textTextures.size() <= kTextTextureLimit / 2) break;
            if (SDL_Texture* t = m_textTextures[key].texture) SDL_DestroyTexture(t);
            m_textTextures.erase(key);
        }
    }
}

// ---------------------------------------------------------------- pictures

SdlRenderer::Need SdlRenderer::NeedFor(const SpriteDraw& d) const {
    Need n;
    n.w = std::clamp(int(std::lround(std::fabs(d.width))), 1, m_maxTextureSide);
    n.h = std::clamp(int(std::lround(std::fabs(d.height))), 1, m_maxTextureSide);
    n.part = SDL_Rect{0, 0, n.w, n.h};
    if (d.angleDeg != 0 || d.width < 0 || d.height < 0 || d.fillAmount < 1 || m_outW <= 0 || m_outH <= 0)
        return n;
    const int left = int(std::lround(d.centerX - n.w / 2.0)), top = int(std::lround(d.centerY - n.h / 2.0));
    const SDL_Rect whole{left, top, n.w, n.h}, screen{0, 0, m_outW, m_outH};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&whole, &screen, &shown)) {
        n.visible = false;
        return n;
    }
    const long long area = (long long)n.w * n.h, shownArea = (long long)shown.w * shown.h;
    if (area >= kCropMinPixels && double(shownArea) <= kCropMaxShown * double(area)) {
        n.cropped = true;
        n.part = SDL_Rect{shown.x - left, shown.y - top, shown.w, shown.h};
    }
    return n;
}

namespace {

bool Near(int a, int b) {
    return std::abs(a - b) <= SdlRenderer::kOneToOnePixels;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

SdlRenderer::Picture* SdlRenderer::FindPicture(const std::string& texture, const Need& n) {
    auto it = m_pictures.find(texture);
    if (it == m_pictures.end()) return nullptr;
    Picture* best = nullptr;
    for (Picture& p : it->second) {
        if (!Near(p.askedW, n.w) || !Near(p.askedH, n.h)) continue;
        if (p.cropped && (!n.cropped || !Holds(p.part, n.part))) continue;
        if (!best || std::abs(p.askedW - n.w) + std::abs(p.askedH - n.h) <
                         std::abs(best->askedW - n.w) + std::abs(best->askedH - n.h))
            best = &p;
    }
    return best;
}

SdlRenderer::Picture* SdlRenderer::StandIn(const std::string& texture, const Need& n) {
    auto it = m_pictures.find(texture);
    if (it == m_pictures.end()) return nullptr;
    Picture* best = nullptr;
    for (Picture& p : it->second) {
        if (p.cropped || !p.texture) continue;
        // The smallest one at least as large, else the largest.
        const bool large = p.w >= n.w && p.h >= n.h;
        if (!best) {
            best = &p;
        } else {
            const bool bestLarge = best->w >= n.w && best->h >= n.h;
            if ((large && (!bestLarge || p.w < best->w)) || (!large && !bestLarge && p.w > best->w))
                best = &p;
        }
    }
    return best;
}

bool SdlRenderer::Ask(const std::string& texture, const Need& n, bool reserve) {
    const SvgSource& src = Source(texture);
    if (!src.ok) return false;
    for (Pending& p : m_pending[texture]) {
        if (!Near(p.askedW, n.w) || !Near(p.askedH, n.h)) continue;
        if (p.cropped && (!n.cropped || !Holds(p.part, n.part))) continue;
        p.reserved = p.reserved || reserve;
        return true;
    }
    RasterJob job;
    job.texture = texture;
    job.svg = src.text;
    job.w = n.w;
    job.h = n.h;
    if (n.cropped) {
        job.cropX = n.part.x;
        job.cropY = n.part.y;
        job.cropW = n.part.w;
        job.cropH = n.part.h;
    }
    Pending p;
    p.askedW = n.w;
    p.askedH = n.h;
    p.part = n.part;
    p.cropped = n.cropped;
    p.reserved = reserve;
    p.job = m_pool->Submit(std::move(job));
    m_pending[texture].push_back(p);
    return true;
}

void SdlRenderer::UploadFinished(bool all) {
    if (!m_pool) return;
    std::vector<RasterResult> done = m_pool->TakeDone();
    if (!done.empty() && m_pool->Idle()) RasterPool::ReturnFreeMemory();
    for (RasterResult& r : done) m_ready.push_back(std::move(r));
    // Pictures got ready ahead go up a few megabytes a frame, so no frame stalls on a burst of them.
    size_t uploaded = 0;
    while (!m_ready.empty() && (all || uploaded < kUploadBytesPerFrame)) {
        RasterResult r = std::move(m_ready.front());
        m_ready.pop_front();
        if (r.surface) uploaded += size_t(r.surface->w) * size_t(r.surface->h) * 4;
        auto& waiting = m_pending[r.job.texture];
        auto it =
            std::find_if(waiting.begin(), waiting.end(), [&](const Pending& p) { return p.job == r.job.id; });
        if (it == waiting.end()) {  // asked for before the renderer was released
            if (r.surface) SDL_FreeSurface(r.surface);
            continue;
        }
        Picture p;
        p.askedW = it->askedW;
        p.askedH = it->askedH;
        p.part = it->part;
        p.cropped = it->cropped;
        p.reserved = it->reserved;
        p.lastUsed = m_frame;
        waiting.erase(it);
        if (waiting.empty()) m_pending.erase(r.job.texture);
        if (r.surface) {
            p.w = r.job.cropW > 0 ? r.job.w : r.surface->w;
            p.h = r.job.cropH > 0 ? r.job.h : r.surface->h;
            p.part = SDL_Rect{r.job.cropX, r.job.cropY, r.surface->w, r.surface->h};
            p.opaque = r.opaque;
            p.texture = ToTexture(m_renderer, r.surface);
            SDL_FreeSurface(r.surface);
            ++m_rasterised;
        }
        if (!p.texture) {
            Warn("svg:" + r.job.texture, "texture " + FullPath(r.job.texture) + " cannot be rasterised (" +
                                             (r.error.empty() ? SDL_GetError() : r.error) +
                                             "); drawing a magenta placeholder");
        }
        m_pictureBytes += p.Bytes();
        m_pictures[r.job.texture].push_back(p);
    }
}

void SdlRenderer::FinishPending() {
    if (!EnsureRenderer()) return;
    m_pool->WaitAll();
    UploadFinished(true);
}

void SdlRenderer::Prefetch(const std::vector<SpriteDraw>& draws) {
    // Headless frames are drawn only for screenshots: nothing to get ready ahead of them.
    if (!m_presentToWindow || !EnsureRenderer()) return;
    UploadFinished();
    // The largest first: a background takes longest and every scene needs it.
    std::vector<const SpriteDraw*> order;
    for (const SpriteDraw& d : draws) order.push_back(&d);
    std::stable_sort(order.begin(), order.end(), [](const SpriteDraw* a, const SpriteDraw* b) {
        return std::fabs(a->width * a->height) > std::fabs(b->width * b->height);
    });
    for (const SpriteDraw* next : order) {
        const SpriteDraw& d = *next;
        if (d.texture.empty() || d.texture.starts_with('@') || d.width == 0 || d.height == 0) continue;
        const Need n = NeedFor(d);
        if (!n.visible) continue;
        if (Picture* p = FindPicture(d.texture, n)) {
            p->reserved = true;
        } else {
            Ask(d.texture, n, true);
        }
    }
}

void SdlRenderer::SvgSize(const std::string& texture, int* w, int* h) {
    *w = *h = 0;
    if (texture == "@white" || texture == "@circle") {
        *w = *h = texture == "@white" ? kWhiteSize : kCircleSize;
        return;
    }
    const SvgSource& s = Source(texture);
    if (!s.ok) return;
    *w = std::max(1, int(std::lround(s.w)));
    *h = std::max(1, int(std::lround(s.h)));
}

// ---------------------------------------------------------------- drawing

void SdlRenderer::Copy(SDL_Texture* t, int texW, int texH, float left, float top, float w, float h,
                       float srcFill, float pivotX, float pivotY, float angleDeg, Color tint, bool flipX,
                       bool flipY) {
    const SDL_Rect src{0, 0, std::max(1, int(std::lround(texW * srcFill))), texH};
    SDL_SetTextureColorMod(t, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(t, Channel(tint.a));
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angleDeg == 0 && flip == 0) {
        // Whole pixels: the software renderer copies these straight, without stretching.
        const SDL_Rect dst{int(std::lround(left)), int(std::lround(top)),
                           int(std::lround(left + w)) - int(std::lround(left)),
                           int(std::lround(top + h)) - int(std::lround(top))};
        // A texel per pixel needs no filtering; sampling the nearest one is the cheapest copy there is.
        SDL_SetTextureScaleMode(
            t, dst.w == src.w && dst.h == src.h ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(m_renderer, t, &src, &dst);
        return;
    }
    const float l = std::round(left), tp = std::round(top);
    const SDL_FRect dst{l, tp, std::round(left + w) - l, std::round(top + h) - tp};
    const SDL_FPoint pivot{pivotX + (left - l), pivotY + (top - tp)};
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // SDL turns clockwise on screen; our angles turn counter-clockwise.
    SDL_RenderCopyExF(m_renderer, t, &src, &dst, -double(angleDeg), &pivot, SDL_RendererFlip(flip));
}

void SdlRenderer::DrawPicture(const Picture& p, const SpriteDraw& d) {
    const float fill = std::clamp(d.fillAmount, 0.0f, 1.0f);
    const float w = std::fabs(d.width), h = std::fabs(d.height);
    const bool flipX = d.width < 0, flipY = d.height < 0;
    const bool oneToOne = Near(p.w, int(std::lround(w))) && Near(p.h, int(std::lround(h)));
    SDL_SetTextureBlendMode(p.texture,
                            p.opaque && Channel(d.tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (p.cropped) {
        // Only the part on screen was kept; it sits where it would in the whole picture.
        const int left = int(std::lround(d.centerX - p.askedW / 2.0));
        const int top = int(std::lround(d.centerY - p.askedH / 2.0));
        Copy(p.texture, p.part.w, p.part.h, float(left + p.part.x), float(top + p.part.y), float(p.part.w),
             float(p.part.h), 1, 0, 0, 0, d.tint, false, false);
        return;
    }
    const float drawW = oneToOne ? float(p.w) : w, drawH = oneToOne ? float(p.h) : h;
    float left = d.centerX - drawW / 2, top = d.centerY - drawH / 2;
    if (oneToOne) {
        left = std::round(left);
        top = std::round(top);
    }
    const float shownW = drawW * fill;
    // The fill keeps the texture's left edge; a flipped sprite shows that edge on the right.
    if (flipX) left = left + drawW - shownW;
    Copy(p.texture, p.w, p.h, left, top, shownW, drawH, fill, d.centerX - left, d.centerY - top, d.angleDeg,
         d.tint, flipX, flipY);
}

void SdlRenderer::Sprite(const SpriteDraw& d) {
    const float fill = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || d.width == 0 || d.height == 0 || d.tint.a <= 0) return;
    if (d.texture.starts_with('@')) {
        const Texture* t = BuiltIn(d.texture);
        Color tint = d.tint;
        if (!t) {
            Warn("builtin:" + d.texture,
                 "unknown built-in texture " + d.texture + "; drawing a magenta placeholder");
            t = BuiltIn("@white");
            if (!t) return;
            tint = Color{1, 0, 1, d.tint.a};
        }
        SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
        const float w = std::fabs(d.width), h = std::fabs(d.height);
        const bool flipX = d.width < 0, flipY = d.height < 0;
        const float shownW = w * fill;
        const float left = flipX ? d.centerX + w / 2 - shownW : d.centerX - w / 2;
        const float top = d.centerY - h / 2;
        Copy(t->texture, t->w, t->h, left, top, shownW, h, fill, d.centerX - left, h / 2, d.angleDeg, tint,
             flipX, flipY);
        return;
    }
    if (!Source(d.texture).ok) {
        DrawPlaceholder(d.centerX, d.centerY, std::fabs(d.width), std::fabs(d.height), d.angleDeg, d.tint.a);
        return;
    }
    const Need n = NeedFor(d);
    if (!n.visible) return;
    Picture* p = FindPicture(d.texture, n);
    if (!p) {
        // A size still changing (a pop-up growing) scales the nearest picture until it holds still;
        // a frame that is kept (a screenshot) never shows a stand-in.
        Picture* standIn = m_presentToWindow && !m_capture ? StandIn(d.texture, n) : nullptr;
        if (standIn) {
            auto& settling = m_settling[d.texture];
            if (std::get<0>(settling) != n.w || std::get<1>(settling) != n.h) settling = {n.w, n.h, m_frame};
            if (m_frame - std::get<2>(settling) >= kSettleFrames) Ask(d.texture, n, false);
            standIn->lastUsed = m_frame;
            DrawPicture(*standIn, d);
            return;
        }
        if (!m_replaying) {
            Ask(d.texture, n, false);
            m_missed = true;
        }
        return;
    }
    p->lastUsed = m_frame;
    if (!p->texture) {
        DrawPlaceholder(d.centerX, d.centerY, std::fabs(d.width), std::fabs(d.height), d.angleDeg, d.tint.a);
        return;
    }
    DrawPicture(*p, d);
}

void SdlRenderer::DrawPlaceholder(float cx, float cy, float w, float h, float angleDeg, float alpha) {
    SpriteDraw p;
    p.texture = "@white";
    p.centerX = cx;
    p.centerY = cy;
    p.width = w;
    p.height = h;
    p.angleDeg = angleDeg;
    p.tint = Color{1, 0, 1, alpha};
    Sprite(p);
}

const SdlRenderer::Texture* SdlRenderer::BuiltIn(const std::string& texture) {
    auto it = m_builtIns.find(texture);
    if (it != m_builtIns.end()) return it->second.texture ? &it->second : nullptr;
    if (texture != "@white" && texture != "@circle") return nullptr;
    const bool circle = texture == "@circle";
    const int size = circle ? kCircleSize : kWhiteSize;
    Texture t;
    t.w = t.h = size;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32)) {
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < size; ++x) {
                float alpha = 1;
                if (circle) {
                    // Solid to half the radius, then a smooth fall to nothing at the rim.
                    const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    const float f = std::clamp((r - 0.5f) / 0.5f, 0.0f, 1.0f);
                    alpha = 1 - f * f * (3 - 2 * f);
                }
                row[x] = SDL_MapRGBA(s->format, 255, 255, 255, Channel(alpha));
            }
        }
        t.texture = ToTexture(m_renderer, s);
        SDL_FreeSurface(s);
    }
    it = m_builtIns.emplace(texture, t).first;
    return it->second.texture ? &it->second : nullptr;
}

std::string SdlRenderer::FullPath(const std::string& texture) const {
    if (!texture.empty() && texture.front() == '/') return texture;
    return (std::filesystem::path(m_assetsDir) / texture).string();
}

const SdlRenderer::SvgSource& SdlRenderer::Source(const std::string& texture) {
    auto it = m_sources.find(texture);
    if (it != m_sources.end()) return it->second;
    SvgSource& s = m_sources[texture];
    const std::string path = FullPath(texture);
    std::ifstream in(path, std::ios::binary);
    std::string reason;
    if (!in) {
        reason = std::filesystem::exists(path) ? "cannot be opened" : "does not exist";
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        s.text = std::make_shared<const std::string>(text.str());
        if (ParseSvgSize(*s.text, &s.w, &s.h)) {
            s.ok = true;
        } else {
            reason = "has no <svg> root with a width and height";
        }
    }
    if (!s.ok) Warn("svg:" + texture, "texture " + path + " " + reason + "; drawing a magenta placeholder");
    return s;
}

TTF_Font* SdlRenderer::Font(bool bold, int px) {
    if (!m_ttfReady) return nullptr;
    auto it = m_fonts.find(bold);
    if (it == m_fonts.end()) {
        const char* file = bold ? kBoldFont : kRegularFont;
        TTF_Font* font = TTF_OpenFont(file, px);
        if (!font) {
            Warn(std::string("font:") + file, std::string("font ") + file + " cannot be opened (" +
                                                  TTF_GetError() + "); drawing text as magenta placeholders");
        }
        it = m_fonts.emplace(bold, FontFace{font, px}).first;
    }
    FontFace& face = it->second;
    // One face per weight, resized on demand: a growing pop-up asks for many sizes.
    if (face.font && face.px != px && TTF_SetFontSize(face.font, px) == 0) face.px = px;
    return face.font && face.px == px ? face.font : nullptr;
}

const SdlRenderer::Texture* SdlRenderer::TextTexture(const TextDraw& d) {
    const int requestedPx = std::clamp(int(std::lround(d.fontPx)), 1, 1024);
    const int fitWidth = d.boxWidth > 0 ? std::max(1, int(std::floor(d.boxWidth))) : 0;
    const bool rich = RichText::HasTags(d.text);
    // A rich text is drawn in its label's colour, so the colour is part of what is cached.
    const std::string keyText = rich ? d.text + '\x1f' + std::to_string(d.color.r) +
                                           std::to_string(d.color.g) + std::to_string(d.color.b)
                                     : d.text;
    const TextKey key{keyText, requestedPx, d.bold, fitWidth};
    auto it = m_textTextures.find(key);
    if (it != m_textTextures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture ? &it->second : nullptr;
    }
    if (rich) {
        Texture t;
        t.lastUsed = m_frame;
        t.coloured = true;
        if (SDL_Surface* s = m_richText.Render(d, fitWidth)) {
            t.texture = ToTexture(m_renderer, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        it = m_textTextures.emplace(key, t).first;
        return it->second.texture ? &it->second : nullptr;
    }
    const std::vector<std::string> lines = SplitLines(d.text);
    int px = requestedPx;
    TTF_Font* font = Font(d.bold, px);
    auto widest = [&](TTF_Font* f) {
        int most = 0;
        for (const std::string& line : lines) {
            int lw = 0, lh = 0;
            if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &lw, &lh) == 0) most = std::max(most, lw);
        }
        return most;
    };
    int width = font ? widest(font) : 0;
    // Too wide for its box: shrink the font until the widest line fits.
    while (font && fitWidth > 0 && width > fitWidth && px > 1) {
        px = std::clamp(int(std::floor(float(px) * float(fitWidth) / float(width))), 1, px - 1);
        font = Font(d.bold, px);
        if (font) width = widest(font);
    }
    Texture t;
    if (font && width > 0) {
        const int lineSkip = TTF_FontLineSkip(font);
        const int height = TTF_FontHeight(font) + lineSkip * int(lines.size() - 1);
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (block) {
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
            for (size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty()) continue;
                SDL_Surface* line =
                    TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
                if (!line) continue;
                SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
                const int x = d.align < 0 ? 0 : d.align > 0 ? width - line->w : (width - line->w) / 2;
                SDL_Rect at{x, int(i) * lineSkip, line->w, line->h};
                SDL_BlitSurface(line, nullptr, block, &at);
                SDL_FreeSurface(line);
            }
            t.texture = ToTexture(m_renderer, block);
            t.w = block->w;
            t.h = block->h;
            SDL_FreeSurface(block);
        }
    }
    t.lastUsed = m_frame;
    it = m_textTextures.emplace(key, t).first;
    return it->second.texture ? &it->second : nullptr;
}

void SdlRenderer::Text(const TextDraw& d) {
    if (d.text.empty() || d.color.a <= 0) return;
    const Texture* t = TextTexture(d);
    if (!t) {
        if (Font(d.bold, std::clamp(int(std::lround(d.fontPx)), 1, 1024))) return;  // only blank characters
        float w = 0.55f * d.fontPx * float(Utf8Length(d.text));
        if (d.boxWidth > 0) w = std::min(w, d.boxWidth);
        const float x =
            d.boxWidth > 0 && d.align != 0 ? d.centerX + float(d.align) * (d.boxWidth - w) / 2 : d.centerX;
        DrawPlaceholder(x, d.centerY, w, d.fontPx, d.angleDeg, d.color.a);
        return;
    }
    const float boxW = d.boxWidth > 0 ? d.boxWidth : float(t->w);
    const float boxLeft = d.centerX - boxW / 2;
    const float left = d.align < 0   ? boxLeft
                       : d.align > 0 ? boxLeft + boxW - float(t->w)
                                     : d.centerX - float(t->w) / 2;
    const float top = d.centerY - float(t->h) / 2;
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    const Color tint = t->coloured ? Color{1, 1, 1, d.color.a} : d.color;
    Copy(t->texture, t->w, t->h, left, top, float(t->w), float(t->h), 1, d.centerX - left, d.centerY - top,
         d.angleDeg, tint, false, false);
}

}  // namespace tr
