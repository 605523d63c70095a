/*
 * Gathers the running game's state into one JSON document. Classes hand in callbacks for their
 * static fields through RegisterStatics, which keeps them in one process-wide list; Build runs the
 * dump callbacks and adds the engine's own values, the result of Objects, and the preference, URL
 * and log records. Objects walks the engine's objects and asks their components for their fields.
 * A class takes part in Build and ResetAllStatics only once it has registered.
 */
#include "platform/core/StateDump.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/UrlOpener.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tr {

namespace {
struct StaticsEntry {
    std::string name;
    std::function<nlohmann::json()> dump;
    std::function<void()> reset;
};
// The list is a local static, built on the first call, so a class may register while other files'
// globals are still being initialised, whatever order they run in.
std::vector<StaticsEntry>& Registry() {
    static std::vector<StaticsEntry> r;
    return r;
}

nlohmann::json ColorJson(const Color& c) {
    return nlohmann::json::array({c.r, c.g, c.b, c.a});
}

// Engine components whose state goes into the object itself; game components go under "fields".
bool IsEngineComponent(const Component* c) {
    static const char* kNames[] = {"Camera",         "RectTransform", "Canvas",         "CanvasGroup",
                                   "Mask",           "Image",         "Text",           "Button",
                                   "SpriteRenderer", "Collider2D",    "AudioSource",    "Animator",
                                   "ParticleSystem", "ScrollRect",    "GridLayoutGroup"};
    // The match is on the exact type name, not on inheritance: a class derived from Button that
    // reports a name of its own counts as a game component here, though the casts in Objects still
    // see it as a Button.
    for (auto* n : kNames)
        if (std::string(c->TypeName()) == n) return true;
    return false;
}
}  // namespace

void StateDump::RegisterStatics(const std::string& className, std::function<nlohmann::json()> dump,
                                std::function<void()> reset) {
    // Registering a name again replaces both callbacks in place, so a class has one entry and its
    // latest callbacks are the ones used.
    for (auto& e : Registry())
        if (e.name == className) {
            e.dump = std::move(dump);
            e.reset = std::move(reset);
            return;
        }
    Registry().push_back({className, std::move(dump), std::move(reset)});
}

void StateDump::ResetAllStatics() {
    // A class may register without a reset callback; its statics then keep their values.
    for (auto& e : Registry())
        if (e.reset) e.reset();
}

// Forgets the registrations and leaves the static fields themselves untouched. A later Build has
// an empty "statics" object until classes register again.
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
        // The keys written straight into o are shared by the object's components. Image and
        // SpriteRenderer both use "sprite" and "color", Button and CanvasGroup both use
        // "interactable", so when an object has both, the later component's value stays.
        for (auto& c : g->Components()) {
            comps.push_back(c->TypeName());
            if (auto* t = dynamic_cast<Text*>(c.get())) o["text"] = t->text;
            if (auto* im = dynamic_cast<Image*>(c.get())) {
                o["sprite"] = im->sprite;
                o["color"] = ColorJson(im->color);
                o["imageEnabled"] = im->enabled;
            }
            if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
                o["sprite"] = sr->sprite.texture;
                o["color"] = ColorJson(sr->color);
                o["sortingLayer"] = sr->sortingLayer;
                o["sortingOrder"] = sr->sortingOrder;
                o["rendererEnabled"] = sr->enabled;
            }
            if (auto* b = dynamic_cast<Button*>(c.get())) {
                o["interactable"] = b->interactable;
                o["onClick"] = b->HandlerNames();
            }
            if (auto* cg = dynamic_cast<CanvasGroup*>(c.get())) {
                o["alpha"] = cg->alpha;
                o["blocksRaycasts"] = cg->blocksRaycasts;
                o["interactable"] = cg->interactable;
            }
            if (auto* col = dynamic_cast<Collider2D*>(c.get())) o["colliderEnabled"] = col->enabled;
            if (IsEngineComponent(c.get())) {
                nlohmann::json extra = nlohmann::json::object();
                c->DumpFields(extra);
                // The prefix keeps a component's extra fields apart from the object's own keys,
                // and a component with nothing extra adds no key.
                if (!extra.empty()) o[std::string("engine.") + c->TypeName()] = extra;
            } else {
                nlohmann::json f = nlohmann::json::object();
                // Set before DumpFields, so a component that writes its own "enabled" has the last
                // word.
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
    d["frame"] = e.frameCount;
    d["time"] = e.time;
    nlohmann::json statics = nlohmann::json::object();
    // Inside this loop e is the registry entry; after it, e is the engine again. The dump callback
    // is called without a check, so unlike reset it must not be null. JSON objects sort their
    // keys, so registration order does not show in the output.
    for (auto& e : Registry()) statics[e.name] = e.dump();
    d["statics"] = statics;
    d["objects"] = Objects();
    d["prefs"] = PreferenceStore::Instance().Dump();
    d["sounds"] = e.soundsPlayed;
    d["ads"] = e.adCalls;
    d["openedUrls"] = UrlOpener::Opened();
    d["log"] = Log::Lines();
    return d;
}

}  // namespace tr
