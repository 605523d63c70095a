// Tidy Rooms in a web page: the same game on the browser backend, one frame per animation frame.
// The page's address may carry ?ads=MODE (as --ads), ?seed=N, ?scene=NAME and ?room=N (as --start-scene
// and --room); the page exposes its state for tests.
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/ads/AdRecord.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "scenes/Scenes.h"

namespace {

constexpr const char* kStoreDir = "/prefs";
constexpr const char* kStoreFile = "/prefs/prefs.json";

std::unique_ptr<tr::IBackend> g_backend;
tr::GameHooks g_hooks;
// The game booted on the number of room folders alone: the rooms are read in the frame after the first,
// once the player has something on the screen.
bool g_roomsUnread = false;
std::string g_reply;  // what the last tr_web_* query returned; lives until the next query

// clang-format off
EM_JS(char*, tr_js_query, (const char* name), {
    var v = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(char*, tr_js_restore_store, (const char* dir), {
    var w = TRWeb.restoreStore(UTF8ToString(dir));
    var n = lengthBytesUTF8(w) + 1;
    var p = _malloc(n);
    stringToUTF8(w, p, n);
    return p;
});
EM_JS(void, tr_js_load_fonts, (), {
    TRWeb.loadFonts(function() { Module._tr_web_begin(); });
});
// The start's steps on the game's side, beside the page's own (window.tidyrooms.startup()).
EM_JS(void, tr_js_mark, (const char* name), { TRWeb.mark(UTF8ToString(name)); });
// The page's loading screen comes back and says why the game cannot start (as when its code cannot load).
EM_JS(void, tr_js_cannot_start, (const char* why), {
    var error = document.getElementById('loaderror');
    if (error) error.textContent = 'The game could not start: ' + UTF8ToString(why);
    var loading = document.getElementById('loading');
    if (loading) loading.style.display = "";
});
EM_JS(void, tr_js_sync_store, (), { TRWeb.syncStore(); });
EM_JS(void, tr_js_save_store, (), { TRWeb.saveStore(); });
// Why local storage last refused a save, the first time each reason came up ("" when none did).
EM_JS(char*, tr_js_store_refused, (), {
    var why = TRWeb.storeRefused;
    if (!why) return 0;
    TRWeb.storeRefused = "";
    var n = lengthBytesUTF8(why) + 1;
    var p = _malloc(n);
    stringToUTF8(why, p, n);
    return p;
});
// clang-format on

std::string TakeJsString(char* p) {
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

std::string Query(const char* name) {
    return TakeJsString(tr_js_query(name));
}

// A page can be closed at any moment without notice: whatever the frame wrote to the store is saved
// right after it. Other tabs of the game share the store, so the save waits for the tabs' lock and
// starts from the entry as it is then (TRWeb.saveStore, which calls tr_web_save_store).
// The packed data is broken: nothing can be played, and the page and the console say why.
void CannotStart(const std::string& error) {
    tr::Log::Error(error);
    tr_js_cannot_start(error.c_str());
}

void Frame() {
    static bool begun = false;
    if (!begun) {
        begun = true;
        tr_js_mark("firstFrameBegun");
    }
    if (g_roomsUnread && tr::Engine::Get().Time().frameCount > 0) {
        g_roomsUnread = false;
        std::string error;
        int rooms = 0;
        if (!g_hooks.loadData(TR_ASSETS_DIR, &rooms, &error)) {
            emscripten_cancel_main_loop();
            CannotStart(error);
            return;
        }
        tr_js_mark("dataLoaded");
    }
    tr::Engine::Get().Frame();
    if (tr::PreferenceStore::Instance().SavePending())
        tr_js_save_store();
    else
        tr_js_sync_store();
    // (the page tells the player once when local storage refuses; the game logs why)
    const std::string refused = TakeJsString(tr_js_store_refused());
    if (!refused.empty()) tr::Log::Error("progress not kept in local storage: " + refused);
}

}  // namespace

extern "C" {

// The fonts are in: the first scene starts and the browser drives the frames from now on.
EMSCRIPTEN_KEEPALIVE void tr_web_begin() {
    static bool begun = false;
    if (begun) return;
    begun = true;
    tr::DriverOptions options;
    options.headless = false;
    // ?scene=Room&room=3 starts there, as --start-scene and --room do.
    options.startScene = Query("scene");
    g_hooks = GameHooksForDriver();
    const tr::GameHooks& hooks = g_hooks;
    std::string error;
    int rooms = 0;
    // The first scene (the splash's) needs only the number of rooms; a scene asked for by name is built
    // from the data at once.
    if (options.startScene.empty() && hooks.countRooms && hooks.loadData) {
        rooms = hooks.countRooms(TR_ASSETS_DIR);
        g_roomsUnread = true;
    } else if (hooks.loadData) {
        if (!hooks.loadData(TR_ASSETS_DIR, &rooms, &error)) {
            CannotStart(error);
            return;
        }
        tr_js_mark("dataLoaded");
    }
    const std::string room = Query("room");
    if (!room.empty() && room.size() <= 3 && room.find_first_not_of("0123456789") == std::string::npos &&
        std::stoi(room) >= 1 && std::stoi(room) <= rooms)
        options.room = std::stoi(room);
    if (hooks.registerGame) hooks.registerGame();
    tr_js_mark("registered");
    if (hooks.boot) hooks.boot(options);
    tr_js_mark("booted");
    emscripten_set_main_loop(&Frame, 0, false);
}

// Under the tabs' lock, with the store's folder just brought up to date from local storage.
EMSCRIPTEN_KEEPALIVE void tr_web_save_store() {
    std::string error;
    if (!tr::PreferenceStore::Instance().SaveIfChanged(&error))
        tr::Log::Error("preferences not saved: " + error);
}

// One frame at once, outside the animation frames (the page is being hidden and they stop).
EMSCRIPTEN_KEEPALIVE void tr_web_frame_now() {
    if (g_backend) Frame();
}

EMSCRIPTEN_KEEPALIVE const char* tr_web_state() {
    g_reply = tr::StateDump::Build().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return g_reply.c_str();
}

// The active scene's name: a cheap question for a page that waits for a scene (the state is costly).
EMSCRIPTEN_KEEPALIVE const char* tr_web_scene() {
    g_reply = tr::Engine::Get().ActiveSceneName();
    return g_reply.c_str();
}

// "[x,y]" in canvas pixels, or "" when no active object has that path.
EMSCRIPTEN_KEEPALIVE const char* tr_web_screen_of(const char* path) {
    tr::Engine& e = tr::Engine::Get();
    tr::GameObject* go = path ? e.Find(path) : nullptr;
    g_reply.clear();
    if (go) {
        const tr::Vec2 s = e.WorldToScreen(go->Position());
        g_reply = nlohmann::json::array({s.x, s.y}).dump();
    }
    return g_reply.c_str();
}
}

int main() {
    tr::Log::SetEcho("-");
    tr::BackendOptions bo;
    bo.assetsDir = TR_ASSETS_DIR;
    g_backend = tr::CreateWebBackend(bo);
    const std::string ads = Query("ads");
    for (const char* mode : {"fill", "none", "slow", "skip", "fail", "off"})
        if (ads == mode) tr::AdSettings::mode = ads;
    tr::Engine& e = tr::Engine::Get();
    e.Init(g_backend.get(), bo.assetsDir);
    tr_js_mark("engineInit");
    const std::string seed = Query("seed");
    char* end = nullptr;
    const unsigned long s = std::strtoul(seed.c_str(), &end, 10);
    e.Seed(!seed.empty() && end && *end == '\0' ? uint32_t(s) : uint32_t(std::time(nullptr)));
    tr::Clock::Reset();

    const std::string storeWarning = TakeJsString(tr_js_restore_store(kStoreDir));
    if (!storeWarning.empty()) tr::Log::Warning(storeWarning);
    tr::PreferenceStore::Instance().Open(kStoreFile, [](const std::string& w) { tr::Log::Warning(w); });

    tr_js_load_fonts();
    return 0;
}
