/*
 * Advances the tweens of one runtime. Add stamps a node with both clocks and parks it in pending_;
 * Step, registered for the tween phase, moves it to live_, renders it at the seconds since its
 * stamp and drops it once it has ended or joined a sequence. The bulk calls scan both lists, so
 * they also reach nodes not yet stepped.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

namespace engine {

TweenService::TweenService(Runtime& runtime) : runtime_(runtime) {
    system_ = runtime_.AddSystem(Phase::Tweens, [this] { Step(); });
}

TweenService::~TweenService() {
    // The registered function captures this, so it must not outlive the service.
    runtime_.RemoveSystem(system_);
}

void TweenService::Add(const std::shared_ptr<detail::TweenNode>& node) {
    // Both clocks are stamped because ignoreTimeScale can still be set after the launch.
    node->createdGameTime = runtime_.timing().time;
    node->createdRealTime = runtime_.timing().unscaledTime;
    pending_.push_back(node);
}

void TweenService::Step() {
    // Made before this phase: they join behind the older ones. Made during it: they wait for the next.
    for (auto& node : pending_)
        if (!node->parent() && !node->finished()) live_.push_back(std::move(node));
    pending_.clear();

    const double game = runtime_.timing().time, real = runtime_.timing().unscaledTime;
    for (size_t i = 0, n = live_.size(); i < n; ++i) {
        detail::TweenNode& node = *live_[i];  // callbacks add only to pending_, so live_ stays put
        // A callback earlier in this pass may have ended this node or put it in a sequence, which
        // then renders it.
        if (node.finished() || node.parent()) continue;
        if (!node.target) {
            node.DieSilently();
            continue;
        }
        node.Render(node.ignoreTimeScale ? real - node.createdRealTime : game - node.createdGameTime);
    }
    std::erase_if(live_, [](const auto& node) { return node->finished() || node->parent(); });
}

template <class F>
int TweenService::ForEachRunning(const Match& match, F&& action) {
    int count = 0;
    // By index, holding each node: callbacks may add tweens (and grow pending_) on the way.
    for (auto* list : {&live_, &pending_}) {
        // The size is read once per list, so a tween that a kill callback adds to the list being
        // scanned is not hit by the same call.
        for (size_t i = 0, n = list->size(); i < n; ++i) {
            std::shared_ptr<detail::TweenNode> node = (*list)[i];
            if (node->finished() || node->parent() || !node->Involves(match)) continue;
            action(*node);
            ++count;
        }
    }
    return count;
}

int TweenService::Kill(const Match& match, bool complete) {
    return ForEachRunning(match, [complete](detail::TweenNode& node) { node.Kill(complete); });
}

int TweenService::Rewind(const Match& match) {
    return ForEachRunning(match, [](detail::TweenNode& node) { node.Rewind(); });
}

// IsRunning also leaves out a node whose target has gone but which Step has not ended yet.
bool TweenService::Any(const Match& match) const {
    for (auto* list : {&live_, &pending_})
        for (auto& node : *list)
            if (node->IsRunning() && !node->parent() && node->Involves(match)) return true;
    return false;
}

int TweenService::runningCount() const {
    int count = 0;
    for (auto* list : {&live_, &pending_})
        for (auto& node : *list)
            if (node->IsRunning() && !node->parent()) ++count;
    return count;
}

namespace detail {
void Launch(const std::shared_ptr<TweenNode>& node) {
    TweenService::Current().Add(node);
}
}  // namespace detail

}  // namespace engine
