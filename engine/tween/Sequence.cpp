/*
 * Forwards the fluent calls of a sequence handle to the shared node that holds the timeline.
 * Append, Join and Insert all come down to one placement at a time in seconds, taken from the
 * node's end, its last start or the caller. On an empty handle the calls change nothing and still
 * return the handle, so a chain can run on.
 */
#include "engine/tween/Sequence.h"

#include "engine/runtime/Log.h"
#include "engine/tween/SequenceNode.h"

namespace engine {

namespace {
detail::SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& node) {
    return static_cast<detail::SequenceNode*>(node.get());  // the constructor only takes sequences
}
}  // namespace

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : TweenControl(std::move(node)) {}

double Sequence::End() const {
    return node_ ? AsSequence(node_)->end() : 0;
}
double Sequence::LastStart() const {
    return node_ ? AsSequence(node_)->lastStart() : 0;
}
// Narrowed to float for callers; appends use End() and so keep the node's double precision.
float Sequence::length() const {
    return float(End());
}

Sequence& Sequence::Put(double at, const std::shared_ptr<detail::TweenNode>& child) {
    if (!node_) return *this;
    if (!child) {
        Log::Warning("Tween: an empty handle added to ", node_->Describe(), "; ignored");
        return *this;
    }
    // The result is dropped, so a refused child leaves the chain unbroken.
    AsSequence(node_)->Insert(at, child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (node_) AsSequence(node_)->AddInterval(detail::CheckedSeconds(seconds, "an interval"), false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (node_) AsSequence(node_)->AddInterval(detail::CheckedSeconds(seconds, "an interval"), true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (node_) AsSequence(node_)->InsertCallback(End(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (node_)
        AsSequence(node_)->InsertCallback(detail::CheckedSeconds(at, "a callback time"), std::move(fn));
    return *this;
}

}  // namespace engine
