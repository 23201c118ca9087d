#pragma once
// What the vehicles and walkers of a map picture share: one move along their path and the turn at its end.
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

// From where the object stands through the points, at one speed, in duration seconds. Leading points
// where it already stands are left out: a zero-length first segment would make the curve back up
// before it sets off.
inline engine::TweenHandle StartPathMove(engine::Transform& transform,
                                         const std::vector<engine::Vec3>& points, float duration) {
    constexpr float kSamePoint = 0.0001f;  // world units
    engine::Vec3 start = transform.position();
    size_t first = 0;
    while (first + 1 < points.size() && engine::Vec3::Distance(points[first], start) <= kSamePoint) ++first;
    std::vector<engine::Vec3> ahead(points.begin() + long(first), points.end());
    return engine::Tween::Path(transform, std::move(ahead), duration).SetEase(engine::Ease::Linear);
}

// Half a turn about the object's own vertical axis, on top of its rotation: it faces back along the path.
inline void TurnAround(engine::Transform& transform) {
    transform.SetLocalRotation(transform.localRotation() * engine::Quat::AngleAxis(180, {0, 1, 0}));
}

// The world positions of holder's children, in child order.
inline std::vector<engine::Vec3> ChildPositions(const engine::Transform& holder) {
    std::vector<engine::Vec3> points;
    for (int i = 0; i < holder.childCount(); ++i) points.push_back(holder.GetChild(i)->position());
    return points;
}

}  // namespace game
