#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowCheck();
    if (notify) onValueChanged.Emit(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::LateUpdate() {
    RefreshVisual();
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (graphic && graphic->enabled() != isOn) graphic->SetEnabled(isOn);
}

}  // namespace engine
