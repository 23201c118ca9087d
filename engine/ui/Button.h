#pragma once
// Clicks on release over the element it was pressed on.
#include "engine/runtime/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;

    // A click from code (the autoplayer, tests): nothing happens when it is not interactable.
    void Click();
    void OnPointerClick(const PointerEventData&) override { Click(); }
};

}  // namespace engine
