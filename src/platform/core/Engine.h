// The engine: scene objects and their lifetime, scenes and templates, timed routines, input delivery,
// drawing, time. One frame always runs in this order:
//   1. input events -> pointer and drag callbacks, the back key
//   2. start (once) and per-frame step of every enabled component (over a snapshot: objects made now
//      start next frame), then animators and particle systems advance
//   3. routines waiting for seconds or the next frame resume
//   4. after-frame step
//   5. draw (every frame in a window; headless only when a screenshot is due)
//   6. routines waiting for the end of the frame resume
//   7. queued destroys take effect; a requested scene load happens
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"
#include "platform/scene/GameObject.h"

namespace tr {

class Camera;

class Engine {
public:
    static Engine& Get();

    void Init(IBackend* backend, const std::string& assetsDir);
    // Drops every object, scene, template and routine (between tests and at exit).
    void Shutdown();
    IBackend* Backend() const { return m_backend; }
    const std::string& AssetsDir() const { return m_assetsDir; }

    // ---- objects
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    void Destroy(GameObject* go);  // takes effect at the end of the frame
    bool IsAlive(uint64_t objectId) const { return m_objects.count(objectId) != 0; }
    GameObject* ObjectById(uint64_t objectId) const;
    Component* ComponentById(uint64_t componentId) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
    // First active object by slash path from a root ("Canvas/BlockAll"), or by plain name anywhere.
    GameObject* Find(const std::string& pathOrName) const;
    GameObject* FindByName(const std::string& name) const;  // first active object of that name
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive = true) const;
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
    void DontDestroyOnLoad(GameObject* go);

    // ---- scenes and templates
    void RegisterScene(const std::string& name, std::function<void()> builder);
    bool HasScene(const std::string& name) const { return m_scenes.count(name) != 0; }
    // Queues a load for the end of this frame; false with a message when the scene does not exist.
    bool LoadScene(const std::string& name, std::string* error);
    // A background load: the scene replaces the current one a few frames later.
    bool LoadSceneAsync(const std::string& name, std::string* error);
    const std::string& ActiveSceneName() const { return m_sceneName; }
    // Loads now, outside the frame (start-up and tests).
    void LoadSceneNow(const std::string& name);
    void RegisterTemplate(const std::string& path, std::function<GameObject*()> factory);
    bool HasTemplate(const std::string& path) const { return m_templates.count(path) != 0; }
    // Builds the template's object tree as a root (or under parent); nullptr and an error log when unknown.
    GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // Scene builders and templates run inside a build: creation steps wait until it ends.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();

    // ---- the frame
    void Frame();
    int Phase() const { return m_phase; }
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    float deltaTime = 0;  // scaled duration of this frame
    float timeScale = 1;
    long long frameCount = 0;
    bool paused = false;  // the app is in the background: time stands still (an ad covers it)

    // ---- input state
    Vec2 pointerPosition;
    bool pointerHeld = false;
    bool backPressed = false;                             // the back key went down this frame
    bool pointerWentDown = false, pointerWentUp = false;  // the pointer was pressed / released this frame
    bool multiTouchEnabled = true;
    // A full-screen layer above the game (a simulated ad) that takes all input while it is up.
    std::function<bool(const InputEvent&)> overlayInput;
    std::function<void(IRenderer&)> overlayDraw;

    // ---- camera and screen
    Camera* MainCamera() const;
    int ScreenWidth() const { return m_backend ? m_backend->ScreenWidth() : 1920; }
    int ScreenHeight() const { return m_backend ? m_backend->ScreenHeight() : 1080; }
    // Pixels per world unit on this screen (the camera shows 10 units vertically, 16:9 at least).
    float PixelsPerUnit() const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // ---- randomness: one seeded generator for the game
    void Seed(uint32_t seed);
    uint32_t SeedValue() const { return m_seed; }
    int RandomRange(int minInclusive, int maxExclusive);
    std::mt19937& Rng() { return m_rng; }

    // ---- records for the state dump
    std::vector<std::string> soundsPlayed;
    std::vector<std::string> adCalls;
    bool quitRequested = false;
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void SendSceneLoaded();

    // ---- routines (used by Component)
    void StartRoutine(Component* owner, const std::string& name, Routine r);
    void StopRoutine(Component* owner, const std::string& name);
    void StopAllRoutines(Component* owner);
    bool IsRoutineRunning(const Component* owner, const std::string& name) const;
    size_t RoutineCount() const { return m_routines.size(); }

    // ---- internals used by GameObject
    void OnComponentAdded(Component* c);
    void CreatePending(GameObject* go);
    std::unique_ptr<GameObject> DetachRoot(GameObject* go);
    void AdoptRoot(std::unique_ptr<GameObject> go);
    int RootIndex(const GameObject* go) const;

    // ---- drawing
    void Draw(IRenderer& r);
    // Draw order key of an object's visual: sorting layer index, order, hierarchy sequence.
    static int SortingLayerIndex(const std::string& layer);

private:
    struct RoutineEntry {
        Component* owner;
        uint64_t ownerId;
        std::string name;
        Routine routine;
        bool stopped = false;
    };
    void ResumeRoutines(bool endOfFrame);
    void SweepRoutines();
    void DispatchInput(const std::vector<InputEvent>& events);
    void ProcessDestroys();
    void DoLoadScene(const std::string& name);
    void RegisterTree(GameObject* go);
    void UnregisterTree(GameObject* go);
    void CreateTree(GameObject* go);
    void UpdateCanvases();

    IBackend* m_backend = nullptr;
    std::string m_assetsDir;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<std::unique_ptr<GameObject>> m_graveyard;
    std::vector<GameObject*> m_destroyQueue;
    std::unordered_map<uint64_t, GameObject*> m_objects;
    std::unordered_map<uint64_t, Component*> m_components;
    uint64_t m_nextId = 1;
    std::map<std::string, std::function<void()>> m_scenes;
    std::map<std::string, std::function<GameObject*()>> m_templates;
    std::string m_sceneName;
    std::string m_pendingScene;
    int m_asyncFrames = -1;
    std::string m_asyncScene;
    int m_buildDepth = 0;
    std::vector<Component*> m_pendingCreate;
    std::vector<std::unique_ptr<RoutineEntry>> m_routines;
    int m_phase = 0;
    uint32_t m_seed = 1;
    std::mt19937 m_rng{1};

    // pointer tracking
    GameObject* m_pressTarget = nullptr;
    uint64_t m_pressId = 0;
    GameObject* m_dragTarget = nullptr;
    uint64_t m_dragId = 0;
    bool m_dragging = false;
    bool m_pressExited = false;
    Vec2 m_pressPos;

    friend class Component;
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
