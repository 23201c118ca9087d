#pragma once
// An on/off switch flipped by a click; its check graphic shows while it is on.
#include "engine/data/Response.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<Graphic> graphic;  // the check mark
    Signal<bool> onValueChanged;
    ResponseList valueChangedResponses;  // from data ("onValueChanged"), given the new state

    void Fields(engine::Fields& f) override;
    // Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEventData&) override;

protected:
    void Awake() override { ShowCheck(); }
    void LateUpdate() override;

private:
    void ShowCheck();
};

}  // namespace engine
