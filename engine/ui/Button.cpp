/*
 * Passes a click to the code handlers, then to the responses from data.
 */
#include "engine/ui/Button.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace engine {

void Button::Fields(engine::Fields& f) {
    Selectable::Fields(f);
    f("onClick", clickResponses);
}

void Button::Click() {
    if (!IsInteractable()) return;
    // A handler of onClick may destroy this button, so the Ref is tested before its members are
    // used again.
    Ref<Button> self(this);
    onClick.Emit();
    if (self) clickResponses.Invoke();
}

ENGINE_COMPONENT(Button)
ENGINE_METHOD(Button, Click)

}  // namespace engine
