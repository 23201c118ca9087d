#pragma once
// Point and box queries over the enabled colliders on active objects. Layer masks are bit sets of
// GameObject::layer (1 << layer). Results are valid for the call: keep Refs, not the pointers.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Physics2D : public RuntimeService {
public:
    static constexpr int kAllLayers = -1;

    explicit Physics2D(Runtime&) {}

    // The front-most collider at a world point, or null.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    // Every collider at a world point, front-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
    // Colliders touching a world box of size rotated by angle (degrees about z), front-most first.
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  int layerMask = kAllLayers);

    // Front-most first: by the draw order of the SpriteRenderer on each collider's object; an object
    // without one sorts as a sprite of the default layer and order 0 would, by hierarchy order.
    static void SortFrontToBack(std::vector<Collider2D*>& colliders);
    static bool InMask(int layer, int layerMask) {
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1);
    }

    // The enabled colliders, in the order they were enabled.
    const std::vector<Ref<Collider2D>>& colliders() const { return colliders_; }

private:
    friend class Collider2D;
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    template <class Test>
    static std::vector<Collider2D*> Gather(int layerMask, const Bounds& box, Test test);

    std::vector<Ref<Collider2D>> colliders_;
};

}  // namespace engine
