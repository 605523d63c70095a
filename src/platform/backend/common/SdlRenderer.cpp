#include "platform/backend/common/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/RichText.h"
#include "platform/draw/SvgSize.h"

namespace tr {

namespace {

constexpr int kBucketStep = 16;
// Cached pictures beyond this are dropped, least recently drawn first (never one drawn this frame).
constexpr size_t kSvgTextureBudget = size_t(384) << 20;
constexpr size_t kTextTextureLimit = 384;
constexpr uint64_t kSettleFrames = 3;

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
}

SdlRenderer::~SdlRenderer() {
    ReleaseRenderer();
    for (auto& [bold, face] : m_fonts) {
        if (face.font) TTF_CloseFont(face.font);
    }
    m_fonts.clear();
    m_richText.Close();
    if (m_ttfReady) TTF_Quit();
}

void SdlRenderer::ReleaseRenderer() {
    for (auto& [key, t] : m_svgTextures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    m_svgTextures.clear();
    m_pendingBuckets.clear();
    for (auto& [key, t] : m_builtIns)
        if (t.texture) SDL_DestroyTexture(t.texture);
    m_builtIns.clear();
    for (auto& [key, t] : m_textTextures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    m_textTextures.clear();
    if (m_target) SDL_DestroyTexture(m_target);
    m_target = nullptr;
    m_targetW = m_targetH = 0;
    m_svgBytes = 0;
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
    return true;
}

int SdlRenderer::SizeBucket(float longSidePx, int maxSide) {
    const int steps = int(std::ceil(std::max(longSidePx, 1.0f) / kBucketStep));
    return std::clamp(steps * kBucketStep, kBucketStep, std::max(maxSide, kBucketStep));
}

// ---------------------------------------------------------------- frame

void SdlRenderer::BeginFrame(Color clear) {
    if (!EnsureRenderer()) return;
    ++m_frame;
    if (m_presentToWindow) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        if (!m_target || w != m_targetW || h != m_targetH) {
            if (m_target) SDL_DestroyTexture(m_target);
            m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         std::max(w, 1), std::max(h, 1));
            m_targetW = w;
            m_targetH = h;
            if (!m_target) Warn("target", std::string("drawing straight to the window: ") + SDL_GetError());
        }
        if (m_target) SDL_SetRenderTarget(m_renderer, m_target);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b),
                           Channel(clear.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::EndFrame() {
    if (m_renderer) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        if (m_presentToWindow) {
            if (m_target) {
                SDL_SetRenderTarget(m_renderer, nullptr);
                SDL_SetTextureBlendMode(m_target, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
            }
            SDL_RenderPresent(m_renderer);
        } else {
            SDL_RenderFlush(m_renderer);
        }
        m_hasFrame = true;
        EvictUnused();
    }
    if (m_onFrameEnd) m_onFrameEnd();
}

void SdlRenderer::SetClip(const ClipRect* clip) {
    if (!EnsureRenderer()) return;
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
    SDL_RenderSetClipRect(m_renderer, &r);
}

bool SdlRenderer::SavePng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot save " + path + ": " + why;
        return false;
    };
    if (!m_renderer || !m_hasFrame) return fail("nothing has been drawn yet");
    int w = 0, h = 0;
    if (m_presentToWindow && m_target) {
        w = m_targetW;
        h = m_targetH;
        SDL_SetRenderTarget(m_renderer, m_target);
    } else {
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    }
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
    int read = -1;
    if (shot)
        read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    const std::string readError = SDL_GetError();
    if (m_presentToWindow && m_target) SDL_SetRenderTarget(m_renderer, nullptr);
    if (!shot || read != 0) {
        if (shot) SDL_FreeSurface(shot);
        return fail(readError);
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved ? true : fail(IMG_GetError());
}

void SdlRenderer::EvictUnused() {
    if (m_svgBytes > kSvgTextureBudget) {
        std::vector<std::pair<uint64_t, std::pair<std::string, int>>> old;
        for (const auto& [key, t] : m_svgTextures) {
            if (t.lastUsed < m_frame && t.texture) old.push_back({t.lastUsed, key});
        }
        std::sort(old.begin(), old.end());
        for (const auto& [used, key] : old) {
            if (m_svgBytes <= kSvgTextureBudget) break;
            Texture& t = m_svgTextures[key];
            m_svgBytes -= size_t(t.w) * size_t(t.h) * 4;
            SDL_DestroyTexture(t.texture);
            m_svgTextures.erase(key);
        }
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

// ---------------------------------------------------------------- textures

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
        s.text = text.str();
        if (ParseSvgSize(s.text, &s.w, &s.h)) {
            s.ok = true;
        } else {
            reason = "has no <svg> root with a width and height";
        }
    }
    if (!s.ok) Warn("svg:" + texture, "texture " + path + " " + reason + "; drawing a magenta placeholder");
    return s;
}

const SdlRenderer::Texture* SdlRenderer::SvgTexture(const std::string& texture, float width, float height) {
    const SvgSource& src = Source(texture);
    if (!src.ok) return nullptr;
    const float scale = std::max(std::fabs(width) / src.w, std::fabs(height) / src.h);
    const int bucket = SizeBucket(scale * std::max(src.w, src.h), m_maxTextureSide);
    const auto key = std::make_pair(texture, bucket);
    auto it = m_svgTextures.find(key);
    if (it == m_svgTextures.end() && m_presentToWindow) {
        // While a size keeps changing (a pop-up growing) an existing picture is scaled instead of
        // rasterising every frame; the crisp one is made once the size has held for a few frames.
        auto& pending = m_pendingBuckets[texture];
        if (pending.first != bucket) pending = {bucket, m_frame};
        if (m_frame - pending.second < kSettleFrames) {
            auto nearest = m_svgTextures.end();
            for (auto c = m_svgTextures.lower_bound({texture, 0});
                 c != m_svgTextures.end() && c->first.first == texture; ++c) {
                if (!c->second.texture) continue;
                nearest = c;
                if (c->first.second >= bucket) break;  // the smallest one at least as large
            }
            if (nearest != m_svgTextures.end()) it = nearest;
        }
    }
    if (it == m_svgTextures.end()) {
        Texture t;
        SDL_RWops* rw = SDL_RWFromConstMem(src.text.data(), int(src.text.size()));
        SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, bucket, bucket) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (surface) {
            t.texture = ToTexture(m_renderer, surface);
            t.w = surface->w;
            t.h = surface->h;
            SDL_FreeSurface(surface);
        }
        if (!t.texture) {
            Warn("svg:" + texture, "texture " + FullPath(texture) + " cannot be rasterised (" +
                                       IMG_GetError() + "); drawing a magenta placeholder");
        } else {
            m_svgBytes += size_t(t.w) * size_t(t.h) * 4;
        }
        it = m_svgTextures.emplace(key, t).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.texture ? &it->second : nullptr;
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

void SdlRenderer::Copy(const Texture& t, float left, float top, float w, float h, float srcFill, float pivotX,
                       float pivotY, float angleDeg, Color tint, bool flipX, bool flipY) {
    const SDL_Rect src{0, 0, std::max(1, int(std::lround(t.w * srcFill))), t.h};
    const SDL_FRect dst{left, top, w, h};
    const SDL_FPoint pivot{pivotX, pivotY};
    SDL_SetTextureColorMod(t.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(t.texture, Channel(tint.a));
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angleDeg == 0 && flip == 0) {
        SDL_RenderCopyF(m_renderer, t.texture, &src, &dst);  // the software renderer's fast path
        return;
    }
    // SDL turns clockwise on screen; our angles turn counter-clockwise.
    SDL_RenderCopyExF(m_renderer, t.texture, &src, &dst, -double(angleDeg), &pivot, SDL_RendererFlip(flip));
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
    const float fill = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || d.width == 0 || d.height == 0 || d.tint.a <= 0) return;
    if (!EnsureRenderer()) return;
    const Texture* t =
        d.texture.starts_with('@') ? BuiltIn(d.texture) : SvgTexture(d.texture, d.width, d.height);
    Color tint = d.tint;
    if (!t) {
        if (d.texture.starts_with('@'))
            Warn("builtin:" + d.texture,
                 "unknown built-in texture " + d.texture + "; drawing a magenta placeholder");
        t = BuiltIn("@white");
        if (!t) return;
        tint = Color{1, 0, 1, d.tint.a};
    }
    const float w = std::fabs(d.width), h = std::fabs(d.height);
    const bool flipX = d.width < 0, flipY = d.height < 0;
    const float shownW = w * fill;
    // The fill keeps the texture's left edge; a flipped sprite shows that edge on the right.
    const float left = flipX ? d.centerX + w / 2 - shownW : d.centerX - w / 2;
    const float top = d.centerY - h / 2;
    Copy(*t, left, top, shownW, h, fill, d.centerX - left, h / 2, d.angleDeg, tint, flipX, flipY);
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
    DrawSprite(p);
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

void SdlRenderer::DrawText(const TextDraw& d) {
    if (d.text.empty() || d.color.a <= 0) return;
    if (!EnsureRenderer()) return;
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
    const Color tint = t->coloured ? Color{1, 1, 1, d.color.a} : d.color;
    Copy(*t, left, top, float(t->w), float(t->h), 1, d.centerX - left, d.centerY - top, d.angleDeg, tint,
         false, false);
}

}  // namespace tr
