// The picture cache of SdlRenderer, its other half: the workers' finished rasters go up to the renderer's
// textures, a few rows each frame unless everything is wanted now, and each finished picture joins the
// cache (or, when it could not be made, leaves a warning and the magenta stand-in).
#include <SDL.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/backend/common/SdlRenderHelpers.h"
#include "platform/backend/common/SdlRenderer.h"

namespace tr {

namespace {

// Pictures got ready ahead go up this much a frame, a large one in strips of rows over several frames.
constexpr size_t kUploadBytesPerFrame = size_t(2) << 20;

}  // namespace

bool SdlRenderer::UploadRows(RasterResult& r, Pending& into, size_t budget, size_t* sent) {
    SDL_Surface* s = r.surface;
    // A band goes to its rows of the whole part; a single piece is the texture's whole size.
    const int texW = into.Banded() ? into.part.w : s->w, texH = into.Banded() ? into.part.h : s->h;
    const int y0 = into.Banded() ? r.job.cropY - into.part.y : 0;
    if (!into.texture) {
        into.texture = sdlrender::NewTexture(m_renderer, texW, texH);
        if (!into.texture) {
            into.error = SDL_GetError();
            return true;
        }
    }
    const int width = std::min(s->w, texW), height = std::clamp(std::min(s->h, texH - y0), 0, s->h);
    if (m_uploadedRows >= height) return true;
    const size_t rowBytes = size_t(width) * 4;
    const size_t left = size_t(height - m_uploadedRows);
    const int rows = int(std::clamp<size_t>(budget / std::max<size_t>(rowBytes, 1), 1, left));
    const SDL_Rect strip{0, m_uploadedRows, width, rows};
    if (!sdlrender::Update(into.texture, strip, y0, s)) {
        into.error = SDL_GetError();
        return true;
    }
    m_uploadedRows += rows;
    *sent += size_t(rows) * rowBytes;
    return m_uploadedRows >= height;
}

void SdlRenderer::Finalise(const std::string& texture, size_t index) {
    auto& waiting = m_pending[texture];
    Pending& pend = waiting[index];
    Picture p;
    p.askedW = pend.askedW;
    p.askedH = pend.askedH;
    p.cropped = pend.cropped;
    p.reservedLoad = pend.reservedLoad;
    p.lastUsed = m_frame;
    p.opaque = pend.opaque;
    if (pend.error.empty() && pend.texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(pend.texture, nullptr, nullptr, &tw, &th);
        p.texture = pend.texture;
        // The whole picture's size, and the part of it the texture holds.
        p.w = pend.cropped || pend.Banded() ? pend.askedW : tw;
        p.h = pend.cropped || pend.Banded() ? pend.askedH : th;
        p.part = SDL_Rect{pend.cropped ? pend.part.x : 0, pend.cropped ? pend.part.y : 0, tw, th};
        ++m_rasterised;
    } else {
        if (pend.texture) SDL_DestroyTexture(pend.texture);
        Warn("svg:" + texture, "texture " + FullPath(texture) + " cannot be rasterised (" +
                                   (pend.error.empty() ? SDL_GetError() : pend.error) +
                                   "); drawing a magenta placeholder");
    }
    waiting.erase(waiting.begin() + long(index));
    if (waiting.empty()) m_pending.erase(texture);
    // It replaces a picture drawn turned, or may be one the last drawn frame had to leave out.
    if (texture.starts_with(kTurnedPrefix) || m_leftOut) m_stale = true;
    m_pictureBytes += p.Bytes();
    m_pictures[texture].push_back(p);
}

void SdlRenderer::UploadFinished(bool all) {
    if (!m_pool) return;
    std::vector<RasterResult> done = m_pool->TakeDone();
    if (!done.empty() && m_pool->Idle()) RasterPool::ReturnFreeMemory();
    for (RasterResult& r : done) m_ready.push_back(std::move(r));
    // Pictures got ready ahead go up a little each frame, so no frame stalls on a burst of them.
    size_t sent = 0;
    // A quarter of a screenful on screens larger than 1080p, so a big background is still up in time.
    const size_t perFrame =
        std::max(kUploadBytesPerFrame, size_t(std::max(m_outW, 0)) * size_t(std::max(m_outH, 0)));
    while (!m_ready.empty() && (all || sent < perFrame)) {
        RasterResult& front = m_ready.front();
        const std::string texture = front.job.texture;
        auto& waiting = m_pending[texture];
        auto it = std::find_if(waiting.begin(), waiting.end(), [&](const Pending& p) {
            return std::find(p.jobs.begin(), p.jobs.end(), front.job.id) != p.jobs.end();
        });
        if (it == waiting.end()) {  // asked for before the renderer was released
            if (front.surface) SDL_FreeSurface(front.surface);
            if (waiting.empty()) m_pending.erase(texture);
            m_ready.pop_front();
            m_uploadedRows = 0;
            continue;
        }
        if (!front.surface) {
            if (it->error.empty()) it->error = front.error.empty() ? "no picture" : front.error;
        } else if (it->error.empty() &&
                   !UploadRows(front, *it,
                               all ? std::numeric_limits<size_t>::max() : perFrame - std::min(sent, perFrame),
                               &sent)) {
            break;  // the rest of this picture goes up next frame
        }
        it->opaque = it->opaque && front.surface && front.opaque;
        if (front.surface) SDL_FreeSurface(front.surface);
        m_ready.pop_front();
        m_uploadedRows = 0;
        if (--it->bandsLeft == 0) Finalise(texture, size_t(it - waiting.begin()));
    }
}

void SdlRenderer::FinishPending() {
    if (!EnsureRenderer()) return;
    m_pool->WaitAll();
    UploadFinished(true);
}

}  // namespace tr
