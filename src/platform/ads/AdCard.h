// The full-screen card that stands for an interstitial or a rewarded video while it is on screen:
// "Advertisement", a countdown, a close button once it may be closed, and a video's progress bar.
// It is laid out on the 1920x1080 reference screen and scaled to fit, centred, over a dark backdrop.
#pragma once

#include <functional>

#include "platform/Backend.h"

namespace tr {

class AdCard {
public:
    enum class Kind { Interstitial, Video };
    // How the card went away: an interstitial closed, a video watched to the end, a video cut short.
    enum class End { Closed, Finished, Skipped };

    struct Hooks {
        std::function<void()> onFinished;  // a video reached its end (before it is closed)
        std::function<void()> onLeave;     // the player followed the ad out of the game
    };

    // skipFrames > 0: the video is skipped by itself after that many frames.
    AdCard(Kind kind, int skipFrames, Hooks hooks);

    Kind GetKind() const { return m_kind; }
    int Elapsed() const { return m_elapsed; }
    int Length() const { return m_length; }
    bool Finished() const { return m_finished; }
    bool Closable() const;

    // One frame of the card; true with *end set once it is over. autoClose: headless runs close the card
    // themselves when its time is up, a window waits for the close button.
    bool Tick(bool autoClose, End* end);
    // Pointer and back-key input while the card is up; returns whether the event was the card's.
    bool HandleInput(const InputEvent& ev, int screenW, int screenH);
    void Draw(IRenderer& r, int screenW, int screenH, bool haveArt, bool haveCloseIcon) const;

    // Where the close button sits on a screen of that size (pixels).
    static void CloseButtonCentre(int screenW, int screenH, float* x, float* y);
    // The boxes the close and "Learn more" buttons take a press in, {x, y, w, h} in pixels.
    static void ButtonBoxes(int screenW, int screenH, float close[4], float learnMore[4]);

private:
    Kind m_kind;
    int m_length;
    int m_skipFrames;
    Hooks m_hooks;
    int m_elapsed = 0;
    bool m_finished = false;
    bool m_closeRequested = false;
    bool m_leaveRequested = false;
    bool m_pressOnClose = false;
    bool m_pressOnLearnMore = false;
};

}  // namespace tr
