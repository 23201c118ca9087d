#pragma once
// Children in a grid of equal cells, filled row by row.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};  // canvas units
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;  // flexible: as many columns as fit the width
    int constraintCount = 2;

    void Fields(engine::Fields& f) override;
    void Apply() override;
    // Columns and rows for a number of children.
    Vec2 GridSize(int children) const;
};

}  // namespace engine
