/*
 * Turns input events into flags in InputState and callbacks on scene objects. A press is cast into
 * the scene, then climbs from the object hit to the nearest ones that want the press and the drag.
 * Both targets are kept with their ids until the release, so a gesture can span many Dispatch
 * calls, and moves and the release go to them wherever the pointer is by then.
 */
#include "platform/input/InputRouter.h"

#include <algorithm>

#include "platform/input/HitTest.h"
#include "platform/scene/SceneTree.h"

namespace tr {

// The search starts at g itself, and one shared bit is enough: with a mask of 5 (down and click),
// a component that wants only clicks (4) matches. A null g gives null.
GameObject* PointerHandlerUp(GameObject* g, unsigned mask) {
    for (GameObject* p = g; p; p = p->Parent())
        for (auto& c : p->Components())
            if (c->enabled && (c->PointerEvents() & mask)) return p;
    return nullptr;
}

namespace {
bool InChain(GameObject* g, GameObject* target) {
    for (GameObject* p = g; p; p = p->Parent())
        if (p == target) return true;
    return false;
}
}  // namespace

GameObject* InputRouter::Raycast(Vec2 world) const {
    GameObject* best = nullptr;
    HitKey bestKey;
    long long seq = 0;
    m_tree.ForEachObject(
        [&](GameObject* g) {
            // Counted before the active check, so the number is the object's place in the walk
            // even when others are switched off. Hit tests get it to settle ties.
            ++seq;
            if (!g->ActiveInHierarchy()) return;
            HitQuery q{world, seq};
            for (auto& c : g->Components()) {
                if (!c->enabled) continue;
                auto hit = c->Type().hooks.hitTest;
                HitKey key;
                if (!hit || !hit(*c, q, &key)) continue;
                if (!best || bestKey < key) {
                    best = g;
                    bestKey = key;
                }
            }
        },
        false);
    return best;
}

// The pointerHeld flag lives in InputState and stays as it is, so after a reset in mid-press a new
// press is still refused until the release. The next accepted press sets m_pressExited and
// m_pressPos anew.
void InputRouter::Reset() {
    m_pressTarget = m_dragTarget = nullptr;
    m_pressId = m_dragId = 0;
    m_dragging = false;
}

void InputRouter::Dispatch(const std::vector<InputEvent>& events, const View& view, const Overlay& overlay,
                           InputState& state) {
    auto deliver = [&](GameObject* target, uint64_t tid, unsigned mask, auto call) {
        // The id is checked before the target is touched, because the object may have been
        // destroyed since the press.
        if (!target || !m_tree.IsAlive(tid)) return;
        std::vector<std::pair<Component*, uint64_t>> list;
        for (auto& c : target->Components())
            if (c->enabled && c->created && (c->PointerEvents() & mask)) list.push_back({c.get(), c->id});
        // A callback may destroy or disable components of this object, so the loop runs over a
        // copied list. The id lookup must come first: c may already be gone, and c->enabled would
        // then read freed memory.
        for (auto& [c, id] : list)
            if (m_tree.ComponentById(id) && c->enabled) call(c);
    };
    for (const InputEvent& ev : events) {
        if (ev.type == InputType::AppPause) state.wentToBackground = true;
        if (overlay && overlay(ev)) continue;
        Vec2 pos{ev.x, ev.y};
        PointerEvent pe{pos, view.ScreenToWorld(pos)};
        switch (ev.type) {
            case InputType::PointerDown: {
                // One press at a time: a second press while the first is held (another finger, the mouse
                // during a touch) must not take over the drag, or what the first one holds would never get
                // its end of drag. The held press ends with the next release.
                if (state.pointerHeld) break;
                state.pointerHeld = true;
                state.pointerWentDown = true;
                state.pointerPosition = pos;
                GameObject* hit = Raycast({pe.world.x, pe.world.y});
                // The two searches are separate, so a press and a drag can have different owners:
                // a button inside a draggable panel takes the press while the panel takes the
                // drag.
                m_pressTarget =
                    hit ? PointerHandlerUp(hit, kPointerDown | kPointerUp | kPointerClick | kPointerExit)
                        : nullptr;
                m_dragTarget = hit ? PointerHandlerUp(hit, kPointerDrag) : nullptr;
                m_pressId = m_pressTarget ? m_pressTarget->id : 0;
                m_dragId = m_dragTarget ? m_dragTarget->id : 0;
                m_dragging = false;
                m_pressExited = false;
                m_pressPos = pos;
                deliver(m_pressTarget, m_pressId, kPointerDown, [&](Component* c) { c->OnPointerDown(pe); });
                break;
            }
            case InputType::PointerMove: {
                state.pointerPosition = pos;
                if (!state.pointerHeld) break;
                // Ten reference pixels of the screen's shorter side, so a tall phone does not need a longer
                // creep than a landscape screen before a drag starts.
                float threshold = 10.0f * std::min(view.width, view.height) / 1080.0f;
                // Compared as squares, which saves the root. On a 1080 by 1920 view the threshold
                // is 10, so a move of (6, 8) gives 36 + 64 = 100 and just starts the drag.
                float dx = pos.x - m_pressPos.x, dy = pos.y - m_pressPos.y;
                if (!m_dragging && m_dragTarget && m_tree.IsAlive(m_dragId) &&
                    dx * dx + dy * dy >= threshold * threshold) {
                    m_dragging = true;
                    // The drag begins where the finger went down: what is picked up keeps its offset from
                    // that point and then follows the finger exactly, however far the first move jumped.
                    PointerEvent start{m_pressPos, view.ScreenToWorld(m_pressPos)};
                    deliver(m_dragTarget, m_dragId, kPointerDrag,
                            [&](Component* c) { c->OnBeginDrag(start); });
                }
                // Not an else: the move that starts the drag also delivers its own position at
                // once.
                if (m_dragging)
                    deliver(m_dragTarget, m_dragId, kPointerDrag, [&](Component* c) { c->OnDrag(pe); });
                // The exit is sent once per press, and coming back does not rearm it. It does not
                // cancel the click either: a release back over the target still clicks if no drag
                // began.
                if (m_pressTarget && !m_pressExited && m_tree.IsAlive(m_pressId)) {
                    GameObject* hit = Raycast({pe.world.x, pe.world.y});
                    if (!hit || !InChain(hit, m_pressTarget)) {
                        m_pressExited = true;
                        deliver(m_pressTarget, m_pressId, kPointerExit,
                                [&](Component* c) { c->OnPointerExit(pe); });
                    }
                }
                break;
            }
            case InputType::PointerUp: {
                state.pointerPosition = pos;
                if (!state.pointerHeld) break;
                state.pointerHeld = false;
                state.pointerWentUp = true;
                // Cast before the up callbacks run, so the click is judged by the scene as it was
                // at the release.
                GameObject* hit = Raycast({pe.world.x, pe.world.y});
                deliver(m_pressTarget, m_pressId, kPointerUp, [&](Component* c) { c->OnPointerUp(pe); });
                // A gesture ends in either an end of drag or a click, never both.
                if (m_dragging)
                    deliver(m_dragTarget, m_dragId, kPointerDrag, [&](Component* c) { c->OnEndDrag(pe); });
                else if (m_pressTarget && hit && InChain(hit, m_pressTarget))
                    deliver(m_pressTarget, m_pressId, kPointerClick,
                            [&](Component* c) { c->OnPointerClick(pe); });
                // Comes last, since the deliveries above still read the targets.
                Reset();
                break;
            }
            // Dispatch only raises this flag and the quit flag; it never lowers them.
            case InputType::Back:
                state.backPressed = true;
                break;
            case InputType::Quit:
                state.quitRequested = true;
                break;
            case InputType::AppPause:
                if (onAppPause) onAppPause(true);
                break;
            case InputType::AppResume:
                if (onAppPause) onAppPause(false);
                break;
            case InputType::Resize:
                break;
        }
    }
}

}  // namespace tr
