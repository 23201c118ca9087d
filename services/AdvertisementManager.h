#pragma once
// The ad service, found or made on first use and kept across scene loads: rewarded videos, the bottom
// banner and the interstitial gate of the event win, over a stand-in network that draws its ads as
// full-screen overlays (Services/AdStandIn) and the banner as a strip (Services/AdBanner).
//
// Network events may arrive on another thread; each is handed to the main thread before it touches
// anything here.
#include <functional>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/data/Template.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/sdk/AdNetwork.h"

namespace game {

// The parts of a paid event that the revenue reports send.
struct AdInfo {
    std::string adFormat, adUnitIdentifier, networkName, placement, networkPlacement, revenuePrecision,
        dspName;
    double revenue = 0;  // US dollars
};

class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    using Action = std::function<void()>;

    static constexpr float kRewardDelay = 0.2f;  // seconds from the reward event to the success action
    static constexpr int kMaxRetryExponent = 6;  // rewarded reloads wait 2^min(6, attempts) seconds

    static inline std::string rewardedAdUnitId, fullAdUnitId, bannerAdUnitId;  // Settings/Ads.json

    int retryAttempt = 0;
    int waitFailTime = 0;  // seconds
    int waitFailTimeMax = 5;
    int addWaitFailTime = 5;
    float forceAdsCountdown = 0;  // seconds
    bool coutdown = false;
    // Set once the start-up sequence has ended: from then on returns to the foreground are attended to.
    bool isLoadingOpenAds = false;
    bool isShowingAd = false;
    int bannerRequests = 0;  // calls of ShowBanner from outside the set-up

    // Plays a rewarded video: with no reachability neither action runs; with none ready fail runs at
    // once; else the stand-in shows and success runs 0.2 s after its reward. A display failure or an
    // exception runs fail. A success action given an owner does not run once the owner has gone.
    void ShowRewardedVideo(Action sucessEvent, Action failEvent, engine::Ref<engine::Object> owner = {});
    // The event win's gate: never shows an ad; runs OnClose before it returns.
    void ShowInterstitial(Action OnClose, Action SuccessEvent, Action FailEvent);
    void ShowBanner();
    // True when the player is in the nine-country segment or a video is being asked for.
    bool CanNotShowDoubleAds() const;
    // The second network's app-state notifier, heard once that network has started: a return to the
    // foreground after the start-up sequence asks the app-open holder for its ad (which shows nothing).
    void OnAppStateChanged(engine::AppState state);

    void LoadRewardedAd();
    void LoadInterstitialAd();
    void InvokeSuccessRewardVideoEvent();
    // A revenue report of the mediation network: analytics, attribution and the revenue cache.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo* adInfo);
    void ReportDailyRevenue(float total);

    engine::AdNetwork& network() { return network_; }
    bool bannerShown() const { return bool(banner_); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine WaitForShowAds();
    void StartCountdownTick() { StartRoutine(WaitForShowAds()); }
    void OnRewardedLoaded(bool loaded);
    void OnInterstitialLoaded(bool loaded);
    void OnRewarded(int show);
    void ClearShowing();
    // A delayed call by name, on this object, in game time.
    void CallLater(float seconds, void (AdvertisementManager::*method)());
    // The bottom strip, made once and kept across scene loads.
    void ShowBannerStrip();

    engine::AdNetwork network_;
    engine::Ref<engine::Template> overlay_, bannerTemplate_;
    engine::Ref<engine::GameObject> banner_;
    Action InjectSucessfulRewardEvent;
    engine::Ref<engine::Object> rewardOwner_;
    bool rewardOwned_ = false;
    bool hearsAppState_ = false;  // subscribed to the app-state notifier
    int shows_ = 0;               // rewarded shows asked for this run
    int rewardedShow_ = 0;        // the last show whose reward counted
};

}  // namespace game
