// The window's SDL events as the game's input: the mouse and the first finger as the one pointer
// (whichever pressed first holds it until it lets go; SDL's mouse copies of touches are dropped), Escape
// and the Android back key as Back, closing as Quit (once), focus loss, minimising and going to the
// background as AppPause (and back as AppResume). What an event asks of the window itself (a new size, a
// redraw, a lost renderer, fullscreen) is handed back to the backend, which owns the window.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/Backend.h"

namespace tr {

class SdlInput {
public:
    // What the window must do after an event; the game's own input is already in `out` then.
    enum class WindowChange {
        None,
        SizeChanged,       // the window may have a new size: the backend measures it and sends Resize
        Redraw,            // the window shows again: drawn again even if nothing in it changed
        RendererLost,      // every texture is gone; they are made again on use
        ToggleFullscreen,  // F11 or Alt+Enter
    };

    // `width` and `height` are the renderer's pixel size: pointer positions are in renderer pixels,
    // which differ from the window's points on high-density screens.
    WindowChange Translate(const SDL_Event& e, SDL_Window* window, int width, int height,
                           std::vector<InputEvent>& out);

private:
    void SetPaused(bool paused, std::vector<InputEvent>& out);
    void Quit(std::vector<InputEvent>& out);

    std::optional<SDL_FingerID> m_finger;
    bool m_mouseHeld = false;
    bool m_paused = false;
    bool m_quitSent = false;
};

}  // namespace tr
