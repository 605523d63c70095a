/*
 * Decides between a GPU and a software renderer for a window. QueryDisplayGl gathers what SDL and
 * the X server report; PickRenderer turns that, the requested choice and an environment value into
 * a verdict with its reason, without calling SDL or X itself.
 */
#include "platform/backend/sdl/RendererPick.h"

#include <SDL.h>

#ifdef TR_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace tr {

DisplayGl QueryDisplayGl(SDL_Window* window) {
    DisplayGl d;
    d.videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
#ifdef TR_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (d.videoDriver == "x11" && window && SDL_GetWindowWMInfo(window, &info) &&
        info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
        // From here on an empty string means the server was asked and has none; unset means it
        // could not be asked.
        d.gpuExtension = "";
        // Xvfb offers none of these; a desktop server with a GPU offers DRI3 or DRI2, NVIDIA's driver NV-GLX.
        for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0, event = 0, error = 0;
            if (XQueryExtension(info.info.x11.display, name, &opcode, &event, &error)) {
                d.gpuExtension = name;
                break;
            }
        }
    }
#else
    (void)window;
#endif
    return d;
}

// The first rule that applies wins: an explicit choice beats the environment value, which beats
// what the display shows, and doubt goes to the GPU.
RendererPick PickRenderer(RendererChoice choice, const DisplayGl& display, const char* libglAlwaysSoftware) {
    if (choice == RendererChoice::Software) return {true, "asked for with --renderer software"};
    if (choice == RendererChoice::Gpu) return {false, "asked for with --renderer gpu"};
    const std::string forced = libglAlwaysSoftware ? libglAlwaysSoftware : "";
    // Unset, empty and "0" all leave the decision to the display.
    if (!forced.empty() && forced != "0")
        return {true, "LIBGL_ALWAYS_SOFTWARE=" + forced + ": GL would be software"};
    if (display.videoDriver != "x11")
        return {false, "the " + display.videoDriver + " video driver may have a GPU"};
    if (!display.gpuExtension) return {false, "built without X11: cannot tell whether GL has a GPU"};
    if (display.gpuExtension->empty())
        return {true, "no GPU GL on this display: the X server has no DRI3, DRI2 or NV-GLX"};
    return {false, "the X server has " + *display.gpuExtension};
}

}  // namespace tr
