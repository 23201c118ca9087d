#pragma once
// The generic tween: a value read through a getter when it starts and written through a setter each step.
#include <functional>
#include <type_traits>

#include "engine/runtime/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Exact at both ends: t = 0 gives a, t = 1 gives b.
inline float TweenLerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return t == 1 ? b : Color::Lerp(a, b, t); }

inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class V>
inline constexpr bool kTweenable = std::is_same_v<V, float> || std::is_same_v<V, Vec2> ||
                                   std::is_same_v<V, Vec3> || std::is_same_v<V, Color>;

template <class V>
class PropertyTween : public TweenNode {
public:
    static_assert(kTweenable<V>, "tweens animate float, Vec2, Vec3 or Color");

    // get may be empty when a start value is given with SetFrom.
    PropertyTween(Ref<Object> target, std::function<V()> get, std::function<void(const V&)> set, V to,
                  const char* kind = "tween")
        : TweenNode(std::move(target)), get_(std::move(get)), set_(std::move(set)), to_(to), kind_(kind) {}

    bool SetRelative(bool relative) override {
        relative_ = relative;
        return true;
    }
    void SetFrom(V from) {
        from_ = from;
        hasFrom_ = true;
    }

protected:
    const char* Kind() const override { return kind_; }
    void Begin() override {
        start_ = hasFrom_ || !get_ ? from_ : get_();
        end_ = relative_ ? TweenAdd(start_, to_) : to_;
    }
    void Apply(float eased, float) override { set_(TweenLerp(start_, end_, eased)); }

    std::function<V()> get_;
    std::function<void(const V&)> set_;
    V to_{}, from_{}, start_{}, end_{};
    bool relative_ = false, hasFrom_ = false;
    const char* kind_;
};

}  // namespace engine::detail
