/*
 * Computes the screen rectangle that encloses a mask's rect under a given view and matrix.
 */
#include "engine/ui/RectMask.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {

RectTransform* RectMask::rectTransform() const {
    return RectTransform::Of(&transform());
}

Bounds RectMask::ScreenBounds(const View& view, const Mat4& m) const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect rect = rt->rect();
    // Starts inside out, so the first corner sets both limits.
    Bounds r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // Two opposite corners would not do: under rotation any of the four can be the outermost.
    for (Vec2 c :
         {rect.min(), rect.max(), Vec2{rect.x, rect.y + rect.height}, Vec2{rect.x + rect.width, rect.y}}) {
        Vec2 s = view.WorldToScreen(m.MultiplyPoint(c).xy());
        r.min = {std::min(r.min.x, s.x), std::min(r.min.y, s.y)};
        r.max = {std::max(r.max.x, s.x), std::max(r.max.y, s.y)};
    }
    return r;
}

ENGINE_COMPONENT(RectMask)

}  // namespace engine
