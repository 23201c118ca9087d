/*
 * Grows, measures and tests flat boxes held as two corners. A box whose min exceeds its max on
 * either axis counts as empty, a state that size, merging and intersection handle specially.
 */
#pragma once
// An axis-aligned box in the xy plane (world units unless said otherwise).
#include <algorithm>

#include "engine/runtime/Math.h"

namespace engine {

struct Bounds {
    Vec2 min{}, max{};

    // The default is the point (0, 0), which is not empty, so growing from it keeps the origin
    // inside.
    constexpr Bounds() = default;
    constexpr Bounds(Vec2 min_, Vec2 max_) : min(min_), max(max_) {}
    static Bounds FromCenterSize(Vec2 center, Vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    // An empty box that any Encapsulate() replaces.
    static Bounds Empty() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return IsEmpty() ? Vec2{} : max - min; }
    Vec2 extents() const { return size() * 0.5f; }

    void Encapsulate(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Encapsulate(const Bounds& b) {
        // An empty box has inverted corners; merging the 1e30 and -1e30 of Empty() would stretch
        // this box across the plane.
        if (b.IsEmpty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    // Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds& o) const {
        // Touching edges overlap: x ranges 0..1 and 1..2 pass on 1 <= 1. The empty checks matter
        // because an inverted range such as 3..1 would pass the comparisons against 0..10.
        return !IsEmpty() && !o.IsEmpty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
