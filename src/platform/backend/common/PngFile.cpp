/*
 * Encodes a surface through a custom SDL stream that appends to a string, then hands the finished
 * bytes to safefile::WriteWhole, so a failed encode never reaches the target file.
 */
#include "platform/backend/common/PngFile.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/core/SafeFile.h"

namespace tr::sdlrender {

namespace {

// SDL_image writes into this: the PNG's bytes, kept in memory until they are written whole.
size_t AppendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written here, not of bytes.
    return count;
}

Sint64 BytesSize(SDL_RWops* rw) {
    return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}

// The stream can only append, so the position is its end whatever offset is asked for.
Sint64 SeekEnd(SDL_RWops* rw, Sint64, int) {
    return BytesSize(rw);
}

int CloseBytes(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool SavePngFile(SDL_Surface* shot, const std::string& path, std::string* error) {
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        *error = SDL_GetError();
        return false;
    }
    std::memset(rw, 0, sizeof *rw);
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->write = &AppendBytes;
    rw->size = &BytesSize;
    rw->seek = &SeekEnd;
    rw->close = &CloseBytes;
    // The 1 makes SDL_image close the stream, which frees rw through CloseBytes; the string stays
    // with this function.
    if (IMG_SavePNG_RW(shot, rw, 1) != 0) {
        *error = IMG_GetError();
        return false;
    }
    return safefile::WriteWhole(path, bytes, error);  // the caller names the path
}

}  // namespace tr::sdlrender
