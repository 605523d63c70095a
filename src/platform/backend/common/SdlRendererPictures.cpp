// The picture cache of SdlRenderer: what each draw needs, finding or asking for it, keeping it within its
// byte budget, and copying a picture to the screen (SdlRendererUpload.cpp: what the workers finished goes
// up to the renderer).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/backend/common/SdlRenderHelpers.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/draw/SvgSize.h"

namespace tr {

using sdlrender::Channel;
using sdlrender::ToTexture;

namespace {

// Pictures beyond this are dropped, least recently drawn first (never one drawn this frame or one
// asked for ahead of the next scene): room for a room at 1920x1080 with its pop-ups, on a small phone.
// A larger screen gets five screenfuls, or one scene's background alone would not fit.
constexpr size_t kPictureBudget = size_t(48) << 20;
constexpr size_t kBudgetScreens = 5;
constexpr size_t kTextTextureLimit = 384;
constexpr size_t kDestroyBytesPerFrame = size_t(1) << 20;
// A picture this many pixels or more is rasterised in bands of about as many, one per worker.
constexpr long long kBandPixels = 512 * 1024;
// Only a large picture mostly off screen is cut to what shows: a small one moves about (dragged).
constexpr long long kCropMinPixels = 512 * 512;
constexpr double kCropMaxShown = 0.85;

bool Near(int a, int b) {
    return std::abs(a - b) <= SdlRenderer::kOneToOnePixels;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void SdlRenderer::DropPicture(const std::string& texture, size_t index) {
    auto& list = m_pictures[texture];
    Picture& p = list[index];
    m_pictureBytes -= p.Bytes();
    Discard(p.texture);
    list.erase(list.begin() + long(index));
}

void SdlRenderer::Discard(SDL_Texture* t) {
    if (!t) return;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    m_discarded.push_back({t, size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4});
}

void SdlRenderer::DestroyDiscarded(bool all) {
    size_t freed = 0, n = 0;
    while (n < m_discarded.size() && (all || n == 0 || freed < kDestroyBytesPerFrame)) {
        freed += m_discarded[n].second;
        SDL_DestroyTexture(m_discarded[n++].first);
    }
    m_discarded.erase(m_discarded.begin(), m_discarded.begin() + long(n));
}

void SdlRenderer::EvictUnused() {
    const size_t budget = std::max(
        kPictureBudget, kBudgetScreens * size_t(std::max(m_outW, 0)) * size_t(std::max(m_outH, 0)) * 4);
    if (m_pictureBytes > budget) {
        std::vector<std::tuple<uint64_t, std::string, SDL_Texture*>> old;
        for (const auto& [name, list] : m_pictures)
            for (const Picture& p : list)
                if (p.lastUsed < m_frame && !p.Reserved() && p.texture)
                    old.push_back({p.lastUsed, name, p.texture});
        std::sort(old.begin(), old.end());
        for (const auto& [used, name, texture] : old) {
            if (m_pictureBytes <= budget) break;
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
            if (t.lastUsed < m_frame && !t.Reserved()) old.push_back({t.lastUsed, key});
        }
        std::sort(old.begin(), old.end());
        for (const auto& [used, key] : old) {
            if (m_textTextures.size() <= kTextTextureLimit / 2) break;
            Discard(m_textTextures[key].texture);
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
        if (reserve) p.reservedLoad = m_sceneLoads;
        return true;
    }
    Pending p;
    p.askedW = n.w;
    p.askedH = n.h;
    p.part = n.part;
    p.cropped = n.cropped;
    p.reservedLoad = reserve ? m_sceneLoads : -1;
    // A large picture in the window is rasterised in bands of rows on several workers at once, so a
    // background is ready in a fraction of the time (headless keeps one piece: screenshots stay as they
    // were).
    const long long area = (long long)n.part.w * n.part.h;
    const long long most = std::max(1, RasterPool::DefaultThreads());
    const int bands = m_presentToWindow && src.cuts
                          ? int(std::clamp<long long>((area + kBandPixels - 1) / kBandPixels, 1, most))
                          : 1;
    for (int b = 0; b < bands; ++b) {
        RasterJob job;
        job.texture = texture;
        job.svg = src.text;
        job.w = n.w;
        job.h = n.h;
        if (n.cropped || bands > 1) {
            const int top = n.part.y + n.part.h * b / bands, bottom = n.part.y + n.part.h * (b + 1) / bands;
            job.cropX = n.part.x;
            job.cropY = top;
            job.cropW = n.part.w;
            job.cropH = bottom - top;
        }
        p.jobs.push_back(m_pool->Submit(std::move(job)));
        ++m_rasterJobs;
    }
    p.bandsLeft = p.jobs.size();
    m_pending[texture].push_back(std::move(p));
    return true;
}

void SdlRenderer::Prefetch(const std::vector<SpriteDraw>& draws) {
    // Headless frames are drawn only for screenshots: nothing to get ready ahead of them.
    if (!m_presentToWindow || !EnsureRenderer()) return;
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
            p->reservedLoad = m_sceneLoads;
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
            std::string part;
            s.cuts = CropSvg(*s.text, 64, 64, 0, 0, 1, 1, &part);
        } else {
            reason = "has no <svg> root with a width and height";
        }
    }
    if (!s.ok) Warn("svg:" + texture, "texture " + path + " " + reason + "; drawing a magenta placeholder");
    return s;
}

// ---------------------------------------------------------------- copying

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

}  // namespace tr
