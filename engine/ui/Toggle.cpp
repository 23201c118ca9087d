/*
 * Keeps the check graphic's enabled state equal to isOn, at each set and again in LateUpdate, so a
 * plain write to isOn shows without telling listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace engine {

void Toggle::Fields(engine::Fields& f) {
    Selectable::Fields(f);
    f("isOn", isOn);
    f("graphic", graphic);
    f("onValueChanged", valueChangedResponses);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowCheck();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    // A listener may destroy this toggle, so members are touched after Emit only if the Ref still
    // holds.
    Ref<Toggle> self(this);
    onValueChanged.Emit(isOn);
    if (self) valueChangedResponses.Invoke(isOn);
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

ENGINE_COMPONENT(Toggle)
ENGINE_METHOD(Toggle, SetIsOn)

}  // namespace engine
