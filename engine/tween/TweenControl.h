#pragma once
// What a tween handle and a sequence share: timing options, callbacks, and control.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/TweenNode.h"

namespace engine {

// Handles are cheap to copy and safe to keep after their tween ends: they then report it not running,
// and the options and controls do nothing.
template <class Self>
class TweenControl {
public:
    // Seconds before the start; the start values are read after it. Inside a sequence it takes sequence time.
    Self& SetDelay(float seconds) {
        return Do([&](auto& n) { n.SetDelay(seconds); });
    }
    // count -1 loops for ever (not inside a sequence).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Do([&](auto& n) { n.SetLoops(count, type); });
    }
    // Real time instead of game time: it runs on while the time scale is 0.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        return Do([&](auto& n) { n.ignoreTimeScale = ignore; });
    }
    Self& SetId(std::string id) {
        return Do([&](auto& n) { n.id = std::move(id); });
    }

    // After the delay, once.
    Self& OnStart(std::function<void()> fn) { return On(&detail::TweenNode::onStart, std::move(fn)); }
    // Once per frame while it moves, after the new value is written.
    Self& OnUpdate(std::function<void()> fn) { return On(&detail::TweenNode::onUpdate, std::move(fn)); }
    // At the end, once (after the last loop), before the kill callback.
    Self& OnComplete(std::function<void()> fn) { return On(&detail::TweenNode::onComplete, std::move(fn)); }
    // Once whenever it ends other than by its target's destruction: after completing, or when killed.
    Self& OnKill(std::function<void()> fn) { return On(&detail::TweenNode::onKill, std::move(fn)); }

    // Running means not yet ended: waiting out a delay or an interval counts.
    bool IsActive() const { return node_ && node_->IsRunning(); }
    // Ends it (a tween inside a sequence ends the whole sequence). complete first jumps to the end values,
    // with the complete callback; the kill callback runs either way.
    void Kill(bool complete = false) {
        if (node_) node_->Root().Kill(complete);
    }
    // Writes the start values back and ends it without callbacks.
    void Rewind() {
        if (node_) node_->Root().Rewind();
    }

    // Engine-side access, for sequences and for modules adding their own kinds.
    const std::shared_ptr<detail::TweenNode>& node() const { return node_; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    template <class F>
    Self& Do(F&& f) {
        if (node_) f(*node_);
        return static_cast<Self&>(*this);
    }
    Self& On(detail::TweenCallback detail::TweenNode::*which, std::function<void()> fn) {
        return Do([&](auto& n) { n.SetCallback(which, std::move(fn)); });
    }

    std::shared_ptr<detail::TweenNode> node_;
};

}  // namespace engine
