/*
 * Scrolls a content object inside this object's rectangle by moving its local position. During a
 * drag the content follows the pointer, with growing resistance past an end, while OnLateUpdate
 * measures its speed. After release OnLateUpdate takes over: it springs the content back if it is
 * past an end, or else lets it glide on and slow down. Both phases rely on OffsetBack, which tells
 * how far a position is from a permitted one.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tr {

namespace {

// How far a drag past an end shows: less and less the further it goes, never a whole view.
float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = std::fabs(overStretch);
    // With a view of 550, a stretch of 100 gives (1 - 1 / 1.1) * 550 = 50. The sign of the stretch
    // is kept.
    return (1 - 1 / (s * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual smooth-damp), updating velocity.
float SmoothDamp(float current, float target, float* velocity, float smoothTime, float dt) {
    // The floor keeps the division below from hitting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (*velocity + omega * change) * dt;
    *velocity = (*velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step reaches or passes the target from either side; it then stops there with
    // no speed left.
    if ((target - current > 0) == (out > target)) {
        out = target;
        *velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

Vec2 ScrollRect::LocalPoint(const PointerEvent& e) const {
    return gameObject->InverseTransformPoint({e.world.x, e.world.y});
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content) return;
    m_dragging = true;
    velocity = {0, 0};
    // Both starting points are kept, so each drag event works from the total movement and errors
    // don't add up.
    m_pointerStart = LocalPoint(e);
    m_contentStart = {content->localPosition.x, content->localPosition.y};
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!m_dragging || !content) return;
    Vec2 delta = LocalPoint(e) - m_pointerStart;
    Vec2 pos = m_contentStart + delta;
    if (!horizontal) pos.x = content->localPosition.x;
    if (!vertical) pos.y = content->localPosition.y;
    Vec2 back = OffsetBack(pos);
    Vec2 view{0, 0}, viewMin;
    if (auto* rt = gameObject->GetComponent<RectTransform>()) rt->LocalRect(&viewMin, &view);
    // Past an end the content follows the finger less and less: it rests at the end plus a rubber band.
    if (back.x != 0) pos.x += back.x - RubberBand(back.x, view.x);
    // For a view of 550 and back.y of -100, the band is -50, so the content moves back by 50 and
    // shows 50 past the end.
    if (back.y != 0) pos.y += back.y - RubberBand(back.y, view.y);
    content->localPosition.x = pos.x;
    content->localPosition.y = pos.y;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

// The shift that would bring content at pos back within its limits, 0 on an axis that is fine or
// locked. With a view from 0 to 100 and content from 20 to 320, it is -20.
Vec2 ScrollRect::OffsetBack(Vec2 pos) const {
    auto* viewRt = gameObject->GetComponent<RectTransform>();
    auto* contentRt = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!viewRt || !contentRt) return {0, 0};
    Vec2 vMin, vSize, cMin, cSize;
    viewRt->LocalRect(&vMin, &vSize);
    contentRt->LocalRect(&cMin, &cSize);
    float out[2] = {0, 0};
    const float viewLo[2] = {vMin.x, vMin.y}, viewHi[2] = {vMin.x + vSize.x, vMin.y + vSize.y};
    const float at[2] = {pos.x, pos.y}, lo0[2] = {cMin.x, cMin.y}, size[2] = {cSize.x, cSize.y};
    const float pivot[2] = {contentRt->pivot.x, contentRt->pivot.y};
    const bool moves[2] = {horizontal, vertical};
    for (int k = 0; k < 2; ++k) {
        if (!moves[k]) continue;
        float lo = at[k] + lo0[k], hi = lo + size[k];
        float view = viewHi[k] - viewLo[k];
        // Content shorter than the view rests where its pivot puts it inside the view.
        if (size[k] < view) {
            // Content of 60 in a view of 100 with pivot 1 is padded by 40 at the low side, so it
            // rests against the high edge.
            float extra = view - size[k];
            lo -= extra * pivot[k];
            hi += extra * (1 - pivot[k]);
        }
        // After the padding the content is at least as large as the view, so it can't fall short
        // at both ends.
        if (lo > viewLo[k])
            out[k] = viewLo[k] - lo;
        else if (hi < viewHi[k])
            out[k] = viewHi[k] - hi;
    }
    return {out[0], out[1]};
}

void ScrollRect::OnLateUpdate() {
    if (!content) return;
    float dt = Engine::Get().Time().deltaTime;
    // A frame without time would divide by zero in the drag speed below.
    if (dt <= 0) return;
    Vec2 pos{content->localPosition.x, content->localPosition.y};
    if (!m_dragging) {
        Vec2 back = OffsetBack(pos);
        float* p[2] = {&pos.x, &pos.y};
        float* v[2] = {&velocity.x, &velocity.y};
        const float off[2] = {back.x, back.y};
        const bool moves[2] = {horizontal, vertical};
        for (int k = 0; k < 2; ++k) {
            if (!moves[k]) {
                *v[k] = 0;
                continue;
            }
            // The spring starts from the current speed, so a glide past an end runs into it
            // smoothly. In a glide, decelerationRate is the share of speed left after one second:
            // at 0.25, half a second leaves half, whatever the frame rate.
            if (off[k] != 0) {
                *p[k] = SmoothDamp(*p[k], *p[k] + off[k], v[k], elasticity, dt);
                if (std::fabs(*v[k]) < 1) *v[k] = 0;
            } else if (inertia) {
                *v[k] *= std::pow(decelerationRate, dt);
                if (std::fabs(*v[k]) < 1) *v[k] = 0;
                *p[k] += *v[k] * dt;
            } else {
                *v[k] = 0;
            }
        }
        content->localPosition.x = pos.x;
        content->localPosition.y = pos.y;
    } else if (inertia && m_hasPrev) {
        // The speed of the drag, smoothed so one uneven frame does not throw the list.
        Vec2 now{(pos.x - m_prevPosition.x) / dt, (pos.y - m_prevPosition.y) / dt};
        // A frame of 0.02 s closes a fifth of the gap to the measured speed; from 0.1 s on it
        // closes all of it.
        float f = std::min(1.0f, dt * 10);
        velocity = velocity + (now - velocity) * f;
    }
    // Stored outside a drag too, so the first frame of a drag has a recent position to measure
    // from.
    m_prevPosition = {content->localPosition.x, content->localPosition.y};
    m_hasPrev = true;
}

void ScrollRect::DumpFields(nlohmann::json& out) const {
    out["content"] = RefJson(content);
    out["horizontal"] = horizontal;
    out["vertical"] = vertical;
    out["inertia"] = inertia;
    out["velocity"] = {velocity.x, velocity.y};
    out["dragging"] = m_dragging;
}

}  // namespace tr
