/*
 * Turns press events and the interactable state into one of three looks, shown as a tint or a
 * scale. The handlers update the press flags and RefreshVisual picks the look from them.
 * LateUpdate repeats that choice, so a change to the flag or to a group above shows without any
 * event. Show remembers the last look, which the scale transition depends on.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/FadingGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && FadingGroup::Above(gameObject()).interactable;
}

Graphic* Selectable::Target() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    over_ = true;
    RefreshVisual();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshVisual();
}

void Selectable::OnPressHover(bool over) {
    over_ = over;
    RefreshVisual();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Goes straight to Show, because RefreshVisual would choose the disabled look for a component
    // that is not enabled.
    Show(Look::Normal);
}

void Selectable::RefreshVisual() {
    if (!IsInteractable()) {
        // Forgetting the press keeps a control that becomes interactable again under a held finger
        // from looking pressed.
        pressed_ = false;
        Show(Look::Disabled);
        return;
    }
    Show(isPressed() ? Look::Pressed : Look::Normal);
}

void Selectable::Show(Look look) {
    // Read before shown_ is overwritten, since the scale below must know the previous look.
    bool wasPressed = shown_ == Look::Pressed;
    shown_ = look;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = Target())
            g->SetTint(look == Look::Pressed    ? pressedColor
                       : look == Look::Disabled ? disabledColor
                                                : normalColor);
    }
    // Acts only on entering or leaving the pressed look. Repeated each frame, a factor of 0.92
    // would shrink the object to 0.846, 0.779 and so on.
    if (transition == Transition::Scale && wasPressed != (look == Look::Pressed)) {
        if (look == Look::Pressed) {
            // The scale at the moment of the press is what the release puts back.
            restScale_ = transform().localScale();
            transform().SetLocalScale(
                {restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
        } else {
            transform().SetLocalScale(restScale_);
        }
    }
}

ENGINE_ENUM(Selectable::Transition, {"None", Selectable::Transition::None},
            {"ColorTint", Selectable::Transition::ColorTint}, {"Scale", Selectable::Transition::Scale})

void Selectable::Fields(engine::Fields& f) {
    f("interactable", interactable);
    f("transition", transition);
    f("targetGraphic", targetGraphic);
    f("normalColor", normalColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    f("pressedScale", pressedScale);
}

}  // namespace engine
