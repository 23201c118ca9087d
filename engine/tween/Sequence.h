#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween, bound to an owner object.
//   Sequence s = Tween::NewSequence(owner);
//   s.Append(Tween::Move(t, a, 0.3f)).Join(Tween::Scale(t, 1.2f, 0.3f)).AppendInterval(0.2f)
//    .AppendCallback([] { ... }).SetLoops(2, LoopType::Yoyo);
// Fill it before it starts (its first tween phase). The tweens inside follow the sequence: their own
// delay takes sequence time before them, their callbacks run on the sequence's first pass, and ending
// any of them ends the whole sequence. Sequence callbacks run each time the playhead passes them forwards.
#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

namespace detail {
class SequenceNode;
}

class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;  // a handle on nothing: never active
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

    // After everything so far.
    template <class H>
    Sequence& Append(const TweenControl<H>& tween) {
        return Put(End(), tween.node());
    }
    // At the same start as the last thing added.
    template <class H>
    Sequence& Join(const TweenControl<H>& tween) {
        return Put(LastStart(), tween.node());
    }
    // At seconds from the start.
    template <class H>
    Sequence& Insert(float at, const TweenControl<H>& tween) {
        return Put(at, tween.node());
    }

    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // moves everything so far later
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // Seconds of one loop, as filled so far.
    float length() const;

private:
    double End() const;
    double LastStart() const;
    Sequence& Put(double at, const std::shared_ptr<detail::TweenNode>& child);
};

}  // namespace engine
