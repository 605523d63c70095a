// A UI rectangle: anchors in the parent's rectangle, a pivot and a size; reference pixels.
// The object's local position stays the truth; the anchored position is derived from it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace tr {

class RectTransform final : public Component {
public:
    TR_COMPONENT(RectTransform);
    static ComponentHooks Hooks() { return EngineHooks(); }
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Size of the rectangle: the parent's size between the anchors plus sizeDelta.
    Vec2 Size() const;
    // Makes Size() come out as size under the current anchors.
    void SetSize(Vec2 size);
    // The parent's rectangle in the parent's local space: min corner and size.
    void ParentRect(Vec2* min, Vec2* size) const;
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Stretch to the parent's rectangle with the given offsets (left/bottom, right/top).
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // Local-space rectangle of this object: min corner and size.
    void LocalRect(Vec2* min, Vec2* size) const;
    bool ContainsWorld(Vec2 world) const;
    void DumpFields(nlohmann::json& out) const override;
    // Set by the engine for a root canvas (its size follows the screen).
    bool isCanvasRoot = false;
    Vec2 canvasSize{1920, 1080};
};

}  // namespace tr
