/*
 * Adds up fixed-step time while no input arrives and, once the sum reaches the limit taken from
 * RemoteConfig, counts one ad request and starts again from zero.
 */
#include "services/Interstitial_AdManager_For_15s.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"
#include "services/RemoteConfig.h"

namespace game {

void Interstitial_AdManager_For_15s::Start() {
    timer = 0;
    // Copied once at start, so a remote reply that arrives later leaves this limit as it is.
    inactivityTime = RemoteConfig::countDown_15s_interstitial_admob;
}

bool Interstitial_AdManager_For_15s::IsUserInteracting() {
    const engine::InputSystem& input = engine::InputSystem::Get();
    return !input.pointers().empty() || input.GetMouseButtonDown() || input.backPressed();
}

void Interstitial_AdManager_For_15s::FixedUpdate() {
    if (IsUserInteracting()) timer = 0;
    timer += engine::Time::fixedDeltaTime();
    if (timer >= inactivityTime) ShowAd();
}

void Interstitial_AdManager_For_15s::ShowAd() {
    ++adsAsked_;
    timer = 0;  // the close action of an ad that shows nothing, run at once
}

ENGINE_COMPONENT(Interstitial_AdManager_For_15s)

}  // namespace game
