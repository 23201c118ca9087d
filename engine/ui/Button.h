#pragma once
// Clicks on release over the element it was pressed on.
#include "engine/data/Response.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;             // for code
    ResponseList clickResponses;  // from data ("onClick"), run after the signal's handlers

    void Fields(engine::Fields& f) override;
    // A click from code (the autoplayer, tests): nothing happens when it is not interactable.
    void Click();
    void OnPointerClick(const PointerEventData&) override { Click(); }
};

}  // namespace engine
