#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/camera/Camera.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tr {

Engine& Engine::Get() {
    static Engine e;
    return e;
}

void Engine::Init(IBackend* backend, const std::string& assetsDir) {
    m_backend = backend;
    m_assetsDir = assetsDir;
}

void Engine::Shutdown() {
    // Coroutine frames refer to their owners: end them before any object goes.
    m_routines.clear();
    for (auto& r : m_roots) UnregisterTree(r.get());
    m_roots.clear();
    m_graveyard.clear();
    m_destroyQueue.clear();
    m_objects.clear();
    m_components.clear();
    m_scenes.clear();
    m_templates.clear();
    m_pendingCreate.clear();
    m_sceneName.clear();
    m_pendingScene.clear();
    m_asyncScene.clear();
    m_asyncFrames = -1;
    m_buildDepth = 0;
    m_pressTarget = m_dragTarget = nullptr;
    m_pressId = m_dragId = 0;
    m_dragging = false;
    time = unscaledTime = 0;
    deltaTime = 0;
    timeScale = 1;
    frameCount = 0;
    paused = false;
    pointerHeld = false;
    backPressed = false;
    pointerWentDown = pointerWentUp = false;
    multiTouchEnabled = true;
    overlayInput = nullptr;
    overlayDraw = nullptr;
    soundsPlayed.clear();
    adCalls.clear();
    quitRequested = false;
    m_backend = nullptr;
    RoutineClock::time = 0;
    RoutineClock::frame = 0;
    Seed(1);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(name);
    go->id = m_nextId++;
    GameObject* raw = go.get();
    m_objects[raw->id] = raw;
    if (parent)
        parent->AdoptChild(std::move(go));
    else
        m_roots.push_back(std::move(go));
    return raw;
}

GameObject* Engine::ObjectById(uint64_t objectId) const {
    auto it = m_objects.find(objectId);
    return it == m_objects.end() ? nullptr : it->second;
}

Component* Engine::ComponentById(uint64_t componentId) const {
    auto it = m_components.find(componentId);
    return it == m_components.end() ? nullptr : it->second;
}

void Engine::OnComponentAdded(Component* c) {
    c->id = m_nextId++;
    m_components[c->id] = c;
    if (m_buildDepth > 0) {
        m_pendingCreate.push_back(c);
    } else if (c->gameObject->ActiveInHierarchy()) {
        c->created = true;
        c->OnCreate();
    }
}

void Engine::EndBuild() {
    if (--m_buildDepth > 0) return;
    m_buildDepth = 0;
    auto pending = std::move(m_pendingCreate);
    m_pendingCreate.clear();
    for (Component* c : pending) {
        if (!ComponentById(c->id) || c->created || !c->gameObject->ActiveInHierarchy()) continue;
        c->created = true;
        c->OnCreate();
    }
}

void Engine::CreatePending(GameObject* go) {
    std::vector<Component*> list;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->activeSelf) return;
        for (auto& c : g->Components()) list.push_back(c.get());
        for (auto& ch : g->Children()) walk(ch.get());
    };
    walk(go);
    for (Component* c : list) {
        if (!ComponentById(c->id)) continue;
        if (c->created) {
            c->OnBecameActive();
        } else if (m_buildDepth > 0) {
            m_pendingCreate.push_back(c);
        } else {
            c->created = true;
            c->OnCreate();
        }
    }
}

void Engine::Destroy(GameObject* go) {
    if (!go || go->destroyed) return;
    if (std::find(m_destroyQueue.begin(), m_destroyQueue.end(), go) != m_destroyQueue.end()) return;
    m_destroyQueue.push_back(go);
}

void Engine::RegisterTree(GameObject* go) {
    m_objects[go->id] = go;
    for (auto& ch : go->Children()) RegisterTree(ch.get());
}

void Engine::UnregisterTree(GameObject* go) {
    for (auto& c : go->Components()) m_components.erase(c->id);
    m_objects.erase(go->id);
    for (auto& ch : go->Children()) UnregisterTree(ch.get());
}

