// The faces the labels are drawn with have a glyph for every character of every language's texts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/core/Strings.h"

namespace {

// The code points of UTF-8 text (the tables are checked as UTF-8 when they are read).
std::set<uint32_t> CodePoints(const std::string& s) {
    std::set<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and the shifted mask below strips its length bits. For
        // C3 A9, n is 2 and the mask 0x1F, leaving 3; then (3 << 6) | 0x29 gives U+00E9.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (s[i + size_t(k)] & 0x3F);
        // A newline breaks a line rather than being drawn, so no glyph is asked for it.
        if (cp != '\n') out.insert(cp);
        i += size_t(n);
    }
    return out;
}

std::string FontFile(const std::string& name) {
    // Prefers the face in the assets and falls back to the system's DejaVu directory when it is
    // not there.
    const std::string shipped = std::string(TR_ASSETS_DIR) + "/fonts/" + name;
    return std::filesystem::exists(shipped) ? shipped : "/usr/share/fonts/truetype/dejavu/" + name;
}

}  // namespace

TEST(FontCoverage, EveryCharacterOfEveryLanguageHasAGlyphInBothFaces) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // The string tables are static state, so they are emptied before loading and again at the end.
    tr::Strings::Reset();
    tr::Strings::Load(TR_ASSETS_DIR);
    // Without this, an empty language list would let the loops below pass without checking
    // anything.
    ASSERT_GE(tr::Strings::Languages().size(), 6u);
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        TTF_Font* font = TTF_OpenFont(FontFile(face).c_str(), 32);
        ASSERT_NE(font, nullptr) << face << ": " << TTF_GetError();
        for (const std::string& code : tr::Strings::Languages())
            for (const std::string& key : tr::Strings::Keys(code))
                for (uint32_t cp : CodePoints(tr::Strings::Raw(code, key)))
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                        << face << " has no U+" << std::hex << cp << " for " << code << " " << key;
        TTF_CloseFont(font);
    }
    tr::Strings::Reset();
    TTF_Quit();
}
