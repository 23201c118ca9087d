#pragma once
// The generic tween: a value read through a getter when it starts and written through a setter each step.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/runtime/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Exact at both ends: t = 0 gives a, t = 1 gives b.
inline float TweenLerp(float a, float b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Color TweenLerp(Color a, Color b, float t) {
    return t == 1 ? b : Color::Lerp(a, b, t);
}

inline float TweenAdd(float a, float b) {
    return a + b;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 TweenAdd(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class V>
inline constexpr bool kTweenable = std::is_same_v<V, float> || std::is_same_v<V, Vec2> ||
                                   std::is_same_v<V, Vec3> || std::is_same_v<V, Color>;

// Start and end values and how they mix; the kinds below say how the value is read and written.
template <class V>
class PropertyTween : public TweenNode {
public:
    static_assert(kTweenable<V>, "tweens animate float, Vec2, Vec3 or Color");

    PropertyTween(Ref<Object> target, V to, const char* kind)
        : TweenNode(std::move(target)), to_(to), kind_(kind) {}

    bool SetRelative(bool relative) override {
        relative_ = relative;
        return true;
    }
    // A fixed start value instead of reading one.
    void SetFrom(V from) {
        from_ = from;
        hasFrom_ = true;
    }

protected:
    virtual V Read() = 0;
    virtual void Write(const V& v) = 0;

    const char* Kind() const override { return kind_; }
    void Begin() override {
        start_ = hasFrom_ ? from_ : Read();
        end_ = relative_ ? TweenAdd(start_, to_) : to_;
    }
    void Apply(float eased, float) override { Write(TweenLerp(start_, end_, eased)); }

    V to_{}, from_{}, start_{}, end_{};
    bool relative_ = false, hasFrom_ = false;
    const char* kind_;
};

// The generic kind: get(T&) and set(T&, V) on a live target, held inline (no std::function in the step).
template <class V, class T, class Get, class Set>
class AccessorTween final : public PropertyTween<V> {
public:
    AccessorTween(Ref<T> target, Get get, Set set, V to, const char* kind)
        : PropertyTween<V>(Ref<Object>(target), to, kind),
          ref_(std::move(target)),
          get_(std::move(get)),
          set_(std::move(set)) {}

protected:
    V Read() override {
        T* p = ref_.get();
        return p ? V(get_(*p)) : V{};
    }
    void Write(const V& v) override {
        if (T* p = ref_.get()) set_(*p, v);
    }
    void Apply(float eased, float) override { Write(TweenLerp(this->start_, this->end_, eased)); }

private:
    Ref<T> ref_;
    Get get_;
    Set set_;
};

template <class V, class T, class Get, class Set>
std::shared_ptr<AccessorTween<V, T, Get, Set>> MakeAccessorTween(T& target, Get get, Set set, V to,
                                                                 const char* kind = "tween") {
    return std::make_shared<AccessorTween<V, T, Get, Set>>(Ref<T>(target), std::move(get), std::move(set), to,
                                                           kind);
}

}  // namespace engine::detail
