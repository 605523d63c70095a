/*
 * A state machine that plays keyframe clips on an object and the targets found from it. Each call
 * of Advance enters the default state if none is entered yet, then tests the transitions; if none
 * fires, it moves the time on, writes the sampled tracks and sends the events that were passed. A
 * transition ends the step, so the new state's time starts to move on the next one.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tr {

void Animator::AddState(const std::string& name, AnimClip clip, const std::string& next) {
    m_clips[name] = std::move(clip);
    // Adding a name again replaces its clip, but an empty next leaves an earlier follower in
    // place.
    if (!next.empty()) m_next[name] = next;
    // The first state added is the one entered when the object becomes active.
    if (m_default.empty()) m_default = name;
}

// A bool that was never set reads as false, so a transition waiting for false can fire without
// anyone setting it.
bool Animator::GetBool(const std::string& name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::Play(const std::string& state) {
    Enter(state);
}

float Animator::CurrentStateLength() const {
    auto it = m_clips.find(m_state);
    return it == m_clips.end() ? 0 : it->second.length;
}

void Animator::OnBecameActive() {
    // A re-shown object starts over from its first state; triggers set in the same frame survive.
    m_entered = false;
    m_state.clear();
    m_time = 0;
}

void Animator::Enter(const std::string& state) {
    m_state = state;
    m_time = 0;
    m_entered = true;
    auto it = m_clips.find(state);
    // A state without a clip still becomes current; nothing is posed, but transitions can lead out
    // of it.
    if (it == m_clips.end()) return;
    Apply(it->second, 0);
    // Events at time 0 are sent here because the ranges used while advancing leave out their
    // start.
    FireEvents(it->second, 0, 0, true);
}

// Holds the first and last values outside the keys and interpolates linearly between them; the
// keys must be sorted by time. With keys (0, 10) and (2, 20), t = 0.5 gives f = 0.25 and the value
// 12.5.
static float Sample(const std::vector<AnimKey>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().t) return keys.front().v;
    if (t >= keys.back().t) return keys.back().v;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            const AnimKey& a = keys[i - 1];
            const AnimKey& b = keys[i];
            float f = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1;
            return a.v + (b.v - a.v) * f;
        }
    }
    return keys.back().v;
}

void Animator::Apply(const AnimClip& clip, float t) {
    for (const auto& tr : clip.tracks) {
        GameObject* target = tr.path.empty() ? gameObject : gameObject->FindAny(tr.path);
        // A track whose target is not found is skipped, and the rest of the clip plays on.
        if (!target) continue;
        float v = Sample(tr.keys, t);
        switch (tr.prop) {
            case AnimProp::PosX:
                target->localPosition.x = v;
                break;
            case AnimProp::PosY:
                target->localPosition.y = v;
                break;
            case AnimProp::Scale:
                target->localScale.x = target->localScale.y = v;
                break;
            case AnimProp::ScaleX:
                target->localScale.x = v;
                break;
            case AnimProp::ScaleY:
                target->localScale.y = v;
                break;
            case AnimProp::Rotation:
                target->localRotation = v;
                break;
            case AnimProp::Alpha:
                // Only the first of these components found is changed: with a CanvasGroup present,
                // the object's own Image keeps its alpha.
                if (auto* cg = target->GetComponent<CanvasGroup>())
                    cg->alpha = v;
                else if (auto* im = target->GetComponent<Image>())
                    im->color.a = v;
                else if (auto* sr = target->GetComponent<SpriteRenderer>())
                    sr->color.a = v;
                else if (auto* tx = target->GetComponent<Text>())
                    tx->color.a = v;
                break;
        }
    }
}

void Animator::FireEvents(const AnimClip& clip, float from, float to, bool inclusiveFrom) {
    for (const auto& ev : clip.events) {
        // Leaving out the start lets steps join without sending an event twice: for steps 0 to 0.5
        // and 0.5 to 1, an event at 0.5 belongs to the first only.
        bool hit = inclusiveFrom ? (ev.t >= from && ev.t <= to) : (ev.t > from && ev.t <= to);
        if (hit) SendMessage(gameObject, ev.function, ev.arg);
    }
}

void Animator::Advance(float dt) {
    if (!m_entered) Enter(m_default);
    // Transitions: the first that matches wins; a trigger is used up by the transition it fires.
    for (const auto& t : m_transitions) {
        if (!t.from.empty() && t.from != m_state) continue;
        if (!t.trigger.empty()) {
            if (!m_triggers.count(t.trigger)) continue;
            // Erased before Enter, whose events at time 0 may set the same trigger again; erasing
            // afterwards would lose that.
            m_triggers.erase(t.trigger);
            Enter(t.to);
            return;
        }
        // The check against the current state keeps a bool that stays set from restarting its
        // state on every step. Triggers have no such check and can re-enter the state they are in.
        if (!t.boolName.empty() && GetBool(t.boolName) == t.boolValue && t.to != m_state) {
            Enter(t.to);
            return;
        }
    }
    auto it = m_clips.find(m_state);
    if (it == m_clips.end()) return;
    const AnimClip& clip = it->second;
    float prev = m_time;
    m_time += dt;
    if (clip.loop && clip.length > 0) {
        // A long step may wrap more than once: with length 1, time 0.9 and dt 1.3, the time 2.2
        // takes two rounds down to 0.2. Each round sends the events up to the end, then those at
        // 0.
        while (m_time > clip.length) {
            FireEvents(clip, prev, clip.length, false);
            m_time -= clip.length;
            prev = 0;
            FireEvents(clip, 0, 0, true);
        }
        Apply(clip, m_time);
        FireEvents(clip, prev, m_time, false);
        return;
    }
    float cur = std::min(m_time, clip.length);
    Apply(clip, cur);
    // Once the clip has reached its end, prev is no longer below the length, so later steps do not
    // send its last events again.
    if (prev < clip.length || (clip.length == 0 && prev == 0 && dt > 0)) FireEvents(clip, prev, cur, false);
    // Time beyond the end is not carried over: the follower starts at 0. Without a follower the
    // last pose is written again on each step.
    if (m_time >= clip.length) {
        auto nx = m_next.find(m_state);
        if (nx != m_next.end()) Enter(nx->second);
    }
}

void Animator::DumpFields(nlohmann::json& out) const {
    out["state"] = m_state;
    nlohmann::json trig = nlohmann::json::array();
    for (auto& t : m_triggers) trig.push_back(t);
    out["triggers"] = trig;
    nlohmann::json b = nlohmann::json::object();
    for (auto& [k, v] : m_bools) b[k] = v;
    out["bools"] = b;
}

ComponentHooks Animator::Hooks() {
    ComponentHooks h;
    h.engine = true;
    // The cast is unchecked, so this hook must only be called with an Animator.
    h.advance = [](Component& c, float dt) { static_cast<Animator&>(c).Advance(dt); };
    return h;
}

}  // namespace tr
