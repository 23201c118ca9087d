#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Emit();
}

}  // namespace engine
