/*
 * Finds the rect and canvas of a drawn element and tests points against it. The base submits
 * nothing to draw but still answers hit tests with its rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(&transform());
}

Canvas* Graphic::canvas() const {
    // A disabled canvas is passed over and the search goes on upward.
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::Submit(DrawList&, const Mat4&, float) {}

bool Graphic::Raycast(Vec3 world, const Mat4& m) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    // The corners' box first: most elements are nowhere near the point.
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (Vec2 c : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        Vec3 w = m.MultiplyPoint(c);
        lo[0] = std::min(lo[0], w.x), lo[1] = std::min(lo[1], w.y);
        hi[0] = std::max(hi[0], w.x), hi[1] = std::max(hi[1], w.y);
    }
    if (world.x < lo[0] || world.x > hi[0] || world.y < lo[1] || world.y > hi[1]) return false;
    // A zero determinant of the x and y part means the element has no area seen along z, so there
    // is nothing to hit.
    if (m.m[0] * m.m[5] - m.m[1] * m.m[4] == 0) return false;  // flattened to a line
    world.z = m.m[14];  // seen straight along z, as the orthographic camera does
    // The box around a rotated rect is larger than the rect, so the exact test is made in local
    // space.
    return r.Contains(m.Inverse().MultiplyPoint(world).xy());
}

void Graphic::Fields(engine::Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

ENGINE_COMPONENT(Graphic)

}  // namespace engine