static void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto& ch : go->Children()) CollectTree(ch.get(), out);
}

void Engine::ProcessDestroys() {
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (GameObject* go : queue) {
            if (!IsAlive(go->id) || go->destroyed) continue;
            std::vector<GameObject*> tree;
            CollectTree(go, tree);
            for (GameObject* g : tree) g->destroyed = true;
            for (GameObject* g : tree) {
                for (auto& c : g->Components()) {
                    StopAllRoutines(c.get());
                    c->OnDestroyed();
                }
            }
            UnregisterTree(go);
            std::unique_ptr<GameObject> own = go->Parent() ? go->Parent()->DetachChild(go) : DetachRoot(go);
            // Kept until the next scene load, so pointers held this scene stay readable.
            if (own) m_graveyard.push_back(std::move(own));
        }
    }
    SweepRoutines();
}

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject* go) {
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
        if (it->get() == go) {
            auto own = std::move(*it);
            m_roots.erase(it);
            return own;
        }
    }
    return nullptr;
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> go) {
    go->SetParentPointer(nullptr);
    m_roots.push_back(std::move(go));
}

int Engine::RootIndex(const GameObject* go) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == go) return static_cast<int>(i);
    return -1;
}

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (g->destroyed) return;
        if (!includeInactive && !g->activeSelf) return;
        fn(g);
        for (size_t i = 0; i < g->Children().size(); ++i) walk(g->Children()[i].get());
    };
    for (size_t i = 0; i < m_roots.size(); ++i) walk(m_roots[i].get());
}

GameObject* Engine::FindByName(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* g) {
            if (!found && g->name == name && g->ActiveInHierarchy()) found = g;
        },
        false);
    return found;
}

GameObject* Engine::Find(const std::string& pathOrName) const {
    auto slash = pathOrName.find('/');
    if (slash == std::string::npos) return FindByName(pathOrName);
    std::string first = pathOrName.substr(0, slash), rest = pathOrName.substr(slash + 1);
    for (auto& r : m_roots)
        if (!r->destroyed && r->activeSelf && r->name == first)
            if (GameObject* g = r->Find(rest)) return g;
    // Not from a root: the first active object of that name that has the rest below it.
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* g) {
            if (!found && g->name == first && g->ActiveInHierarchy()) found = g->Find(rest);
        },
        false);
    return found;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* g) {
            if (!found && g->tag == tag && g->ActiveInHierarchy()) found = g;
        },
        false);
    return found;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject* g) {
            if (g->tag == tag && g->ActiveInHierarchy()) out.push_back(g);
        },
        false);
    return out;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    GameObject* root = go;
    while (root->Parent()) root = root->Parent();
    root->dontDestroyOnLoad = true;
}

// ---------------------------------------------------------------- scenes and templates

void Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
    m_scenes[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name, std::string* error) {
    if (!HasScene(name)) {
        if (error) *error = "Scene '" + name + "' couldn't be loaded because it is not a scene of the game";
        return false;
    }
    m_pendingScene = name;
    return true;
}

bool Engine::LoadSceneAsync(const std::string& name, std::string* error) {
    if (!HasScene(name)) {
        if (error) *error = "Scene '" + name + "' couldn't be loaded because it is not a scene of the game";
        return false;
    }
    m_asyncScene = name;
    m_asyncFrames = 3;
    return true;
}

void Engine::LoadSceneNow(const std::string& name) {
    DoLoadScene(name);
}

