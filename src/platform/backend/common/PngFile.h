// A surface saved as a PNG file through the program's one safe way of writing files (never through
// a link or onto a device; the old file or the new one, whole).
#pragma once

#include <SDL.h>

#include <string>

namespace tr::sdlrender {

bool SavePngFile(SDL_Surface* shot, const std::string& path, std::string* error);

}  // namespace tr::sdlrender
