/*
 * Maps property names to enum values and back, and reads a curve at a point in time. KeyAt and
 * Evaluate find their place by binary search, so keys must be sorted by ascending time.
 */
#include "engine/anim/ClipCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Order matters for ColorA, which has two names: both parse, but PropertyName returns the first
// match, "color.a".
constexpr std::pair<const char*, ClipProperty> kNames[] = {
    {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY},
    {"position.z", ClipProperty::PositionZ}, {"rotation.x", ClipProperty::RotationX},
    {"rotation.y", ClipProperty::RotationY}, {"rotation.z", ClipProperty::RotationZ},
    {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},
    {"scale.z", ClipProperty::ScaleZ},       {"color.r", ClipProperty::ColorR},
    {"color.g", ClipProperty::ColorG},       {"color.b", ClipProperty::ColorB},
    {"color.a", ClipProperty::ColorA},       {"alpha", ClipProperty::ColorA},
    {"sprite", ClipProperty::Sprite},        {"active", ClipProperty::Active},
};
}  // namespace

// The search finds the first key later than time, and the one before it is in force. With keys at
// 0, 0.5 and 1, time 0.5 gives the key at 0.5. The pointer refers into keys and is valid only
// until that vector changes.
const ClipKey* ClipCurve::KeyAt(float time) const {
    if (keys.empty()) return nullptr;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
    return it == keys.begin() ? &keys.front() : &*(it - 1);
}

float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    // The end checks above leave time strictly between the first and last key, so next has a
    // neighbour before it and is not the end. Keys (1, 10) and (3, 20) at time 1.5 give u = 0.25
    // and the value 12.5, or 10 when held.
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    if (held() || b.time <= a.time) return a.value;
    float u = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
}

std::optional<ClipProperty> ClipCurve::ParseProperty(std::string_view name) {
    for (auto& [n, p] : kNames)
        if (name == n) return p;
    return std::nullopt;
}

const char* ClipCurve::PropertyName(ClipProperty p) {
    for (auto& [n, q] : kNames)
        if (q == p) return n;
    return "?";
}

}  // namespace engine
