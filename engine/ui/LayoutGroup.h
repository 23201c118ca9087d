#pragma once
// Base of the layout groups: places the active children of its object inside its rect, less padding.
// Groups are applied every frame before hit tests and drawing, parents before children.
#include "engine/runtime/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;  // canvas units
    void Fields(engine::Fields& f);
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    void Fields(engine::Fields& f) override;
    RectTransform* rectTransform() const { return RectTransform::Of(&transform()); }
    // Places the children now.
    virtual void Apply() = 0;

protected:
    // The active children with rect transforms, in hierarchy order.
    std::vector<RectTransform*> LayoutChildren() const;
    Vec2 AlignmentFactors() const { return engine::AlignmentFactors(childAlignment); }
    // Puts a child's top-left corner at (x, y) from the parent rect's top-left (x right, y down), with a
    // size.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
};

}  // namespace engine
