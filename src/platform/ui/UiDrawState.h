// What a UI component's canvas hooks see while its canvas draws: the object's rectangle on screen, the
// opacity from the groups above it and the clip from the masks above it.
#pragma once

#include <vector>

#include "platform/Backend.h"
#include "platform/draw/DrawList.h"

namespace tr {

class RectTransform;

struct UiDrawState {
    DrawContext& ctx;
    std::vector<ClipRect>& clips;
    float alpha = 1;
    const RectTransform* rect = nullptr;  // the object's rectangle, if it has one
    Vec2 center;                          // of the rectangle, screen pixels
    float width = 0, height = 0;          // screen pixels, negative when mirrored
    float angleDeg = 0, scaleY = 1;
    bool pushedClip = false;

    // Clips what follows to r, inside the clip already set; popped after the object's children.
    void PushClip(ClipRect r);
};

// The UI tree's shared questions.
class GameObject;
class Canvas;
Canvas* OwningCanvas(const GameObject* g);
// Under a group that lets the pointer through?
bool RaycastBlockedByGroup(const GameObject* g);
// Outside the rectangle of an enabled mask above it?
bool OutsideMasks(const GameObject* g, Vec2 world);

}  // namespace tr
