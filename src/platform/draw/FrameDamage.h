// Still frames cost nothing: a frame's draw calls are recorded first and drawn only when they differ from
// those of the frame last drawn, or the renderer says the same calls would now look different.
// Nothing that changes what is drawn has to report it: a moved, recoloured, faded or masked visual, a new
// text, an animation or particle step, a pop-up, the overlay, a new screen size all change the calls.
#pragma once

#include <vector>

#include "platform/Backend.h"
#include "platform/draw/DrawCommand.h"

namespace tr {

// Records what the draw pass asks of a renderer; questions about pictures go to the renderer itself.
class FrameRecorder : public IRenderer {
public:
    // The renderer the frame is for (asked about pictures, drawn on by Replay).
    void SetTarget(IRenderer* target) { m_target = target; }

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& d) override;
    void DrawText(const TextDraw& d) override;
    void SetClip(const ClipRect* clip) override;
    void EndFrame() override {}
    bool SavePng(const std::string& path, std::string* error) override {
        return m_target->SavePng(path, error);
    }
    void SvgSize(const std::string& texture, int* w, int* h) override { m_target->SvgSize(texture, w, h); }
    void Prefetch(const std::vector<SpriteDraw>& draws) override { m_target->Prefetch(draws); }
    void PrefetchTexts(const std::vector<TextDraw>& texts) override { m_target->PrefetchTexts(texts); }
    void SceneLoaded() override { m_target->SceneLoaded(); }

    Color Clear() const { return m_clear; }
    const std::vector<DrawCommand>& Calls() const { return m_calls; }
    // The recorded frame, drawn on the target.
    void Replay();

private:
    IRenderer* m_target = nullptr;
    Color m_clear;
    std::vector<DrawCommand> m_calls;
};

class FrameDamage {
public:
    enum class Mode {
        Skip,   // still frames are not drawn (the default)
        Off,    // every frame is drawn (TR_DAMAGE=off, for comparing)
        Check,  // every frame is drawn and a still one must come out the same (TR_DAMAGE_VERIFY=1)
    };
    struct Counts {
        long long drawn = 0, skipped = 0;
        long long lastDrawnFrame = -1;
    };

    // The mode the environment asks for.
    static Mode ModeFromEnvironment();
    void SetMode(Mode m) { m_mode = m; }
    Mode GetMode() const { return m_mode; }

    // Draws the recorded frame on r unless it is still; true when it was drawn. The screen's size is part
    // of what a frame looks like.
    bool Present(IRenderer& r, FrameRecorder& frame, int screenW, int screenH, long long frameNo);
    const Counts& GetCounts() const { return m_counts; }
    // A new renderer or screen: the next frame is drawn whatever it holds.
    void Forget() { m_have = false; }

private:
    Mode m_mode = Mode::Skip;
    Counts m_counts;
    bool m_have = false;
    Color m_lastClear;
    int m_lastW = 0, m_lastH = 0;
    std::vector<DrawCommand> m_last;
};

}  // namespace tr
