/*
 * Builds one surface from tagged text in three steps: parsed runs are cut into lines of pieces,
 * the pieces are measured while one shrink factor is searched for the whole text, and each piece
 * is then copied onto its line's shared baseline. Measuring leaves a font and a width in each
 * piece, and drawing depends on both. Opened fonts stay cached until Close, so pieces only borrow
 * their pointers.
 */
#include "platform/backend/common/RichTextSurface.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/RichText.h"

namespace tr {

namespace {

const char* FontFile(bool bold, bool italic) {
    if (bold && italic) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    if (bold) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (italic) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

struct Piece {
    std::string text;
    RichRun style;
    TTF_Font* font = nullptr;
    int w = 0;
};

using Line = std::vector<Piece>;

// Two line breaks in a row leave a Line without pieces between them, so the blank line keeps its
// place; empty parts add no piece.
std::vector<Line> SplitIntoLines(const std::vector<RichRun>& runs) {
    std::vector<Line> lines(1);
    for (const RichRun& r : runs) {
        size_t start = 0;
        while (true) {
            size_t nl = r.text.find('\n', start);
            std::string part = r.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) lines.back().push_back({part, r, nullptr, 0});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    return lines;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TTF_Font* RichTextSurface::Font(bool bold, bool italic, int px) {
    px = std::clamp(px, 1, 1024);
    auto key = std::make_tuple(bold, italic, px);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = TTF_WasInit() ? TTF_OpenFont(FontFile(bold, italic), px) : nullptr;
    if (!f && italic && TTF_WasInit()) {
        // Without the oblique faces (fonts-dejavu-extra) the upright one is slanted by SDL_ttf.
        f = TTF_OpenFont(FontFile(bold, false), px);
        if (f) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
    }
    // A failed open is stored as null too, so the same key is not tried again until Close empties
    // the map.
    m_fonts[key] = f;
    return f;
}

void RichTextSurface::Close() {
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    m_fonts.clear();
}

SDL_Surface* RichTextSurface::Render(const TextDraw& d, int fitWidth) {
    std::vector<Line> lines = SplitIntoLines(RichText::Parse(d.text));
    const float perRefPx = d.sizeScale > 0 ? d.sizeScale : 1;
    float shrink = 1;
    int width = 0;
    // Too wide for its box: shrink every size together until the widest line fits.
    for (int attempt = 0; attempt < 8; ++attempt) {
        width = 0;
        for (Line& line : lines) {
            int lw = 0;
            for (Piece& p : line) {
                // A tagged size is scaled by sizeScale while other runs take fontPx as it is: a
                // tag of 20 at scale 1.5 gives 30, and 15 once shrink is 0.5.
                float px = (p.style.size > 0 ? p.style.size * perRefPx : d.fontPx) * shrink;
                p.font = Font(d.bold || p.style.bold, p.style.italic, static_cast<int>(std::lround(px)));
                int h = 0;
                p.w = 0;
                if (p.font) TTF_SizeUTF8(p.font, p.text.c_str(), &p.w, &h);
                lw += p.w;
            }
            width = std::max(width, lw);
        }
        if (fitWidth <= 0 || width <= fitWidth || width == 0) break;
        // Rounding to whole font pixels can leave a line slightly too wide, hence the extra 2
        // percent and the further attempts: 400 wide in a box of 200 gives 0.49.
        shrink *= static_cast<float>(fitWidth) / static_cast<float>(width) * 0.98f;
    }
    if (width <= 0) return nullptr;
    const int basePx = static_cast<int>(std::lround(d.fontPx * shrink));
    TTF_Font* base = Font(d.bold, false, basePx);
    std::vector<int> ascents, heights;
    int total = 0;
    for (const Line& line : lines) {
        // The label's own font sets the least height, so lines without pieces still take up room.
        // SDL_ttf gives the descent as a negative number, hence the sign change.
        int asc = base ? TTF_FontAscent(base) : basePx, desc = base ? -TTF_FontDescent(base) : 0;
        for (const Piece& p : line)
            if (p.font) {
                asc = std::max(asc, TTF_FontAscent(p.font));
                desc = std::max(desc, -TTF_FontDescent(p.font));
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
    for (size_t i = 0; i < lines.size(); ++i) {
        int lw = 0;
        for (const Piece& p : lines[i]) lw += p.w;
        int x = d.align < 0 ? 0 : d.align > 0 ? width - lw : (width - lw) / 2;
        for (const Piece& p : lines[i]) {
            Color c = p.style.color ? *p.style.color : d.color;
            // Runs without a colour tag are drawn at full alpha, which leaves the label's alpha
            // out of the surface.
            SDL_Color sc{Byte(c.r), Byte(c.g), Byte(c.b), Byte(p.style.color ? c.a : 1)};
            SDL_Surface* s = p.font ? TTF_RenderUTF8_Blended(p.font, p.text.c_str(), sc) : nullptr;
            if (s) {
                // Blending would mix the glyph edges with the white fill; a plain copy keeps their
                // own colour and alpha.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                // Lines up baselines: in a line with ascent 30, a piece with ascent 20 starts 10
                // pixels lower.
                SDL_Rect at{x, y + ascents[i] - TTF_FontAscent(p.font), s->w, s->h};
                SDL_BlitSurface(s, nullptr, block, &at);
                SDL_FreeSurface(s);
            }
            x += p.w;
        }
        y += heights[i];
    }
    return block;
}

}  // namespace tr
