/*
 * Turns marked-up text into one RGBA surface. RichText::Parse splits it into styled runs,
 * LayOutText arranges them in lines using sizes measured here, and Render draws each line's pieces
 * on a common baseline. Measuring and drawing take their fonts from the same cache, which owns
 * them until Close; the returned surface is the caller's to free.
 */
#include "platform/backend/common/RichTextSurface.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/RichText.h"
#include "platform/core/TextLayout.h"

namespace tr {

namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string FontFile(const std::string& assetsDir, bool bold, bool italic) {
    const char* face = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                       : bold         ? "DejaVuSans-Bold.ttf"
                       : italic       ? "DejaVuSans-Oblique.ttf"
                                      : "DejaVuSans.ttf";
    return assetsDir + "/fonts/" + face;
}

TTF_Font* RichTextSurface::Font(bool bold, bool italic, int px) {
    // Clamped before the key is built, so sizes 0 and -5 share the entry for 1.
    px = std::clamp(px, 1, 1024);
    auto key = std::make_tuple(bold, italic, px);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = TTF_WasInit() ? TTF_OpenFont(FontFile(m_assetsDir, bold, italic).c_str(), px) : nullptr;
    if (!f && italic && TTF_WasInit()) {
        // Without the oblique faces the upright one is slanted by SDL_ttf.
        f = TTF_OpenFont(FontFile(m_assetsDir, bold, false).c_str(), px);
        if (f) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
    }
    // A null is kept too, so a font that failed to open is not tried again until Close empties the
    // map.
    m_fonts[key] = f;
    return f;
}

void RichTextSurface::Close() {
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    m_fonts.clear();
}

LaidOutText RichTextSurface::LayOut(const TextDraw& d) {
    TextMetrics m;
    m.width = [this](const std::string& text, int px, bool bold, bool italic) {
        int w = 0, h = 0;
        if (TTF_Font* f = Font(bold, italic, px)) TTF_SizeUTF8(f, text.c_str(), &w, &h);
        return float(w);
    };
    m.lineHeight = [this, &d](int px) {
        TTF_Font* f = Font(d.bold, false, px);
        // SDL_ttf gives the descent as a negative number, so subtracting adds it: 19 and -5 make
        // 24.
        return f ? float(TTF_FontAscent(f) - TTF_FontDescent(f)) : float(px);
    };
    return LayOutText(RichText::Parse(d.text), d, m);
}

SDL_Surface* RichTextSurface::Render(const TextDraw& d) {
    const std::vector<RichRun> runs = RichText::Parse(d.text);
    const LaidOutText laid = LayOut(d);
    const int width = int(std::ceil(laid.width));
    if (width <= 0) return nullptr;
    auto fontOf = [&](const LaidOutText::Piece& p) {
        return Font(d.bold || runs[p.run].bold, runs[p.run].italic, p.px);
    };
    const int basePx = laid.px;
    TTF_Font* base = Font(d.bold, false, basePx);
    std::vector<int> ascents, heights;
    int total = 0;
    for (const LaidOutText::Line& line : laid.lines) {
        // Starting from the base font gives a line without pieces its height; larger pieces raise
        // it, so 19 + 5 with a 30 + 7 piece becomes 37.
        int asc = base ? TTF_FontAscent(base) : basePx, desc = base ? -TTF_FontDescent(base) : 0;
        for (const LaidOutText::Piece& p : line.pieces)
            if (TTF_Font* f = fontOf(p)) {
                asc = std::max(asc, TTF_FontAscent(f));
                desc = std::max(desc, -TTF_FontDescent(f));
            }
        ascents.push_back(asc);
        heights.push_back(asc + desc);
        total += asc + desc;
    }
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, total), 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    int y = 0;
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        const LaidOutText::Line& line = laid.lines[i];
        const int lw = int(std::lround(line.width));
        // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
        int x = d.align < 0 ? 0 : d.align > 0 ? width - lw : (width - lw) / 2;
        for (const LaidOutText::Piece& p : line.pieces) {
            const RichRun& style = runs[p.run];
            Color c = style.color ? *style.color : d.color;
            // The alpha of d.color is not put into the pixels; only a run's own colour brings its
            // alpha along.
            SDL_Color sc{Byte(c.r), Byte(c.g), Byte(c.b), Byte(style.color ? c.a : 1)};
            TTF_Font* f = fontOf(p);
            SDL_Surface* s = f && !p.text.empty() ? TTF_RenderUTF8_Blended(f, p.text.c_str(), sc) : nullptr;
            if (s) {
                // Copies the glyphs' alpha as it is instead of blending it with the transparent
                // block.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                // Lowers smaller fonts to the shared baseline: with a line ascent of 30, a font of
                // ascent 19 starts 11 pixels down.
                SDL_Rect at{x, y + ascents[i] - TTF_FontAscent(f), s->w, s->h};
                SDL_BlitSurface(s, nullptr, block, &at);
                SDL_FreeSurface(s);
            }
            // Advances even when nothing was drawn, so later pieces keep their laid-out places.
            x += int(std::lround(p.width));
        }
        y += heights[i];
    }
    return block;
}

}  // namespace tr
