// The seam between the engine layer and a backend (SDL window, headless or a browser page).
// The engine computes every draw in screen pixels; a backend only rasterises, plays and polls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tr {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// One textured quad in screen pixels. The texture is an SVG file path relative to the assets folder
// ("rooms/room1/items/Sock1.svg"), or a built-in: "@white" (plain), "@circle" (soft round dot).
struct SpriteDraw {
    std::string texture;
    float centerX = 0, centerY = 0;  // screen pixels, origin top left
    float width = 0, height = 0;     // screen pixels, before rotation; negative flips
    float angleDeg = 0;              // counter-clockwise on screen
    Color tint;
    float fillAmount = 1;  // horizontal fill from the left, 0..1
    bool operator==(const SpriteDraw&) const = default;
};

struct TextDraw {
    std::string text;
    float centerX = 0, centerY = 0;  // centre of the text box, screen pixels
    float boxWidth = 0, boxHeight = 0;
    float fontPx = 32;  // font height in screen pixels
    bool bold = false;
    int align = 0;  // -1 left, 0 centre, 1 right (within the box)
    Color color;
    float angleDeg = 0;
    float sizeScale = 1;  // screen pixels per reference pixel, for the <size=N> tag
    bool operator==(const TextDraw&) const = default;
};

struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& d) = 0;
    virtual void DrawText(const TextDraw& d) = 0;
    virtual void SetClip(const ClipRect* clip) = 0;  // nullptr clears
    virtual void EndFrame() = 0;                     // presents (window) or keeps the surface (headless)
    // Writes what was drawn last as a PNG; false with a message in *error on failure.
    virtual bool SavePng(const std::string& path, std::string* error) = 0;
    // Pixel size of the SVG's own width/height attributes (0,0 when unreadable).
    virtual void SvgSize(const std::string& texture, int* w, int* h) = 0;
    // Pictures the next scene will draw, at the size and place they will be drawn: a renderer may get
    // them ready ahead of time. Asking twice is harmless.
    virtual void Prefetch(const std::vector<SpriteDraw>& draws) { (void)draws; }
    // Labels the next scene will draw (text, size, weight, box): a renderer may lay them out ahead.
    virtual void PrefetchTexts(const std::vector<TextDraw>& texts) { (void)texts; }
    // A scene has been loaded: pictures only the old scene drew may go after the new one's first frame.
    virtual void SceneLoaded() {}

    // Still frames. The engine compares each frame's calls with those of the frame it last drew; when
    // they are the same and NeedsRedraw() is false it calls SkipFrame() instead: nothing is drawn or
    // presented and the screen keeps its picture.
    // True when the same calls could now draw something else than the screen shows: a picture arrived or
    // was stood in for, the screen's contents were lost or resized, or the frame is to be kept (a
    // screenshot). A renderer that cannot tell says true.
    virtual bool NeedsRedraw() const { return true; }
    // A frame with nothing new to draw: the work a renderer does between frames (uploads, labels laid out
    // ahead, freeing) still goes on.
    virtual void SkipFrame() {}
    // Checking the skipping (TR_DAMAGE_VERIFY=1 draws every frame): the frame about to be drawn has the
    // same calls as the last one, so its pixels must be the same too; one that differs counts as a
    // missed redraw.
    virtual void CheckNextFrame(bool expectSame) { (void)expectSame; }
    virtual long long MissedRedraws() const { return 0; }
};

class IAudio {
public:
    virtual ~IAudio() = default;
    // Clip names are file stems under assets/audio ("toolClick" -> assets/audio/toolClick.wav or .ogg).
    // Returns the clip's length in seconds, or a negative value when it cannot be loaded.
    virtual float LoadClip(const std::string& clip) = 0;
    // A voice is one audio source; ids are chosen by the engine and stay stable.
    virtual void Play(int voice, const std::string& clip, float volume, bool loop, bool muted) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume, bool muted) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void Pause(bool paused) = 0;  // all voices, as when the app goes to the background
};

// Which of SDL's renderers a window draws with. Auto takes the software one when GL on this display could
// only be a software rasteriser (it then costs more CPU and memory than SDL's own software drawing).
enum class RendererChoice { Auto, Gpu, Software };

// The renderer a backend draws with ("software", "opengl", ...) and why it was chosen.
struct RendererFacts {
    std::string name;
    std::string reason;
};

enum class InputType { PointerDown, PointerMove, PointerUp, Back, Quit, AppPause, AppResume, Resize };

struct InputEvent {
    InputType type = InputType::PointerMove;
    float x = 0, y = 0;         // screen pixels for pointer events
    int width = 0, height = 0;  // for Resize
};

class IBackend {
public:
    virtual ~IBackend() = default;
    virtual bool Headless() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Seconds since the previous call (headless: exactly 1/60).
    virtual double NextFrameDelta() = 0;
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Pushes scripted input through the backend's own queue (SDL: its event queue; headless: direct).
    virtual void InjectEvent(const InputEvent& e) = 0;
    // Headless draws only when a screenshot is due (or every frame when asked); the window every frame.
    virtual bool WantsDraw() const = 0;
    virtual void RequestDrawNextFrame() = 0;
    virtual IRenderer& Renderer() = 0;
    virtual IAudio& Audio() = 0;
    virtual void SetScreenSaverEnabled(bool enabled) = 0;
    // Hands a checked web address to the platform's own opener (headless: nothing to open); false with a
    // reason when the platform refused it.
    virtual bool OpenUrl(const std::string& url, std::string* error) = 0;
    virtual RendererFacts RendererInUse() const = 0;
    // The languages the device's user prefers, most wanted first ("de-DE", "fr"); none headless.
    virtual std::vector<std::string> PreferredLanguages() const { return {}; }
    // The game now speaks code (a page tells the browser so).
    virtual void LanguageChanged(const std::string& code) { (void)code; }
    // Vibrates where the device can (on and off times in ms, starting with on); elsewhere nothing.
    virtual void Vibrate(const std::vector<int>& patternMs) { (void)patternMs; }
    // Whether the window fills the desktop (F11 or Alt+Enter toggles it); never headless.
    virtual bool Fullscreen() const { return false; }
};

struct BackendOptions {
    int width = 1920, height = 1080;
    std::string assetsDir;  // absolute path of assets/
    std::string title = "Tidy Rooms";
    // Every frame exactly 1/60 s, paced to the wall clock: a recorded play then replays headless frame
    // for frame.
    bool fixedStep = false;
    RendererChoice renderer = RendererChoice::Auto;  // the window's; headless always draws in software
    // Where rasterised pictures are kept between runs: "" the user's cache folder in a window and none
    // headless, "off" none, else that folder.
    std::string pictureCache;
    // Headless: every frame is drawn as a window draws it (still frames skipped), not only screenshots.
    // Checking the skipping (TR_DAMAGE_VERIFY=1) draws every frame too.
    bool drawEveryFrame = false;
};

// Returns nullptr with *error set when no display is available.
std::unique_ptr<IBackend> CreateSdlBackend(const BackendOptions& o, std::string* error);
std::unique_ptr<IBackend> CreateHeadlessBackend(const BackendOptions& o);
// The browser page's canvas, Web Audio and input (only in the web build).
std::unique_ptr<IBackend> CreateWebBackend(const BackendOptions& o);

}  // namespace tr
