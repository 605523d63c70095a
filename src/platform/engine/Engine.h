// The engine's facade: what the game reaches through Engine::Get(). The work is done by its parts — the
// scene tree (objects, scenes, templates), the routine scheduler, the input router, the draw pass, the
// canvas layout and the camera maths (View). One frame always runs in this order:
//   1. input events -> pointer and drag callbacks, the back key
//   2. start (once) of every enabled component, per-frame step of those whose type has one (over a
//      snapshot: objects made now start next frame), then each component type's advance hook (animators,
//      particle systems)
//   3. routines waiting for seconds or the next frame resume
//   4. after-frame step (of the types that have one)
//   5. draw (every frame in a window, unless nothing drawn changed; headless only when a screenshot is due)
//   6. routines waiting for the end of the frame resume
//   7. queued destroys take effect; a requested scene load happens
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/camera/View.h"
#include "platform/draw/FrameDamage.h"
#include "platform/input/InputRouter.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTree.h"

namespace tr {

class Camera;

// The game's time, advanced once per frame.
struct FrameTime {
    double time = 0;      // scaled seconds since start
    float deltaTime = 0;  // scaled duration of this frame
    float timeScale = 1;
    long long frameCount = 0;
    bool paused = false;  // the app is in the background: time stands still (an ad covers it)
};

// A piece the engine does not hold itself (a layer above it: the ads) that starts over with it: Shutdown
// runs every part's reset, and the state dump writes every part's record under its key.
struct EnginePart {
    std::string key;
    std::function<void()> reset;
    std::function<nlohmann::json()> record;
};

class Engine {
public:
    static Engine& Get();

    // ---- time and input as this frame sees them: the engine advances them, the game reads them
    const FrameTime& Time() const { return m_time; }
    const InputState& InputNow() const { return m_inputState; }
    // A screen that takes one finger at a time switches the rest off (the router takes one press at a time
    // either way).
    void SetMultiTouch(bool enabled) { m_inputState.multiTouchEnabled = enabled; }

    void Init(IBackend* backend, const std::string& assetsDir);
    // Drops every object, scene, template and routine (between tests and at exit), and with them what a run
    // leaves in the engine's records and caches: the log, the opened addresses, the sorting layers, the
    // game's statics (back to their start values, then forgotten), the picture caches, the fixed clock, the
    // sounds, every part's record. The preference store stays: it is the player's (the driver opens it
    // afresh).
    void Shutdown();
    IBackend* Backend() const { return m_backend; }
    const std::string& AssetsDir() const { return m_assetsDir; }

    // ---- the parts
    SceneTree& Tree() { return m_tree; }
    const SceneTree& Tree() const { return m_tree; }
    RoutineScheduler& Routines() { return m_routines; }
    InputRouter& Input() { return m_input; }

