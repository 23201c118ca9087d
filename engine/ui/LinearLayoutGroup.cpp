/*
 * Lays visible children out one after another along one axis and aligns them on the other. Apply
 * works in two passes: the first settles each child's size and sums the row's length, the second
 * walks a cursor along it and places the children. Both passes go through On, so the same code
 * serves rows and columns.
 */
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void LinearLayoutGroup::Apply() {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vec2 inner = self->size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    int along = axis_, across = 1 - axis_;
    bool controlAlong = along == 0 ? controlChildWidth : controlChildHeight;
    bool controlAcross = across == 0 ? controlChildWidth : controlChildHeight;
    float n = float(children.size());
    // With an inner length of 320, spacing 10 and three children, each gets (320 - 20) / 3 = 100.
    // The floor at zero keeps sizes from going negative when the spacing alone overfills the
    // group.
    float share = std::max(0.0f, (On(inner, along) - spacing * (n - 1)) / n);

    std::vector<Vec2> sizes;
    float total = spacing * (n - 1);
    for (RectTransform* c : children) {
        Vec2 s = c->size();
        if (controlAlong) On(s, along) = share;
        if (controlAcross) On(s, across) = On(inner, across);
        total += On(s, along);
        sizes.push_back(s);
    }
    // Factors measured from the top-left, the way children are placed.
    Vec2 f = AlignmentFactors();
    f.y = 1 - f.y;
    Vec2 origin{padding.left, padding.top};
    // Negative when the children overflow, so a centred row then sticks out equally at both ends.
    float cursor = (On(inner, along) - total) * On(f, along);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        Vec2 at;
        On(at, along) = cursor;
        On(at, across) = (On(inner, across) - On(s, across)) * On(f, across);
        Place(*children[i], origin + at, s);
        cursor += On(s, along) + spacing;
    }
}

void LinearLayoutGroup::Fields(engine::Fields& f) {
    LayoutGroup::Fields(f);
    f("spacing", spacing);
    f("controlChildWidth", controlChildWidth);
    f("controlChildHeight", controlChildHeight);
}

ENGINE_COMPONENT(HorizontalLayoutGroup)
ENGINE_COMPONENT(VerticalLayoutGroup)

}  // namespace engine
