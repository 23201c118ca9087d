#pragma once
// Per-runtime state of the tweens: every live tween in creation order, advanced in the tween phase.
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenService : public RuntimeService {
public:
    using Match = std::function<bool(const detail::TweenNode&)>;

    explicit TweenService(Runtime& runtime);
    ~TweenService() override;

    static TweenService& Current() { return Runtime::Current().Service<TweenService>(); }

    // Adds a tween; it first advances at the next tween phase, never inside this call.
    void Add(const std::shared_ptr<detail::TweenNode>& node);
    // Ends every running tween that matches, or holds a match (a sequence, as a whole). Returns how many.
    int Kill(const Match& match, bool complete);
    int Rewind(const Match& match);
    bool Any(const Match& match) const;
    // Tweens and sequences running on their own (not inside a sequence), those made this frame included.
    int runningCount() const;

private:
    void Step();
    template <class F>
    int ForEachRunning(const Match& match, F&& action);

    Runtime& runtime_;
    int system_ = 0;
    std::vector<std::shared_ptr<detail::TweenNode>> live_;     // creation order
    std::vector<std::shared_ptr<detail::TweenNode>> pending_;  // made since the last tween phase
};

}  // namespace engine
