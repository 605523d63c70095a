// Choosing the window's renderer: SDL's GL renderer on a GPU, SDL's own software renderer drawing into the
// window's framebuffer where GL could only be a software rasteriser (no GL library is loaded then).
#pragma once

#include <optional>
#include <string>

#include "platform/Backend.h"

struct SDL_Window;

namespace tr {

// What the display tells about its GL.
struct DisplayGl {
    std::string videoDriver;  // SDL's ("x11", "wayland", ...)
    // On X11: the server's extension that lets GL run on a GPU ("DRI3", "DRI2", "NV-GLX"), "" when it has
    // none. Unset where it cannot be told (another video driver, or a build without X11).
    std::optional<std::string> gpuExtension;
};

struct RendererPick {
    bool software = false;
    std::string reason;
};

// Asks the window's X server (when SDL runs on X11) for the extensions a GPU's GL needs.
DisplayGl QueryDisplayGl(SDL_Window* window);

// libglAlwaysSoftware: the LIBGL_ALWAYS_SOFTWARE environment variable (null when unset).
RendererPick PickRenderer(RendererChoice choice, const DisplayGl& display, const char* libglAlwaysSoftware);

}  // namespace tr
