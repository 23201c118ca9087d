/*
 * Places a sprite in the world for drawing: bounds works out its box and Submit queues it, both
 * from the same cached matrix and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Transform.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer)

void SpriteRenderer::Fields(engine::Fields& f) {
    f("sprite", sprite);  // a resource path, e.g. "ImgItem/Cup"
    f("color", color);
    f("flipX", flipX);
    f("flipY", flipY);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds::Empty();
    Bounds lb = sprite->localBounds();
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    const Mat4& m = matrix_.Get(transform());
    Bounds out = Bounds::Empty();
    // A rotated quad can have its extremes at any corner, so all four are taken. Flipping negates
    // about the pivot: x from -1 to 3 becomes -3 to 1.
    for (Vec2 p : {lb.min, lb.max, Vec2{lb.min.x, lb.max.y}, Vec2{lb.max.x, lb.min.y}})
        out.Encapsulate(m.MultiplyPoint(Vec3{p.x * fx, p.y * fy}).xy());
    return out;
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || !sprite->texture) return;
    list.AddSprite(*sprite, matrix_.Get(transform()), color, flipX, flipY);
}

}  // namespace engine
