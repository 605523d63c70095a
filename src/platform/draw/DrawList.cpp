/*
 * Collects draw callbacks and sorts them; Add stamps each with the number last given to
 * SetSequence, so that call comes first.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/SortingLayers.h"

namespace tr {

void DrawList::Add(const std::string& sortingLayer, int sortingOrder, const Component& c, DrawFn draw) {
    m_items.push_back({SortingLayers::Index(sortingLayer), sortingOrder, m_seq, &c, draw});
}

void DrawList::Sort() {
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
}

void MatrixParts(const Affine& m, float* sx, float* sy, float* angle) {
    *sx = std::hypot(m.a, m.b);
    *sy = std::hypot(m.c, m.d);
    // A negative determinant means mirroring. Flipping x (a = -1, d = 1) gives scales 1 and -1 and
    // an angle of 180.
    if (m.a * m.d - m.b * m.c < 0) *sy = -*sy;
    *angle = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace tr
