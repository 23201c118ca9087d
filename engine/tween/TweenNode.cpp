/*
 * Runs one node from launch to end. Render shows a moment: Step turns the time into a loop and a
 * playhead, and Present writes the value, fires the callbacks and finishes the node once its end
 * is shown. Kill, Rewind and DieSilently are the other ways out, and they too end in Finish, which
 * acts once. Callbacks may end the node they run from, so Halted is checked after them, and a
 * completion asked for meanwhile waits until busy_ is back to 0.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine::detail {

namespace {
// Seconds: float frame deltas summed in double land this close below an exact end.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TweenNode::TweenNode(Ref<Object> t) : target(std::move(t)) {}

TweenNode::~TweenNode() = default;

// NaN fails the comparison and infinity fails isfinite, so both become 0 with the warning, as a
// negative number does.
float CheckedSeconds(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::Warning("Tween: ", what, " of ", seconds, " s is not a positive time; using 0");
    return 0;
}

TweenCallback MakeCallback(std::function<void()> fn) {
    return fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

std::string TweenNode::Describe() const {
    std::string where = "a destroyed object";
    if (Object* o = target.get()) {
        if (auto* go = dynamic_cast<GameObject*>(o))
            where = "'" + go->name + "'";
        else if (auto* c = dynamic_cast<Component*>(o))
            where = "'" + c->name() + "'";
        else
            where = "an object";
    }
    return std::string(Kind()) + " on " + where + (id.empty() ? "" : " (id '" + id + "')");
}

void TweenNode::SetDelay(float seconds) {
    if (parent_ || started_) {
        Log::Warning("Tween: the delay of ", Describe(), " is fixed once it runs or sits in a sequence");
        return;
    }
    delay = CheckedSeconds(seconds, "a delay");
}

void TweenNode::SetLoops(int count, LoopType type) {
    if (parent_ || started_) {
        Log::Warning("Tween: the loops of ", Describe(), " are fixed once it runs or sits in a sequence");
        return;
    }
    if (count == 0 || count < -1) {
        Log::Warning("Tween: ", count, " loops for ", Describe(), "; use a positive count or -1; using 1");
        count = 1;
    }
    loops = count;
    loopType = type;
}

void TweenNode::SetEase(Ease e) {
    ease = e;
    // Eased prefers a curve, so it has to go for the named ease to take effect.
    curve.reset();
}

void TweenNode::SetEase(const AnimationCurve& c) {
    if (c.empty()) {
        Log::Warning("Tween: an ease curve without keys for ", Describe(), "; keeping ", EaseName(ease));
        return;
    }
    curve = std::make_shared<const AnimationCurve>(c);
}

void TweenNode::SetCallback(TweenCallback TweenNode::*which, std::function<void()> fn) {
    if (finished_) return;  // it would never run; do not keep what it captures
    this->*which = MakeCallback(std::move(fn));
}

bool TweenNode::IsRunning() const {
    for (const TweenNode* n = this; n; n = n->parent_)
        if (n->finished_ || n->killed_ || !n->target) return false;
    return true;
}

TweenNode& TweenNode::Root() {
    TweenNode* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

// A delay of 0.5 s and three loops of 2 s give 6.5.
double TweenNode::Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(delay) + Length() * double(std::max(1, loops));
}

// Progress maps onto the curve's own key times: with keys from 1 to 3, progress 0.25 reads the
// curve at 1.5.
float TweenNode::Eased(float progress) const {
    if (!curve) return EaseValue(ease, progress);
    float p = std::clamp(progress, 0.0f, 1.0f);
    return curve->Evaluate(curve->startTime() + p * (curve->endTime() - curve->startTime()));
}

// A node's own finished_ counts only without a parent: a sequence may render a finished child
// again, and that must not stop at once.
bool TweenNode::Halted() const {
    for (const TweenNode* n = this; n; n = n->parent_)
        if (n->killed_ || n->completeRequested_) return true;
    return !parent_ && finished_;
}

void TweenNode::Fire(const TweenCallback& callback) {
    if (!callback) return;
    TweenCallback keep = callback;  // the callback may replace or release its own slot
    (*keep)();
}

void TweenNode::Render(double t) {
    if (finished_ && !parent_) return;
    ++busy_;
    Step(t);
    --busy_;
    // Runs a Kill(true) made by a callback. The flag is cleared first, or Halted would stop
    // CompleteNow before it wrote anything. If the end was already reached, only the finish is
    // left to do.
    if (busy_ == 0 && completeRequested_) {
        completeRequested_ = false;
        if (finished_) return;
        if (endReached_)
            Finish(true);
        else
            CompleteNow();
    }
}

void TweenNode::Step(double t) {
    lastT_ = t;
    if (t < double(delay) - kTimeEpsilon) {
        if (started_) RewindValues();  // a sequence playing backwards into this node's delay
        return;
    }
    if (!started_) {
        // Set before onStart runs, so that callback can no longer change the delay or loops, and a
        // Rewind from it does restore the values Begin read.
        started_ = true;
        Begin();
        Fire(onStart);
        if (Halted()) return;
    }
    double len = Length();
    // An endless node of no length would never count as done and would stay alive for ever.
    if (loops < 0 && len <= 0) {
        Log::Warning("Tween: endless loops of nothing for ", Describe(), "; playing it once");
        loops = 1;
    }
    // Yoyo with a delay of 0.5, a length of 2 and three loops: t = 3 gives e = 2.5, loop 1 and
    // local 0.5, and since loop 1 runs backwards the head is 1.5.
    double e = std::max(0.0, t - double(delay));
    int loop = 0;
    double head = 0;
    bool done = loops >= 0 && e >= len * double(loops) - kTimeEpsilon;
    if (done) {
        loop = std::max(1, loops) - 1;
        // An even number of yoyo loops ends on a backward one, so the final head is 0, back at the
        // start values.
        head = Backward(loop) ? 0 : len;
    } else if (loops == 1) {
        head = std::min(e, len);
    } else if (len > 0) {
        loop = int(std::floor(e / len));
        double local = std::clamp(e - double(loop) * len, 0.0, len);
        head = Backward(loop) ? len - local : local;
    }
    lastLoop_ = loop;
    Present(loop, head, done);
}

void TweenNode::Present(int loop, double head, bool done) {
    double len = Length();
    float progress = len > 0 ? float(head / len) : (Backward(loop) ? 0.0f : 1.0f);
    if (len > 0 && head >= len) progress = 1;  // exact, whatever the division gives
    Seek(loop, head, progress);
    if (Halted()) return;
    Fire(onUpdate);
    // endReached_ keeps a repeated showing of the end from running OnEnd and onComplete twice.
    if (Halted() || !done || endReached_) return;
    endReached_ = true;
    OnEnd();
    if (Halted()) return;
    Fire(onComplete);
    if (Halted()) return;
    Finish(true);
}

void TweenNode::Seek(int, double, float progress) {
    Apply(Eased(progress), progress);
}

// Skips what is left of the delay, but still reads the start values and fires onStart if that has
// not happened. With busy_ raised, a Kill(true) from a callback here only sets a flag and cannot
// recurse.
void TweenNode::CompleteNow() {
    ++busy_;
    bool ok = true;
    if (!started_) {
        started_ = true;
        Begin();
        Fire(onStart);
        ok = !Halted();
    }
    if (ok) {
        int loop = loops >= 0 ? std::max(1, loops) - 1 : lastLoop_;  // endless: the end of this loop
        Present(loop, Backward(loop) ? 0 : Length(), true);
    }
    --busy_;
    if (!finished_) Finish(true);
}

void TweenNode::Kill(bool complete) {
    if (finished_) return;
    if (!target) return DieSilently();
    if (complete) {
        if (busy_ > 0)
            completeRequested_ = true;  // completes once the running callback returns
        else
            CompleteNow();
        return;
    }
    // The nodes inside a sequence look at killed_, not finished_, on their parents, so this is
    // what stops them in the middle of a step.
    killed_ = true;
    Finish(true);
}

void TweenNode::Rewind() {
    if (finished_) return;
    // Before Begin there are no start values to write back.
    if (target && started_) RewindValues();
    killed_ = true;
    Finish(false);
}

void TweenNode::DieSilently() {
    if (finished_) return;
    killed_ = true;
    Finish(false);
}

void TweenNode::Finish(bool callbacks) {
    if (finished_) return;
    // Set before OnFinish and onKill run, so a Kill or Rewind from inside them returns at once.
    finished_ = true;
    OnFinish(callbacks);
    if (callbacks && !killFired_) {
        killFired_ = true;
        Fire(onKill);
    }
    // Let go of whatever the callbacks captured; Fire keeps a running one alive until it returns.
    onStart.reset();
    onUpdate.reset();
    onComplete.reset();
    onKill.reset();
}

}  // namespace engine::detail
