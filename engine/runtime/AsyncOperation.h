#pragma once
// Work that finishes in a later frame: scene loads, picture loads, downloads, requests.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Scene loads only: while false, progress waits at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;

    // Runs once, on the main thread, when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> fn);

    // For the code that carries out the operation; always called on the main thread.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

using AsyncOp = std::shared_ptr<AsyncOperation>;

}  // namespace engine
