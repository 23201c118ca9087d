#pragma once
// An on/off switch flipped by a click; its check graphic shows while it is on.
#include "engine/runtime/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<Graphic> graphic;  // the check mark
    Signal<bool> onValueChanged;

    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(const PointerEventData&) override;

protected:
    void Awake() override { ShowCheck(); }
    void LateUpdate() override;

private:
    void ShowCheck();
};

}  // namespace engine
