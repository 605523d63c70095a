// The browser backend: the game in a web page, built with Emscripten.
// Supports: a canvas covering the game's area of the page (4:3 to 2.4:1) at the screen's pixel ratio,
// at most 2 (the page letterboxes wider or narrower screens), SVG art rasterised by the browser per size
// bucket, text in DejaVu Sans loaded from the assets, sound through Web Audio (started by the first touch,
// as browsers ask), pointer events as the one pointer (the first finger or the mouse), Escape and the back
// gesture as Back, the page hidden or the phone held upright as AppPause and both over as AppResume, size
// changes as Resize, the screen kept awake, store pages opened in a new tab, the browser's languages, the
// page's lang attribute, vibration through navigator.vibrate where the browser has it.
// Does not: multi-touch, screenshots from inside (the page is captured by the browser), quitting (a
// page is closed by the player).
// Depends on: Emscripten (html5, EM_JS), the page's tidyrooms.js and shell.js, a browser with canvas 2D and
// Web Audio.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/web/WebAudio.h"
#include "platform/backend/web/WebRenderer.h"
#include "platform/core/Strings.h"

namespace tr {

namespace {

constexpr double kMaxFrameSeconds = 0.1;

// clang-format off
EM_JS(void, tr_js_setup, (), { TRWeb.setup(); });
EM_JS(int, tr_js_width, (), { return TRWeb.width; });
EM_JS(int, tr_js_height, (), { return TRWeb.height; });
// The page asks again each time it is shown (the browser lets go of the lock when it is hidden).
EM_JS(void, tr_js_keep_awake, (int awake), { TRWeb.keepAwake(awake); });
// The address was checked by the caller; the new tab gets no handle back to the game's page.
EM_JS(void, tr_js_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
// The browser's languages, most wanted first, one a line.
EM_JS(char*, tr_js_languages, (), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages
               : (navigator.language ? [navigator.language] : []);
    var s = Array.prototype.join.call(list, "\n");
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
EM_JS(void, tr_js_set_lang, (const char* code, const char* turn, const char* notSaved), {
    document.documentElement.lang = UTF8ToString(code);
    TRWeb.setTexts(UTF8ToString(turn), UTF8ToString(notSaved));
});
// The page keeps the patterns it was asked for (TRWeb.pulses), whether or not the device vibrates.
EM_JS(void, tr_js_vibrate, (const int* pattern, int count), {
    var p = [];
    for (var i = 0; i < count; i++) p.push(HEAP32[(pattern >> 2) + i]);
    (TRWeb.pulses = TRWeb.pulses || []).push(p);
    if (navigator.vibrate) navigator.vibrate(p);
});
// clang-format on

class WebBackend;
WebBackend* g_page = nullptr;  // the browser calls back into the one page backend

class WebBackend : public IBackend {
public:
    explicit WebBackend(const BackendOptions& o) : m_renderer(o.assetsDir), m_audio(o.assetsDir) {
        tr_js_setup();
        m_width = std::max(tr_js_width(), 1);
        m_height = std::max(tr_js_height(), 1);
        m_last = emscripten_get_now();
        g_page = this;
    }
    ~WebBackend() override {
        if (g_page == this) g_page = nullptr;
    }

    bool Headless() const override { return false; }
    int ScreenWidth() const override { return m_width; }
    int ScreenHeight() const override { return m_height; }

    double NextFrameDelta() override {
        const double now = emscripten_get_now();
        const double delta = std::clamp((now - m_last) / 1000.0, 0.0, kMaxFrameSeconds);
        m_last = now;
        return delta;
    }

    void PollEvents(std::vector<InputEvent>& out) override {
        out.insert(out.end(), m_queue.begin(), m_queue.end());
        m_queue.clear();
    }
    void InjectEvent(const InputEvent& e) override { m_queue.push_back(e); }
    bool WantsDraw() const override { return true; }
    void RequestDrawNextFrame() override {}
    IRenderer& Renderer() override { return m_renderer; }
    IAudio& Audio() override { return m_audio; }
    void SetScreenSaverEnabled(bool enabled) override { tr_js_keep_awake(enabled ? 0 : 1); }
    // A tab opened without a handle back cannot be seen from here; a pop-up blocker may still stop it.
    bool OpenUrl(const std::string& url, std::string*) override {
        tr_js_open_url(url.c_str());
        return true;
    }

    RendererFacts RendererInUse() const override { return {"canvas2d", "the page's canvas"}; }
    void Vibrate(const std::vector<int>& patternMs) override {
        if (!patternMs.empty()) tr_js_vibrate(patternMs.data(), static_cast<int>(patternMs.size()));
    }

    std::vector<std::string> PreferredLanguages() const override {
        char* p = tr_js_languages();
        std::vector<std::string> out;
        std::string s = p ? p : "";
        std::free(p);
        for (size_t start = 0; start < s.size();) {
            size_t nl = s.find('\n', start);
            if (nl == std::string::npos) nl = s.size();
            if (nl > start) out.push_back(s.substr(start, nl - start));
            start = nl + 1;
        }
        return out;
    }
    // The page's lang follows the game's, for screen readers, fonts and the browser's own translator, and
    // so do the page's own texts (the turn screen, the notice that progress is not kept).
    void LanguageChanged(const std::string& code) override {
        tr_js_set_lang(code.c_str(), Tr("page.turn").c_str(), Tr("page.notSaved").c_str());
    }

    void Resize(int w, int h) {
        m_width = std::max(w, 1);
        m_height = std::max(h, 1);
        InputEvent r{InputType::Resize};
        r.width = m_width;
        r.height = m_height;
        m_queue.push_back(r);
    }

private:
    WebRenderer m_renderer;
    WebAudio m_audio;
    std::vector<InputEvent> m_queue;
    int m_width = 1, m_height = 1;
    double m_last = 0;
};

}  // namespace

std::unique_ptr<IBackend> CreateWebBackend(const BackendOptions& o) {
    return std::make_unique<WebBackend>(o);
}

}  // namespace tr

extern "C" {

// Input from the page, in canvas pixels; kind is an InputType.
EMSCRIPTEN_KEEPALIVE void tr_web_input(int kind, float x, float y) {
    if (!tr::g_page || kind < 0 || kind > int(tr::InputType::Resize)) return;
    tr::InputEvent e;
    e.type = tr::InputType(kind);
    e.x = x;
    e.y = y;
    tr::g_page->InjectEvent(e);
}

EMSCRIPTEN_KEEPALIVE void tr_web_resize(int w, int h) {
    if (tr::g_page) tr::g_page->Resize(w, h);
}
}
