// Text drawing of SdlRenderer: one SDL_ttf face per weight, a cached texture per label, laid out in its box
// by LayOutText (wrapped where the box has room for more lines, shrunk only when that is not enough).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/backend/common/SdlRenderHelpers.h"
#include "platform/backend/common/SdlRenderer.h"
#include "platform/core/RichText.h"
#include "platform/core/TextLayout.h"

namespace tr {

using sdlrender::ToTexture;

namespace {

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so "é", two bytes long,
// counts as one character.
size_t Utf8Length(const std::string& s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// The face is shared by every size of its weight: a later call with another px resizes the same
// TTF_Font, so a returned pointer has the asked size only until then. Null means there is no
// usable face at exactly this size.
TTF_Font* SdlRenderer::Font(bool bold, int px) {
    if (!m_ttfReady) return nullptr;
    auto it = m_fonts.find(bold);
    if (it == m_fonts.end()) {
        const std::string file = FontFile(m_assetsDir, bold, false);
        TTF_Font* font = TTF_OpenFont(file.c_str(), px);
        if (!font) {
            Warn(std::string("font:") + file, std::string("font ") + file + " cannot be opened (" +
                                                  TTF_GetError() + "); drawing text as magenta placeholders");
        }
        // A face that failed to open is stored as null too, so its file is tried just once and not
        // again for each label.
        it = m_fonts.emplace(bold, FontFace{font, px}).first;
    }
    FontFace& face = it->second;
    // One face per weight, resized on demand: a growing pop-up asks for many sizes.
    if (face.font && face.px != px && TTF_SetFontSize(face.font, px) == 0) face.px = px;
    // After a failed resize face.px still holds the old size, and the caller gets null instead of
    // a face of the wrong size.
    return face.font && face.px == px ? face.font : nullptr;
}

// Plain text leaves its colour out of the key, because its texture is white and is tinted when
// drawn: one texture serves a label in any colour.
SdlRenderer::TextKey SdlRenderer::KeyFor(const TextDraw& d) {
    // Rounded to whole pixels and kept within 1 to 1024: 17.6 gives 18, and 0.2 gives 1 instead of
    // 0.
    const int requestedPx = std::clamp(int(std::lround(d.fontPx)), 1, 1024);
    const int fitWidth = FitPixels(d.boxWidth), fitHeight = FitPixels(d.boxHeight);
    // A rich text is drawn in its label's colour, so the colour is part of what is cached.
    const std::string keyText = RichText::HasTags(d.text)
                                    ? d.text + '\x1f' + std::to_string(d.color.r) +
                                          std::to_string(d.color.g) + std::to_string(d.color.b)
                                    : d.text;
    return TextKey{keyText, requestedPx, d.bold, fitWidth, fitHeight};
}

// Only queues the labels, each with the current m_sceneLoads; LayOutTextsAhead makes their
// textures later.
void SdlRenderer::PrefetchTexts(const std::vector<TextDraw>& texts) {
    if (!m_presentToWindow) return;  // headless draws only screenshots, when asked
    for (const TextDraw& d : texts)
        if (!d.text.empty()) m_textsAhead.push_back({d, m_sceneLoads});
}

void SdlRenderer::LayOutTextsAhead() {
    // A label takes a few tenths of a millisecond: two a frame keep those frames smooth.
    for (int n = 0; n < 2 && !m_textsAhead.empty(); ++n) {
        // Moved out first, since pop_front destroys the queue's entry.
        const auto [d, load] = std::move(m_textsAhead.front());
        m_textsAhead.pop_front();
        TextTexture(d);
        auto it = m_textTextures.find(KeyFor(d));
        // The larger number wins, so a label queued again by an earlier load does not lower what
        // it already holds.
        if (it != m_textTextures.end()) it->second.reservedLoad = std::max(it->second.reservedLoad, load);
    }
}

// Measuring plain text calls Font at each size tried, which leaves the shared face at whichever
// size came last.
LaidOutText SdlRenderer::LayOut(const TextDraw& d) {
    if (RichText::HasTags(d.text)) return m_richText.LayOut(d);
    TextMetrics m;
    m.width = [this](const std::string& text, int px, bool bold, bool) {
        int w = 0, h = 0;
        TTF_Font* f = Font(bold, px);
        if (f) TTF_SizeUTF8(f, text.c_str(), &w, &h);
        return float(w);
    };
    m.lineHeight = [this, &d](int px) {
        TTF_Font* f = Font(d.bold, px);
        return f ? float(TTF_FontLineSkip(f)) : float(px);
    };
    return LayOutText({RichRun{d.text, {}, 0, false, false}}, d, m);
}

// A label that yields no texture is cached as well, so it returns null on later calls without
// being laid out again.
const SdlRenderer::Texture* SdlRenderer::TextTexture(const TextDraw& d) {
    // The size and box the label is cached under are the ones it is laid out with.
    const TextKey key = KeyFor(d);
    const int requestedPx = std::get<1>(key);
    const bool rich = RichText::HasTags(d.text);
    auto it = m_textTextures.find(key);
    if (it != m_textTextures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture ? &it->second : nullptr;
    }
    ++m_textsLaidOut;
    if (rich) {
        Texture t;
        t.lastUsed = m_frame;
        t.coloured = true;
        if (SDL_Surface* s = m_richText.Render(d)) {
            t.texture = ToTexture(m_renderer, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        it = m_textTextures.emplace(key, t).first;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = Font(d.bold, requestedPx);
    LaidOutText laid;
    if (font) {
        laid = LayOut(d);
        // Layout may have shrunk the text and resized the face, so it is fetched again at the size
        // chosen.
        font = Font(d.bold, laid.px);
    }
    std::vector<std::string> lines;
    for (const LaidOutText::Line& l : laid.lines) lines.push_back(l.pieces.empty() ? "" : l.pieces[0].text);
    const int width = int(std::ceil(laid.width));
    Texture t;
    if (font && width > 0) {
        const int lineSkip = TTF_FontLineSkip(font);
        // Every line but the last takes a line skip, the last the full font height: three lines
        // with height 20 and skip 22 need 64 pixels.
        const int height = TTF_FontHeight(font) + lineSkip * int(lines.size() - 1);
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (block) {
            // Transparent white, not transparent black, so filtering at glyph edges mixes in no
            // dark colour.
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
            for (size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty()) continue;
                SDL_Surface* line =
                    TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
                if (!line) continue;
                // Copies the glyphs' alpha as it is instead of blending them onto the block.
                SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
                // In a block 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or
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
        // With no face to measure by, a character is taken as 0.55 of the font size: 10 characters
        // at 20 pixels make 110, cut to the box if it is narrower.
        float w = 0.55f * d.fontPx * float(Utf8Length(d.text));
        if (d.boxWidth > 0) w = std::min(w, d.boxWidth);
        // Moves the placeholder to the aligned edge: centre 100, box 200, width 110 and align 1
        // give 145, so its right edge meets the box's at 200.
        const float x =
            d.boxWidth > 0 && d.align != 0 ? d.centerX + float(d.align) * (d.boxWidth - w) / 2 : d.centerX;
        DrawPlaceholder(x, d.centerY, w, d.fontPx, d.angleDeg, d.color.a);
        return;
    }
    // Without a box the texture's own width stands in, and all three alignments give the same left
    // edge.
    const float boxW = d.boxWidth > 0 ? d.boxWidth : float(t->w);
    const float boxLeft = d.centerX - boxW / 2;
    const float left = d.align < 0   ? boxLeft
                       : d.align > 0 ? boxLeft + boxW - float(t->w)
                                     : d.centerX - float(t->w) / 2;
    const float top = d.centerY - float(t->h) / 2;
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    // A rich label has its colours in its pixels already, so white leaves them unchanged and only
    // the alpha applies.
    const Color tint = t->coloured ? Color{1, 1, 1, d.color.a} : d.color;
    Copy(t->texture, t->w, t->h, left, top, float(t->w), float(t->h), 1, d.centerX - left, d.centerY - top,
         d.angleDeg, tint, false, false);
}

}  // namespace tr
