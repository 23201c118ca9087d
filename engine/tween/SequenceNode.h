#pragma once
// The engine side of a sequence: tweens and callbacks placed on one timeline, played as one tween.
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode : public TweenNode {
public:
    explicit SequenceNode(Ref<Object> owner) : TweenNode(std::move(owner)) {}
    ~SequenceNode() override;

    // Places child at seconds from the start; false, with a warning line, when it cannot go in.
    bool Insert(double at, const std::shared_ptr<TweenNode>& child);
    bool InsertCallback(double at, std::function<void()> fn);
    bool AddInterval(double seconds, bool atStart);

    double end() const { return length_; }        // where the next append goes
    double lastStart() const { return lastAt_; }  // where a join goes
    bool Involves(const std::function<bool(const TweenNode&)>& match) const override;

protected:
    const char* Kind() const override { return "sequence"; }
    double Length() const override { return length_; }
    void Seek(int loop, double playhead, float progress) override;
    void RewindValues() override;
    void OnFinish(bool callbacks) override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenNode> node;  // or
        TweenCallback call;
    };
    bool Editable(const char* what) const;
    void Place(Item item);
    void Move(double from, double to);
    bool Visit(Item& item, double from, double to, bool forward);
    void RewindChildren();

    std::vector<Item> items_;  // by start time; equal times in the order they were added
    double length_ = 0;
    double lastAt_ = 0;
    double head_ = -1;  // playhead last shown in the current loop; negative before the loop's start
    int loop_ = 0;
};

}  // namespace engine::detail
