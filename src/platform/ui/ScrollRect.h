// A scroll view on a viewport rectangle: the player drags its content, which coasts on after a release
// and slows down (inertia), and is pulled back softly when dragged past an end (elastic). The velocity
// is in content units per second and may be read and set by the game.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tr {

class RectTransform;

class ScrollRect : public Component {
public:
    TR_COMPONENT(ScrollRect);
    static ComponentHooks Hooks() { return EngineHooks(); }

    GameObject* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the velocity left after one second
    float elasticity = 0.1f;          // seconds the pull back from past an end roughly takes
    Vec2 velocity;

    unsigned PointerEvents() const override { return kPointerDrag; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    // Moves the content after the frame's steps: coasting, the elastic pull, the velocity of a drag.
    void OnLateUpdate() override;
    bool Dragging() const { return m_dragging; }
    void DumpFields(nlohmann::json& out) const override;

private:
    Vec2 LocalPoint(const PointerEvent& e) const;
    // How far the content must move along each axis to be back within its ends (0 when it is).
    Vec2 OffsetBack(Vec2 contentPos) const;

    bool m_dragging = false;
    Vec2 m_pointerStart;
    Vec2 m_contentStart;
    Vec2 m_prevPosition;
    bool m_hasPrev = false;
};

}  // namespace tr
