/*
 * Builds one JSON document of the running game's state and keeps the registry of game classes
 * whose static fields belong in it. Classes hand over a dump callback and, if they like, a reset
 * callback. Build calls the dumps and joins them with the object list and the records of the
 * engine, preferences, sounds and log, while ResetAllStatics runs the resets and leaves the
 * registry filled. Reset empties the registry itself, so a class must register again before its
 * statics appear in a later dump.
 */
#include "platform/engine/StateDump.h"

#include <map>

#include "platform/Backend.h"
#include "platform/audio/SoundRecord.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UrlOpener.h"

namespace tr {

namespace {
struct StaticsEntry {
    std::string name;
    std::function<nlohmann::json()> dump;
    std::function<void()> reset;
};
// The list is made on the first call, so a class may register from a static initialiser in another
// source file, whatever order those run in.
std::vector<StaticsEntry>& Registry() {
    static std::vector<StaticsEntry> r;
    return r;
}

}  // namespace

void StateDump::RegisterStatics(const std::string& className, std::function<nlohmann::json()> dump,
                                std::function<void()> reset) {
    // Registering a name again swaps the callbacks in place, so each class has one entry and its
    // old callbacks are never run again.
    for (auto& e : Registry())
        if (e.name == className) {
            e.dump = std::move(dump);
            e.reset = std::move(reset);
            return;
        }
    Registry().push_back({className, std::move(dump), std::move(reset)});
}

void StateDump::ResetAllStatics() {
    for (auto& e : Registry())
        if (e.reset) e.reset();
}

void StateDump::Reset() {
    Registry().clear();
}

nlohmann::json StateDump::Objects() {
    Engine& e = Engine::Get();
    nlohmann::json objs = nlohmann::json::array();
    e.ForEachObject([&](GameObject* g) {
        nlohmann::json o;
        o["path"] = PathOf(g);
        o["name"] = g->name;
        o["tag"] = g->tag;
        o["active"] = g->ActiveInHierarchy();
        o["activeSelf"] = g->activeSelf;
        o["position"] = VecJson(g->Position());
        o["localPosition"] = VecJson(g->localPosition);
        o["rotation"] = g->Rotation();
        o["localScale"] = VecJson(g->localScale);
        Vec2 s = e.WorldToScreen(g->Position());
        o["screen"] = {s.x, s.y};
        o["layer"] = g->layer;
        nlohmann::json comps = nlohmann::json::array();
        nlohmann::json fields = nlohmann::json::object();
        for (auto& c : g->Components()) {
            comps.push_back(c->TypeName());
            const ComponentHooks& hooks = c->Type().hooks;
            // The hook writes straight into the object's own entry, beside "path" and "name", as
            // Collider2D does with "colliderEnabled". A hook that reuses one of those keys
            // replaces its value.
            if (hooks.dump) hooks.dump(*c, o);
            // Engine components get an "engine.<type>" key, and only when they have something to
            // tell. Game components go under "fields" and appear even with no fields of their own,
            // since "enabled" is put in first. DumpFieldsOf merges into the JSON object it is
            // given, so that entry is kept.
            if (hooks.engine) {
                nlohmann::json extra = nlohmann::json::object();
                c->DumpFields(extra);
                if (!extra.empty()) o[std::string("engine.") + c->TypeName()] = extra;
            } else {
                nlohmann::json f = nlohmann::json::object();
                f["enabled"] = c->enabled;
                c->DumpFields(f);
                fields[c->TypeName()] = f;
            }
        }
        o["components"] = comps;
        if (!fields.empty()) o["fields"] = fields;
        objs.push_back(o);
    });
    return objs;
}

nlohmann::json StateDump::Build() {
    Engine& e = Engine::Get();
    nlohmann::json d;
    d["scene"] = e.ActiveSceneName();
    d["frame"] = e.Time().frameCount;
    d["time"] = e.Time().time;
    d["paused"] = e.Time().paused;
    // With no backend the "backend" key is left out altogether, so a reader of the dump must not
    // count on it.
    if (const IBackend* b = e.Backend()) {
        const RendererFacts r = b->RendererInUse();
        d["backend"] = {
            {"headless", b->Headless()},
            {"screen", {b->ScreenWidth(), b->ScreenHeight()}},
            {"renderer", r.name},
            {"rendererReason", r.reason},
            {"fullscreen", b->Fullscreen()},
            {"prefsWrites", PreferenceStore::Instance().BackgroundWriting() ? "background" : "sync"}};
        // Frames drawn and frames left as they were (nothing drawn had changed).
        const FrameDamage::Counts& f = e.DrawCounts();
        const FrameDamage::Mode m = e.DamageMode();
        d["backend"]["draws"] = {{"drawn", f.drawn},
                                 {"skipped", f.skipped},
                                 {"lastDrawnFrame", f.lastDrawnFrame},
                                 {"stillFrames", m == FrameDamage::Mode::Skip  ? "skipped"
                                                 : m == FrameDamage::Mode::Off ? "drawn"
                                                                               : "checked"},
                                 {"missedRedraws", e.Backend()->Renderer().MissedRedraws()}};
    }
    d["language"] = Strings::Dump();
    // Must follow the line above, which assigns the whole "language" value and would wipe "device"
    // if it came second.
    d["language"]["device"] = e.Backend() ? e.Backend()->PreferredLanguages() : std::vector<std::string>{};
    nlohmann::json statics = nlohmann::json::object();
    // Inside this loop e is a registry entry and hides the engine. The dump callback is called
    // without a check, unlike reset, so a registration must supply one.
    for (auto& e : Registry()) statics[e.name] = e.dump();
    d["statics"] = statics;
    d["objects"] = Objects();
    d["prefs"] = PreferenceStore::Instance().Dump();
    d["sounds"] = SoundRecord::Played();
    d["pulses"] = e.pulsesPlayed;
    // Parts write at the top level under their own key, so a key already used above, such as
    // "prefs", would be replaced.
    for (const EnginePart& part : e.Parts())
        if (part.record) d[part.key] = part.record();
    d["openedUrls"] = UrlOpener::Opened();
    d["log"] = Log::Lines();
    return d;
}

}  // namespace tr