void Engine::DoLoadScene(const std::string& name) {
    auto it = m_scenes.find(name);
    if (it == m_scenes.end()) return;
    // Everything of the old scene goes at once, except what survives loads.
    std::vector<GameObject*> doomed;
    for (auto& r : m_roots)
        if (!r->dontDestroyOnLoad) doomed.push_back(r.get());
    for (GameObject* go : doomed) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree) g->destroyed = true;
        for (GameObject* g : tree)
            for (auto& c : g->Components()) {
                StopAllRoutines(c.get());
                c->OnDestroyed();
            }
    }
    SweepRoutines();
    for (GameObject* go : doomed) {
        UnregisterTree(go);
        auto own = DetachRoot(go);
        own.reset();
    }
    m_graveyard.clear();
    m_destroyQueue.clear();
    m_pressTarget = m_dragTarget = nullptr;
    m_pressId = m_dragId = 0;
    m_dragging = false;
    m_sceneName = name;
    BeginBuild();
    it->second();
    EndBuild();
    SendSceneLoaded();
}

void Engine::RegisterTemplate(const std::string& path, std::function<GameObject*()> factory) {
    m_templates[path] = std::move(factory);
}

GameObject* Engine::Instantiate(const std::string& path, GameObject* parent) {
    auto it = m_templates.find(path);
    if (it == m_templates.end()) {
        Log::Error("missing template: " + path);
        return nullptr;
    }
    BeginBuild();
    GameObject* go = it->second();
    if (go && parent) go->SetParent(parent, false);
    EndBuild();
    return go;
}

// ---------------------------------------------------------------- routines

void Engine::StartRoutine(Component* owner, const std::string& name, Routine r) {
    if (!owner || !ComponentById(owner->id) || r.Done()) return;
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{owner, owner->id, name, std::move(r)});
    RoutineEntry* raw = entry.get();
    m_routines.push_back(std::move(entry));
    RoutineClock::time = time;
    RoutineClock::frame = frameCount;
    RoutineClock::phase = m_phase;
    raw->routine.Get().resume();  // runs to its first wait
}

void Engine::StopRoutine(Component* owner, const std::string& name) {
    for (auto& e : m_routines)
        if (e->owner == owner && e->ownerId == owner->id && e->name == name) e->stopped = true;
}

void Engine::StopAllRoutines(Component* owner) {
    for (auto& e : m_routines)
        if (e->owner == owner && e->ownerId == owner->id) e->stopped = true;
}

bool Engine::IsRoutineRunning(const Component* owner, const std::string& name) const {
    for (auto& e : m_routines)
        if (e->owner == owner && e->ownerId == owner->id && e->name == name && !e->stopped &&
            !e->routine.Done())
            return true;
    return false;
}

void Engine::ResumeRoutines(bool endOfFrame) {
    RoutineClock::time = time;
    RoutineClock::frame = frameCount;
    RoutineClock::phase = m_phase;
    size_t n = m_routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = m_routines[i].get();
        if (e->stopped || e->routine.Done()) continue;
        auto& p = e->routine.Get().promise();
        bool ready = false;
        if (endOfFrame)
            ready = p.wait == WaitKind::EndOfFrame;
        else if (p.wait == WaitKind::NextFrame)
            ready = p.suspendFrame < frameCount;
        else if (p.wait == WaitKind::Seconds)
            ready = p.suspendFrame < frameCount && time + 1e-9 >= p.wakeTime;
        if (!ready) continue;
        p.wait = WaitKind::None;
        e->routine.Get().resume();
    }
    SweepRoutines();
}

void Engine::SweepRoutines() {
    std::erase_if(m_routines,
                  [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped || e->routine.Done(); });
}

// ---------------------------------------------------------------- camera

Camera* Engine::MainCamera() const {
    GameObject* go = FindWithTag("MainCamera");
    return go ? go->GetComponent<Camera>() : nullptr;
}

float Engine::PixelsPerUnit() const {
    float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    return std::min(h / 10.0f, w / (10.0f * 16.0f / 9.0f));
}

Vec3 Engine::ScreenToWorld(Vec2 s) const {
    Camera* cam = MainCamera();
    Vec3 c = cam ? cam->gameObject->Position() : Vec3{};
    float ppu = PixelsPerUnit();
    return {c.x + (s.x - ScreenWidth() / 2.0f) / ppu, c.y + (ScreenHeight() / 2.0f - s.y) / ppu, 0};
}

