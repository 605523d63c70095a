/*
 * Holds a frame back as a list of commands, so that it can be compared with the frame last drawn
 * before any real drawing starts. BeginFrame empties the list, the draw calls append to it in
 * order, and Present then either skips the frame or has Replay send the list to the target in that
 * same order. Replay needs SetTarget to have been called first.
 */
#include "platform/draw/FrameDamage.h"

#include <cstdlib>
#include <string>

namespace tr {

void FrameRecorder::BeginFrame(Color clear) {
    m_clear = clear;
    m_calls.clear();
}

void FrameRecorder::DrawSprite(const SpriteDraw& d) {
    DrawCommand& c = m_calls.emplace_back();
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = d;
}

void FrameRecorder::DrawText(const TextDraw& d) {
    DrawCommand& c = m_calls.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.text = d;
}

void FrameRecorder::SetClip(const ClipRect* clip) {
    DrawCommand& c = m_calls.emplace_back();
    c.kind = clip ? DrawCommand::Kind::Clip : DrawCommand::Kind::NoClip;
    // The rectangle is copied because the caller's pointer need not live until Replay, which
    // passes the address of this copy.
    if (clip) c.clip = *clip;
}

void FrameRecorder::Replay() {
    m_target->BeginFrame(m_clear);
    for (const DrawCommand& c : m_calls) {
        switch (c.kind) {
            case DrawCommand::Kind::Sprite:
                m_target->DrawSprite(c.sprite);
                break;
            case DrawCommand::Kind::Text:
                m_target->DrawText(c.text);
                break;
            case DrawCommand::Kind::Clip:
                m_target->SetClip(&c.clip);
                break;
            case DrawCommand::Kind::NoClip:
                m_target->SetClip(nullptr);
                break;
        }
    }
    m_target->EndFrame();
}

FrameDamage::Mode FrameDamage::ModeFromEnvironment() {
    const char* verify = std::getenv("TR_DAMAGE_VERIFY");
    // Checking wins over TR_DAMAGE=off when both are set. Only the exact values count:
    // TR_DAMAGE_VERIFY=true still gives Skip.
    if (verify && std::string(verify) == "1") return Mode::Check;
    const char* damage = std::getenv("TR_DAMAGE");
    if (damage && std::string(damage) == "off") return Mode::Off;
    return Mode::Skip;
}

bool FrameDamage::Present(IRenderer& r, FrameRecorder& frame, int screenW, int screenH, long long frameNo) {
    const bool same = m_have && screenW == m_lastW && screenH == m_lastH && frame.Clear() == m_lastClear &&
                      frame.Calls() == m_last;
    if (same && m_mode == Mode::Skip && !r.NeedsRedraw()) {
        r.SkipFrame();
        ++m_counts.skipped;
        return false;
    }
    // A renderer that asks for the frame again draws the same calls: only a frame that is still in its
    // calls and not asked for again must come out as before.
    if (m_mode == Mode::Check) r.CheckNextFrame(same && !r.NeedsRedraw());
    frame.Replay();
    // Replay leaves the calls in place, so they can be copied here. This happens in every mode, so
    // a later SetMode(Skip) already has the right frame to compare with.
    if (!same) {
        m_last = frame.Calls();
        m_lastClear = frame.Clear();
        m_lastW = screenW;
        m_lastH = screenH;
        m_have = true;
    }
    ++m_counts.drawn;
    m_counts.lastDrawnFrame = frameNo;
    return true;
}

}  // namespace tr