    // ---- objects (the scene tree)
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr) {
        return m_tree.CreateObject(name, parent);
    }
    void Destroy(GameObject* go) { m_tree.Destroy(go); }  // takes effect at the end of the frame
    bool IsAlive(uint64_t objectId) const { return m_tree.IsAlive(objectId); }
    GameObject* ObjectById(uint64_t objectId) const { return m_tree.ObjectById(objectId); }
    Component* ComponentById(uint64_t componentId) const { return m_tree.ComponentById(componentId); }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_tree.Roots(); }
    // An active object by path: "/Canvas/BlockAll" from a root only, "Canvas/BlockAll" from a root or below
    // any object named "Canvas", a plain name anywhere (SceneTree::Find).
    GameObject* Find(const std::string& pathOrName) const { return m_tree.Find(pathOrName); }
    GameObject* FindByName(const std::string& name) const { return m_tree.FindByName(name); }
    GameObject* FindWithTag(const std::string& tag) const { return m_tree.FindWithTag(tag); }
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const {
        return m_tree.FindAllWithTag(tag);
    }
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive = true) const {
        m_tree.ForEachObject(fn, includeInactive);
    }
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject* g) {
                if (found || !g->ActiveInHierarchy()) return;
                if (auto c = g->GetComponent<T>()) found = c;
            },
            false);
        return found;
    }
    void DontDestroyOnLoad(GameObject* go) { m_tree.DontDestroyOnLoad(go); }

    // ---- scenes and templates
    void RegisterScene(const std::string& name, std::function<void()> builder) {
        m_tree.RegisterScene(name, std::move(builder));
    }
    bool HasScene(const std::string& name) const { return m_tree.HasScene(name); }
    // Queues a load for the end of this frame; false with a message when the scene does not exist.
    bool LoadScene(const std::string& name, std::string* error) { return m_tree.RequestLoad(name, error); }
    // A background load: the scene replaces the current one a few frames later.
    bool LoadSceneAsync(const std::string& name, std::string* error) {
        return m_tree.RequestLoadAsync(name, error);
    }
    const std::string& ActiveSceneName() const { return m_tree.ActiveSceneName(); }
    // Loads now, outside the frame (start-up and tests).
    void LoadSceneNow(const std::string& name);
    void RegisterTemplate(const std::string& path, std::function<GameObject*()> factory) {
        m_tree.RegisterTemplate(path, std::move(factory));
    }
    // A family of templates registered when one of them is first asked for (SceneTree).
    void RegisterTemplateFamily(const std::string& prefix, std::function<void()> registerAll) {
        m_tree.RegisterTemplateFamily(prefix, std::move(registerAll));
    }
    bool HasTemplate(const std::string& path) const { return m_tree.HasTemplate(path); }
    // Builds the template's object tree as a root (or under parent); nullptr and an error log when unknown.
    GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr) {
        return m_tree.Instantiate(path, parent);
    }
    // Scene builders and templates run inside a build: creation steps wait until it ends.
    void BeginBuild() { m_tree.BeginBuild(); }
    void EndBuild() { m_tree.EndBuild(); }

    // ---- the frame
    void Frame();

    // A full-screen layer above the game (a simulated ad) that takes all input while it is up.
    std::function<bool(const InputEvent&)> overlayInput;
    std::function<void(IRenderer&)> overlayDraw;

    // ---- camera and screen
    Camera* MainCamera() const;
    int ScreenWidth() const { return m_backend ? m_backend->ScreenWidth() : 1920; }
    int ScreenHeight() const { return m_backend ? m_backend->ScreenHeight() : 1080; }
    // The screen and the main camera as they are now.
    View CurrentView() const;
    // Pixels per world unit on this screen (the camera shows 10 units vertically, 16:9 at least).
    float PixelsPerUnit() const { return CurrentView().PixelsPerUnit(); }
    Vec3 ScreenToWorld(Vec2 screen) const { return CurrentView().ScreenToWorld(screen); }
    Vec2 WorldToScreen(Vec3 world) const { return CurrentView().WorldToScreen(world); }

    // ---- randomness: one seeded generator for the game
    void Seed(uint32_t seed);
    uint32_t SeedValue() const { return m_seed; }
    int RandomRange(int minInclusive, int maxExclusive);

    // ---- the parts outside the facade
    // Adds a part, or replaces the one under the same key; true, so a layer may attach itself as it loads.
    bool AddPart(EnginePart part);
    const std::vector<EnginePart>& Parts() const { return m_parts; }

    // ---- records for the state dump (the sounds are the audio's: SoundRecord)
    // Every vibration asked for, by name, whether or not the device can vibrate.
    std::vector<std::string> pulsesPlayed;
    // Vibrates the device where it can: patternMs alternates on and off times, starting with on.
    void Vibrate(const std::string& name, const std::vector<int>& patternMs);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void SendSceneLoaded();

    // ---- routines (used by Component)
    void StartRoutine(Component* owner, const std::string& name, Routine r);
    void StopRoutine(Component* owner, const std::string& name) { m_routines.Stop(owner, owner->id, name); }
    void StopAllRoutines(Component* owner) { m_routines.StopAll(owner, owner->id); }
    bool IsRoutineRunning(const Component* owner, const std::string& name) const {
        return m_routines.IsRunning(owner, owner->id, name);
    }
    size_t RoutineCount() const { return m_routines.Count(); }

    // ---- drawing
    // Draws the frame on r, or nothing when it is the same as the frame last drawn (FrameDamage).
    void Draw(IRenderer& r);
    const FrameDamage::Counts& DrawCounts() const { return m_damage.GetCounts(); }
    FrameDamage::Mode DamageMode() const { return m_damage.GetMode(); }
    void SetDamageMode(FrameDamage::Mode m) { m_damage.SetMode(m); }  // benchmarks compare both ways

private:
    Engine();
    void ResumeRoutines(bool endOfFrame);

    IBackend* m_backend = nullptr;
    std::string m_assetsDir;
    FrameTime m_time;
    InputState m_inputState;
    RoutineScheduler m_routines;
    SceneTree m_tree{m_routines};
    InputRouter m_input{m_tree};
    uint32_t m_seed = 1;
    std::mt19937 m_rng{1};
    FrameRecorder m_recorder;
    FrameDamage m_damage;
    std::vector<EnginePart> m_parts;
};

// Cross-scene references: a pointer that reads as null once its component is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : m_ptr(p), m_id(p ? p->id : 0) {}  // NOLINT: implicit on purpose
    T* Get() const { return (m_ptr && Engine::Get().ComponentById(m_id)) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_ptr = nullptr;
    uint64_t m_id = 0;
};

}  // namespace tr
