/*
 * Collects the children a layout group arranges and puts each at a given corner and size. A group
 * such as the grid calls LayoutChildren, computes positions with y down from the parent's
 * top-left, and hands them to Place, which converts them to anchored positions with y up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    // Inactive children and those about to be destroyed take no slot, so the rest close the gap.
    for (auto& ch : gameObject().children())
        if (ch->activeSelf() && !ch->IsDestroyRequested())
            if (auto* rt = RectTransform::Of(&ch->transform())) out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    // Anchored to the parent's top-left corner, so the position does not depend on the child's pivot.
    Vec2 pivot = child.pivot();
    if (child.anchorMin() != Vec2{0, 1} || child.anchorMax() != Vec2{0, 1}) child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // The anchored position is that of the pivot: a 100 by 40 child with its pivot in the middle,
    // placed at (10, 20), goes to (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

ENGINE_ENUM(Alignment, {"UpperLeft", Alignment::UpperLeft}, {"UpperCenter", Alignment::UpperCenter},
            {"UpperRight", Alignment::UpperRight}, {"MiddleLeft", Alignment::MiddleLeft},
            {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
            {"LowerLeft", Alignment::LowerLeft}, {"LowerCenter", Alignment::LowerCenter},
            {"LowerRight", Alignment::LowerRight})

void Padding::Fields(engine::Fields& f) {
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
}

void LayoutGroup::Fields(engine::Fields& f) {
    f("padding", padding);
    f("childAlignment", childAlignment);
}

}  // namespace engine
