#include "engine/ui/RectMask.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {

RectTransform* RectMask::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

ScreenRect RectMask::ScreenBounds(const ScreenView& view) const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    ScreenRect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec3 c : rt->GetWorldCorners()) {
        Vec2 s = view.WorldToScreen(c.xy());
        r.min = {std::min(r.min.x, s.x), std::min(r.min.y, s.y)};
        r.max = {std::max(r.max.x, s.x), std::max(r.max.y, s.y)};
    }
    return r;
}

ENGINE_COMPONENT(RectMask)

}  // namespace engine
