/*
 * Publishes the limits as named fields and holds a position inside them axis by axis, leaving z
 * alone.
 */
#include "engine/touch/PanLimitPlane.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"

namespace engine {

ENGINE_COMPONENT(PanLimitPlane)

void PanLimitPlane::Fields(engine::Fields& f) {
    f("ClampX", ClampX);
    f("MinX", MinX);
    f("MaxX", MaxX);
    f("ClampY", ClampY);
    f("MinY", MinY);
    f("MaxY", MaxY);
}

Vec3 PanLimitPlane::Clamp(Vec3 p) const {
    // Reversed limits give std::clamp no valid range, so the axis is pinned to their midpoint:
    // MinX 4 and MaxX 2 give 3.
    if (ClampX) p.x = MinX <= MaxX ? std::clamp(p.x, MinX, MaxX) : (MinX + MaxX) * 0.5f;
    if (ClampY) p.y = MinY <= MaxY ? std::clamp(p.y, MinY, MaxY) : (MinY + MaxY) * 0.5f;
    return p;
}

}  // namespace engine
