/*
 * Turns one SDL event at a time into game input appended to `out`, and returns what the window
 * itself must do. Translate() does the sorting; SetPaused() and Quit() drop repeats of a state
 * already reported. The pointer's owner is kept between calls in m_finger and m_mouseHeld: at most
 * one of them is set, and presses from the other source are dropped until it clears.
 */
#include "platform/backend/sdl/SdlInput.h"

namespace tr {

namespace {

// Window points to renderer pixels.
InputEvent Pointer(InputType type, int x, int y, SDL_Window* window, int width, int height) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    InputEvent p;
    p.type = type;
    // In a window 800 points wide with a renderer of 1600 pixels, x = 100 becomes 200. A window
    // size of 0 leaves the position unscaled rather than dividing by zero.
    p.x = ww > 0 ? float(x) * float(width) / float(ww) : float(x);
    p.y = wh > 0 ? float(y) * float(height) / float(wh) : float(y);
    return p;
}

// SDL gives finger positions as fractions of the window, so the renderer's size alone turns them
// into pixels: 0.5 of 1600 is 800.
InputEvent Finger(InputType type, const SDL_TouchFingerEvent& f, int width, int height) {
    InputEvent p;
    p.type = type;
    p.x = f.x * float(width);
    p.y = f.y * float(height);
    return p;
}

bool IsFullscreenKey(const SDL_KeyboardEvent& k) {
    return k.keysym.sym == SDLK_F11 ||
           ((k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT));
}

bool IsBackKey(const SDL_KeyboardEvent& k) {
    return k.keysym.scancode == SDL_SCANCODE_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK ||
           k.keysym.sym == SDLK_AC_BACK;
}

}  // namespace

void SdlInput::SetPaused(bool paused, std::vector<InputEvent>& out) {
    // One change can arrive as several events, such as minimising and losing focus; only the first
    // gives an AppPause.
    if (paused == m_paused) return;
    m_paused = paused;
    out.push_back(InputEvent{paused ? InputType::AppPause : InputType::AppResume});
}

void SdlInput::Quit(std::vector<InputEvent>& out) {
    // Closing the last window makes SDL send both a close event and SDL_QUIT, and either may come
    // first.
    if (m_quitSent) return;
    m_quitSent = true;
    out.push_back(InputEvent{InputType::Quit});
}

SdlInput::WindowChange SdlInput::Translate(const SDL_Event& e, SDL_Window* window, int width, int height,
                                           std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            Quit(out);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, out);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            return WindowChange::RendererLost;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Quit(out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true, out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false, out);
                    return WindowChange::Redraw;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    return WindowChange::Redraw;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    return WindowChange::SizeChanged;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's copies of them as mouse clicks are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // One source holds the pointer until it lets go: a click during a touch is not a second press.
            if (m_finger) break;
            // A press dropped during a touch can have its release come after the finger has
            // lifted; without this check that would be a PointerUp with no PointerDown.
            if (e.type == SDL_MOUSEBUTTONUP && !m_mouseHeld) break;
            m_mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
            out.push_back(
                Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp,
                        e.button.x, e.button.y, window, width, height));
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on with no button held too, so `out` can have a PointerMove before
            // any press.
            if (e.motion.which == SDL_TOUCH_MOUSEID || m_finger) break;
            out.push_back(Pointer(InputType::PointerMove, e.motion.x, e.motion.y, window, width, height));
            break;
        case SDL_FINGERDOWN:
            // One finger only, and none while the mouse button holds the pointer.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || m_finger || m_mouseHeld) break;
            m_finger = e.tfinger.fingerId;
            out.push_back(Finger(InputType::PointerDown, e.tfinger, width, height));
            break;
        case SDL_FINGERMOTION:
            // A finger that was refused at its press never matches here, so its moves and its
            // release are dropped as well.
            if (m_finger && *m_finger == e.tfinger.fingerId)
                out.push_back(Finger(InputType::PointerMove, e.tfinger, width, height));
            break;
        case SDL_FINGERUP:
            if (m_finger && *m_finger == e.tfinger.fingerId) {
                // Frees the pointer for the next press; a second finger already down does not take
                // over, as only a new SDL_FINGERDOWN sets m_finger.
                m_finger.reset();
                out.push_back(Finger(InputType::PointerUp, e.tfinger, width, height));
            }
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which would flip fullscreen back and forth or send Back
            // many times.
            if (e.key.repeat) break;
            if (IsFullscreenKey(e.key)) return WindowChange::ToggleFullscreen;
            if (IsBackKey(e.key)) out.push_back(InputEvent{InputType::Back});
            break;
        default:
            break;
    }
    return WindowChange::None;
}

}  // namespace tr
