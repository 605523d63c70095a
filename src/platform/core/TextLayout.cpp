#include "platform/core/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace tr {

namespace {

using Piece = LaidOutText::Piece;
using Line = LaidOutText::Line;

// A stretch of one run's text without a newline.
struct Fragment {
    std::string text;
    size_t run = 0;
};

// Each paragraph (between newlines) as words; a word may change style inside ("<b>time</b>,"), and the
// space before it keeps the style it was written in.
struct Word {
    std::vector<Fragment> frags;
    size_t spaceRun = 0;
};
using Paragraph = std::vector<Word>;

std::vector<Paragraph> Paragraphs(const std::vector<RichRun>& runs) {
    std::vector<Paragraph> paragraphs(1);
    bool inWord = false;
    size_t spaceRun = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char c : runs[r].text) {
            if (c == '\n') {
                paragraphs.emplace_back();
                inWord = false;
                continue;
            }
            if (c == ' ') {
                inWord = false;
                spaceRun = r;
                continue;
            }
            Paragraph& p = paragraphs.back();
            if (!inWord) p.push_back({{}, spaceRun});
            std::vector<Fragment>& w = p.back().frags;
            if (w.empty() || w.back().run != r) w.push_back({"", r});
            w.back().text += c;
            inWord = true;
        }
    }
    return paragraphs;
}

int PieceSize(const RichRun& run, int px, float scale, float perRefPx) {
    if (run.size <= 0) return px;
    return std::clamp(int(std::lround(run.size * perRefPx * scale)), 1, 1024);
}

// The line's pieces measured: neighbouring fragments of one run are measured together, as drawn.
Line Measure(const std::vector<Fragment>& frags, const std::vector<RichRun>& runs, const TextDraw& d, int px,
             float scale, float perRefPx, const TextMetrics& m) {
    Line line;
    for (const Fragment& f : frags) {
        if (!line.pieces.empty() && line.pieces.back().run == f.run) {
            line.pieces.back().text += f.text;
        } else {
            line.pieces.push_back({f.text, f.run, PieceSize(runs[f.run], px, scale, perRefPx), 0});
        }
    }
    for (Piece& p : line.pieces) {
        const RichRun& r = runs[p.run];
        p.width = p.text.empty() ? 0 : m.width(p.text, p.px, d.bold || r.bold, r.italic);
        line.width += p.width;
    }
    return line;
}

// The fragments of words[from, to) joined by single spaces (each space in its own run's style).
std::vector<Fragment> Join(const Paragraph& words, size_t from, size_t to) {
    std::vector<Fragment> out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out.push_back({" ", words[i].spaceRun});
        for (const Fragment& f : words[i].frags) out.push_back(f);
    }
    return out;
}

}  // namespace

int FitPixels(float boxSide) {
    return boxSide > 0 ? std::max(1, int(std::floor(boxSide + 0.01f))) : 0;
}

LaidOutText LayOutText(const std::vector<RichRun>& runs, const TextDraw& d, const TextMetrics& m) {
    const std::vector<Paragraph> paragraphs = Paragraphs(runs);
    const int askedPx = std::clamp(int(std::lround(d.fontPx)), 1, 1024);
    const float perRefPx = d.sizeScale > 0 ? d.sizeScale : 1;
    const int fitW = FitPixels(d.boxWidth), fitH = FitPixels(d.boxHeight);
    LaidOutText out;
    for (int px = askedPx;;) {
        const float scale = float(px) / float(askedPx);
        const float lineH = m.lineHeight(px);
        // Words move to a new line only where the box has room for a second line.
        const bool wrap = fitW > 0 && fitH > 0 && float(fitH) >= 2 * lineH;
        out = LaidOutText{};
        out.px = px;
        out.scale = scale;
        for (const Paragraph& words : paragraphs) {
            if (words.empty()) {
                out.lines.emplace_back();
                continue;
            }
            size_t from = 0;
            while (from < words.size()) {
                size_t to = words.size();
                Line line = Measure(Join(words, from, to), runs, d, px, scale, perRefPx, m);
                if (wrap && line.width > float(fitW)) {
                    // The most words that fit, at least one.
                    to = from + 1;
                    line = Measure(Join(words, from, to), runs, d, px, scale, perRefPx, m);
                    while (to < words.size()) {
                        Line longer = Measure(Join(words, from, to + 1), runs, d, px, scale, perRefPx, m);
                        if (longer.width > float(fitW)) break;
                        line = std::move(longer);
                        ++to;
                    }
                    out.wrapped = out.wrapped || to < words.size();
                }
                out.lines.push_back(std::move(line));
                from = to;
            }
        }
        if (out.lines.empty()) out.lines.emplace_back();
        for (const Line& l : out.lines) out.width = std::max(out.width, l.width);
        out.height = lineH * float(out.lines.size());
        const bool wideOk = fitW <= 0 || out.width <= float(fitW);
        // A single line is never shrunk for height: its box is about one font size tall by design.
        const bool tallOk = fitH <= 0 || out.lines.size() == 1 || out.height <= float(fitH) + 0.5f;
        if ((wideOk && tallOk) || px <= 1) break;
        // Too wide: straight to the size at which the widest line fits; too many lines: a little smaller.
        const int next =
            !wideOk ? int(std::floor(float(px) * float(fitW) / out.width)) : px - std::max(1, px / 24);
        px = std::clamp(next, 1, px - 1);
    }
    return out;
}

}  // namespace tr
