// Camera maths: how the screen maps to the world. The camera shows 10 world units vertically on a 16:9
// screen or wider, and more height on a narrower one; the view is centred on the main camera's object.
#pragma once

#include "platform/core/Math.h"

namespace tr {

struct View {
    int width = 1920, height = 1080;  // screen pixels
    Vec3 center;                      // the camera's world position

    // Pixels per world unit on this screen.
    float PixelsPerUnit() const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
};

}  // namespace tr
