/*
 * Draws by handing each sprite, text and clip to the page's TRWeb object, while the choices that
 * need files or layout are made here. Texture() turns a name into a numeric id and size once and
 * remembers the result, and sprites, prefetching and size queries all go through it. DrawText()
 * breaks text into lines through Layout(), which measures with the page's own canvas and caches
 * the lines, then sends the finished lines across as one string.
 */
#include "platform/backend/web/WebRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"
#include "platform/core/RichText.h"
#include "platform/draw/SvgSize.h"

namespace tr {

namespace {

// Negative, so that Prefetch() can tell the built-in pictures from files by the sign of the id.
constexpr int kWhite = -1, kCircle = -2, kPlaceholder = -3;
constexpr int kWhiteSize = 16, kCircleSize = 128;

// clang-format off
EM_JS(void, tr_js_register_texture, (int id, const char* path, float w, float h), {
    TRWeb.registerTexture(id, UTF8ToString(path), w, h);
});
EM_JS(int, tr_js_ahead_off, (), { return TRWeb.aheadOff ? 1 : 0; });
EM_JS(void, tr_js_prefetch, (int id, float w, float h), { TRWeb.prefetch(id, w, h); });
EM_JS(void, tr_js_scene_loaded, (), { TRWeb.sceneLoaded(); });
EM_JS(void, tr_js_begin_frame, (float r, float g, float b), { TRWeb.beginFrame(r, g, b); });
EM_JS(void, tr_js_end_frame, (), { TRWeb.endFrame(); });
EM_JS(int, tr_js_needs_redraw, (), { return TRWeb.needsRedraw() ? 1 : 0; });
EM_JS(void, tr_js_skip_frame, (), { TRWeb.skipFrame(); });
EM_JS(int, tr_js_missed_redraws, (), { return TRWeb.draws.missedRedraws; });
EM_JS(void, tr_js_set_clip, (int on, int x, int y, int w, int h), { TRWeb.setClip(on, x, y, w, h); });
EM_JS(void, tr_js_sprite, (int id, float cx, float cy, float w, float h, float angle, float r, float g,
                           float b, float a, float fill), {
    TRWeb.sprite(id, cx, cy, w, h, angle, r, g, b, a, fill);
});
// Plain text is wrapped as a single run, so the page gets one shape of data either way. The flag
// put before the text in the last argument keeps a plain string apart from a rich one with the
// same characters.
EM_JS(void, tr_js_text, (const char* text, int rich, float cx, float cy, float boxW, int px, int bold, int align,
                         float r, float g, float b, float a, float angle, float perRefPx), {
    var t = UTF8ToString(text);
    var runs = rich ? JSON.parse(t) : [{t: t, c: null, s: 0, b: false, i: false}];
    TRWeb.text(runs, cx, cy, boxW, px, bold, align, r, g, b, a, angle, perRefPx, rich + t);
});
EM_JS(double, tr_js_measure, (const char* text, int px, int bold, int italic), {
    var ctx = TRWeb.ctx;
    ctx.font = TRWeb.fontFor(px, bold, italic);
    return ctx.measureText(UTF8ToString(text)).width;
});
// clang-format on

}  // namespace

// `what` is the key that limits a warning to once, so a bad texture drawn every frame prints one
// line.
void WebRenderer::Warn(const std::string& what, const std::string& line) {
    if (m_warned.insert(what).second) std::fprintf(stderr, "warning: %s\n", line.c_str());
}

const WebRenderer::Source& WebRenderer::Texture(const std::string& texture) {
    auto it = m_sources.find(texture);
    if (it != m_sources.end()) return it->second;
    // Stored as a placeholder before anything is checked, so a name that fails is remembered too
    // and its file is not read again on each draw.
    Source& s = m_sources[texture];
    s.id = kPlaceholder;
    if (texture == "@white" || texture == "@circle") {
        s.id = texture == "@white" ? kWhite : kCircle;
        s.w = s.h = float(texture == "@white" ? kWhiteSize : kCircleSize);
        return s;
    }
    if (texture.starts_with('@')) {
        Warn("builtin:" + texture, "unknown built-in texture " + texture + "; drawing a magenta placeholder");
        return s;
    }
    const std::string path =
        texture.front() == '/' ? texture : (std::filesystem::path(m_assetsDir) / texture).string();
    // The size is in the root tag, near the top: the page reads the whole file when it decodes it.
    constexpr std::size_t kHead = 4096;
    std::string text;
    bool found = ReadFileHead(path, kHead, &text);
    bool sized = found && ParseSvgSize(text, &s.w, &s.h);
    // A head of exactly kHead bytes may have been cut off inside the root tag, so the whole file
    // is tried. A shorter one was already the whole file, and reading it again would find nothing
    // new.
    if (found && !sized && text.size() == kHead)
        sized = ReadWholeFile(path, &text) && ParseSvgSize(text, &s.w, &s.h);
    if (!sized) {
        Warn("svg:" + texture,
             "texture " + path + (found ? " has no <svg> root with a width and height" : " does not exist") +
                 "; drawing a magenta placeholder");
        // Clears whatever a failed parse may have left, so SvgSize() reports 0 by 0.
        s.w = s.h = 0;
        return s;
    }
    s.id = m_nextId++;
    tr_js_register_texture(s.id, path.c_str(), s.w, s.h);
    return s;
}

// Registering starts the picture decoding now; the page then rasterises it at the size the scene will
// draw it, a few pictures a frame, before that scene shows.
void WebRenderer::Prefetch(const std::vector<SpriteDraw>& draws) {
    if (tr_js_ahead_off()) return;
    for (const SpriteDraw& d : draws) {
        // Only a size of exactly zero is skipped; a negative width or height still goes to the
        // page.
        if (d.width == 0 || d.height == 0 || d.texture.empty() || d.texture.starts_with('@')) continue;
        const Source& s = Texture(d.texture);
        // A file that could not be sized has the placeholder's negative id and nothing to
        // rasterise.
        if (s.id >= 0) tr_js_prefetch(s.id, d.width, d.height);
    }
}

void WebRenderer::SceneLoaded() {
    tr_js_scene_loaded();
}

void WebRenderer::BeginFrame(Color clear) {
    tr_js_begin_frame(clear.r, clear.g, clear.b);
}

void WebRenderer::EndFrame() {
    tr_js_end_frame();
}

bool WebRenderer::NeedsRedraw() const {
    return tr_js_needs_redraw() != 0;
}

void WebRenderer::SkipFrame() {
    tr_js_skip_frame();
}

long long WebRenderer::MissedRedraws() const {
    return tr_js_missed_redraws();
}

void WebRenderer::SetClip(const ClipRect* clip) {
    if (clip) {
        tr_js_set_clip(1, clip->x, clip->y, clip->w, clip->h);
    } else {
        tr_js_set_clip(0, 0, 0, 0, 0);
    }
}

void WebRenderer::DrawSprite(const SpriteDraw& d) {
    const float fill = std::clamp(d.fillAmount, 0.0f, 1.0f);
    // Tested before Texture(), so a sprite that would not show does not load its file either.
    if (fill <= 0 || d.width == 0 || d.height == 0 || d.tint.a <= 0) return;
    const Source& s = Texture(d.texture);
    tr_js_sprite(s.id, d.centerX, d.centerY, d.width, d.height, d.angleDeg, d.tint.r, d.tint.g, d.tint.b,
                 d.tint.a, fill);
}

// The key holds what the lines depend on: text, rounded font size, weight, box and scale. Sizes
// 23.6 and 24.4 both give 24 and share an entry. Position, colour and angle are left out, so a
// label that moves or fades reuses its lines.
const LaidOutText& WebRenderer::Layout(const TextDraw& d, const std::vector<RichRun>& runs) {
    const std::string key = d.text + '\x1f' + std::to_string(std::lround(d.fontPx)) + (d.bold ? "b" : "r") +
                            std::to_string(FitPixels(d.boxWidth)) + "x" +
                            std::to_string(FitPixels(d.boxHeight)) + "@" + std::to_string(d.sizeScale);
    auto it = m_layouts.find(key);
    if (it != m_layouts.end()) return it->second;
    // Emptying the cache ends the references returned earlier, so a caller must be done with one
    // layout before asking for another.
    if (m_layouts.size() > 4096) m_layouts.clear();  // a growing pop-up passes through many sizes
    TextMetrics m;
    m.width = [](const std::string& text, int px, bool bold, bool italic) {
        return float(tr_js_measure(text.c_str(), px, bold ? 1 : 0, italic ? 1 : 0));
    };
    // DejaVu Sans' ascent and descent, as the page stacks the lines.
    m.lineHeight = [](int px) {
        // Each part is rounded by itself: at 20 px, 18.56 and 4.72 become 19 and 5, so a line is
        // 24 high, where rounding the sum would give 23.
        return float(std::lround(px * 1901.0 / 2048) + std::lround(px * 483.0 / 2048));
    };
    return m_layouts.emplace(key, LayOutText(runs, d, m)).first->second;
}

void WebRenderer::DrawText(const TextDraw& d) {
    if (d.text.empty() || d.color.a <= 0) return;
    const float perRefPx = d.sizeScale > 0 ? d.sizeScale : 1;
    const bool rich = RichText::HasTags(d.text);
    // Plain text becomes one unstyled run, so both kinds go through the same Layout().
    const std::vector<RichRun> parsed =
        rich ? RichText::Parse(d.text) : std::vector<RichRun>{RichRun{d.text, {}, 0, false, false}};
    // The lines as laid out, joined by newlines: the page draws them as they come, at the size chosen.
    const LaidOutText& laid = Layout(d, parsed);
    if (!rich) {
        std::string lines;
        for (size_t i = 0; i < laid.lines.size(); ++i) {
            if (i > 0) lines += '\n';
            for (const LaidOutText::Piece& p : laid.lines[i].pieces) lines += p.text;
        }
        tr_js_text(lines.c_str(), 0, d.centerX, d.centerY, d.boxWidth, laid.px, d.bold ? 1 : 0, d.align,
                   d.color.r, d.color.g, d.color.b, d.color.a, d.angleDeg, perRefPx * laid.scale);
        return;
    }
    nlohmann::json runs = nlohmann::json::array();
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        // The page gets one flat list of runs, so a line break has to travel as a run of its own.
        if (i > 0) runs.push_back({{"t", "\n"}, {"c", nullptr}, {"s", 0}, {"b", false}, {"i", false}});
        for (const LaidOutText::Piece& p : laid.lines[i].pieces) {
            // p.run is an index into the runs given to Layout(). It still fits when the layout
            // comes from the cache, because the text is part of the key and the same text parses
            // to the same runs.
            const RichRun& run = parsed[p.run];
            nlohmann::json color = nullptr;
            if (run.color) color = {run.color->r, run.color->g, run.color->b, run.color->a};
            runs.push_back(
                {{"t", p.text}, {"c", color}, {"s", run.size}, {"b", run.bold}, {"i", run.italic}});
        }
    }
    // By default dump() throws on invalid UTF-8; with `replace` a bad byte shows as a replacement
    // character and the rest of the text is still drawn.
    const std::string text = runs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    tr_js_text(text.c_str(), 1, d.centerX, d.centerY, d.boxWidth, laid.px, d.bold ? 1 : 0, d.align, d.color.r,
               d.color.g, d.color.b, d.color.a, d.angleDeg, perRefPx * laid.scale);
}

bool WebRenderer::SavePng(const std::string& path, std::string* error) {
    if (error) *error = "cannot save " + path + ": in the browser the page itself is captured instead";
    return false;
}

// A size such as 0.3 is raised to 1, so 0 is left to mean that no size was found. The first query
// for a file also registers it with the page, as drawing it would.
void WebRenderer::SvgSize(const std::string& texture, int* w, int* h) {
    const Source& s = Texture(texture);
    *w = s.w > 0 ? std::max(1, int(std::lround(s.w))) : 0;
    *h = s.h > 0 ? std::max(1, int(std::lround(s.h))) : 0;
}

}  // namespace tr
