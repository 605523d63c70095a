/*
 * Runs, draws and hit-tests one full-screen ad card. HandleInput only records close and leave
 * requests; Tick, called once a frame, acts on them, fires the hooks and reports how the card
 * ended. Drawing and hit-testing both go through FitScreen with the current screen size, so the
 * buttons take presses where they are drawn. Elapsed frames drive the countdown, the progress bar
 * and the moment the card may be closed.
 */
#include "platform/ads/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/AdBehaviour.h"
#include "platform/core/Strings.h"

namespace tr {

namespace {

constexpr float kRefW = 1920, kRefH = 1080;
// On a phone held sideways (412 CSS px tall) the close button is 50 CSS px across and "Learn more" 47 tall.
constexpr float kCloseX = 1790, kCloseY = 110, kCloseRadius = 66;
constexpr float kLearnX = 960, kLearnY = 905, kLearnW = 400, kLearnH = 124;

struct Fit {
    float s, ox, oy;
    float X(float x) const { return ox + x * s; }
    float Y(float y) const { return oy + y * s; }
};

// The smaller ratio keeps the whole reference area visible, and the offsets split the spare space
// evenly. At 2400x1080, s is min(1.25, 1) = 1, ox is 240 and oy is 0, so the close button's centre
// lands at x = 2030.
Fit FitScreen(int w, int h) {
    float s = std::min(static_cast<float>(w) / kRefW, static_cast<float>(h) / kRefH);
    return {s, (static_cast<float>(w) - kRefW * s) / 2, (static_cast<float>(h) - kRefH * s) / 2};
}

void Quad(IRenderer& r, const Fit& f, const std::string& tex, float cx, float cy, float w, float h, Color c,
          float fill = 1) {
    SpriteDraw d;
    d.texture = tex;
    d.centerX = f.X(cx);
    d.centerY = f.Y(cy);
    d.width = w * f.s;
    d.height = h * f.s;
    d.tint = c;
    d.fillAmount = fill;
    r.DrawSprite(d);
}

void Label(IRenderer& r, const Fit& f, const std::string& text, float cx, float cy, float w, float px,
           bool bold, int align, Color c) {
    TextDraw t;
    t.text = text;
    t.centerX = f.X(cx);
    t.centerY = f.Y(cy);
    t.boxWidth = w * f.s;
    t.boxHeight = px * 1.4f * f.s;
    t.fontPx = px * f.s;
    t.bold = bold;
    t.align = align;
    t.color = c;
    r.DrawText(t);
}

// Rounds up, so the countdown shows 1 until the last frame is used: 121 frames give 3, 120 give 2,
// 1 gives 1 and 0 gives 0.
int SecondsLeft(int frames) {
    return std::max(0, (frames + 59) / 60);
}

}  // namespace

AdCard::AdCard(Kind kind, int skipFrames, Hooks hooks)
    : m_kind(kind),
      m_length(kind == Kind::Video ? AdBehaviour::kVideoFrames : AdBehaviour::kInterstitialFrames),
      m_skipFrames(skipFrames),
      m_hooks(std::move(hooks)) {}

bool AdCard::Closable() const {
    return m_kind == Kind::Video ? m_finished : m_elapsed >= AdBehaviour::kInterstitialCloseFrames;
}

// Elapsed is counted first, so the first call sees frame 1. *end is written only when the result
// is true, and the caller must then stop ticking the card.
bool AdCard::Tick(bool autoClose, End* end) {
    ++m_elapsed;
    // Leaving does not end the card. It is handled before a close, so if both were requested since
    // the last tick, onLeave still runs.
    if (m_leaveRequested) {
        m_leaveRequested = false;
        if (m_hooks.onLeave) m_hooks.onLeave();
    }
    if (m_closeRequested) {
        *end = m_kind == Kind::Interstitial ? End::Closed : m_finished ? End::Finished : End::Skipped;
        return true;
    }
    if (m_kind == Kind::Video) {
        // A skipFrames of 0 turns this off. It is tested before the finish below, so a skipped
        // video never fires onFinished; with 120 the card ends on its 120th tick.
        if (!m_finished && m_skipFrames > 0 && m_elapsed >= m_skipFrames) {
            *end = End::Skipped;
            return true;
        }
        if (!m_finished && m_elapsed >= m_length) {
            // Setting the flag makes onFinished fire once, and also makes the video closable. With
            // autoClose, the hook runs first and the card ends in the same tick.
            m_finished = true;
            if (m_hooks.onFinished) m_hooks.onFinished();
        }
        if (m_finished && autoClose) {
            *end = End::Finished;
            return true;
        }
    } else if (autoClose && m_elapsed >= m_length) {
        *end = End::Closed;
        return true;
    }
    return false;
}

void AdCard::CloseButtonCentre(int screenW, int screenH, float* x, float* y) {
    Fit f = FitScreen(screenW, screenH);
    *x = f.X(kCloseX);
    *y = f.Y(kCloseY);
}

void AdCard::ButtonBoxes(int screenW, int screenH, float close[4], float learnMore[4]) {
    Fit f = FitScreen(screenW, screenH);
    const float r = kCloseRadius * f.s;
    // Converts centres to top-left corners. At 1920x1080 the boxes are {1724, 44, 132, 132} and
    // {760, 843, 400, 124}. The close box encloses a round button: HandleInput measures distance
    // from the centre, so the box's corners lie outside it.
    const float box[2][4] = {
        {f.X(kCloseX) - r, f.Y(kCloseY) - r, 2 * r, 2 * r},
        {f.X(kLearnX - kLearnW / 2), f.Y(kLearnY - kLearnH / 2), kLearnW * f.s, kLearnH * f.s}};
    std::copy(box[0], box[0] + 4, close);
    std::copy(box[1], box[1] + 4, learnMore);
}

bool AdCard::HandleInput(const InputEvent& ev, int screenW, int screenH) {
    Fit f = FitScreen(screenW, screenH);
    // Closable() is part of the test, so a press made before the button appears does not count,
    // even if the release comes after.
    auto onClose = [&] {
        float dx = ev.x - f.X(kCloseX), dy = ev.y - f.Y(kCloseY), r = kCloseRadius * f.s;
        return Closable() && dx * dx + dy * dy <= r * r;
    };
    auto onLearnMore = [&] {
        return std::abs(ev.x - f.X(kLearnX)) <= kLearnW * f.s / 2 &&
               std::abs(ev.y - f.Y(kLearnY)) <= kLearnH * f.s / 2;
    };
    switch (ev.type) {
        case InputType::PointerDown:
            m_pressOnClose = onClose();
            m_pressOnLearnMore = !m_pressOnClose && onLearnMore();
            return true;
        case InputType::PointerMove:
            return true;
        case InputType::PointerUp:
            // A button fires only when press and release both land on it; sliding off before the
            // release cancels it.
            if (m_pressOnClose && onClose()) m_closeRequested = true;
            if (m_pressOnLearnMore && onLearnMore()) m_leaveRequested = true;
            m_pressOnClose = m_pressOnLearnMore = false;
            return true;
        case InputType::Back:
            // The back key closes the ad only once its close button is up.
            if (Closable()) m_closeRequested = true;
            return true;
        case InputType::AppPause:
        case InputType::AppResume:
            return true;  // the ad keeps the game paused until it closes
        // These pass through to the caller. A resize needs no work here because the layout is
        // recomputed from the screen size on each call.
        case InputType::Quit:
        case InputType::Resize:
            return false;
    }
    return false;
}

void AdCard::Draw(IRenderer& r, int screenW, int screenH, bool haveArt, bool haveCloseIcon) const {
    Fit f = FitScreen(screenW, screenH);
    const Color ink{0.17f, 0.22f, 0.27f, 1}, soft{0.36f, 0.42f, 0.48f, 1}, white{1, 1, 1, 1};
    // The backdrop uses raw screen pixels instead of the fit, so it also covers the margins around
    // the scaled card.
    SpriteDraw back;
    back.texture = "@white";
    back.centerX = screenW / 2.0f;
    back.centerY = screenH / 2.0f;
    back.width = static_cast<float>(screenW);
    back.height = static_cast<float>(screenH);
    back.tint = {0.18f, 0.23f, 0.27f, 1};
    r.DrawSprite(back);
    if (haveArt) {
        Quad(r, f, "ui/adCard.svg", kRefW / 2, kRefH / 2, kRefW, kRefH, white);
    } else {
        // Without the artwork, plain rectangles stand in for the panel, header, picture and button
        // at reference coordinates.
        Quad(r, f, "@white", 960, 540, 1800, 980, {0.93f, 0.95f, 0.96f, 1});
        Quad(r, f, "@white", 960, 110, 1800, 120, {0.78f, 0.82f, 0.85f, 1});
        Quad(r, f, "@white", 960, 520, 1000, 540, {0.80f, 0.90f, 0.96f, 1});
        Quad(r, f, "@white", kLearnX, kLearnY, kLearnW, kLearnH, {0.68f, 0.72f, 0.76f, 1});
    }
    Label(r, f, Tr("ad.card.title"), 960, 110, 800, 60, true, 0, ink);
    Label(r, f, Tr("ad.card.copy"), 960, 210, 1400, 44, false, 0, soft);
    Label(r, f, Tr("ad.card.learnMore"), kLearnX, kLearnY, kLearnW, 44, true, 0, ink);

    // This can go negative: without autoClose, a card stays up past its length until it is closed.
    // An interstitial then shows no countdown.
    int left = m_length - m_elapsed;
    std::string countdown;
    if (m_kind == Kind::Video)
        countdown = m_finished ? Tr("ad.card.rewardEarned")
                               : Tr("ad.card.rewardIn", {{"n", std::to_string(SecondsLeft(left))}});
    else if (left > 0)
        countdown = Tr("ad.card.endsIn", {{"n", std::to_string(SecondsLeft(left))}});
    if (!countdown.empty()) Label(r, f, countdown, 330, 110, 480, 40, false, -1, ink);

    if (m_kind == Kind::Video) {
        // Clamped because a finished video keeps counting while it waits to be closed. Frame 150
        // of 300 gives 0.5.
        float done = std::clamp(static_cast<float>(m_elapsed) / static_cast<float>(m_length), 0.0f, 1.0f);
        Quad(r, f, "@white", 960, 820, 1000, 20, {0.55f, 0.60f, 0.66f, 1});
        Quad(r, f, "@white", 960, 820, 1000, 20, {0.16f, 0.56f, 0.88f, 1}, done);
    }
    if (Closable()) {
        if (haveCloseIcon) {
            Quad(r, f, "ui/iconClose.svg", kCloseX, kCloseY, kCloseRadius * 2, kCloseRadius * 2, white);
        } else {
            Quad(r, f, "@circle", kCloseX, kCloseY, kCloseRadius * 2, kCloseRadius * 2, ink);
            Label(r, f, "X", kCloseX, kCloseY, kCloseRadius * 2, 56, true, 0, white);
        }
    }
}

}  // namespace tr
