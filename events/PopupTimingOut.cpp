#include "events/PopupTimingOut.h"

#include <algorithm>
#include <cmath>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "engine/anim/Vignette.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Time.h"

namespace game {

void PopupTimingOut::Fields(engine::Fields& f) {
    f("cdText", cdText);
    f("container", container);
    f("secondLeftToShowEffect", secondLeftToShowEffect);
}

void PopupTimingOut::Start() {
    if (!DataManager::instance || !DataManager::instance->isEventMap) {
        gameObject().SetActive(false);
        return;
    }
    t = 0;
    secondLeft = 1000;
    isMusicPlaying = false;
    engine::Vignette::Get().SetEnabled(false);
}

void PopupTimingOut::UpdateText(engine::Vec2 v) {
    secondLeft = v.x;
    if (InRange()) {
        if (container) container->SetActive(true);
        if (cdText) cdText->text = std::to_string(Digits(secondLeft));
        if (!isMusicPlaying) {
            if (auto audio = AudioSystem::Instance())
                audio->PlaySound(audio->Sfx(AudioSystem::kSfxBurst), engine::Vec3{}, 1, 1);
            isMusicPlaying = true;
        }
    }
    if (secondLeft <= 0 && container) container->SetActive(false);
}

void PopupTimingOut::FixedUpdate() {
    engine::Vignette& vignette = engine::Vignette::Get();
    // Out of the range (extra time, or the level over) the edges are clear again.
    if (!InRange() || secondLeft <= 0) {
        t = 0;
        if (vignette.enabled()) vignette.SetEnabled(false);
        return;
    }
    vignette.SetEnabled(true);
    t += engine::Time::fixedDeltaTime() * kRampPerSecond;
    vignette.SetIntensity(std::min(t / kRampScale, kMaxIntensity));
}

void PopupTimingOut::OnDisable() {
    // The vignette belongs to the run, not the scene: it must not follow the player to the menu.
    engine::Vignette::Get().SetEnabled(false);
}

int PopupTimingOut::Digits(float seconds) {
    return static_cast<int>(std::nearbyint(seconds));  // default rounding: to nearest, ties to even
}

}  // namespace game

ENGINE_COMPONENT(game::PopupTimingOut)
ENGINE_METHOD(game::PopupTimingOut, UpdateText)
