// Lays out and draws a text with rich-text tags (colour, size, bold, italics) into one SDL surface with
// SDL_ttf; the label's own colour fills the untagged parts. Plain texts take the renderer's own path.
// The faces are DejaVu Sans from the assets' fonts/ folder; italics use its oblique faces, or a slanted
// upright face without them.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/Backend.h"
#include "platform/core/TextLayout.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace tr {

// The DejaVu Sans face of this weight and slant in the game's assets.
std::string FontFile(const std::string& assetsDir, bool bold, bool italic);

class RichTextSurface {
public:
    explicit RichTextSurface(std::string assetsDir) : m_assetsDir(std::move(assetsDir)) {}
    RichTextSurface(const RichTextSurface&) = delete;
    RichTextSurface& operator=(const RichTextSurface&) = delete;
    ~RichTextSurface() { Close(); }

    // The drawn text, laid out in d's box by LayOutText; nullptr when nothing can be drawn. The caller
    // frees it.
    SDL_Surface* Render(const TextDraw& d);
    // The lines Render draws and the size it draws them at.
    LaidOutText LayOut(const TextDraw& d);
    // Closes the fonts; before TTF_Quit.
    void Close();

private:
    TTF_Font* Font(bool bold, bool italic, int px);
    std::string m_assetsDir;
    std::map<std::tuple<bool, bool, int>, TTF_Font*> m_fonts;
};

}  // namespace tr
