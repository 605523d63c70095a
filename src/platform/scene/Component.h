// A component lives on one scene object and receives the engine's callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/BlockRecycler.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Message.h"

namespace tr {

class GameObject;

struct PointerEvent {
    Vec2 screen;  // pixels, origin top left
    Vec3 world;   // the pointer's world point (z 0)
};

// Which pointer callbacks a component wants; events go to the first object up the parent chain that wants
// them.
enum PointerMask : unsigned {
    kPointerNone = 0,
    kPointerDown = 1,
    kPointerUp = 2,
    kPointerClick = 4,
    kPointerExit = 8,
    kPointerDrag = 16,  // begin drag, drag, end drag
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    // A scene's components come and go together: their memory is recycled (the deleting destructor passes
    // the size of the concrete type).
    static void* operator new(size_t size) { return BlockRecycler::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { BlockRecycler::Free(p, size); }

    GameObject* gameObject = nullptr;
    bool enabled = true;

    // Every concrete type names itself with TR_COMPONENT(Name) in its class body.
    virtual const ComponentType& Type() const = 0;
    const char* TypeName() const { return Type().name; }
    // No hooks unless a type declares its own.
    static ComponentHooks Hooks() { return {}; }

    // Lifecycle, in this order: created (when the object is first active), started (before the first
    // per-frame step), per-frame, after-frame; destroyed. The frame calls OnUpdate and OnLateUpdate only on
    // the types that define them (TR_COMPONENT notes which do), so a type without them costs nothing there.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyed() {}
    // The object (or an ancestor) was switched on again after being off.
    virtual void OnBecameActive() {}
    virtual unsigned PointerEvents() const { return kPointerNone; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}

    // The component's own fields for the state dump.
    virtual void DumpFields(nlohmann::json& /*out*/) const {}

    // Timed routines: started by name, run on this component, end with it; disabling does not stop them.
    void StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    using Handler = std::function<void(const MessageArg&)>;
    const std::map<std::string, Handler>& Handlers() const { return m_handlers; }

    bool created = false;
    bool started = false;
    uint64_t id = 0;

protected:
    // A component registers its message handlers once, in its constructor, next to each other.
    void OnMessage(const std::string& name, Handler h) { m_handlers[name] = std::move(h); }

private:
    std::map<std::string, Handler> m_handlers;
};

// Helpers for the state dump.
std::string PathOf(const GameObject* go);
inline nlohmann::json RefJson(const GameObject* go) {
    return go ? nlohmann::json(PathOf(go)) : nlohmann::json(nullptr);
}
inline nlohmann::json VecJson(Vec3 v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

}  // namespace tr
