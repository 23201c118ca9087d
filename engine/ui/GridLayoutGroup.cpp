/*
 * Places the active children in equal cells, row by row, in a block that is aligned as a whole
 * within the padded rect. Apply collects the children, gets columns and rows from GridSize, then
 * places each cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"

namespace engine {

Vec2 GridLayoutGroup::GridSize(int n) const {
    RectTransform* self = rectTransform();
    int cols = 1;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need 3 columns.
        cols = (n + count - 1) / count;
    } else if (self) {
        float width = self->size().x - padding.left - padding.right;
        // One spacing is added to the width because the last column has none after it: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps
        // rounding from losing a column that just fits.
        cols = int(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x)));
    }
    // No more columns than children, so a single short row is aligned by its real width.
    cols = std::max(1, std::min(cols, std::max(n, 1)));
    int rows = (n + cols - 1) / cols;
    return {float(cols), float(rows)};
}

void GridLayoutGroup::Apply() {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vec2 grid = GridSize(int(children.size()));
    int cols = int(grid.x);
    Vec2 block{grid.x * cellSize.x + (grid.x - 1) * spacing.x,
               grid.y * cellSize.y + (grid.y - 1) * spacing.y};
    Vec2 inner = self->size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 f = AlignmentFactors();
    // A y factor of 1 keeps the block at the top padding, 0 moves it down by all the spare height.
    Vec2 origin{padding.left + (inner.x - block.x) * f.x, padding.top + (inner.y - block.y) * (1 - f.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        float col = float(int(i) % cols), row = float(int(i) / cols);
        Place(*children[i], origin + Vec2{col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

ENGINE_ENUM(GridLayoutGroup::Constraint, {"Flexible", GridLayoutGroup::Constraint::Flexible},
            {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
            {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount})

void GridLayoutGroup::Fields(engine::Fields& f) {
    LayoutGroup::Fields(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
}

ENGINE_COMPONENT(GridLayoutGroup)

}  // namespace engine
