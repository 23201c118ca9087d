#pragma once
// The engine side of one tween, sequence or delayed call. Game code holds it through a TweenHandle or
// Sequence.
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start values again
    Yoyo,     // every other loop runs backwards
};

namespace detail {

using TweenCallback = std::shared_ptr<const std::function<void()>>;

class TweenNode {
public:
    explicit TweenNode(Ref<Object> target);
    virtual ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // What the tween is bound to: it dies with it, silently.
    Ref<Object> target;
    std::string id;
    float delay = 0;     // seconds before the start (inside a sequence, sequence time before it)
    float duration = 0;  // seconds per loop; a sequence's length comes from its contents
    int loops = 1;       // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
    TweenCallback onStart, onUpdate, onComplete, onKill;
    double createdGameTime = 0, createdRealTime = 0;  // seconds on each clock when it was launched

    // Options, checked: a warning line names what was refused.
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetEase(Ease e);
    void SetEase(const AnimationCurve& c);
    virtual bool SetRelative(bool) { return false; }
    void SetCallback(TweenCallback TweenNode::*which, std::function<void()> fn);

    // Not ended, target alive, and (inside a sequence) the sequence still running.
    bool IsRunning() const;
    bool finished() const { return finished_; }
    bool started() const { return started_; }
    TweenNode* parent() const { return parent_; }
    TweenNode& Root();
    // Seconds from placement to the end (delay and every loop); infinite when endless.
    double Span() const;
    // A short description for log lines.
    std::string Describe() const;

    // Shows the node t seconds after its placement (its delay included), running the callbacks it passes.
    void Render(double t);
    // Ends the node: completed first (jumping to its end) when asked, then the kill callback.
    void Kill(bool complete);
    // Puts the start values back and ends without callbacks.
    void Rewind();
    // Ends without callbacks: the target has gone.
    void DieSilently();

    // True when match holds for this node or (for a sequence) any node inside it.
    virtual bool Involves(const std::function<bool(const TweenNode&)>& match) const { return match(*this); }

protected:
    friend class SequenceNode;

    virtual const char* Kind() const = 0;
    virtual double Length() const { return duration; }
    virtual void Begin() {}  // reads the start values
    // Shows one loop at playhead seconds into it; progress is playhead over the length (0 or 1 when empty).
    virtual void Seek(int loop, double playhead, float progress);
    // Writes the value for eased progress (linear progress too, for kinds that need both).
    virtual void Apply(float /*eased*/, float /*linear*/) {}
    virtual void OnEnd() {}  // the end is reached, before the complete callback
    virtual void RewindValues() {
        if (started_) Apply(0, 0);
    }
    virtual void OnFinish(bool /*callbacks*/) {}

    float Eased(float progress) const;
    bool Backward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    // True once a callback ended or is completing this node or a sequence around it: stop at once.
    bool Halted() const;
    void Fire(const TweenCallback& callback);
    void Finish(bool callbacks);

private:
    void Step(double t);
    void Present(int loop, double playhead, bool done);
    void CompleteNow();

    TweenNode* parent_ = nullptr;  // the sequence holding it; cleared when that sequence goes
    double lastT_ = -1;            // the time last shown; negative before any
    int lastLoop_ = 0;
    int busy_ = 0;  // inside Render: callbacks may be running
    bool started_ = false;
    bool endReached_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool killFired_ = false;
    bool completeRequested_ = false;
};

// Hands a new node to the current runtime's tweens; it first advances at the next tween phase.
void Launch(const std::shared_ptr<TweenNode>& node);
// A duration or delay that is negative or not a number gives a warning line and 0.
float CheckedSeconds(float seconds, const char* what);
TweenCallback MakeCallback(std::function<void()> fn);

}  // namespace detail
}  // namespace engine
