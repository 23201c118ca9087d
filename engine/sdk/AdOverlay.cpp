/*
 * Runs a full-screen ad: Run raises the canvas above the rest, hides the close button and starts
 * Count, which ticks in real time and then brings the button back. Close reports the end and
 * destroys the object; counting_ holds it off until the countdown is over.
 */
#include "engine/sdk/AdOverlay.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/platform/Display.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

void AdOverlay::Fields(engine::Fields& f) {
    f("seconds", seconds);
    f("countdown", countdown);
    f("closeButton", closeButton);
}

void AdOverlay::Run(std::function<void()> finished, std::function<void()> closed) {
    finished_ = std::move(finished);
    closed_ = std::move(closed);
    // A full-screen ad covers everything the app shows, popups included, and takes every touch.
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->sortingLayerName = SortingLayers::Names().back();
        canvas->sortingOrder = std::numeric_limits<int>::max();
    }
    if (closeButton) {
        closeButton->SetActive(false);
        if (Button* button = closeButton->GetComponent<Button>()) {
            // The click handler checks this reference, so a press after the overlay is gone does
            // nothing.
            Ref<AdOverlay> self(this);
            clicks_ = button->onClick.Connect([self] {
                if (self) self->Close();
            });
        }
    }
    counting_ = true;
    StartRoutine(Count());
}

Routine AdOverlay::Count() {
    // With seconds at 2.5 the text reads 3, 2, 1 and the waits are 1, 1 and 0.5. Zero or less
    // skips the loop.
    for (float left = seconds; left > 0; left -= 1) {
        if (countdown) countdown->text = std::to_string(int(std::ceil(left)));
        co_await WaitRealtime(std::min(1.0f, left));
    }
    // Cleared before finished_ runs, or a Close from that callback would be ignored.
    counting_ = false;
    if (countdown) countdown->text = "";
    if (closeButton) closeButton->SetActive(true);
    if (finished_) std::exchange(finished_, nullptr)();
    if (Runtime::Current().Service<Display>().headless) Close();
}

void AdOverlay::Close() {
    if (counting_ || !closed_) return;  // closed once, and only after the countdown
    std::exchange(closed_, nullptr)();
    Destroy(&gameObject());
}

ENGINE_COMPONENT(AdOverlay)

}  // namespace engine
