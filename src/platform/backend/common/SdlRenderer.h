// Drawing over any SDL_Renderer: the window's, or a software one on a surface for the headless mode.
// SVGs are rasterised on worker threads at the size they are shown (a large picture only as far as the
// screen shows it); the render thread only uploads finished bitmaps. A frame that needs a picture that
// is not ready waits for the workers and is then drawn whole, so no frame shows a gap. In a window a
// size that is still changing scales the nearest picture until it holds still. Pictures are kept per
// scene (what the current scene drew and what was asked for ahead of the next one) within a byte budget.
// A window's very first pictures are the exception: they appear as they are ready (see Sprite).
// Text is laid out with SDL_ttf.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/common/RasterPool.h"
#include "platform/backend/common/RichTextSurface.h"
#include "platform/core/TextLayout.h"
#include "platform/draw/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace tr {

class SdlRenderer : public IRenderer {
public:
    // Built-ins report these as their size.
    static constexpr int kWhiteSize = 16;
    static constexpr int kCircleSize = 128;
    // A picture within this many pixels of the shown size is drawn 1:1 at its own size.
    static constexpr int kOneToOnePixels = 2;
    // Pictures rasterised turned are kept under this prefix, their angle and their texture.
    static constexpr const char* kTurnedPrefix = "@turned ";

