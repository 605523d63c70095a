// Animation controller: named states playing clips, named triggers and booleans that move between them,
// and clip events that call the game's handlers on the animator's object (by message) at chosen times.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace tr {

enum class AnimProp { PosX, PosY, Scale, ScaleX, ScaleY, Rotation, Alpha };

struct AnimKey {
    float t, v;
};

struct AnimTrack {
    std::string path;  // child path from the animator's object; "" = the object itself
    AnimProp prop;
    std::vector<AnimKey> keys;
};

struct AnimEvent {
    float t;
    std::string function;
    MessageArg arg;
};

struct AnimClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

struct AnimTransition {
    std::string from;  // "" = from any state
    std::string to;
    std::string trigger;   // fires on this trigger, or
    std::string boolName;  // while this boolean has boolValue
    bool boolValue = true;
};

class Animator final : public Component {
public:
    TR_COMPONENT(Animator);
    static ComponentHooks Hooks();

    void AddState(const std::string& name, AnimClip clip, const std::string& next = "");
    void AddTransition(AnimTransition t) { m_transitions.push_back(std::move(t)); }
    void SetDefaultState(const std::string& name) { m_default = name; }

    void SetTrigger(const std::string& name) { m_triggers.insert(name); }
    void ResetTrigger(const std::string& name) { m_triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return m_triggers.count(name) != 0; }
    void SetBool(const std::string& name, bool v) { m_bools[name] = v; }
    bool GetBool(const std::string& name) const;
    void Play(const std::string& state);

    const std::string& CurrentState() const { return m_state; }
    // Length in seconds of the state playing now (0 when none).
    float CurrentStateLength() const;
    float StateTime() const { return m_time; }

    // The engine advances every active animator once a frame, after the per-frame step.
    void Advance(float dt);
    void OnBecameActive() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Enter(const std::string& state);
    void Apply(const AnimClip& clip, float t);
    void FireEvents(const AnimClip& clip, float from, float to, bool inclusiveFrom);

    std::map<std::string, AnimClip> m_clips;
    std::map<std::string, std::string> m_next;
    std::vector<AnimTransition> m_transitions;
    std::set<std::string> m_triggers;
    std::map<std::string, bool> m_bools;
    std::string m_default;
    std::string m_state;
    float m_time = 0;
    bool m_entered = false;
};

}  // namespace tr
