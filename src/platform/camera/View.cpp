/*
 * Converts between screen pixels, where y grows downwards, and world units, where y grows upwards,
 * using one scale for both axes.
 */
#include "platform/camera/View.h"

#include <algorithm>

namespace tr {

float View::PixelsPerUnit() const {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // 1080 by 1920 gives min(192, 60.75), so width decides.
    return std::min(h / 10.0f, w / (10.0f * 16.0f / 9.0f));
}

Vec3 View::ScreenToWorld(Vec2 s) const {
    float ppu = PixelsPerUnit();
    return {center.x + (s.x - width / 2.0f) / ppu, center.y + (height / 2.0f - s.y) / ppu, 0};
}

Vec2 View::WorldToScreen(Vec3 w) const {
    float ppu = PixelsPerUnit();
    return {width / 2.0f + (w.x - center.x) * ppu, height / 2.0f - (w.y - center.y) * ppu};
}

}  // namespace tr
