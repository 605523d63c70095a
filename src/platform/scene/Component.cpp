#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace tr {

void Component::StartRoutine(const std::string& name, Routine routine) {
    Engine::Get().StartRoutine(this, name, std::move(routine));
}
void Component::StopRoutine(const std::string& name) {
    Engine::Get().StopRoutine(this, name);
}
void Component::StopAllRoutines() {
    Engine::Get().StopAllRoutines(this);
}
bool Component::IsRoutineRunning(const std::string& name) const {
    return Engine::Get().IsRoutineRunning(this, name);
}

void SendMessage(GameObject* target, const std::string& name, const MessageArg& arg) {
    if (!target || target->destroyed) return;
    // Handlers may add components; walk by index over the count at the start.
    size_t n = target->Components().size();
    [[maybe_unused]] bool handled = false;
    for (size_t i = 0; i < n && i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        auto it = c->Handlers().find(name);
        if (it == c->Handlers().end()) continue;
        handled = true;
        it->second(arg);
    }
#ifndef NDEBUG
    // No receiver is allowed, but while developing it is usually a misspelt name or a missing wire.
    if (!handled) Log::Info("message \"" + name + "\" to " + PathOf(target) + ": no component handles it");
#endif
}

}  // namespace tr
