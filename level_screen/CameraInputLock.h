#pragma once
// Holds the camera still while something else moves it: the boosters' flights and pulls, and the
// tutorials. Every holder takes one lock and gives it back once; while any lock is held the pinch-zoom
// and drag controllers on this object are off, and they come back with the last release.
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class CameraInputLock : public engine::Component {
public:
    // The lock on the camera's object, added there on first use; none without a camera.
    static engine::Ref<CameraInputLock> For(const engine::Ref<engine::Camera>& camera);

    void Lock();
    // A release with no lock held does nothing (one line).
    void Unlock();
    int count() const { return count_; }

private:
    void Apply() const;
    int count_ = 0;
};

}  // namespace game
