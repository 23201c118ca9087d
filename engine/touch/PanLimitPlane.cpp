#include "engine/touch/PanLimitPlane.h"

#include <algorithm>

namespace engine {

Vec3 PanLimitPlane::Clamp(Vec3 p) const {
    if (ClampX) p.x = MinX <= MaxX ? std::clamp(p.x, MinX, MaxX) : (MinX + MaxX) * 0.5f;
    if (ClampY) p.y = MinY <= MaxY ? std::clamp(p.y, MinY, MaxY) : (MinY + MaxY) * 0.5f;
    return p;
}

}  // namespace engine
