#pragma once
// The full-screen stand-in of a video or interstitial ad: a countdown in real time, then a close
// button. Built from a template that holds this component; the template's texts and pictures are the
// game's. Headless runs have no one to press close, so there the overlay closes itself when its
// countdown ends.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"

namespace engine {

class Text;
class Button;

class AdOverlay : public Component {
public:
    float seconds = 5;            // of real time before the close button shows
    Ref<Text> countdown;          // shows the whole seconds left
    Ref<GameObject> closeButton;  // hidden until the countdown ends; its Button closes the overlay

    // Starts the countdown: finished runs when it ends, closed when the overlay goes by its close.
    void Run(std::function<void()> finished, std::function<void()> closed);
    // As the close button does.
    void Close();
    bool counting() const { return counting_; }

    void Fields(engine::Fields& f) override;

private:
    Routine Count();

    std::function<void()> finished_, closed_;
    bool counting_ = false;
    Connection clicks_;
};

}  // namespace engine
