// Drawing over any SDL_Renderer: the window's, or a software one on a surface for the headless mode.
// SVGs are rasterised once per needed size bucket and cached (in a window, a size that is still changing
// scales the nearest cached one until it holds still); text is laid out with SDL_ttf.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/Backend.h"
#include "platform/backend/common/RichTextSurface.h"

struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tr {

class SdlRenderer : public IRenderer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Built-ins report these as their size.
    static constexpr int kWhiteSize = 16;
    static constexpr int kCircleSize = 128;

    // acquire is asked for the SDL_Renderer at the first draw (and again after ReleaseRenderer).
    // With presentToWindow a frame is drawn into an offscreen target that is then presented, so the
    // last frame can still be read back after the present.
    SdlRenderer(std::string assetsDir, std::function<SDL_Renderer*()> acquire, bool presentToWindow);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& d) override;
    void DrawText(const TextDraw& d) override;
    void SetClip(const ClipRect* clip) override;
    void EndFrame() override;
    bool SavePng(const std::string& path, std::string* error) override;
    void SvgSize(const std::string& texture, int* w, int* h) override;

    // Destroys every texture made with the current SDL_Renderer, before that renderer goes away
    // or after its device was lost; the next draw asks acquire again.
    void ReleaseRenderer();
    // Called after every EndFrame (the headless backend's one-shot draw request ends there).
    void SetFrameEndListener(std::function<void()> listener) { m_onFrameEnd = std::move(listener); }
    // The square pixel size an SVG is rasterised at for a needed longer side.
    static int SizeBucket(float longSidePx, int maxSide);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        bool coloured = false;  // drawn in its own colours (rich text): tinted by alpha only
    };
    struct SvgSource {
        bool ok = false;
        std::string text;
        float w = 0, h = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int>;  // text, font px, bold, fitted width

    bool EnsureRenderer();
    const SvgSource& Source(const std::string& texture);
    std::string FullPath(const std::string& texture) const;
    const Texture* SvgTexture(const std::string& texture, float width, float height);
    const Texture* BuiltIn(const std::string& texture);
    const Texture* TextTexture(const TextDraw& d);
    TTF_Font* Font(bool bold, int px);
    void DrawPlaceholder(float cx, float cy, float w, float h, float angleDeg, float alpha);
    void Copy(const Texture& t, float left, float top, float w, float h, float srcFill, float pivotX,
              float pivotY, float angleDeg, Color tint, bool flipX, bool flipY);
    void Warn(const std::string& what, const std::string& line);
    void EvictUnused();

    std::string m_assetsDir;
    std::function<SDL_Renderer*()> m_acquire;
    bool m_presentToWindow;
    std::function<void()> m_onFrameEnd;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_target = nullptr;  // the offscreen frame when presenting to a window
    int m_targetW = 0, m_targetH = 0;
    int m_maxTextureSide = 4096;
    bool m_hasFrame = false;
    uint64_t m_frame = 1;
    size_t m_svgBytes = 0;

    std::map<std::string, SvgSource> m_sources;
    std::map<std::pair<std::string, int>, Texture> m_svgTextures;
    std::map<std::string, std::pair<int, uint64_t>> m_pendingBuckets;  // bucket asked for, since which frame
    std::map<std::string, Texture> m_builtIns;
    std::map<TextKey, Texture> m_textTextures;
    struct FontFace {
        TTF_Font* font = nullptr;
        int px = 0;
    };
    std::map<bool, FontFace> m_fonts;  // by boldness
    std::set<std::string> m_warned;
    bool m_ttfReady = false;
    RichTextSurface m_richText;
};

}  // namespace tr