Vec2 Engine::WorldToScreen(Vec3 w) const {
    Camera* cam = MainCamera();
    Vec3 c = cam ? cam->gameObject->Position() : Vec3{};
    float ppu = PixelsPerUnit();
    return {ScreenWidth() / 2.0f + (w.x - c.x) * ppu, ScreenHeight() / 2.0f - (w.y - c.y) * ppu};
}

void Engine::Seed(uint32_t seed) {
    m_seed = seed;
    m_rng.seed(seed);
}

int Engine::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: RandomRange(0, 3) gives 0, 1 or 2. An
    // empty range returns the minimum without using up a random number.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(m_rng);
}

// ---------------------------------------------------------------- notifications

template <class F>
static void ForActiveComponents(const Engine& e, F fn) {
    std::vector<std::pair<Component*, uint64_t>> list;
    e.ForEachObject(
        [&](GameObject* g) {
            if (!g->ActiveInHierarchy()) return;
            for (auto& c : g->Components())
                if (c->created) list.push_back({c.get(), c->id});
        },
        false);
    for (auto& [c, id] : list)
        if (e.ComponentById(id)) fn(c);
}

void Engine::SendApplicationPause(bool p) {
    paused = p;
    if (m_backend) m_backend->Audio().Pause(p);
    ForActiveComponents(*this, [&](Component* c) { c->OnApplicationPause(p); });
}

void Engine::SendApplicationQuit() {
    ForActiveComponents(*this, [&](Component* c) { c->OnApplicationQuit(); });
}

void Engine::SendSceneLoaded() {
    ForActiveComponents(*this, [&](Component* c) { c->OnSceneLoaded(m_sceneName); });
}

// ---------------------------------------------------------------- input

