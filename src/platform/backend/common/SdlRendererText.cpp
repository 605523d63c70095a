// Text drawing of SdlRenderer: one SDL_ttf face per weight, a cached texture per label, shrunk to fit.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/backend/common/SdlRenderHelpers.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/core/RichText.h"

namespace tr {

using sdlrender::ToTexture;

namespace {

// An empty line between two breaks is kept, and so is one after a final break: "a\n\nb" gives
// three entries. Even an empty text gives one, so the line count is at least 1.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Counts the bytes that don't continue a UTF-8 sequence (those not of the form 10xxxxxx), so a
// two-byte "é" counts once.
size_t Utf8Length(const std::string& s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The whole pixels a label may fill: a box laid out as 139.99998 px is the same 140 px box as one of 140.
int FitWidth(const TextDraw& d) {
    // 0 stands for no box at all, so a real box narrower than a pixel is raised to 1 instead of
    // losing its limit.
    return d.boxWidth > 0 ? std::max(1, int(std::floor(d.boxWidth + 0.01f))) : 0;
}

}  // namespace

// The face is shared by all labels of its weight: a later call with another size resizes the same
// object, so the pointer is good for the asked size only until then.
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
        // A failed open is stored too, with a null face, so the file isn't tried again for each
        // label.
        it = m_fonts.emplace(bold, FontFace{font, px}).first;
    }
    FontFace& face = it->second;
    // One face per weight, resized on demand: a growing pop-up asks for many sizes.
    if (face.font && face.px != px && TTF_SetFontSize(face.font, px) == 0) face.px = px;
    // After a failed resize the face still has its old size; null is returned rather than a font
    // of the wrong size.
    return face.font && face.px == px ? face.font : nullptr;
}

// The key holds the size asked for, not the shrunk one, so a lookup needs no measuring. Alpha
// stays out of it because it is applied when copying, and a fading label keeps its texture.
SdlRenderer::TextKey SdlRenderer::KeyFor(const TextDraw& d) {
    const int requestedPx = std::clamp(int(std::lround(d.fontPx)), 1, 1024);
    const int fitWidth = FitWidth(d);
    // A rich text is drawn in its label's colour, so the colour is part of what is cached.
    const std::string keyText = RichText::HasTags(d.text)
                                    ? d.text + '\x1f' + std::to_string(d.color.r) +
                                          std::to_string(d.color.g) + std::to_string(d.color.b)
                                    : d.text;
    return TextKey{keyText, requestedPx, d.bold, fitWidth};
}

void SdlRenderer::PrefetchTexts(const std::vector<TextDraw>& texts) {
    if (!m_presentToWindow) return;  // headless draws only screenshots, when asked
    for (const TextDraw& d : texts)
        if (!d.text.empty()) m_textsAhead.push_back({d, m_sceneLoads});
}

void SdlRenderer::LayOutTextsAhead() {
    // A label takes a few tenths of a millisecond: two a frame keep those frames smooth.
    for (int n = 0; n < 2 && !m_textsAhead.empty(); ++n) {
        // The entry is taken out before the pop destroys it.
        const auto [d, load] = std::move(m_textsAhead.front());
        m_textsAhead.pop_front();
        TextTexture(d);
        auto it = m_textTextures.find(KeyFor(d));
        // A label may be queued by more than one load; the latest reservation wins.
        if (it != m_textTextures.end()) it->second.reservedLoad = std::max(it->second.reservedLoad, load);
    }
}

// Null means there is nothing to copy. That result is cached like any other, so a blank or failed
// label isn't laid out again on each draw.
const SdlRenderer::Texture* SdlRenderer::TextTexture(const TextDraw& d) {
    // The size and box the label is cached under are the ones it is laid out with.
    const TextKey key = KeyFor(d);
    const int requestedPx = std::get<1>(key), fitWidth = std::get<3>(key);
    const bool rich = RichText::HasTags(d.text);
    auto it = m_textTextures.find(key);
    if (it != m_textTextures.end()) {
        // Marks the label as drawn this frame, which keeps EvictUnused from dropping it.
        it->second.lastUsed = m_frame;
        return it->second.texture ? &it->second : nullptr;
    }
    ++m_textsLaidOut;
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
        // A 300 px wide text at size 40 in a 200 px box goes to floor(40 * 200 / 300) = 26 and is
        // measured again. The cap of px - 1 makes each round smaller despite float rounding, so
        // the loop ends, at size 1 at the latest.
        px = std::clamp(int(std::floor(float(px) * float(fitWidth) / float(width))), 1, px - 1);
        font = Font(d.bold, px);
        if (font) width = widest(font);
    }
    Texture t;
    if (font && width > 0) {
        const int lineSkip = TTF_FontLineSkip(font);
        // The last line needs the font's height, the ones before it a line skip each: three lines
        // with height 22 and skip 24 take 70.
        const int height = TTF_FontHeight(font) + lineSkip * int(lines.size() - 1);
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (block) {
            // Clear but white, so filtering at glyph edges doesn't mix in a dark colour.
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
            for (size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty()) continue;
                // Drawn in white so that one texture serves every plain label colour through the
                // tint in Copy.
                SDL_Surface* line =
                    TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
                if (!line) continue;
                // Copies the glyphs' alpha into the block as it is, without blending.
                SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
                // For a 120 px line in a 200 px block, x is 0, 80 or 40 for left, right and
                // centre.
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

void SdlRenderer::Text(const TextDraw& d) {
    if (d.text.empty() || d.color.a <= 0) return;
    const Texture* t = TextTexture(d);
    if (!t) {
        if (Font(d.bold, std::clamp(int(std::lround(d.fontPx)), 1, 1024))) return;  // only blank characters
        // Guesses 0.55 of the font size per character: ten characters at 20 px give 110 px, cut to
        // the box if there is one.
        float w = 0.55f * d.fontPx * float(Utf8Length(d.text));
        if (d.boxWidth > 0) w = std::min(w, d.boxWidth);
        // With align -1, a 200 px box and a 110 px placeholder, the centre moves 45 px left and
        // the left edges meet.
        const float x =
            d.boxWidth > 0 && d.align != 0 ? d.centerX + float(d.align) * (d.boxWidth - w) / 2 : d.centerX;
        DrawPlaceholder(x, d.centerY, w, d.fontPx, d.angleDeg, d.color.a);
        return;
    }
    // Without a box the texture's own width takes its place, so each alignment ends up centred on
    // centerX.
    const float boxW = d.boxWidth > 0 ? d.boxWidth : float(t->w);
    const float boxLeft = d.centerX - boxW / 2;
    const float left = d.align < 0   ? boxLeft
                       : d.align > 0 ? boxLeft + boxW - float(t->w)
                                     : d.centerX - float(t->w) / 2;
    const float top = d.centerY - float(t->h) / 2;
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    // A rich texture already has its colours; a white tint leaves them alone and only the alpha
    // applies.
    const Color tint = t->coloured ? Color{1, 1, 1, d.color.a} : d.color;
    // The pivot is measured from the texture's corner, so an aligned label still turns about the
    // draw's centre, not its own.
    Copy(t->texture, t->w, t->h, left, top, float(t->w), float(t->h), 1, d.centerX - left, d.centerY - top,
         d.angleDeg, tint, false, false);
}

}  // namespace tr
