// Small SDL helpers the renderer's files share: a colour channel in bytes and a blended texture.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

}  // namespace tr::sdlrender
