// Sprite drawing of SdlRenderer: the built-in textures ("@white", "@circle"), pictures at the size they are
// drawn (a stand-in while a size settles), and the magenta placeholder for art that is missing.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/backend/common/SdlRenderHelpers.h"
#include "platform/backend/common/SdlRenderer.h"

namespace tr {

using sdlrender::Channel;
using sdlrender::ToTexture;

namespace {

// A size that has held still this many frames is rasterised at that size.
constexpr uint64_t kSettleFrames = 3;

}  // namespace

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
    if (DrawTurned(d, n)) return;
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
            m_stale = true;  // drawn again once the picture of this size is there
            DrawPicture(*standIn, d);
            return;
        }
        if (!m_replaying) {
            Ask(d.texture, n, false);
            // The first pictures of a window's first scene come in stages, as they are ready: nothing
            // was asked ahead of that scene, and a frame waiting for all of them would be the longest
            // of the run. Later frames wait, so no scene shows a gap.
            if (m_presentToWindow && !m_capture && !m_complete) {
                m_waitedOut = true;
            } else {
                m_missed = true;
            }
        }
        return;
    }
    p->lastUsed = m_frame;
    m_drewPicture = true;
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

}  // namespace tr
