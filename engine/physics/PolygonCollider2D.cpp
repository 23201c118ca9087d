/*
 * Holds a polygon whose points are given as data or traced from a sprite. When Awake finds no
 * points but a sprite, SetFromSprite calls OutlineOf, which traces the opaque pixels, simplifies
 * the loop and converts it to local units. Points are stored without the offset, so each test has
 * to add or subtract it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/physics/SpriteOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"

namespace engine {

ENGINE_COMPONENT(PolygonCollider2D)

void PolygonCollider2D::Fields(engine::Fields& f) {
    Collider2D::Fields(f);
    f("points", points);
    f("alphaThreshold", alphaThreshold);
    f("maxPoints", maxPoints);
}

void PolygonCollider2D::Awake() {
    // Points already present win over the sprite's outline.
    if (!points.empty()) return;
    auto* r = GetComponent<SpriteRenderer>();
    if (r && r->sprite) SetFromSprite(*r->sprite, alphaThreshold, maxPoints);
}

std::vector<Vec2> PolygonCollider2D::OutlineOf(const Sprite& sprite, float alphaThreshold, int maxPoints) {
    if (!sprite.texture) return {};
    std::vector<Vec2> pixels = SpriteOutline::Simplify(
        SpriteOutline::Trace(*sprite.texture, sprite.rect, alphaThreshold), maxPoints);
    // Fewer than three points enclose no area.
    if (pixels.size() < 3) {
        Log::Warning("PolygonCollider2D: sprite '", sprite.label(), "' has no opaque outline at alpha > ",
                     alphaThreshold);
        return {};
    }
    std::vector<Vec2> out;
    out.reserve(pixels.size());
    for (Vec2 p : pixels) out.push_back(sprite.PixelToLocal(p));
    return out;
}

bool PolygonCollider2D::SetFromSprite(const Sprite& sprite, float alphaThreshold, int maxPoints) {
    std::vector<Vec2> outline = OutlineOf(sprite, alphaThreshold, maxPoints);
    // On failure the current points stay as they were.
    if (outline.empty()) return false;
    points = std::move(outline);
    return true;
}

Bounds PolygonCollider2D::bounds() const {
    Affine w = worldAffine();
    Bounds b = Bounds::Empty();
    // With no points the result stays Bounds::Empty.
    for (Vec2 p : points) b.Encapsulate(w.Apply(p + offset));
    return b;
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    Affine inv;
    if (!worldAffine().Invert(inv)) return false;
    // Moving the one point into the space of the stored points saves transforming all of them.
    return PointInPolygon(inv.Apply(world) - offset, points);
}

void PolygonCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    out.clear();
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p + offset);
}

}  // namespace engine