namespace {

struct HitKey {
    int layer = -1000, order = 0;
    long long seq = -1;
    bool operator<(const HitKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        return seq < o.seq;
    }
};

Canvas* OwningCanvas(GameObject* g) {
    for (GameObject* p = g; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool RaycastBlockedByGroup(GameObject* g) {
    for (GameObject* p = g; p; p = p->Parent()) {
        auto* cg = p->GetComponent<CanvasGroup>();
        if (cg && cg->enabled && !cg->blocksRaycasts) return true;
    }
    return false;
}

bool OutsideMasks(GameObject* g, Vec2 world) {
    for (GameObject* p = g->Parent(); p; p = p->Parent()) {
        auto* m = p->GetComponent<Mask>();
        auto* rt = p->GetComponent<RectTransform>();
        if (m && m->enabled && rt && !rt->ContainsWorld(world)) return true;
    }
    return false;
}

GameObject* HandlerUp(GameObject* g, unsigned mask) {
    for (GameObject* p = g; p; p = p->Parent())
        for (auto& c : p->Components())
            if (c->enabled && (c->PointerEvents() & mask)) return p;
    return nullptr;
}

}  // namespace

int Engine::SortingLayerIndex(const std::string& layer) {
    static const char* kLayers[] = {"Background", "Default", "MOVE", "HINT", "UI", "TOOL", "Overlay"};
    for (int i = 0; i < 7; ++i)
        if (layer == kLayers[i]) return i;
    return 1;
}

static GameObject* Raycast(const Engine& e, Vec2 world) {
    GameObject* best = nullptr;
    HitKey bestKey;
    long long seq = 0;
    e.ForEachObject(
        [&](GameObject* g) {
            ++seq;
            if (!g->ActiveInHierarchy()) return;
            for (auto& c : g->Components()) {
                if (!c->enabled) continue;
                HitKey key;
                bool hit = false;
                if (auto* im = dynamic_cast<Image*>(c.get())) {
                    if (!im->raycastTarget) continue;
                    auto* rt = g->GetComponent<RectTransform>();
                    Canvas* cv = OwningCanvas(g);
                    if (!rt || !cv || RaycastBlockedByGroup(g) || OutsideMasks(g, world) ||
                        !rt->ContainsWorld(world))
                        continue;
                    key = {Engine::SortingLayerIndex(cv->sortingLayer), cv->sortingOrder, seq};
                    hit = true;
                } else if (auto* tx = dynamic_cast<Text*>(c.get())) {
                    if (!tx->raycastTarget) continue;
                    auto* rt = g->GetComponent<RectTransform>();
                    Canvas* cv = OwningCanvas(g);
                    if (!rt || !cv || RaycastBlockedByGroup(g) || !rt->ContainsWorld(world)) continue;
                    key = {Engine::SortingLayerIndex(cv->sortingLayer), cv->sortingOrder, seq};
                    hit = true;
                } else if (auto* col = dynamic_cast<Collider2D*>(c.get())) {
                    // Only colliders someone listens to take pointer hits (the trash area does not).
                    if (!HandlerUp(g, ~0u) || !col->OverlapsPoint(world)) continue;
                    auto* sr = g->GetComponent<SpriteRenderer>();
                    key = {Engine::SortingLayerIndex(sr ? sr->sortingLayer : "Default"),
                           sr ? sr->sortingOrder : 0, seq};
                    hit = true;
                }
                if (hit && (!best || bestKey < key)) {
                    best = g;
                    bestKey = key;
                }
            }
        },
        false);
    return best;
}

static bool InChain(GameObject* g, GameObject* target) {
    for (GameObject* p = g; p; p = p->Parent())
        if (p == target) return true;
    return false;
}

void Engine::DispatchInput(const std::vector<InputEvent>& events) {
    auto deliver = [&](GameObject* target, uint64_t tid, unsigned mask, auto call) {
        if (!target || !IsAlive(tid)) return;
        std::vector<std::pair<Component*, uint64_t>> list;
        for (auto& c : target->Components())
            if (c->enabled && c->created && (c->PointerEvents() & mask)) list.push_back({c.get(), c->id});
        for (auto& [c, id] : list)
            if (ComponentById(id) && c->enabled) call(c);
    };
    for (const InputEvent& ev : events) {
        if (overlayInput && overlayInput(ev)) continue;
        Vec2 pos{ev.x, ev.y};
        PointerEvent pe{pos, ScreenToWorld(pos)};
        switch (ev.type) {
            case InputType::PointerDown: {
                // One press at a time: a second press while the first is held (another finger, the mouse
                // during a touch) must not take over the drag, or what the first one holds would never get
                // its end of drag. The held press ends with the next release.
                if (pointerHeld) break;
                pointerHeld = true;
                pointerWentDown = true;
                pointerPosition = pos;
                GameObject* hit = Raycast(*this, {pe.world.x, pe.world.y});
                m_pressTarget =
                    hit ? HandlerUp(hit, kPointerDown | kPointerUp | kPointerClick | kPointerExit) : nullptr;
                m_dragTarget = hit ? HandlerUp(hit, kPointerDrag) : nullptr;
                m_pressId = m_pressTarget ? m_pressTarget->id : 0;
                m_dragId = m_dragTarget ? m_dragTarget->id : 0;
                m_dragging = false;
                m_pressExited = false;
                m_pressPos = pos;
                deliver(m_pressTarget, m_pressId, kPointerDown, [&](Component* c) { c->OnPointerDown(pe); });
                break;
            }
            case InputType::PointerMove: {
                pointerPosition = pos;
                if (!pointerHeld) break;
                float threshold = 10.0f * ScreenHeight() / 1080.0f;
                float dx = pos.x - m_pressPos.x, dy = pos.y - m_pressPos.y;
                if (!m_dragging && m_dragTarget && IsAlive(m_dragId) &&
                    dx * dx + dy * dy >= threshold * threshold) {
                    m_dragging = true;
                    deliver(m_dragTarget, m_dragId, kPointerDrag, [&](Component* c) { c->OnBeginDrag(pe); });
                }
                if (m_dragging)
                    deliver(m_dragTarget, m_dragId, kPointerDrag, [&](Component* c) { c->OnDrag(pe); });
                if (m_pressTarget && !m_pressExited && IsAlive(m_pressId)) {
                    GameObject* hit = Raycast(*this, {pe.world.x, pe.world.y});
                    if (!hit || !InChain(hit, m_pressTarget)) {
                        m_pressExited = true;
                        deliver(m_pressTarget, m_pressId, kPointerExit,
                                [&](Component* c) { c->OnPointerExit(pe); });
                    }
                }
                break;
            }
            case InputType::PointerUp: {
                pointerPosition = pos;
                if (!pointerHeld) break;
                pointerHeld = false;
                pointerWentUp = true;
                GameObject* hit = Raycast(*this, {pe.world.x, pe.world.y});
                deliver(m_pressTarget, m_pressId, kPointerUp, [&](Component* c) { c->OnPointerUp(pe); });
                if (m_dragging)
                    deliver(m_dragTarget, m_dragId, kPointerDrag, [&](Component* c) { c->OnEndDrag(pe); });
                else if (m_pressTarget && hit && InChain(hit, m_pressTarget))
                    deliver(m_pressTarget, m_pressId, kPointerClick,
                            [&](Component* c) { c->OnPointerClick(pe); });
                m_pressTarget = m_dragTarget = nullptr;
                m_pressId = m_dragId = 0;
                m_dragging = false;
                break;
            }
            case InputType::Back:
                backPressed = true;
                break;
            case InputType::Quit:
                quitRequested = true;
                break;
            case InputType::AppPause:
                SendApplicationPause(true);
                break;
            case InputType::AppResume:
                SendApplicationPause(false);
                break;
            case InputType::Resize:
                break;
        }
    }
}

// ---------------------------------------------------------------- frame

void Engine::UpdateCanvases() {
    float ppu = PixelsPerUnit();
    Vec2 size{ScreenWidth() / ppu * Canvas::kReferencePixelsPerUnit,
              ScreenHeight() / ppu * Canvas::kReferencePixelsPerUnit};
    Camera* cam = MainCamera();
    Vec3 c = cam ? cam->gameObject->Position() : Vec3{};
    for (auto& r : m_roots) {
        auto* cv = r->GetComponent<Canvas>();
        auto* rt = r->GetComponent<RectTransform>();
        if (!cv || !rt) continue;
        rt->isCanvasRoot = true;
        r->localPosition = {c.x, c.y, 0};
        r->localScale = {1 / Canvas::kReferencePixelsPerUnit, 1 / Canvas::kReferencePixelsPerUnit, 1};
        if (rt->canvasSize == size) continue;
        // The screen changed shape: keep every rectangle's anchored position under the new size.
        std::vector<std::pair<RectTransform*, Vec2>> keep;
        std::function<void(GameObject*)> collect = [&](GameObject* g) {
            for (auto& ch : g->Children()) {
                if (auto* crt = ch->GetComponent<RectTransform>())
                    keep.push_back({crt, crt->AnchoredPosition()});
                collect(ch.get());
            }
        };
        collect(r.get());
        rt->canvasSize = size;
        for (auto& [crt, a] : keep) crt->SetAnchoredPosition(a);
    }
}

void Engine::Frame() {
    m_phase = 1;
    double dt = m_backend ? m_backend->NextFrameDelta() : 1.0 / 60;
    unscaledTime += dt;
    double scaled = paused ? 0.0 : dt * timeScale;
    deltaTime = static_cast<float>(scaled);
    time += scaled;
    Clock::Advance(dt);
    backPressed = false;
    pointerWentDown = pointerWentUp = false;
    std::vector<InputEvent> events;
    if (m_backend) m_backend->PollEvents(events);
    UpdateCanvases();
    DispatchInput(events);

    m_phase = 2;
    std::vector<std::pair<Component*, uint64_t>> snapshot;
    ForEachObject(
        [&](GameObject* g) {
            if (!g->ActiveInHierarchy()) return;
            for (auto& c : g->Components())
                if (c->created) snapshot.push_back({c.get(), c->id});
        },
        false);
    auto usable = [&](Component* c, uint64_t cid) {
        return ComponentById(cid) && c->enabled && !c->gameObject->destroyed &&
               c->gameObject->ActiveInHierarchy();
    };
    for (auto& [c, cid] : snapshot)
        if (usable(c, cid) && !c->started) {
            c->started = true;
            c->OnStart();
        }
    for (auto& [c, cid] : snapshot)
        if (usable(c, cid) && c->started) c->OnUpdate();
    for (auto& [c, cid] : snapshot) {
        if (!usable(c, cid)) continue;
        if (auto* an = dynamic_cast<Animator*>(c))
            an->Advance(deltaTime);
        else if (auto* ps = dynamic_cast<ParticleSystem*>(c))
            ps->Simulate(deltaTime);
    }

    m_phase = 3;
    ResumeRoutines(false);

    m_phase = 4;
    for (auto& [c, cid] : snapshot)
        if (usable(c, cid) && c->started) c->OnLateUpdate();

    m_phase = 5;
    if (m_backend && m_backend->WantsDraw()) {
        UpdateCanvases();
        Draw(m_backend->Renderer());
    }

    m_phase = 6;
    ResumeRoutines(true);

    m_phase = 7;
    ProcessDestroys();
    if (m_asyncFrames > 0 && --m_asyncFrames == 0) {
        m_asyncFrames = -1;
        m_pendingScene = m_asyncScene;
        m_asyncScene.clear();
    }
    if (!m_pendingScene.empty()) {
        std::string s = std::move(m_pendingScene);
        m_pendingScene.clear();
        DoLoadScene(s);
    }
    ++frameCount;
    m_phase = 0;
}

// ---------------------------------------------------------------- drawing

namespace {

struct DrawItem {
    int layer, order;
    long long seq;
    int kind;  // 0 sprite, 1 canvas, 2 particles
    Component* c;
};

float GroupAlpha(GameObject* g) {
    float a = 1;
    for (GameObject* p = g; p; p = p->Parent()) {
        auto* cg = p->GetComponent<CanvasGroup>();
        if (cg && cg->enabled) a *= cg->alpha;
    }
    return a;
}

void MatrixParts(const Affine& m, float* sx, float* sy, float* angle) {
    *sx = std::hypot(m.a, m.b);
    *sy = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) *sy = -*sy;
    *angle = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void Engine::Draw(IRenderer& r) {
    Camera* cam = MainCamera();
    r.BeginFrame(cam ? cam->background : Color{0.1f, 0.1f, 0.1f, 1});
    std::vector<DrawItem> items;
    long long seq = 0;
    ForEachObject(
        [&](GameObject* g) {
            ++seq;
            if (!g->ActiveInHierarchy()) return;
            for (auto& c : g->Components()) {
                if (!c->enabled) continue;
                if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
                    if (sr->sprite.Valid())
                        items.push_back({SortingLayerIndex(sr->sortingLayer), sr->sortingOrder, seq, 0, sr});
                } else if (auto* cv = dynamic_cast<Canvas*>(c.get())) {
                    if (!g->Parent() || !OwningCanvas(g->Parent()))
                        items.push_back({SortingLayerIndex(cv->sortingLayer), cv->sortingOrder, seq, 1, cv});
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) {
                    items.push_back({SortingLayerIndex(ps->sortingLayer), ps->sortingOrder, seq, 2, ps});
                }
            }
        },
        false);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    float ppu = PixelsPerUnit();
    for (const DrawItem& it : items) {
        if (it.kind == 0) {
            auto* sr = static_cast<SpriteRenderer*>(it.c);
            GameObject* g = sr->gameObject;
            Affine m = g->WorldMatrix();
            float sx, sy, ang;
            MatrixParts(m, &sx, &sy, &ang);
            SpriteDraw d;
            d.texture = sr->sprite.texture;
            Vec2 s = WorldToScreen({m.tx, m.ty, 0});
            d.centerX = s.x;
            d.centerY = s.y;
            d.width = sr->sprite.width * sx * ppu;
            d.height = sr->sprite.height * sy * ppu;
            d.angleDeg = ang;
            d.tint = sr->color;
            d.tint.a *= GroupAlpha(g);
            if (d.tint.a > 0.001f) r.DrawSprite(d);
        } else if (it.kind == 2) {
            static_cast<ParticleSystem*>(it.c)->DrawParticles(r);
        } else {
            // A canvas draws its graphics in hierarchy order, clipped by masks, faded by groups.
            std::vector<ClipRect> clips;
            std::function<void(GameObject*, float)> walk = [&](GameObject* g, float alpha) {
                if (!g->activeSelf || g->destroyed) return;
                if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled) alpha *= cg->alpha;
                auto* rt = g->GetComponent<RectTransform>();
                bool pushed = false;
                Affine m = g->WorldMatrix();
                float sx, sy, ang;
                MatrixParts(m, &sx, &sy, &ang);
                Vec2 mn{0, 0}, sz{0, 0};
                if (rt) rt->LocalRect(&mn, &sz);
                Vec2 wc = m.Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
                Vec2 sc = WorldToScreen({wc.x, wc.y, 0});
                float w = sz.x * sx * ppu, h = sz.y * sy * ppu;
                if (auto* mk = g->GetComponent<Mask>(); mk && mk->enabled && rt) {
                    ClipRect cr{static_cast<int>(sc.x - std::fabs(w) / 2),
                                static_cast<int>(sc.y - std::fabs(h) / 2), static_cast<int>(std::fabs(w)),
                                static_cast<int>(std::fabs(h))};
                    if (!clips.empty()) {
                        const ClipRect& p = clips.back();
                        int x0 = std::max(cr.x, p.x), y0 = std::max(cr.y, p.y);
                        int x1 = std::min(cr.x + cr.w, p.x + p.w), y1 = std::min(cr.y + cr.h, p.y + p.h);
                        cr = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
                    }
                    clips.push_back(cr);
                    r.SetClip(&clips.back());
                    pushed = true;
                }
                if (rt) {
                    if (auto* im = g->GetComponent<Image>(); im && im->enabled) {
                        SpriteDraw d;
                        d.texture = im->sprite.empty() ? "@white" : im->sprite;
                        d.centerX = sc.x;
                        d.centerY = sc.y;
                        d.width = w;
                        d.height = h;
                        d.angleDeg = ang;
                        d.tint = im->color;
                        d.tint.a *= alpha;
                        d.fillAmount = im->fillAmount;
                        if (d.tint.a > 0.001f && d.fillAmount > 0) r.DrawSprite(d);
                    }
                    if (auto* tx = g->GetComponent<Text>(); tx && tx->enabled && !tx->text.empty()) {
                        TextDraw d;
                        d.text = tx->text;
                        d.centerX = sc.x;
                        d.centerY = sc.y;
                        d.boxWidth = std::fabs(w);
                        d.boxHeight = std::fabs(h);
                        d.fontPx = tx->fontSize * std::fabs(sy) * ppu;
                        d.sizeScale = std::fabs(sy) * ppu;
                        d.bold = tx->bold;
                        d.align = tx->align;
                        d.color = tx->color;
                        d.color.a *= alpha;
                        d.angleDeg = ang;
                        if (d.color.a > 0.001f) r.DrawText(d);
                    }
                }
                for (size_t i = 0; i < g->Children().size(); ++i) walk(g->Children()[i].get(), alpha);
                if (pushed) {
                    clips.pop_back();
                    r.SetClip(clips.empty() ? nullptr : &clips.back());
                }
            };
            walk(it.c->gameObject, 1.0f);
        }
    }
    if (overlayDraw) overlayDraw(r);
    r.EndFrame();
}

}  // namespace tr
