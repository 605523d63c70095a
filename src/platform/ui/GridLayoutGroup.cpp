/*
 * Derives a column and row count from the constraint, then writes the anchors, pivot, size and
 * position of each active child that has a rectangle. It runs at start and again on every late
 * update, so added children and changed fields take effect by themselves, and positions given to
 * the cells by other code are overwritten.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tr {

void GridLayoutGroup::SetLayout() {
    auto* rt = gameObject->GetComponent<RectTransform>();
    if (!rt) return;
    std::vector<GameObject*> cells;
    // Inactive children take no cell, so the ones after them close the gap.
    for (const auto& ch : gameObject->Children())
        if (ch->activeSelf && ch->GetComponent<RectTransform>()) cells.push_back(ch.get());
    if (cells.empty()) return;
    const int n = static_cast<int>(cells.size());
    Vec2 min, size;
    rt->LocalRect(&min, &size);
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    int columns = 1, rows = 1;
    // At least 1, because the count is used as a divisor below.
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Division rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, the last one partly
        // filled.
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        // The last column needs no spacing after it, so one spacing is added to the width first:
        // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a float
        // rounding error from losing a column that just fits.
        columns =
            stepX > 0 ? std::max(1, static_cast<int>(std::floor((size.x + spacing.x) / stepX + 0.001f))) : 1;
        rows = (n + columns - 1) / columns;
        if (startAxis == Axis::Vertical) {
            rows = stepY > 0
                       ? std::max(1, static_cast<int>(std::floor((size.y + spacing.y) / stepY + 0.001f)))
                       : 1;
            columns = (n + rows - 1) / rows;
        }
    }
    for (int i = 0; i < n; ++i) {
        // With 3 columns, cell 3 starts the second row when filling horizontally; with 3 rows, it
        // starts the second column when filling vertically.
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        auto* crt = cells[static_cast<size_t>(i)]->GetComponent<RectTransform>();
        // With both anchors on one point the parent's size adds nothing, so sizeDelta alone is the
        // child's size.
        crt->anchorMin = crt->anchorMax = {0.5f, 0.5f};
        crt->pivot = {0.5f, 0.5f};
        crt->sizeDelta = cellSize;
        GameObject* g = cells[static_cast<size_t>(i)];
        g->localPosition.x = min.x + static_cast<float>(col) * stepX + cellSize.x * 0.5f;
        // Y points up, so rows are subtracted from the top edge. The half cell is there because
        // the pivot is in the middle: a top edge at 100 and cells 50 high put the first row at 75.
        g->localPosition.y = min.y + size.y - static_cast<float>(row) * stepY - cellSize.y * 0.5f;
    }
}

void GridLayoutGroup::DumpFields(nlohmann::json& out) const {
    out["cellSize"] = {cellSize.x, cellSize.y};
    out["spacing"] = {spacing.x, spacing.y};
    out["startAxis"] = startAxis == Axis::Horizontal ? "Horizontal" : "Vertical";
    out["constraint"] = constraint == Constraint::Flexible           ? "Flexible"
                        : constraint == Constraint::FixedColumnCount ? "FixedColumnCount"
                                                                     : "FixedRowCount";
    out["constraintCount"] = constraintCount;
}

}  // namespace tr