    // acquire is asked for the SDL_Renderer at the first draw (and again after ReleaseRenderer).
    // With presentToWindow a frame is drawn straight to the window and presented; its pixels are read
    // back only for a frame asked for with CaptureNextFrame.
    SdlRenderer(std::string assetsDir, std::function<SDL_Renderer*()> acquire, bool presentToWindow);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& d) override;
    void DrawText(const TextDraw& d) override;
    void SetClip(const ClipRect* clip) override;
    void EndFrame() override;
    bool SavePng(const std::string& path, std::string* error) override;
    void SvgSize(const std::string& texture, int* w, int* h) override;
    void Prefetch(const std::vector<SpriteDraw>& draws) override;
    void PrefetchTexts(const std::vector<TextDraw>& texts) override;
    void SceneLoaded() override;
    bool NeedsRedraw() const override;
    void SkipFrame() override;
    void CheckNextFrame(bool expectSame) override;
    long long MissedRedraws() const override { return m_missedRedraws; }

    // The window's contents were lost (uncovered, restored): the next frame is drawn even if still.
    void ScreenLost() { m_stale = true; }
    // The first pictures are drawn as they are ready, not waited for, until a frame has all it drew (a
    // window's first scene comes in stages instead of one long first frame).
    void SetFirstPicturesInStages(bool on) { m_complete = !on; }
    // Pictures held at an angle rasterised turned (on unless a benchmark compares).
    void SetTurnedPictures(bool on) { m_turnedOn = on; }
    // False when the last frame was skipped (a window with vsync then has to pace the loop itself).
    bool PresentedLastFrame() const { return m_presented; }

    // Destroys every texture made with the current SDL_Renderer, before that renderer goes away
    // or after its device was lost; the next draw asks acquire again.
    void ReleaseRenderer();
    // Called after every EndFrame and SkipFrame (the headless backend's one-shot draw request ends there).
    void SetFrameEndListener(std::function<void()> listener) { m_onFrameEnd = std::move(listener); }
    // Pictures are read from and kept in cache (null: rasterised every time).
    void UsePictureCache(std::shared_ptr<PictureCache> cache) { m_pool->SetCache(std::move(cache)); }
    // The next frame's pixels are kept for SavePng (a window's back buffer is gone after the present).
    void CaptureNextFrame() { m_captureNext = true; }
    // What the last frame asked for, in order (the raw drawing benchmark replays it).
    const std::vector<DrawCommand>& LastFrame() const { return m_commands; }
    // How a label is laid out in its box when drawn (the lines, the size after any shrinking).
    LaidOutText LayOut(const TextDraw& d);
    Color LastClear() const { return m_clear; }

    struct Stats {
        size_t textureBytes = 0;
        int pictures = 0;
        int pending = 0;
        long long waitedFrames = 0;  // frames that had to wait for a picture
        long long rasterised = 0;
        long long sceneLoads = 0;
        long long textsLaidOut = 0;  // label textures made
        long long rasterJobs = 0;    // pieces handed to the workers (a large picture in bands is several)
    };
    Stats GetStats() const;
    // Blocks until every picture asked for so far is rasterised and uploaded.
    void FinishPending();

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: the picture cannot be rasterised (placeholder)
        int askedW = 0, askedH = 0;      // the size it was asked for
        int w = 0, h = 0;                // the whole picture's rasterised size
        SDL_Rect part{0, 0, 0, 0};       // what the texture holds, in whole-picture pixels
        bool cropped = false;
        bool opaque = false;
        long long reservedLoad = -1;  // asked for ahead: the scene load it was asked before (-1: not)
        uint64_t lastUsed = 0;
        bool Reserved() const { return reservedLoad >= 0; }
        size_t Bytes() const { return texture ? size_t(part.w) * size_t(part.h) * 4 : 0; }
    };
    struct Pending {
        std::vector<uint64_t> jobs;  // one, or the bands of a large picture rasterised side by side
        size_t bandsLeft = 0;
        SDL_Texture* texture = nullptr;  // filled as its bands go up
        bool opaque = true;
        std::string error;  // a band that could not be rasterised
        int askedW = 0, askedH = 0;
        SDL_Rect part{0, 0, 0, 0};
        bool cropped = false;
        long long reservedLoad = -1;
        bool Banded() const { return jobs.size() > 1; }
    };
    // What one draw needs: a size and, for a large picture partly off screen, the part it shows.
    struct Need {
        int w = 0, h = 0;
        SDL_Rect part{0, 0, 0, 0};
        bool cropped = false;
        bool visible = true;
    };
    struct SvgSource {
        bool ok = false;
        std::shared_ptr<const std::string> text;
        float w = 0, h = 0;
        bool cuts = false;  // a part of it can be rasterised on its own (its box has its own shape)
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;  // text, font px, bold, fitted box
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        bool coloured = false;        // drawn in its own colours (rich text): tinted by alpha only
        long long reservedLoad = -1;  // laid out ahead of the next scene, as pictures are
        bool Reserved() const { return reservedLoad >= 0; }
    };

    bool EnsureRenderer();
    const SvgSource& Source(const std::string& texture);
    std::string FullPath(const std::string& texture) const;
    Need NeedFor(const SpriteDraw& d) const;
    Picture* FindPicture(const std::string& texture, const Need& n);
    Picture* StandIn(const std::string& texture, const Need& n);
    bool Ask(const std::string& texture, const Need& n, bool reserve);
    void UploadFinished(bool all = false);
    const Texture* BuiltIn(const std::string& texture);
    const Texture* TextTexture(const TextDraw& d);
    static TextKey KeyFor(const TextDraw& d);
    void LayOutTextsAhead();
    TTF_Font* Font(bool bold, int px);
    void Record(const DrawCommand& c);  // kept for drawing the frame again, then drawn
    void Execute(const DrawCommand& c);
    void Sprite(const SpriteDraw& d);
    void Text(const TextDraw& d);
    void DrawPlaceholder(float cx, float cy, float w, float h, float angleDeg, float alpha);
    // A picture held at a fixed angle in a window is rasterised with the turn folded in and copied
    // unturned (turning a picture costs the software renderer far more than copying it); one that is
    // turning draws as any other. True when the turned picture was drawn.
    bool DrawTurned(const SpriteDraw& d, const Need& n);
    void AskTurned(const std::string& key, const SpriteDraw& d, const Need& n);
    void DrawPicture(const Picture& p, const SpriteDraw& d);
    void Copy(SDL_Texture* t, int texW, int texH, float left, float top, float w, float h, float srcFill,
              float pivotX, float pivotY, float angleDeg, Color tint, bool flipX, bool flipY);
    void Clear();
    // Checking mode: compares the drawn frame with the one before (read back from the renderer).
    void CheckFrame();
    void Warn(const std::string& what, const std::string& line);
    void EvictUnused();
    void DropPicture(const std::string& texture, size_t index);
    // Textures no longer drawn go about a megabyte a frame, so a scene change does not free them all at once.
    void Discard(SDL_Texture* t);
    void DestroyDiscarded(bool all);
    // Sends the next rows of the front finished picture (or band); true once all of it is up.
    bool UploadRows(RasterResult& r, Pending& into, size_t budget, size_t* sent);
    // Moves a picture whose every band is up from the pending ones to the pictures.
    void Finalise(const std::string& texture, size_t index);

    std::string m_assetsDir;
    std::function<SDL_Renderer*()> m_acquire;
    bool m_presentToWindow;
    std::function<void()> m_onFrameEnd;
    SDL_Renderer* m_renderer = nullptr;
    int m_outW = 0, m_outH = 0;
    int m_maxTextureSide = 4096;
    bool m_hasFrame = false;
    uint64_t m_frame = 1;
    size_t m_pictureBytes = 0;
    bool m_captureNext = false;
    bool m_capture = false;
    SDL_Surface* m_shot = nullptr;  // the captured window frame
    bool m_missed = false;          // this frame needs a picture that is not ready
    bool m_replaying = false;
    bool m_sceneLoaded = false;
    bool m_stale = false;      // the same calls would now draw something else (a stand-in was drawn)
    bool m_presented = false;  // the last frame was drawn and presented, not skipped
    bool m_complete = true;    // a frame has been drawn with every picture it asked for
    bool m_drewPicture = false, m_waitedOut = false;  // this frame drew a picture, left one out
    // The last drawn frame left a picture out: the first picture to arrive after it has it drawn again (the
    // frames between are left as they were, so making a large texture is not a drawn frame's work too).
    bool m_leftOut = false;
    // Checking that still frames come out the same: the last frame's pixels.
    bool m_check = false, m_expectSame = false;
    std::vector<uint32_t> m_checkPixels;
    int m_checkW = 0, m_checkH = 0;
    long long m_missedRedraws = 0;
    // Turned pictures drawn without their turned raster in this and the last drawn frame, by key: one
    // drawn the same in two frames in a row, or in a frame left as it was, is held at that angle.
    std::map<std::string, std::pair<SpriteDraw, Need>> m_turnSeen, m_turnSeenBefore;
    bool m_turnedOn = true;
    Color m_clear;
    std::vector<DrawCommand> m_commands;
    long long m_waitedFrames = 0;
    long long m_rasterised = 0;
    long long m_sceneLoads = 0;

    std::unique_ptr<RasterPool> m_pool;
    std::deque<RasterResult> m_ready;  // rasterised, waiting for their turn to be uploaded
    int m_uploadedRows = 0;            // of the front finished picture, which goes up in strips
    std::vector<std::pair<SDL_Texture*, size_t>> m_discarded;  // with their bytes
    std::map<std::string, SvgSource> m_sources;
    std::map<std::string, std::vector<Picture>> m_pictures;
    std::map<std::string, std::vector<Pending>> m_pending;
    std::map<std::string, std::tuple<int, int, uint64_t>> m_settling;  // size asked for, since which frame
    std::map<std::string, Texture> m_builtIns;
    std::map<TextKey, Texture> m_textTextures;
    std::deque<std::pair<TextDraw, long long>> m_textsAhead;  // asked for ahead (and when), a couple a frame
    long long m_textsLaidOut = 0;
    long long m_rasterJobs = 0;
    struct FontFace {
        TTF_Font* font = nullptr;
        int px = 0;
    };
    std::map<bool, FontFace> m_fonts;  // by boldness
    std::set<std::string> m_warned;
    bool m_ttfReady = false;
    RichTextSurface m_richText{m_assetsDir};
};

}  // namespace tr
