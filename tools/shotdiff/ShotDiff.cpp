// Compares two screenshots: how many pixels differ by more than a tolerance, and by how much.
// usage: shotdiff A.png B.png [tolerance 0-255, default 24] [max share of such pixels, default 0.005]
//                [shift in pixels, default 0] [DIFF.png: the differing pixels in red over a grey copy of A]
// With a shift, a pixel of A matches the closest pixel of B within that many pixels: art drawn half a
// pixel elsewhere is the same art, art that is blurred or missing is not.
// Exit 0 when the share of differing pixels is within the limit, 1 when not, 2 when a file cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

SDL_Surface* Load(const char* path) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shotdiff A.png B.png [tolerance] [max share]\n");
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 24;
    const double maxShare = argc > 4 ? std::atof(argv[4]) : 0.005;
    const int shift = argc > 5 ? std::clamp(std::atoi(argv[5]), 0, 4) : 0;
    const char* diffPath = argc > 6 ? argv[6] : nullptr;
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "shotdiff: cannot read %s\n", !a ? argv[1] : argv[2]);
        return 2;
    }
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %dx%d vs %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    long long over = 0, total = (long long)a->w * a->h;
    double sum = 0;
    int worst = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        for (int x = 0; x < a->w; ++x) {
            int most = 256;
            for (int dy = -shift; dy <= shift; ++dy) {
                const int by = std::clamp(y + dy, 0, b->h - 1);
                const auto* rb = static_cast<const Uint8*>(b->pixels) + by * b->pitch;
                for (int dx = -shift; dx <= shift; ++dx) {
                    const int bx = std::clamp(x + dx, 0, b->w - 1);
                    int here = 0;
                    for (int c = 0; c < 3; ++c)
                        here = std::max(here, std::abs(int(ra[x * 4 + c]) - int(rb[bx * 4 + c])));
                    most = std::min(most, here);
                }
            }
            sum += most;
            worst = std::max(worst, most);
            if (most > tolerance) ++over;
            if (diffPath) {
                auto* out = const_cast<Uint8*>(ra) + x * 4;
                const Uint8 grey = Uint8((out[0] + out[1] + out[2]) / 6 + 128);
                out[0] = most > tolerance ? 255 : grey;
                out[1] = out[2] = most > tolerance ? 0 : grey;
                out[3] = 255;
            }
        }
    }
    const double share = double(over) / double(total);
    std::printf("%dx%d: mean difference %.3f, largest %d, pixels beyond %d: %lld (%.4f%%)\n", a->w, a->h,
                sum / double(total), worst, tolerance, over, share * 100);
    if (diffPath && IMG_SavePNG(a, diffPath) != 0)
        std::fprintf(stderr, "shotdiff: cannot write %s\n", diffPath);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return share <= maxShare ? 0 : 1;
}
