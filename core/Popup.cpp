/*
 * Runs a popup's life through tweens that go on after the call that started them. Show grows the
 * popup from nothing and puts a dimmer behind it. Hide starts a fade and a shrink side by side:
 * the end of the fade runs Faded, which gives back the dimmer and the controller's count, and the
 * end of the shrink destroys the object.
 */
#include "core/Popup.h"

#include "core/AudioSystem.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"

namespace game {

void Popup::Fields(engine::Fields& f) {
    f("PopupName", PopupName);
}

void Popup::Init(int) {}

// The controller is stored first because ShowBackScreen takes the dimmer's template and parent
// from it. The scale is zeroed before the tween, or the popup could flash at its template size.
void Popup::Show(PopupController& controller) {
    popupController = engine::Ref<PopupController>(&controller);
    transform().SetLocalScale(engine::Vec3{0, 0, 0});
    scaleTween_ = engine::Tween::Scale(transform(), 1.0f, kShowSeconds).SetEase(engine::Ease::OutBack);
    ShowBackScreen(true);
}

void Popup::ShowBackScreen(bool isActive) {
    if (isActive) {
        if (!popupController || !popupController->blackScreen) {
            engine::Log::Warning("Popup '", gameObject().name, "': the controller has no dimmer template");
            return;
        }
        engine::Transform& parent = popupController->transform();
        engine::GameObject* dimmer = engine::Instantiate(popupController->blackScreen, &parent);
        if (!dimmer) return;
        // Directly behind the popup: the dimmer takes the popup's place and the popup moves up one.
        if (transform().parent() == &parent)
            dimmer->transform().SetSiblingIndex(transform().GetSiblingIndex());
        auto* group = dimmer->GetOrAddComponent<engine::FadingGroup>();
        _blackCanvasGroup = engine::Ref<engine::FadingGroup>(group);
        group->blocksTouches = true;
        engine::UiTween::Alpha(*group, 1, kShowSeconds);
        return;
    }
    engine::FadingGroup* group = _blackCanvasGroup.get();
    if (!group) return;
    // Forgotten before the fade, so a second call with false finds no dimmer and does nothing.
    _blackCanvasGroup.reset();
    group->blocksTouches = false;
    // A popup closed within 0.5 s still has its dimmer fading in; both tweens would write the same
    // alpha.
    engine::Tween::Kill(*group);
    engine::Ref<engine::GameObject> dimmer(&group->gameObject());
    // Bound to the dimmer alone, so it goes even when the popup has gone first.
    engine::UiTween::Alpha(*group, 0, kShowSeconds).OnComplete([dimmer] {
        if (dimmer) engine::Destroy(dimmer.get());
    });
}

bool Popup::BeginHide() {
    if (hiding_) return false;
    hiding_ = true;
    auto* group = gameObject().GetOrAddComponent<engine::FadingGroup>();
    group->interactable = false;  // a second tap on its close button does nothing
    return true;
}

void Popup::Hide() {
    if (!BeginHide()) return;
    RunHide();
}

void Popup::RunHide() {
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) {
        audio->StopFx();
        audio->PlayButton();
    }
    auto* group = gameObject().GetOrAddComponent<engine::FadingGroup>();
    engine::Ref<Popup> self(this);
    // 0.3 s of delay plus 0.25 s of fade ends at 0.55 s, before the 0.6 s shrink destroys the
    // popup. Keep that order: with the popup gone, self is empty and neither dimmer nor count is
    // given back.
    engine::UiTween::Alpha(*group, 0, kFadeSeconds).SetDelay(kFadeDelaySeconds).OnComplete([self] {
        if (self) self->Faded();
    });
    // On an early close Show's tween may still be pulling the scale towards 1.
    scaleTween_.Kill();
    engine::Ref<engine::GameObject> go(&gameObject());
    scaleTween_ = engine::Tween::Scale(transform(), 0.0f, kHideScaleSeconds)
                      .SetEase(engine::Ease::InBack)
                      .OnComplete([go] {
                          if (go) engine::Destroy(go.get());
                      });
}

void Popup::RemoveNow() {
    Faded();
    engine::Destroy(&gameObject());
}

// The test keeps the count at 0 when other code has reset it while this popup was open.
void Popup::Faded() {
    ShowBackScreen(false);
    if (popupController && popupController->countPopupShow > 0) --popupController->countPopupShow;
}

ENGINE_COMPONENT(Popup)
ENGINE_METHOD(Popup, Hide)

}  // namespace game
