#include "platform/scene/Component.h"

#include "platform/core/Engine.h"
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
    for (size_t i = 0; i < n && i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        auto it = c->Handlers().find(name);
        if (it != c->Handlers().end()) it->second(arg);
    }
}

}  // namespace tr
