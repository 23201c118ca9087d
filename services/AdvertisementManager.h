#pragma once
// The ad service, found or made on first use and kept across scene loads. For now it shows no banner:
// it only counts the requests, so the game's calls have somewhere to go. Its rewarded video is the
// smallest stand-in: it completes on a later frame, and tests can make it fail or be unavailable.
#include <functional>

#include "core/MonoSingleton.h"

namespace game {

class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    // Set once the start-up sequence has ended: from then on returns to the foreground are attended to.
    bool isLoadingOpenAds = false;
    int bannerRequests = 0;  // calls of ShowBanner

    enum class VideoOutcome { Completes, Fails, Unavailable };

    VideoOutcome videoOutcome = VideoOutcome::Completes;  // what the next videos do
    int rewardedRequests = 0;                             // calls of ShowRewardedVideo
    float forceAdsCountdown = 0;                          // seconds before a forced interstitial

    // Asks for the bottom banner.
    void ShowBanner();
    // onSuccess runs when the video has been watched, onFail when it failed or none was ready; either
    // on a later frame, never inside this call.
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail = {});
    // The gate of the event-map win: the close action runs at once.
    void ShowInterstitial(std::function<void()> onClose);
};

}  // namespace game
