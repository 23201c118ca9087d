#pragma once
// A handle on one tween or delayed call, returned by the Tween factories.
#include "engine/tween/TweenControl.h"

namespace engine {

class TweenHandle : public TweenControl<TweenHandle> {
public:
    TweenHandle() = default;  // a handle on nothing: never active
    explicit TweenHandle(std::shared_ptr<detail::TweenNode> node) : TweenControl(std::move(node)) {}

    // The default is Ease::OutQuad.
    TweenHandle& SetEase(Ease ease) {
        return Do([&](auto& n) { n.SetEase(ease); });
    }
    // A curve from content: its keys span the tween from the first key's time to the last's.
    TweenHandle& SetEase(const AnimationCurve& curve) {
        return Do([&](auto& n) { n.SetEase(curve); });
    }
    // The end value is an offset from the start value read when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
};

}  // namespace engine
