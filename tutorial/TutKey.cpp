/*
 * Flies to the first usable key, closes the highlight on it and, on the tap, collects it and opens
 * the highlight to full size before the key popup appears. Without a key it ends at once.
 */
#include "tutorial/TutKey.h"

#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "level/SpawnManager.h"
#include "tutorial/TutInteractable.h"

namespace game {

void TutKey::FirstStart() {
    // The container tutorial can share this object, so it is switched off before the button is
    // bound here.
    if (auto* container = GetComponent<TutInteractable>()) container->SetEnabled(false);
    BindButton([this] { OnClick(); });
    ZoomToKey();
}

void TutKey::ZoomToKey() {
    key_ = {};
    if (auto spawner = SpawnManager::instance)
        for (const auto& k : spawner->keyList)
            if (k && !k->gameObject().IsDestroyRequested()) {
                key_ = k;
                break;
            }
    if (!key_) {
        engine::Log::Warning("key tutorial: no key on the map; it ends here");
        OutTut();
        return;
    }
    const engine::Vec3 p = key_->transform().position();
    MoveCamToPos(p, [this, p] { ZoomCircleToObject(p, scaleIn, timeScaleIn, [this] { ActiveLog(); }); });
}

void TutKey::ActiveLog() {
    ShowHand(true);
}

void TutKey::OnClick() {
    SetButtonInteractable(false);
    ShowHand(false);
    // The player may have picked it up during the flight: it is not collected twice.
    if (key_ && !key_->gameObject().IsDestroyRequested()) key_->OnClick();
    if (!mash) {
        OutTut();
        return;
    }
    // Stops a highlight still closing, which would otherwise fight the two tweens below over the
    // same transform.
    engine::Tween::Kill(*mash);
    // The tween can outlive this component, so the callback holds a Ref and tests it first.
    engine::Ref<TutKey> self(this);
    engine::Tween::Move(*mash, transform().position(), kOpenSeconds).SetEase(engine::Ease::Linear);
    engine::Tween::Scale(*mash, 1.0f, kOpenSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->OutTut();
        if (auto popups = PopupController::Instance()) popups->ShowPopup(PopupName::PopupKey, false, 0);
    });
}

void TutKey::OutTut() {
    // The base closes the tutorial first, then the component disables itself.
    Tut::OutTut();
    SetEnabled(false);
}

}  // namespace game

ENGINE_COMPONENT(game::TutKey)
