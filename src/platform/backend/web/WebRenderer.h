// Drawing on the page's canvas: the browser rasterises each SVG at the size it is drawn at (in canvas
// pixels, so at the screen's pixel ratio) and keeps one raster per size bucket; text is drawn with
// the DejaVu Sans faces the page loaded from the assets.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/TextLayout.h"

namespace tr {

class WebRenderer : public IRenderer {
public:
    explicit WebRenderer(std::string assetsDir) : m_assetsDir(std::move(assetsDir)) {}

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& d) override;
    void DrawText(const TextDraw& d) override;
    void SetClip(const ClipRect* clip) override;
    void EndFrame() override;
    bool SavePng(const std::string& path, std::string* error) override;
    void SvgSize(const std::string& texture, int* w, int* h) override;
    void Prefetch(const std::vector<SpriteDraw>& draws) override;
    void SceneLoaded() override;
    bool NeedsRedraw() const override;
    void SkipFrame() override;
    // Partly redrawn frames that came out different from a whole one (the page's ?damage=verify).
    long long MissedRedraws() const override;

private:
    struct Source {
        int id = -3;  // the page's texture id; negative: a built-in or the placeholder
        float w = 0, h = 0;
    };
    const Source& Texture(const std::string& texture);
    void Warn(const std::string& what, const std::string& line);

    std::string m_assetsDir;
    std::map<std::string, Source> m_sources;
    // Labels laid out (measured with the page's canvas), by text, size, weight and box.
    std::unordered_map<std::string, LaidOutText> m_layouts;
    const LaidOutText& Layout(const TextDraw& d, const std::vector<RichRun>& runs);
    int m_nextId = 0;
    std::set<std::string> m_warned;
};

}  // namespace tr
