// Delivers the frame's input events: pointer presses, clicks, exits and drags to the object under the
// pointer (found through each component type's hit test), the back key, quit and the app's pause.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Backend.h"
#include "platform/camera/View.h"
#include "platform/core/Math.h"

namespace tr {

class GameObject;
class SceneTree;

// The pointer and key state the game reads.
struct InputState {
    Vec2 pointerPosition;
    bool pointerHeld = false;
    bool backPressed = false;                             // the back key went down this frame
    bool pointerWentDown = false, pointerWentUp = false;  // the pointer was pressed / released this frame
    // The game switches it off as it asks; the router takes one press at a time either way.
    bool multiTouchEnabled = true;
    bool quitRequested = false;
    // The app was sent to the background this frame (seen even when an ad takes the event).
    bool wentToBackground = false;
};

class InputRouter {
public:
    explicit InputRouter(SceneTree& tree) : m_tree(tree) {}

    // The app went to the background or came back.
    std::function<void(bool paused)> onAppPause;

    using Overlay = std::function<bool(const InputEvent&)>;
    // overlay: a full-screen layer above the game (a simulated ad) that takes every event it wants.
    void Dispatch(const std::vector<InputEvent>& events, const View& view, const Overlay& overlay,
                  InputState& state);
    // The topmost object that takes the pointer at this world point.
    GameObject* Raycast(Vec2 world) const;
    // Forgets the press and drag in progress (their objects are gone).
    void Reset();

private:
    SceneTree& m_tree;
    GameObject* m_pressTarget = nullptr;
    uint64_t m_pressId = 0;
    GameObject* m_dragTarget = nullptr;
    uint64_t m_dragId = 0;
    bool m_dragging = false;
    bool m_pressExited = false;
    Vec2 m_pressPos;
};

}  // namespace tr
