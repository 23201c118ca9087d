#pragma once
// The ad service, found or made on first use and kept across scene loads. For now it shows no banner:
// it only counts the requests, so the game's calls have somewhere to go. Its rewarded video is the
// smallest stand-in: it pays on a later frame, and tests can make it fail or be unavailable.
#include <functional>

#include "core/MonoSingleton.h"

namespace game {

class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    using Action = std::function<void()>;
    enum class RewardedOutcome { Pays, Fails, Unavailable };

    static constexpr float kRewardDelaySeconds = 0.2f;  // real time from the reward to the success action

    // Set once the start-up sequence has ended: from then on returns to the foreground are attended to.
    bool isLoadingOpenAds = false;
    int bannerRequests = 0;                                   // calls of ShowBanner
    int rewardedRequests = 0;                                 // calls of ShowRewardedVideo
    RewardedOutcome rewardedOutcome = RewardedOutcome::Pays;  // what the next videos do; for tests

    // Asks for the bottom banner.
    void ShowBanner();
    // Plays a rewarded video; either action may be empty. Pays: sucessEvent runs 0.2 s later. Fails or
    // Unavailable: failEvent runs on the next frame. Never inside this call.
    void ShowRewardedVideo(Action sucessEvent, Action failEvent);
};

}  // namespace game
