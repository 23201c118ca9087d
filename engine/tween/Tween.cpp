/*
 * Builds the concrete tweens and starts them. Simple transform properties use an accessor tween,
 * while rotation, paths, shakes, punches, jumps and delayed calls have node classes of their own.
 * A factory makes the node and hands it to Launch, which sets the duration, registers the node and
 * wraps it in a handle. Nodes that move something read their start in Begin and compute each step
 * from it in Apply, so the steps don't add up errors. Kill, Rewind and IsTweening hand the service
 * a test that picks nodes by target or id.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenService.h"

namespace engine {

namespace {

using Vec3Get = std::function<Vec3()>;
using Vec3Set = std::function<void(const Vec3&)>;

// Member access on a transform; the tween never calls it once the transform is gone.
template <class V, class Get, class Set>
auto OnTransform(Transform& t, Get get, Set set, V to, const char* kind) {
    return detail::MakeAccessorTween<V>(t, get, set, to, kind);
}

// The closure holds a Ref, not the transform itself, so it may outlive the transform; it then
// reads as zero.
Vec3Get PositionGetter(Transform& t, bool local) {
    Ref<Transform> r(t);
    return [r, local]() -> Vec3 {
        Transform* p = r.get();
        return !p ? Vec3{} : local ? p->localPosition() : p->position();
    };
}

// Writes through the same kind of Ref, and a write after the transform is gone is dropped.
Vec3Set PositionSetter(Transform& t, bool local) {
    Ref<Transform> r(t);
    return [r, local](const Vec3& v) {
        if (Transform* p = r.get()) local ? p->SetLocalPosition(v) : p->SetPosition(v);
    };
}

// The fallback without a transform is a scale of one, the neutral value, not zero as for
// positions.
Vec3Get ScaleGetter(Transform& t) {
    Ref<Transform> r(t);
    return [r]() -> Vec3 { return r ? r->localScale() : Vec3::One(); };
}

Vec3Set ScaleSetter(Transform& t) {
    Ref<Transform> r(t);
    return [r](const Vec3& v) {
        if (Transform* p = r.get()) p->SetLocalScale(v);
    };
}

// Euler angles; the shorter way turns each axis by at most 180 degrees.
class RotateNode : public detail::PropertyTween<Vec3> {
public:
    RotateNode(Transform& t, bool local, Vec3 to, RotateMode mode)
        : PropertyTween(Ref<Object>(t), to, local ? "local rotate" : "rotate"),
          ref_(t),
          local_(local),
          mode_(mode) {}

protected:
    Vec3 Read() override {
        Transform* p = ref_.get();
        return !p ? Vec3{} : local_ ? p->localEulerAngles() : p->eulerAngles();
    }
    void Write(const Vec3& v) override {
        if (Transform* p = ref_.get()) local_ ? p->SetLocalEulerAngles(v) : p->SetEulerAngles(v);
    }
    // The base class sets the start and a literal end first. For the shortest turn the end is then
    // rebuilt as start plus signed difference: from 350 to 10 the difference is 20, so the end is
    // 370 and the angle climbs through 360 instead of falling by 340. A relative turn, or one
    // beyond 360, keeps the literal end.
    void Begin() override {
        PropertyTween::Begin();
        if (relative_ || mode_ != RotateMode::Shortest) return;
        end_ = {start_.x + Mathf::DeltaAngle(start_.x, to_.x), start_.y + Mathf::DeltaAngle(start_.y, to_.y),
                start_.z + Mathf::DeltaAngle(start_.z, to_.z)};
    }
    void Apply(float eased, float linear) override {
        // In the example above this writes 10 and not 370. A relative tween is left out because
        // its to_ is an offset, not an angle to write.
        if (eased == 1 && !relative_)
            Write(to_);  // the angles as asked for, not an equivalent one a turn away
        else
            PropertyTween::Apply(eased, linear);
    }

private:
    Ref<Transform> ref_;
    bool local_;
    RotateMode mode_;
};

// Follows a Catmull-Rom curve whose first point is the position at the start. The curve can't be
// built before Begin, since that position, and whether the points are offsets from it, are settled
// only then.
class PathNode : public detail::TweenNode {
public:
    PathNode(Transform& t, bool local, std::vector<Vec3> points)
        : TweenNode(Ref<Object>(t)),
          get_(PositionGetter(t, local)),
          set_(PositionSetter(t, local)),
          points_(std::move(points)) {}
    bool SetRelative(bool relative) override {
        // Read once, in Begin; changing it after that doesn't alter the curve.
        relative_ = relative;
        return true;
    }

protected:
    const char* Kind() const override { return "path"; }
    void Begin() override {
        Vec3 start = get_();
        std::vector<Vec3> all{start};
        // With a start of (1, 0, 0), a relative point (2, 0, 0) becomes (3, 0, 0); an absolute one
        // is used as it is.
        for (Vec3 p : points_) all.push_back(relative_ ? start + p : p);
        path_.emplace(std::move(all));
    }
    // An ease that overshoots, such as OutBack, is held at the curve's ends, as there is no curve
    // beyond them.
    void Apply(float eased, float) override { set_(path_->PointAt(std::clamp(eased, 0.0f, 1.0f))); }

private:
    Vec3Get get_;
    Vec3Set set_;
    std::vector<Vec3> points_;
    std::optional<CatmullRomPath> path_;
    bool relative_ = false;
};

// Draws all its random jolts once in Begin, then Apply only blends between neighbours in that
// list. The result depends on progress alone, not on the frame rate.
class ShakeNode : public detail::TweenNode {
public:
    // Out-of-range settings are pulled in: vibrato to at least 1, randomness to 0 to 180 degrees.
    ShakeNode(Ref<Object> target, Vec3Get get, Vec3Set set, Vec3 strength, int vibrato, float randomness,
              bool fadeOut, const char* kind)
        : TweenNode(std::move(target)),
          get_(std::move(get)),
          set_(std::move(set)),
          strength_(strength),
          vibrato_(std::max(1, vibrato)),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut),
          kind_(kind) {}

protected:
    const char* Kind() const override { return kind_; }
    void Begin() override {
        origin_ = get_();
        // vibrato counts per second, so 10 over 0.5 seconds gives 5 jolts. At least one is made
        // however short the tween, which also keeps the division below off zero.
        int shakes = std::max(1, int(std::lround(float(vibrato_) * duration)));
        offsets_.assign(1, Vec3{});
        float angle = Random::Range(0.0f, 360.0f);
        for (int k = 0; k < shakes; ++k) {
            // With randomness 0 the jolts alternate along one line; with 90 each turns between 90
            // and 270 degrees from the last.
            if (k > 0) angle += 180.0f + Random::Range(-randomness_, randomness_);  // roughly back again
            // Fading over 5 jolts gives the sizes 1, 0.8, 0.6, 0.4 and 0.2.
            float size = fadeOut_ ? 1.0f - float(k) / float(shakes) : 1.0f;
            float a = angle * kDeg2Rad;
            // The angle turns in the x-y plane only, so z gets a random share of its own.
            offsets_.push_back({std::cos(a) * strength_.x * size, std::sin(a) * strength_.y * size,
                                Random::Range(-1.0f, 1.0f) * strength_.z * size});
        }
        offsets_.push_back({});  // home at the end
    }
    void Apply(float eased, float) override {
        float p = std::clamp(eased, 0.0f, 1.0f);
        // Writes the stored origin itself, so no rounding is left behind at the end.
        if (p >= 1) return set_(origin_);
        // Five jolts make 7 entries and 6 equal stretches: at p = 0.25, s is 1.5, halfway between
        // entries 1 and 2.
        float s = p * float(offsets_.size() - 1);
        // For p just under 1 the product can round up to the last index; the limit keeps i + 1
        // inside the list.
        size_t i = std::min(size_t(s), offsets_.size() - 2);
        set_(origin_ + Vec3::Lerp(offsets_[i], offsets_[i + 1], s - float(i)));
    }
    void RewindValues() override {
        // origin_ is filled by Begin, so before the start there is nothing to put back, and
        // writing it would move the target to zero.
        if (started()) set_(origin_);
    }

private:
    Vec3Get get_;
    Vec3Set set_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    const char* kind_;
    Vec3 origin_;
    std::vector<Vec3> offsets_;  // from the origin: home, each jolt, home
};

// A sine wave about the start position whose height shrinks in a straight line to nothing. It
// needs no stored jolts: each step follows from the origin and the progress.
class PunchNode : public detail::TweenNode {
public:
    PunchNode(Ref<Object> target, Vec3Get get, Vec3Set set, Vec3 punch, int vibrato, float elasticity,
              const char* kind)
        : TweenNode(std::move(target)),
          get_(std::move(get)),
          set_(std::move(set)),
          punch_(punch),
          vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)),
          kind_(kind) {}

protected:
    const char* Kind() const override { return kind_; }
    void Begin() override { origin_ = get_(); }
    void Apply(float eased, float) override {
        float p = std::clamp(eased, 0.0f, 1.0f);
        if (p >= 1) return set_(origin_);
        // vibrato is the number of full swings over the whole tween, not per second as in a shake.
        // With 10, the first peak comes at p = 0.025, at 0.975 of the punch.
        float swing = std::sin(2 * kPi * float(vibrato_) * p);
        // Only the half swings behind the start are scaled: 0 removes them, 1 makes them as strong
        // as the forward ones.
        if (swing < 0) swing *= elasticity_;
        set_(origin_ + punch_ * ((1 - p) * swing));
    }

private:
    Vec3Get get_;
    Vec3Set set_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    const char* kind_;
    Vec3 origin_;
};

// Adds parabolic hops in world y to a straight track from start to end. The track follows the ease
// and the hops follow linear time.
class JumpNode : public detail::TweenNode {
public:
    // With 0 jumps, or a negative count raised to 0, the hop height stays zero and the tween is a
    // plain move.
    JumpNode(Transform& t, Vec3 to, float power, int jumps)
        : TweenNode(Ref<Object>(t)),
          get_(PositionGetter(t, false)),
          set_(PositionSetter(t, false)),
          to_(to),
          power_(power),
          jumps_(std::max(0, jumps)) {}
    bool SetRelative(bool relative) override {
        relative_ = relative;
        return true;
    }

protected:
    const char* Kind() const override { return "jump"; }
    void Begin() override {
        start_ = get_();
        // A relative target can only be resolved here, once the start position is known.
        end_ = relative_ ? start_ + to_ : to_;
    }
    // The ease shapes the ground track; the hops share the time evenly.
    void Apply(float eased, float linear) override {
        Vec3 p = detail::TweenLerp(start_, end_, eased);
        float hops = linear * float(jumps_);
        // The fraction of the current hop. With 2 jumps at linear 0.25, hops is 0.5 and 4 * 0.5 *
        // 0.5 is 1, the full power; at linear 0.5, h is back to 0 and the target touches the
        // track.
        float h = hops - std::floor(hops);
        if (linear > 0 && linear < 1) p.y += power_ * 4 * h * (1 - h);
        set_(p);
    }

private:
    Vec3Get get_;
    Vec3Set set_;
    Vec3 to_, start_, end_;
    float power_;
    int jumps_;
    bool relative_ = false;
};

// A tween that writes no value: its duration serves as the waiting time, and the function is fired
// from the end hook.
class CallNode : public detail::TweenNode {
public:
    CallNode(Ref<Object> owner, std::function<void()> fn)
        : TweenNode(std::move(owner)), fn_(detail::MakeCallback(std::move(fn))) {}

protected:
    const char* Kind() const override { return "delayed call"; }
    void OnEnd() override { Fire(fn_); }
    // Drops the function and its captures when the node finishes, though a handle may still hold
    // the node.
    void OnFinish(bool) override { fn_.reset(); }

private:
    detail::TweenCallback fn_;
};

// target itself, or (for an object) one of its components.
bool Targets(const detail::TweenNode& node, const Object& target) {
    // A node whose target is gone matches nothing.
    Object* t = node.target.get();
    if (!t) return false;
    if (t == &target) return true;
    // The match runs one way: a game object finds the tweens of its components, but a component
    // finds only its own, not those of its object or its siblings.
    auto* c = dynamic_cast<Component*>(t);
    return c && static_cast<const Object*>(&c->gameObject()) == &target;
}

}  // namespace

TweenHandle Tween::Launch(std::shared_ptr<detail::TweenNode> node, float duration) {
    // The duration is set before the node is registered, so the service doesn't receive it half
    // set up.
    node->duration = detail::CheckedSeconds(duration, "a duration");
    // Registered from the local pointer first; the next line moves that pointer into the handle.
    detail::Launch(node);
    return TweenHandle(std::move(node));
}

TweenHandle Tween::Move(Transform& t, Vec3 to, float duration) {
    return Launch(OnTransform<Vec3>(
                      t, [](Transform& p) { return p.position(); },
                      [](Transform& p, Vec3 v) { p.SetPosition(v); }, to, "move"),
                  duration);
}

TweenHandle Tween::LocalMove(Transform& t, Vec3 to, float duration) {
    return Launch(OnTransform<Vec3>(
                      t, [](Transform& p) { return p.localPosition(); },
                      [](Transform& p, Vec3 v) { p.SetLocalPosition(v); }, to, "local move"),
                  duration);
}

namespace {
// One axis of the world or local position; the other axes are read back each step.
TweenHandle AxisMove(Transform& t, int axis, bool local, float to, float duration,
                     TweenHandle (*launch)(std::shared_ptr<detail::TweenNode>, float)) {
    // The first index is the local flag used as 0 or 1, the second the axis from 0 to 2.
    static const char* kKinds[2][3] = {{"move x", "move y", "move z"},
                                       {"local move x", "local move y", "local move z"}};
    // Returns a reference into the vector passed in, so one helper serves both for reading an axis
    // and for assigning it.
    auto component = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return launch(OnTransform<float>(
                      t,
                      [local, component](Transform& p) {
                          Vec3 v = local ? p.localPosition() : p.position();
                          return component(v);
                      },
                      [local, component](Transform& p, float value) {
                          // Reading the whole position afresh before changing one axis lets, say,
                          // MoveX and MoveY run together without undoing each other.
                          Vec3 v = local ? p.localPosition() : p.position();
                          component(v) = value;
                          local ? p.SetLocalPosition(v) : p.SetPosition(v);
                      },
                      to, kKinds[local][axis]),
                  duration);
}
}  // namespace

// Launch is private to the class, so the axis factories pass its address to the free helper, which
// couldn't name it itself.
TweenHandle Tween::MoveX(Transform& t, float to, float d) {
    return AxisMove(t, 0, false, to, d, &Launch);
}
TweenHandle Tween::MoveY(Transform& t, float to, float d) {
    return AxisMove(t, 1, false, to, d, &Launch);
}
TweenHandle Tween::MoveZ(Transform& t, float to, float d) {
    return AxisMove(t, 2, false, to, d, &Launch);
}
TweenHandle Tween::LocalMoveX(Transform& t, float to, float d) {
    return AxisMove(t, 0, true, to, d, &Launch);
}
TweenHandle Tween::LocalMoveY(Transform& t, float to, float d) {
    return AxisMove(t, 1, true, to, d, &Launch);
}
TweenHandle Tween::LocalMoveZ(Transform& t, float to, float d) {
    return AxisMove(t, 2, true, to, d, &Launch);
}

TweenHandle Tween::Rotate(Transform& t, Vec3 to, float duration, RotateMode mode) {
    return Launch(std::make_shared<RotateNode>(t, false, to, mode), duration);
}

TweenHandle Tween::LocalRotate(Transform& t, Vec3 to, float duration, RotateMode mode) {
    return Launch(std::make_shared<RotateNode>(t, true, to, mode), duration);
}

TweenHandle Tween::Scale(Transform& t, Vec3 to, float duration) {
    return Launch(OnTransform<Vec3>(
                      t, [](Transform& p) { return p.localScale(); },
                      [](Transform& p, Vec3 v) { p.SetLocalScale(v); }, to, "scale"),
                  duration);
}

TweenHandle Tween::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vec3{to, to, to}, duration);
}

TweenHandle Tween::Path(Transform& t, std::vector<Vec3> points, float duration) {
    // Only a warning: the tween is still launched, so the caller gets a usable handle.
    if (points.empty())
        Log::Warning("Tween: a path without points for '", t.name(), "'; it stays where it is");
    return Launch(std::make_shared<PathNode>(t, false, std::move(points)), duration);
}

TweenHandle Tween::LocalPath(Transform& t, std::vector<Vec3> points, float duration) {
    if (points.empty())
        Log::Warning("Tween: a path without points for '", t.name(), "'; it stays where it is");
    return Launch(std::make_shared<PathNode>(t, true, std::move(points)), duration);
}

// Shared by the transform shakes and the header's Shake template, which turns Vec2 properties into
// Vec3 accessors first.
TweenHandle Tween::ShakeVector(Ref<Object> target, Vec3Get get, Vec3Set set, float duration, Vec3 strength,
                               int vibrato, float randomness, bool fadeOut, const char* kind) {
    return Launch(std::make_shared<ShakeNode>(std::move(target), std::move(get), std::move(set), strength,
                                              vibrato, randomness, fadeOut, kind),
                  duration);
}

TweenHandle Tween::PunchVector(Ref<Object> target, Vec3Get get, Vec3Set set, Vec3 punch, float duration,
                               int vibrato, float elasticity, const char* kind) {
    return Launch(std::make_shared<PunchNode>(std::move(target), std::move(get), std::move(set), punch,
                                              vibrato, elasticity, kind),
                  duration);
}

// Works on the local position, so the recorded origin stays right while the parent moves; a world
// origin would hold the target back.
TweenHandle Tween::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return ShakeVector(Ref<Object>(t), PositionGetter(t, true), PositionSetter(t, true), duration, strength,
                       vibrato, randomness, fadeOut, "shake position");
}

TweenHandle Tween::ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                              bool fadeOut) {
    return ShakeVector(Ref<Object>(t), ScaleGetter(t), ScaleSetter(t), duration, strength, vibrato,
                       randomness, fadeOut, "shake scale");
}

// Local space for the same reason as the position shake.
TweenHandle Tween::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchVector(Ref<Object>(t), PositionGetter(t, true), PositionSetter(t, true), punch, duration,
                       vibrato, elasticity, "punch position");
}

TweenHandle Tween::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchVector(Ref<Object>(t), ScaleGetter(t), ScaleSetter(t), punch, duration, vibrato, elasticity,
                       "punch scale");
}

TweenHandle Tween::Jump(Transform& t, Vec3 to, float power, int jumps, float duration) {
    return Launch(std::make_shared<JumpNode>(t, to, power, jumps), duration);
}

Sequence Tween::NewSequence(Object& owner) {
    auto node = std::make_shared<detail::SequenceNode>(Ref<Object>(owner));
    // Goes straight to detail::Launch, since a sequence takes its length from what is put in it
    // and has no duration to set. It is registered while still empty, so it must be filled before
    // the first tween phase.
    detail::Launch(node);
    return Sequence(std::move(node));
}

TweenHandle Tween::DelayedCall(Object& owner, float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto node = std::make_shared<CallNode>(Ref<Object>(owner), std::move(fn));
    node->ignoreTimeScale = ignoreTimeScale;
    node->ease = Ease::Linear;
    // The delay is checked here under its own label, then becomes the node's duration in Launch.
    return Launch(std::move(node), detail::CheckedSeconds(delay, "a call delay"));
}

int Tween::Kill(const Object& target, bool complete) {
    // The test is applied to nodes by the service, which also ends them; a sequence tests itself
    // and then its children through Involves.
    return TweenService::Current().Kill([&](const detail::TweenNode& n) { return Targets(n, target); },
                                        complete);
}

int Tween::KillById(const std::string& id, bool complete) {
    // An empty id ends nothing, rather than matching nodes that were given no id.
    if (id.empty()) return 0;
    return TweenService::Current().Kill([&](const detail::TweenNode& n) { return n.id == id; }, complete);
}

// Picks nodes by the same target rule as Kill, so a game object also rewinds the tweens of its
// components.
int Tween::Rewind(const Object& target) {
    return TweenService::Current().Rewind([&](const detail::TweenNode& n) { return Targets(n, target); });
}

bool Tween::IsTweening(const Object& target) {
    return TweenService::Current().Any([&](const detail::TweenNode& n) { return Targets(n, target); });
}

int Tween::RunningCount() {
    return TweenService::Current().runningCount();
}

}  // namespace engine
