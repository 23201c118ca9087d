#pragma once
// Tweens: values animated over time, bound to an object, advanced in the tween phase of every frame.
//
//   Tween::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([ref] { ... });
//   Sequence s = Tween::NewSequence(owner);
//   s.Append(Tween::Scale(t, 1.2f, 0.2f)).Join(Tween::Rotate(t, {0, 0, 90}, 0.2f)).AppendInterval(0.2f)
//    .AppendCallback([ref] { ... });
//   TweenHandle later = Tween::DelayedCall(owner, 1.0f, [ref] { ... }, /*ignoreTimeScale*/ true);
//   Tween::Kill(transform, /*complete*/ true);
//
// A tween dies silently with its target and advances whether or not the target is active. It reads its
// start value when it starts (after its delay), steps by absolute time so a long frame lands exactly on
// the end values and runs each callback once, and never advances inside the call that made it. Tweens
// advance in creation order: the newest of several on one property writes last.
//
// Other modules add kinds in their own folders on top of Tween::To. The getter and setter receive the
// live target; they are never called once it is destroyed. A sprite's alpha, for instance:
//
//   inline TweenHandle FadeAlpha(SpriteRenderer& sprite, float alpha, float duration) {
//       return Tween::To(
//           sprite, [](SpriteRenderer& s) { return s.color.a; },
//           [](SpriteRenderer& s, float a) { s.color.a = a; }, alpha, duration);
//   }
//
// Tween::Shake and Tween::Punch take a getter and setter the same way (Vec2 or Vec3), e.g. for an
// anchored position.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class RotateMode {
    Shortest,   // each angle turns the shorter way round to the target
    Beyond360,  // literally from the current angle to the target: 0 to 720 turns twice
};

namespace detail {
// The value type a getter gives for a target (not deduced from the argument it types).
template <class T, class Get>
using GetterValue = std::type_identity_t<std::decay_t<std::invoke_result_t<Get&, T&>>>;
inline Vec2 FromVec3(Vec3 v, Vec2) {
    return v.xy();
}
inline Vec3 FromVec3(Vec3 v, Vec3) {
    return v;
}
}  // namespace detail

class Tween {
public:
    Tween() = delete;

    // Position in world space, or in the parent's space (Local).
    static TweenHandle Move(Transform& transform, Vec3 to, float duration);
    static TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
    // One axis; the other axes stay free for other tweens.
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float to, float duration);

    // Euler angles in degrees. The end value written is `to` as given.
    static TweenHandle Rotate(Transform& transform, Vec3 to, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Transform& transform, Vec3 to, float duration,
                                   RotateMode mode = RotateMode::Shortest);

    // Local scale.
    static TweenHandle Scale(Transform& transform, Vec3 to, float duration);
    static TweenHandle Scale(Transform& transform, float to, float duration);

    // From where it is through the points, at one speed along a Catmull-Rom curve. With SetRelative the
    // points are offsets from the start.
    static TweenHandle Path(Transform& transform, std::vector<Vec3> points, float duration);
    static TweenHandle LocalPath(Transform& transform, std::vector<Vec3> points, float duration);

    // Jolts of up to strength (world units, or scale) about the start, `vibrato` per second, each turning
    // up to `randomness` degrees from straight back; fadeOut lets them die down. Ends where it began.
    static TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    // A blow towards punch that swings back and forth `vibrato` times while dying down; elasticity (0 to 1)
    // is how far the swings go past the start. Ends where it began.
    static TweenHandle PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    // To a world position in `jumps` hops of `power` world units up (+y); the ease shapes the ground track.
    static TweenHandle Jump(Transform& transform, Vec3 to, float power, int jumps, float duration);

    // The generic kind: get(T&) gives a float, Vec2, Vec3 or Color; set(T&, value) writes one.
    template <class T, class Get, class Set>
    static TweenHandle To(T& target, Get get, Set set, detail::GetterValue<T, Get> to, float duration);
    // From one value to another through a setter, bound to owner.
    template <class V>
    static TweenHandle Value(Object& owner, V from, V to, float duration,
                             std::type_identity_t<std::function<void(V)>> set);
    // Shake and punch of any Vec2 or Vec3 through a getter and setter, as for the transform kinds.
    template <class T, class Get, class Set>
    static TweenHandle Shake(T& target, Get get, Set set, float duration,
                             detail::GetterValue<T, Get> strength, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true);
    template <class T, class Get, class Set>
    static TweenHandle Punch(T& target, Get get, Set set, detail::GetterValue<T, Get> punch, float duration,
                             int vibrato = 10, float elasticity = 1);

    // An empty timeline bound to owner; fill it before its first tween phase.
    static Sequence NewSequence(Object& owner);
    // fn after delay seconds of game time (or real time), bound to owner: it runs while owner is inactive,
    // dies silently with it, and is cancelled by Kill on the handle.
    static TweenHandle DelayedCall(Object& owner, float delay, std::function<void()> fn,
                                   bool ignoreTimeScale = false);

    // Ends the tweens of target (an object also matches the tweens of its components), and as a whole every
    // sequence holding one of them. complete first jumps each to its end, with its complete callback.
    // Returns how many tweens and sequences ended.
    static int Kill(const Object& target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    // Puts each of target's tweens (and sequences holding one) back to its start values and ends it
    // without callbacks.
    static int Rewind(const Object& target);
    static bool IsTweening(const Object& target);
    // Tweens and sequences running on their own, including those made since the last tween phase.
    static int RunningCount();

private:
    static TweenHandle Launch(std::shared_ptr<detail::TweenNode> node, float duration);
    static TweenHandle ShakeVector(Ref<Object> target, std::function<Vec3()> get,
                                   std::function<void(const Vec3&)> set, float duration, Vec3 strength,
                                   int vibrato, float randomness, bool fadeOut, const char* kind);
    static TweenHandle PunchVector(Ref<Object> target, std::function<Vec3()> get,
                                   std::function<void(const Vec3&)> set, Vec3 punch, float duration,
                                   int vibrato, float elasticity, const char* kind);
};

