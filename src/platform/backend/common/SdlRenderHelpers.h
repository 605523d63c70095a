// Small SDL helpers the renderer's files share: a colour channel in bytes and a blended texture.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tr::sdlrender {

inline Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Texture* ToTexture(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// An empty picture texture the rasterised RGBA rows are copied into, in the renderer's own
// format for them (the one SDL_CreateTextureFromSurface would pick).
inline SDL_Texture* NewTexture(SDL_Renderer* r, int w, int h) {
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && info.num_texture_formats > 0) {
        bool direct = false;
        Uint32 alpha = SDL_PIXELFORMAT_UNKNOWN;
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 f = info.texture_formats[i];
            direct = direct || f == SDL_PIXELFORMAT_RGBA32;
            if (alpha == SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_FOURCC(f) &&
                SDL_ISPIXELFORMAT_ALPHA(f))
                alpha = f;
        }
        if (!direct && alpha != SDL_PIXELFORMAT_UNKNOWN) format = alpha;
    }
    SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// Copies the rows of an RGBA32 surface that strip covers into the texture, intoY rows further down
// (converted if need be).
inline bool Update(SDL_Texture* t, const SDL_Rect& strip, int intoY, SDL_Surface* s) {
    Uint32 format = 0;
    if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0) return false;
    const Uint8* rows = static_cast<const Uint8*>(s->pixels) + size_t(strip.y) * size_t(s->pitch);
    const SDL_Rect at{strip.x, strip.y + intoY, strip.w, strip.h};
    if (format == s->format->format) return SDL_UpdateTexture(t, &at, rows, s->pitch) == 0;
    std::vector<Uint8> converted(size_t(strip.w) * size_t(strip.h) * 4);
    return SDL_ConvertPixels(strip.w, strip.h, s->format->format, rows, s->pitch, format, converted.data(),
                             strip.w * 4) == 0 &&
           SDL_UpdateTexture(t, &at, converted.data(), strip.w * 4) == 0;
}

}  // namespace tr::sdlrender
