/*
 * Plays child tweens and callbacks from one list sorted by start time. Adding an item places it in
 * that list and widens the length; playing goes through Seek, which closes and opens loops, then
 * Move, which visits the items in playhead order, then Visit, which renders one child or fires one
 * callback. head_ and loop_ remember where the last Seek stopped, so each step covers just the
 * stretch since then. A callback may stop the sequence at any visit, so Halted() is checked on the
 * way.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"

namespace engine::detail {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // seconds, as in TweenNode
}

// Children are shared and may outlive the sequence, so their raw parent_ pointer is cleared before
// it dangles.
SequenceNode::~SequenceNode() {
    for (auto& item : items_)
        if (item.node && item.node->parent_ == this) item.node->parent_ = nullptr;
}

// Refusing edits after the start keeps items_ fixed while Move walks it and Visit holds a
// reference into it.
bool SequenceNode::Editable(const char* what) const {
    if (!started() && !finished()) return true;
    Log::Warning("Tween: ", what, " refused: ", Describe(), " has already started or ended");
    return false;
}

void SequenceNode::Place(Item item) {
    // upper_bound lands behind items of equal time, which keeps them in the order they were added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
    if (!Editable("adding a tween")) return false;
    if (!child) return false;
    // Walks up through the parents: holding an ancestor would close a ring of shared pointers and
    // make the recursive calls endless.
    for (TweenNode* p = this; p; p = p->parent_)
        if (p == child.get()) {
            Log::Warning("Tween: ", Describe(), " cannot hold itself");
            return false;
        }
    if (child->parent_ || child->started() || child->finished()) {
        Log::Warning("Tween: ", child->Describe(), " cannot join ", Describe(),
                     ": it already runs on its own or in another sequence");
        return false;
    }
    if (child->loops < 0) {
        Log::Warning("Tween: ", child->Describe(),
                     " cannot loop for ever inside a sequence; playing it once");
        child->loops = 1;
    }
    at = std::max(0.0, at);
    child->parent_ = this;
    Place({at, child, nullptr});
    lastAt_ = at;
    // A child at 0.5 with a span of 0.3 takes a length of 0.6 to 0.8; one that ends inside the
    // present length changes nothing.
    length_ = std::max(length_, at + child->Span());
    return true;
}

bool SequenceNode::InsertCallback(double at, std::function<void()> fn) {
    if (!Editable("adding a callback")) return false;
    at = std::max(0.0, at);
    Place({at, nullptr, MakeCallback(std::move(fn))});
    lastAt_ = at;
    length_ = std::max(length_, at);
    return true;
}

bool SequenceNode::AddInterval(double seconds, bool atStart) {
    if (!Editable("adding an interval")) return false;
    if (atStart) {
        // Shifting all items by one amount keeps the list sorted, and lastAt_ moves along so that
        // a later join still meets the same item.
        for (auto& item : items_) item.at += seconds;
        lastAt_ += seconds;
    }
    length_ += seconds;
    return true;
}

bool SequenceNode::Involves(const std::function<bool(const TweenNode&)>& match) const {
    if (match(*this)) return true;
    for (auto& item : items_)
        if (item.node && item.node->Involves(match)) return true;
    return false;
}

void SequenceNode::Seek(int loop, double playhead, float) {
    if (loop != loop_) {
        // Close the loop left behind, then open the new one from its start.
        double closeAt = Backward(loop_) ? 0 : length_;
        // Plays out the rest of the old loop first, so a long frame doesn't skip what lay between
        // head_ and the loop's edge.
        Move(head_, closeAt);
        if (Halted()) return;
        double openAt = Backward(loop) ? length_ : 0;
        // Restart puts the start values back without playing in reverse. Otherwise, with a length
        // of 2, going from a forward loop 0 to a backward loop 1 moves 2 to 2, while jumping to a
        // forward loop 2 moves 2 to 0 and so plays the missed loop.
        if (loopType == LoopType::Restart)
            RewindChildren();
        else
            Move(closeAt, openAt);  // nothing at a turn; crosses a skipped loop otherwise
        if (Halted()) return;
        loop_ = loop;
        head_ = Backward(loop) ? openAt : -1;  // a forward pass starts before 0: callbacks at 0 fire again
    }
    Move(head_, playhead);
    head_ = playhead;
}

void SequenceNode::Move(double from, double to) {
    bool forward = to >= from;
    if (forward) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (!Visit(items_[i], from, to, true)) return;
    } else {
        // Going back visits the latest item first, so where two children share a property the
        // earlier one writes last.
        for (size_t i = items_.size(); i-- > 0;)
            if (!Visit(items_[i], from, to, false)) return;
    }
}

// False when a callback stopped the sequence.
bool SequenceNode::Visit(Item& item, double from, double to, bool forward) {
    if (item.call) {
        // The start of a step is excluded and its end included, so a callback fires once per pass:
        // at 0.5 it fires in the step 0.4 to 0.5 and not in 0.5 to 0.6.
        if (forward && from < item.at - kTimeEpsilon && to >= item.at - kTimeEpsilon) Fire(item.call);
        return !Halted();
    }
    TweenNode& child = *item.node;
    if (child.killed_) return true;
    // Losing one child's target ends that child alone; the rest of the timeline plays on.
    if (!child.target) {
        child.DieSilently();
        return true;
    }
    double local = to - item.at;
    if (local < 0 && child.lastT_ < 0) return true;  // not reached yet
    // Clamping shows a child its exact end when the step overshoots it, and its exact start when
    // the playhead moves back before it.
    double t = std::clamp(local, 0.0, child.Span());
    if (t == child.lastT_) return true;  // unchanged: a finished child must not overwrite later ones
    child.Render(t);
    return !Halted();
}

void SequenceNode::RewindChildren() {
    // Runs in reverse so that, of several children on one property, the first restores last and
    // leaves the value from before the sequence.
    for (size_t i = items_.size(); i-- > 0;) {
        if (!items_[i].node) continue;
        TweenNode& child = *items_[i].node;
        if (child.target && child.started()) child.RewindValues();
        child.lastT_ = -1;
    }
}

void SequenceNode::RewindValues() {
    RewindChildren();
    head_ = -1;
    loop_ = 0;
}

void SequenceNode::OnFinish(bool callbacks) {
    for (auto& item : items_) {
        if (!item.node || item.node->finished()) continue;
        // A child is finished with callbacks only when they are wanted and its target still lives;
        // otherwise it ends silently.
        if (!callbacks || !item.node->target) {
            item.node->DieSilently();
        } else {
            item.node->killed_ = true;
            item.node->Finish(true);
        }
    }
    // Lets go of the callbacks and what they captured, even if a handle keeps this node alive.
    for (auto& item : items_) item.call.reset();
}

}  // namespace engine::detail