template <class T, class Get, class Set>
TweenHandle Tween::To(T& target, Get get, Set set, detail::GetterValue<T, Get> to, float duration) {
    using V = detail::GetterValue<T, Get>;
    static_assert(std::is_base_of_v<Object, T>, "a tween's target is an engine object");
    static_assert(detail::kTweenable<V>, "Tween::To animates float, Vec2, Vec3 or Color");
    return Launch(detail::MakeAccessorTween<V>(target, std::move(get), std::move(set), to), duration);
}

template <class V>
TweenHandle Tween::Value(Object& owner, V from, V to, float duration,
                         std::type_identity_t<std::function<void(V)>> set) {
    static_assert(detail::kTweenable<V>, "Tween::Value animates float, Vec2, Vec3 or Color");
    auto node = detail::MakeAccessorTween<V>(
        owner, [](Object&) { return V{}; },
        [set = std::move(set)](Object&, const V& v) {
            if (set) set(v);
        },
        to, "value tween");
    node->SetFrom(from);
    return Launch(std::move(node), duration);
}

namespace detail {
// A getter and setter pair over Vec3 for a Vec2 or Vec3 property of a target held by handle.
template <class T, class Get, class Set>
std::pair<std::function<Vec3()>, std::function<void(const Vec3&)>> Vec3Accessors(T& target, Get get,
                                                                                 Set set) {
    using V = GetterValue<T, Get>;
    static_assert(std::is_base_of_v<Object, T>, "a tween's target is an engine object");
    static_assert(std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3>, "shake and punch move a Vec2 or Vec3");
    Ref<T> ref(target);
    return {[ref, get]() mutable -> Vec3 {
                T* p = ref.get();
                return p ? Vec3(get(*p)) : Vec3{};
            },
            [ref, set](const Vec3& v) mutable {
                if (T* p = ref.get()) set(*p, FromVec3(v, V{}));
            }};
}
}  // namespace detail

template <class T, class Get, class Set>
TweenHandle Tween::Shake(T& target, Get get, Set set, float duration, detail::GetterValue<T, Get> strength,
                         int vibrato, float randomness, bool fadeOut) {
    auto [read, write] = detail::Vec3Accessors(target, get, set);
    return ShakeVector(Ref<Object>(&target), std::move(read), std::move(write), duration, Vec3(strength),
                       vibrato, randomness, fadeOut, "shake");
}

template <class T, class Get, class Set>
TweenHandle Tween::Punch(T& target, Get get, Set set, detail::GetterValue<T, Get> punch, float duration,
                         int vibrato, float elasticity) {
    auto [read, write] = detail::Vec3Accessors(target, get, set);
    return PunchVector(Ref<Object>(&target), std::move(read), std::move(write), Vec3(punch), duration,
                       vibrato, elasticity, "punch");
}

}  // namespace engine
