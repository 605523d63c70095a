/*
 * Holds the state of one run between Init and Shutdown and moves it on frame by frame. Frame takes
 * the time step and the input events from the backend, passes them through the input router, the
 * components and the routines, and ends with drawing, destroys and a scene load. Component
 * callbacks may remove other components, so each component is looked up by id before it is called.
 * The backend may be null: a fixed time step then stands in, and sound, vibration and drawing are
 * left out.
 */
#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

#include "platform/audio/SoundRecord.h"
#include "platform/camera/Camera.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Strings.h"
#include "platform/draw/DrawPass.h"
#include "platform/draw/Resources.h"
#include "platform/draw/SortingLayers.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/UrlOpener.h"
#include "platform/ui/CanvasLayout.h"

namespace tr {

Engine& Engine::Get() {
    static Engine e;
    return e;
}

Engine::Engine() {
    // The router reports a pause through this callback, so the clock, the audio and the components
    // hear of it in one place.
    m_input.onAppPause = [this](bool p) { SendApplicationPause(p); };
}

void Engine::Init(IBackend* backend, const std::string& assetsDir) {
    m_backend = backend;
    m_assetsDir = assetsDir;
    m_damage = FrameDamage{};
    m_damage.SetMode(FrameDamage::ModeFromEnvironment());
    // Every run starts in English; the game then picks the player's language.
    Strings::Load(assetsDir);
    Strings::SetCurrent(Strings::kEnglish);
}

void Engine::Shutdown() {
    // Coroutine frames refer to their owners: end them before any object goes.
    m_routines.Clear();
    m_routines.SetClock(0, 0);
    m_tree.Clear();
    StateDump::ResetAllStatics();
    StateDump::Reset();
    SortingLayers::Reset();
    Resources::Reset();
    Log::Reset();
    UrlOpener::Reset();
    Clock::Reset();
    m_input.Reset();
    m_time = FrameTime{};
    m_inputState = InputState{};
    overlayInput = nullptr;
    overlayDraw = nullptr;
    SoundRecord::Reset();
    pulsesPlayed.clear();
    // The parts are reset but stay in the list, so a later Init in the same process still has
    // them.
    for (const EnginePart& part : m_parts)
        if (part.reset) part.reset();
    m_backend = nullptr;
    Strings::SetCurrent(Strings::kEnglish);
    // The same seed as the member initialisers give, so a run after Shutdown starts with the same
    // random sequence as the first.
    Seed(1);
}

bool Engine::AddPart(EnginePart part) {
    for (EnginePart& p : m_parts)
        if (p.key == part.key) {
            p = std::move(part);
            return true;
        }
    m_parts.push_back(std::move(part));
    return true;
}

void Engine::Vibrate(const std::string& name, const std::vector<int>& patternMs) {
    pulsesPlayed.push_back(name);
    if (m_backend) m_backend->Vibrate(patternMs);
}

void Engine::LoadSceneNow(const std::string& name) {
    // An unknown name leaves the current scene, the input and the store as they are.
    if (!m_tree.HasScene(name)) return;
    m_input.Reset();
    // Another copy of the game may have saved progress since: the scene shows it.
    PreferenceStore::Instance().Refresh();
    if (m_backend) m_backend->Renderer().SceneLoaded();
    m_tree.Load(name);
    SendSceneLoaded();
}

// ---------------------------------------------------------------- routines

void Engine::StartRoutine(Component* owner, const std::string& name, Routine r) {
    // The id is read through the pointer, so the owner's memory must still be valid here. An owner
    // the tree no longer knows gets no routine.
    if (!owner || !ComponentById(owner->id)) return;
    m_routines.SetClock(m_time.time, m_time.frameCount);
    m_routines.Start(owner, owner->id, name, std::move(r));
}

void Engine::ResumeRoutines(bool endOfFrame) {
    m_routines.SetClock(m_time.time, m_time.frameCount);
    m_routines.Resume(endOfFrame);
}

// ---------------------------------------------------------------- camera

Camera* Engine::MainCamera() const {
    GameObject* go = FindWithTag("MainCamera");
    return go ? go->GetComponent<Camera>() : nullptr;
}

// Without a main camera the view is centred on the world's origin.
View Engine::CurrentView() const {
    Camera* cam = MainCamera();
    return View{ScreenWidth(), ScreenHeight(), cam ? cam->gameObject->Position() : Vec3{}};
}

void Engine::Seed(uint32_t seed) {
    m_seed = seed;
    m_rng.seed(seed);
}

int Engine::RandomRange(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives its lower end and takes nothing from the generator: (5, 5)
    // returns 5.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one: (0, 3) gives 0, 1 or 2. How it
    // maps the generator's output is up to the standard library, so one seed may give other
    // numbers on another platform.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(m_rng);
}

// ---------------------------------------------------------------- notifications

void Engine::SendApplicationPause(bool p) {
    // Set before the callbacks, so a component that reads the time in OnApplicationPause already
    // sees the new state.
    m_time.paused = p;
    if (m_backend) m_backend->Audio().Pause(p);
    for (auto& [c, id] : m_tree.ActiveComponents())
        if (ComponentById(id)) c->OnApplicationPause(p);
}

void Engine::SendApplicationQuit() {
    for (auto& [c, id] : m_tree.ActiveComponents())
        if (ComponentById(id)) c->OnApplicationQuit();
}

void Engine::SendSceneLoaded() {
    // A copy, so every component gets the same name even if a callback changes the active scene.
    const std::string scene = ActiveSceneName();
    for (auto& [c, id] : m_tree.ActiveComponents())
        if (ComponentById(id)) c->OnSceneLoaded(scene);
}

// ---------------------------------------------------------------- frame

void Engine::Frame() {
    double dt = m_backend ? m_backend->NextFrameDelta() : 1.0 / 60;
    // At a time scale of 0.5 a step of 1/60 s becomes 1/120 s, and while paused it is 0. Clock
    // takes the unscaled step, so it runs on through a pause.
    double scaled = m_time.paused ? 0.0 : dt * m_time.timeScale;
    m_time.deltaTime = static_cast<float>(scaled);
    m_time.time += scaled;
    Clock::Advance(dt);
    // These flags hold for one frame only, so they are cleared before Dispatch can set them again.
    m_inputState.backPressed = false;
    m_inputState.pointerWentDown = m_inputState.pointerWentUp = false;
    m_inputState.wentToBackground = false;
    std::vector<InputEvent> events;
    if (m_backend) m_backend->PollEvents(events);
    // The camera is found once a frame for layout and input alike (finding it walks the tree).
    const View view = CurrentView();
    LayOutCanvases(m_tree, view);
    m_input.Dispatch(events, view, overlayInput, m_inputState);

    // Taken after the input callbacks, so an active component they created is started in this
    // frame.
    auto snapshot = m_tree.ActiveComponents();
    auto usable = [&](Component* c, uint64_t cid) {
        // The id lookup must come first: the component may be gone by now, and then the pointer
        // must not be followed.
        return ComponentById(cid) && c->enabled && !c->gameObject->destroyed &&
               c->gameObject->ActiveInHierarchy();
    };
    // Only the types with a per-frame part take part in the steps (ComponentType: steps, lateSteps, the
    // advance hook); the others are passed over here, once.
    auto stepping = snapshot;
    // This follows the pointers without a check, which holds only while no callback has run since
    // the snapshot was taken.
    std::erase_if(stepping, [](const std::pair<Component*, uint64_t>& e) {
        const ComponentType& type = e.first->Type();
        return !type.steps && !type.lateSteps && !type.hooks.advance;
    });
    // Goes over the full snapshot, since a type without per-frame steps still gets its OnStart.
    // The flag is set before the call, so OnStart runs once. A component disabled now is started
    // in the first later frame that finds it usable.
    for (auto& [c, cid] : snapshot)
        if (usable(c, cid) && !c->started) {
            c->started = true;
            c->OnStart();
        }
    // A component that another one enables during this pass is usable but not started, so its
    // first update waits until the next frame has started it.
    for (auto& [c, cid] : stepping)
        if (usable(c, cid) && c->Type().steps && c->started) c->OnUpdate();
    for (auto& [c, cid] : stepping) {
        if (!usable(c, cid)) continue;
        if (auto advance = c->Type().hooks.advance) advance(*c, m_time.deltaTime);
    }

    ResumeRoutines(false);

    for (auto& [c, cid] : stepping)
        if (usable(c, cid) && c->Type().lateSteps && c->started) c->OnLateUpdate();

    if (m_backend && m_backend->WantsDraw()) Draw(m_backend->Renderer());

    ResumeRoutines(true);

    // Destroys come before the load, so objects queued in this frame are gone when the next scene
    // is built.
    m_tree.ProcessDestroys();
    std::string next = m_tree.TakeLoadRequest();
    if (!next.empty()) LoadSceneNow(next);
    // Counted last, so the load above still belongs to the old frame number.
    ++m_time.frameCount;
}

void Engine::Draw(IRenderer& r) {
    // The camera and the layout are worked out again, because the updates may have moved things
    // since the input was handled.
    Camera* cam = MainCamera();
    const View view{ScreenWidth(), ScreenHeight(), cam ? cam->gameObject->Position() : Vec3{}};
    LayOutCanvases(m_tree, view);
    // The pass draws into the recorder, which lets Present compare the whole picture with the last
    // one before anything is shown.
    m_recorder.SetTarget(&r);
    DrawPass::Draw(m_recorder, m_tree, view, cam ? cam->background : Color{0.1f, 0.1f, 0.1f, 1}, overlayDraw);
    m_damage.Present(r, m_recorder, view.width, view.height, m_time.frameCount);
}

}  // namespace tr
