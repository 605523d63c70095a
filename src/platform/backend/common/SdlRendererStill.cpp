// Still frames and still pictures: what a renderer does when the engine skips a frame whose calls did not
// change, the checking mode that proves a skipped frame would have come out the same, and pictures held
// at a fixed angle, rasterised turned.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/backend/common/SdlRenderer.h"
#include "platform/draw/SvgSize.h"

namespace tr {

bool SdlRenderer::NeedsRedraw() const {
    if (!m_renderer || !m_hasFrame || m_captureNext || m_stale) return true;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w != m_outW || h != m_outH;
}

void SdlRenderer::SkipFrame() {
    m_presented = false;
    if (m_renderer) {
        // What a drawn frame does besides drawing: pictures and labels for the next scene keep coming.
        UploadFinished();
        LayOutTextsAhead();
        // A turned picture in a frame left as it was holds its angle.
        for (const auto& [key, seen] : m_turnSeen)
            if (!m_pending.count(key)) AskTurned(key, seen.first, seen.second);
        EvictUnused();
        if (!m_sceneLoaded) DestroyDiscarded(false);
    }
    if (m_onFrameEnd) m_onFrameEnd();
}

void SdlRenderer::CheckNextFrame(bool expectSame) {
    m_check = true;
    m_expectSame = expectSame;
}

void SdlRenderer::CheckFrame() {
    m_check = false;
    std::vector<uint32_t> pixels(size_t(std::max(m_outW, 0)) * size_t(std::max(m_outH, 0)));
    if (pixels.empty() ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), m_outW * 4) != 0)
        return;
    // A picture that arrived in this very frame (m_stale) would have made the frame after a skipped one
    // drawn: only a frame that knows of nothing new must come out the same.
    if (m_expectSame && !m_stale && m_outW == m_checkW && m_outH == m_checkH && pixels != m_checkPixels) {
        size_t differ = 0;
        for (size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != m_checkPixels[i];
        ++m_missedRedraws;
        std::fprintf(stderr,
                     "error: still frame %llu came out different from the frame before (%zu pixels): it "
                     "would have been skipped\n",
                     static_cast<unsigned long long>(m_frame), differ);
    }
    m_checkPixels = std::move(pixels);
    m_checkW = m_outW;
    m_checkH = m_outH;
}

bool SdlRenderer::DrawTurned(const SpriteDraw& d, const Need& n) {
    if (!m_turnedOn || !m_presentToWindow || d.angleDeg == 0 || d.width <= 0 || d.height <= 0 ||
        d.fillAmount < 1)
        return false;
    char angle[32];
    std::snprintf(angle, sizeof angle, "%.4f ", double(d.angleDeg));
    const std::string key = kTurnedPrefix + std::string(angle) + d.texture;
    if (Picture* p = FindPicture(key, n)) {
        if (!p->texture) return false;  // it could not be rasterised turned
        p->lastUsed = m_frame;
        SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
        Copy(p->texture, p->part.w, p->part.h, d.centerX - p->part.w / 2.0f, d.centerY - p->part.h / 2.0f,
             float(p->part.w), float(p->part.h), 1, 0, 0, 0, d.tint, false, false);
        return true;
    }
    if (!m_pending.count(key)) {
        if (m_turnSeenBefore.count(key)) {
            AskTurned(key, d, n);
        } else {
            m_turnSeen[key] = {d, n};
        }
    }
    return false;
}

void SdlRenderer::AskTurned(const std::string& key, const SpriteDraw& d, const Need& n) {
    const SvgSource& src = Source(d.texture);
    std::string text;
    int w = 0, h = 0;
    if (!src.ok || !TurnSvg(*src.text, n.w, n.h, d.angleDeg, &text, &w, &h)) {
        Picture none;  // drawn turned by the renderer, as before
        none.askedW = n.w;
        none.askedH = n.h;
        none.lastUsed = m_frame;
        m_pictures[key].push_back(none);
        return;
    }
    RasterJob job;
    job.texture = key;
    job.svg = std::make_shared<const std::string>(std::move(text));
    job.w = w;
    job.h = h;
    Pending p;
    p.askedW = n.w;
    p.askedH = n.h;
    p.part = SDL_Rect{0, 0, w, h};
    p.jobs.push_back(m_pool->Submit(std::move(job)));
    p.bandsLeft = 1;
    ++m_rasterJobs;
    m_pending[key].push_back(std::move(p));
}

}  // namespace tr
