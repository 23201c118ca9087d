#pragma once
// Base of the pressable controls: interactable flag and pressed feedback (a colour tint or a scale).
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public PointerHandler {
public:
    enum class Transition { None, ColorTint, Scale };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // tinted; the Graphic on this object when unset
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;  // of the object's own scale while pressed

    void Fields(engine::Fields& f) override;
    // The own flag and every fading group above.
    bool IsInteractable() const;
    // Held down with the pointer over it.
    bool isPressed() const { return pressed_ && over_; }

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPressHover(bool over) override;

protected:
    void LateUpdate() override { RefreshVisual(); }
    void OnDisable() override;
    void RefreshVisual();
    Graphic* Target() const;

private:
    enum class Look { Normal, Pressed, Disabled };
    void Show(Look look);

    bool pressed_ = false;
    bool over_ = false;
    Look shown_ = Look::Normal;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace engine
