// Bare SDL: a captured frame's pictures rasterised once at their drawn sizes, then copied every frame, as
// a program drawing the same list with nothing of the game's would.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/common/SdlRenderer.h"

namespace framebench {

// The constructor does the costly work, turning each distinct picture or text of the list into one
// texture, so that Frame only clears, copies and presents. Both sides look textures up by a string
// key and must build it the same way, or Frame finds an empty entry and draws nothing for that
// command. Check Ok before calling Frame, which uses the renderer untested.
class RawReplay {
public:
    // software: SDL's software renderer drawing into the window's framebuffer, as the game's software
    // window does; otherwise SDL's accelerated (GL) renderer.
    RawReplay(const std::vector<tr::DrawCommand>& frame, tr::Color clear, const std::string& assets, int w,
              int h, bool software)
        : m_frame(frame), m_clear(clear) {
        // The hint is process-wide and has to be set before the window exists. Passing null clears
        // it, so an accelerated replay made after a software one does not inherit the "0".
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : nullptr);
        m_window = SDL_CreateWindow("raw replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        const Uint32 flags =
            (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE;
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, flags) : nullptr;
        // The members keep their null defaults here, which is what Ok reports and the destructor
        // tests for.
        if (!m_renderer) return;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name) m_name = info.name;
        // May be null if the renderer refuses it; Frame then draws to the window.
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        TTF_Init();
        for (const tr::DrawCommand& c : m_frame) {
            if (c.kind == tr::DrawCommand::Kind::Sprite) {
                // A negative size means a mirrored sprite, so only its magnitude counts, and the
                // floor of 1 keeps a vanishing one from asking for an empty picture: a width of
                // -63.6 gives 64, and 0.2 gives 1.
                const int tw = std::max(1, int(std::lround(std::fabs(c.sprite.width))));
                const int th = std::max(1, int(std::lround(std::fabs(c.sprite.height))));
                const std::string key =
                    c.sprite.texture + "@" + std::to_string(tw) + "x" + std::to_string(th);
                // Sprites with the same picture and rounded size share a texture. A failed load is
                // stored too, so it is not tried again.
                if (m_textures.count(key)) continue;
                SDL_Surface* s = nullptr;
                // These names are not looked up as files: a white square stands in, stretched to
                // the sprite's size and coloured by its tint when drawn.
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
                TTF_Font* f = TTF_OpenFont(tr::FontFile(assets, c.text.bold, false).c_str(),
                                           std::max(1, int(std::lround(c.text.fontPx))));
                // Rendered in white so that the colour modulation in Frame yields exactly the
                // command's colour. A wrap length of 0 breaks lines only at newlines.
                SDL_Surface* s = f ? TTF_RenderUTF8_Blended_Wrapped(f, c.text.text.c_str(),
                                                                    SDL_Color{255, 255, 255, 255}, 0)
                                   : nullptr;
                if (f) TTF_CloseFont(f);
                m_textures[key] = Upload(s);
            }
        }
    }
    // Textures belong to the renderer and the renderer to the window, hence this order.
    ~RawReplay() {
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
        if (offscreen && m_target) SDL_SetRenderTarget(m_renderer, m_target);
        // Drawing straight to the window, a list that ends while clipped would otherwise pass its
        // rectangle on to the next frame.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        // Colour parts are expected in 0 to 1; the cast truncates, so 0.5 becomes 127.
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
                const Tex& t = m_textures[d.texture + "@" + std::to_string(tw) + "x" + std::to_string(th)];
                if (!t.texture) continue;
                const float w = std::fabs(d.width) * d.fillAmount, h = std::fabs(d.height);
                // The left edge comes from the full width, so a partly filled sprite grows from
                // the left: width 100 at centre 200 with a fill of 0.25 covers x 150 to 175.
                SDL_FRect dst{d.centerX - std::fabs(d.width) / 2, d.centerY - h / 2, w, h};
                if (!offscreen)
                    dst = SDL_FRect{std::round(dst.x), std::round(dst.y), std::round(w), std::round(h)};
                // Cuts the source by the same fraction as the target, so a partial fill crops the
                // picture and does not squeeze it.
                const SDL_Rect src{0, 0, std::max(1, int(std::lround(t.w * d.fillAmount))), t.h};
                // Modulation stays on the texture, which several commands may share, so it is set
                // before each copy.
                SDL_SetTextureColorMod(t.texture, Uint8(d.tint.r * 255), Uint8(d.tint.g * 255),
                                       Uint8(d.tint.b * 255));
                SDL_SetTextureAlphaMod(t.texture, Uint8(d.tint.a * 255));
                // SDL turns clockwise for positive angles, so the negation makes a positive
                // angleDeg turn counter-clockwise on screen.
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
                // Text is drawn at the size it was rendered, centred on the command's point, so
                // only its position needs rounding.
                SDL_FRect dst{d.centerX - t.w / 2.0f, d.centerY - t.h / 2.0f, float(t.w), float(t.h)};
                if (!offscreen) dst.x = std::round(dst.x), dst.y = std::round(dst.y);
                SDL_RenderCopyF(m_renderer, t.texture, nullptr, &dst);
            }
        }
        if (offscreen && m_target) {
            SDL_SetRenderTarget(m_renderer, nullptr);
            // The window keeps its own clip, which an earlier direct frame may have left set and
            // which would crop this copy.
            SDL_RenderSetClipRect(m_renderer, nullptr);
            SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // Takes over the surface and frees it. A null surface gives an empty Tex, which Frame skips by
    // testing the texture pointer. The size is taken from the surface, not from what was asked
    // for.
    Tex Upload(SDL_Surface* s) {
        Tex t;
        if (!s) return t;
        t.texture = SDL_CreateTextureFromSurface(m_renderer, s);
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        return t;
    }

    std::vector<tr::DrawCommand> m_frame;
    tr::Color m_clear;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_target = nullptr;
    std::string m_name;
    std::map<std::string, Tex> m_textures;
};

}  // namespace framebench
