// Lays its children out on a grid of equal cells from the top left corner of its rectangle, row by row
// or column by column, optionally with a fixed number of columns or rows. Each child is sized to a cell;
// its scale is left alone.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tr {

class GridLayoutGroup : public Component {
public:
    TR_COMPONENT(GridLayoutGroup);
    static ComponentHooks Hooks() { return EngineHooks(); }
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{0, 0};
    Vec2 spacing{0, 0};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void OnStart() override { SetLayout(); }
    void OnLateUpdate() override { SetLayout(); }
    // Puts every active child in its cell now.
    void SetLayout();
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace tr
