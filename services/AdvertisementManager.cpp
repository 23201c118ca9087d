#include "services/AdvertisementManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float kVideoSeconds = 0.5f;  // real time the stand-in video takes
}

void AdvertisementManager::ShowBanner() {
    ++bannerRequests;
}

void AdvertisementManager::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail) {
    ++rewardedRequests;
    const VideoOutcome outcome = videoOutcome;
    if (outcome == VideoOutcome::Unavailable) engine::Log::Warning("rewarded video: none ready");
    const float wait = outcome == VideoOutcome::Completes ? kVideoSeconds : 0;
    engine::Tween::DelayedCall(
        gameObject(), wait,
        [outcome, onSuccess = std::move(onSuccess), onFail = std::move(onFail)] {
            if (outcome == VideoOutcome::Completes) {
                if (onSuccess) onSuccess();
            } else if (onFail) {
                onFail();
            }
        },
        true);
}

void AdvertisementManager::ShowInterstitial(std::function<void()> onClose) {
    if (onClose) onClose();
}

}  // namespace game

ENGINE_COMPONENT(game::AdvertisementManager)
