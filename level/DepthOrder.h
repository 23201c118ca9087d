#pragma once
// The depth rule of map pictures: lower objects draw in front. Shared by the decorations and the
// authoring tools, so a walker and a placed object at the same height sort alike.
#include <algorithm>
#include <cmath>

namespace game {

// Sorting order for a world y (world units): y * -10 rounded to the nearest whole number, a half to
// the even neighbour. The product is taken in float, as the authored values are floats.
inline int DepthOrder(float worldY) {
    float scaled = worldY * -10.0f;
    if (!std::isfinite(scaled)) return 0;
    scaled = std::clamp(scaled, -2.0e9f, 2.0e9f);
    return static_cast<int>(std::nearbyint(scaled));  // default rounding mode: to nearest, ties to even
}

}  // namespace game
