#include "services/AdvertisementManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"

namespace game {

void AdvertisementManager::ShowBanner() {
    ++bannerRequests;
}

void AdvertisementManager::ShowRewardedVideo(Action sucessEvent, Action failEvent) {
    ++rewardedRequests;
    if (rewardedOutcome == RewardedOutcome::Pays) {
        engine::Tween::DelayedCall(
            gameObject(), kRewardDelaySeconds,
            [sucessEvent] {
                if (sucessEvent) sucessEvent();
            },
            true);
        return;
    }
    if (rewardedOutcome == RewardedOutcome::Unavailable) engine::Log::Info("rewarded video not ready yet");
    // A zero delay still waits for the next tween phase, so the caller's call has returned.
    engine::Tween::DelayedCall(
        gameObject(), 0,
        [failEvent] {
            if (failEvent) failEvent();
        },
        true);
}

}  // namespace game

ENGINE_COMPONENT(game::AdvertisementManager)
