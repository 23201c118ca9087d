#pragma once
// Children in a row or a column with spacing: the base of HorizontalLayoutGroup and VerticalLayoutGroup.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;  // canvas units between neighbours
    // When set, the group sizes its children on that axis: shares of the length along the row, the whole
    // inner size across it. Otherwise each child keeps its own size.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    void Fields(engine::Fields& f) override;
    void Apply() override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // 0 a row, 1 a column
};

}  // namespace engine
