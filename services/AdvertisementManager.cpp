/*
 * Loads and plays rewarded videos, retries failed loads, puts up the banner and adds up ad
 * revenue. Awake reads the settings and starts the loads; each load reports to its own handler,
 * which books the next try after a failure. A rewarded video runs from ShowRewardedVideo through
 * the network events to OnRewarded and, a short delay later, to InvokeSuccessRewardVideoEvent,
 * while the success action and its owner wait in fields that hold one show at a time. Delayed and
 * network callbacks hold a Ref and test it before they touch the object, which may be gone by
 * then.
 */
#include "services/AdvertisementManager.h"

#include <cmath>
#include <exception>

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/MainThreadHandoff.h"
#include "engine/tween/Tween.h"
#include "services/AdSettings.h"
#include "services/Analytics.h"
#include "services/AppOpenAdManager.h"
#include "services/Attribution.h"
#include "services/IpChecker.h"
#include "services/RemoteConfig.h"

namespace game {

namespace {

constexpr const char* kRevenueCacheKey = "TroasCache";  // preference: US dollars not yet reported

// The stored revenue cache; anything but a finite number of at least 0 is taken as 0.
double StoredRevenue() {
    float stored = engine::Preferences::Default().GetFloat(kRevenueCacheKey, 0);
    // A stored NaN would otherwise stay for good: NaN plus any revenue is NaN, which fails the
    // one-cent test and would be stored again.
    if (std::isfinite(stored) && stored >= 0) return stored;
    engine::Log::Warning("AdvertisementManager: the stored revenue cache ", stored,
                         " is not usable; taken as 0");
    return 0;
}

}  // namespace

void AdvertisementManager::Awake() {
    SingletonComponent::Awake();
    // A duplicate stops here, so the networks, timers, loads and banner are started by the first
    // copy alone.
    if (IsDuplicate()) return;
    rewardedAdUnitId = AdSettings::Get("rewardedAdUnitId");
    fullAdUnitId = AdSettings::Get("fullAdUnitId");
    bannerAdUnitId = AdSettings::Get("bannerAdUnitId");
    overlay_ = engine::Resources::Load<engine::Template>("Services/AdStandIn");
    bannerTemplate_ = engine::Resources::Load<engine::Template>("Services/AdBanner");
    Attribution::Start();
    coutdown = false;
    StartCountdownTick();
    engine::Ref<AdvertisementManager> self(this);
    // The app-open ad is requested only after its network has started. The same callback sets
    // hearsAppState_, so OnApplicationPause ignores pauses and returns that come earlier.
    AppOpenAdManager::Instance()->network().Start(engine::MainThreadHandoff::Wrap<>([self] {
        if (auto appOpen = AppOpenAdManager::Instance()) appOpen->LoadAppOpenAd();
        if (self) self->hearsAppState_ = true;
    }));
    // The stand-in network starts at once; its loads follow 0.2 s later, as after its started event.
    CallLater(kRewardDelay, &AdvertisementManager::LoadRewardedAd);
    CallLater(kRewardDelay, &AdvertisementManager::LoadInterstitialAd);
    ShowBannerStrip();
}

void AdvertisementManager::CallLater(float seconds, void (AdvertisementManager::*method)()) {
    engine::Ref<AdvertisementManager> self(this);
    engine::Tween::DelayedCall(gameObject(), seconds, [self, method] {
        if (self) ((*self).*method)();
    });
}

void AdvertisementManager::ShowRewardedVideo(Action sucessEvent, Action failEvent,
                                             engine::Ref<engine::Object> owner) {
    if (!engine::Reachability::IsReachable("")) return;
    try {
        if (!network_.IsReady(rewardedAdUnitId)) {
            if (failEvent) failEvent();
            return;
        }
        forceAdsCountdown = RemoteConfig::forceAdsCountdown;
        StartCountdownTick();
        InjectSucessfulRewardEvent = std::move(sucessEvent);
        rewardOwner_ = owner;
        // A Ref whose object has gone reads as empty, just like no owner at all; this flag keeps
        // the two cases apart for InvokeSuccessRewardVideoEvent.
        rewardOwned_ = bool(owner);
        isShowingAd = true;
        int show = ++shows_;
        engine::Ref<AdvertisementManager> self(this);
        auto handled = [self](std::function<void(AdvertisementManager&)> fn) {
            return engine::MainThreadHandoff::Wrap<>([self, fn] {
                if (self) fn(*self);
            });
        };
        engine::AdEvents events;
        events.displayed = handled([](AdvertisementManager& m) { m.isShowingAd = false; });
        events.hidden = handled([](AdvertisementManager& m) {
            m.isShowingAd = false;
            m.LoadRewardedAd();
        });
        events.rewarded = handled([show](AdvertisementManager& m) { m.OnRewarded(show); });
        events.displayFailed = handled([failEvent](AdvertisementManager& m) {
            // The state is cleared before failEvent runs: if that action asks for another video, a
            // later clearing would wipe the new request's success action and owner.
            m.ClearShowing();
            m.LoadRewardedAd();
            if (failEvent) failEvent();
        });
        events.paid =
            engine::MainThreadHandoff::Wrap<const engine::AdPaid&>([self](const engine::AdPaid& paid) {
                // The amount comes in millionths of a dollar: 4000 micros become 0.004.
                AdInfo info{"REWARDED", rewardedAdUnitId,          paid.adSource, "", "", paid.precision,
                            "",         double(paid.micros) * 1e-6};
                if (self) self->OnAdRevenuePaidEvent(rewardedAdUnitId, &info);
            });
        network_.Show(rewardedAdUnitId, overlay_, std::move(events));
    } catch (const std::exception& e) {
        engine::Log::Error("crash report: ", e.what());
        engine::Log::Error("Exception occurred in MaxRewardADS_show");
        // Show may have thrown after the success action was stored, so it is dropped here and no
        // late reward can run it beside failEvent.
        ClearShowing();
        if (failEvent) failEvent();
    }
}

void AdvertisementManager::ClearShowing() {
    isShowingAd = false;
    InjectSucessfulRewardEvent = nullptr;
    rewardOwner_ = {};
    rewardOwned_ = false;
}

void AdvertisementManager::OnRewarded(int show) {
    if (show <= rewardedShow_) return;  // one reward per show, however often the network says so
    // Shows are numbered upwards from 1, so after show 3 has counted, a second reward for 3 or a
    // late one for 2 is dropped, while 4 passes.
    rewardedShow_ = show;
    CallLater(kRewardDelay, &AdvertisementManager::InvokeSuccessRewardVideoEvent);
}

void AdvertisementManager::InvokeSuccessRewardVideoEvent() {
    // The action, owner and flag are taken out before the action runs, because it may call
    // ShowRewardedVideo and fill the same fields for the next video.
    Action success = std::exchange(InjectSucessfulRewardEvent, nullptr);
    bool ownerGone = rewardOwned_ && !rewardOwner_;
    rewardOwner_ = {};
    rewardOwned_ = false;
    if (success && !ownerGone) success();
    engine::Ref<DataManager> data = DataManager::instance;
    if (!data || !data->gameData) return;
    // The count goes up even when the success action was empty or its owner had gone; on reaching
    // 5, for example, it logs Feature_selected_5_ads.
    int count = ++data->gameData->rewardedVideoCount;
    if (count == 5 || count == 10 || count == 15)
        Analytics::LogEvent("Feature_selected_" + std::to_string(count) + "_ads", {{"status", "true"}});
}

void AdvertisementManager::LoadRewardedAd() {
    engine::Ref<AdvertisementManager> self(this);
    network_.Load(rewardedAdUnitId, engine::MainThreadHandoff::Wrap<bool>([self](bool loaded) {
                      if (self) self->OnRewardedLoaded(loaded);
                  }));
}

void AdvertisementManager::OnRewardedLoaded(bool loaded) {
    if (loaded) {
        retryAttempt = 0;
        return;
    }
    ++retryAttempt;
    // Failures in a row wait 2, 4, 8, 16, 32 and then 64 seconds; the cap on the exponent also
    // keeps the shift within an int's range however long the network has no ad.
    float delay = float(1 << std::min(kMaxRetryExponent, retryAttempt));  // seconds
    CallLater(delay, &AdvertisementManager::LoadRewardedAd);
}

void AdvertisementManager::LoadInterstitialAd() {
    engine::Ref<AdvertisementManager> self(this);
    network_.Load(fullAdUnitId, engine::MainThreadHandoff::Wrap<bool>([self](bool loaded) {
                      if (self) self->OnInterstitialLoaded(loaded);
                  }));
}

void AdvertisementManager::OnInterstitialLoaded(bool loaded) {
    if (loaded) {
        waitFailTime = 0;
        return;
    }
    // With the default values the first failure raises the wait from 0 to 5 seconds and later ones
    // leave it there; a successful load sets it back to 0.
    if (waitFailTime < waitFailTimeMax) waitFailTime += addWaitFailTime;
    CallLater(float(waitFailTime), &AdvertisementManager::LoadInterstitialAd);
}

void AdvertisementManager::ShowInterstitial(Action OnClose, Action, Action) {
    // One countdown at a time is started from here: while coutdown is set, further calls go
    // straight to OnClose.
    if (RemoteConfig::isShowAds && !coutdown) {
        coutdown = true;
        StartCountdownTick();
    }
    if (OnClose) OnClose();
}

// Each run takes one second off and starts the next run while time is left, so a countdown of 3
// goes to 2, 1 and 0 and then clears coutdown.
engine::Routine AdvertisementManager::WaitForShowAds() {
    co_await engine::WaitSeconds(1);
    forceAdsCountdown -= 1;
    if (forceAdsCountdown > 0)
        StartCountdownTick();
    else
        coutdown = false;
}

void AdvertisementManager::ShowBanner() {
    ++bannerRequests;
    ShowBannerStrip();
}

void AdvertisementManager::ShowBannerStrip() {
    if (banner_ || !bannerTemplate_) return;  // shown once; later calls only show it again
    engine::GameObject* strip = engine::Instantiate(*bannerTemplate_);
    if (!strip) return;
    engine::DontDestroyOnLoad(*strip);
    banner_ = engine::Ref<engine::GameObject>(strip);
}

void AdvertisementManager::OnApplicationPause(bool paused) {
    if (hearsAppState_)
        OnAppStateChanged(paused ? engine::AppState::Background : engine::AppState::Foreground);
}

void AdvertisementManager::OnAppStateChanged(engine::AppState state) {
    if (!isLoadingOpenAds || state == engine::AppState::Background || CanNotShowDoubleAds()) return;
    engine::Log::Error("State change");
    if (auto appOpen = AppOpenAdManager::Instance()) appOpen->ShowAppOpenAd();
}

bool AdvertisementManager::CanNotShowDoubleAds() const {
    engine::Ref<DataManager> data = DataManager::instance;
    bool nine = data && data->gameData && data->gameData->stateUser == StateUser::NineCountry;
    return nine || isShowingAd;
}

void AdvertisementManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo* adInfo) {
    if (!adInfo) return;
    double revenue = adInfo->revenue;
    // Analytics and attribution each have their own try block, so a standard exception in one
    // stops neither the other nor the cache update below.
    try {
        Analytics::LogEvent("ad_impression", {{"ad_platform", "Max"},
                                              {"ad_format", adInfo->adFormat},
                                              {"currency", "USD"},
                                              {"value", revenue},
                                              {"ad_unit_name", adUnitId},
                                              {"ad_unit_id", adInfo->adUnitIdentifier},
                                              {"country", IpChecker::country},
                                              {"ad_source", adInfo->networkName},
                                              {"placement", adInfo->placement},
                                              {"network_placement", adInfo->networkPlacement},
                                              {"revenue_precision", adInfo->revenuePrecision},
                                              {"dsp_name", adInfo->dspName}});
    } catch (const std::exception& e) {
        engine::Log::Error("crash report: ", e.what());
    }
    try {
        Attribution::TrackAdRevenue("applovin_max_sdk", revenue, "USD", adInfo->networkName,
                                    adInfo->adUnitIdentifier, adInfo->placement);
    } catch (const std::exception& e) {
        engine::Log::Error("crash report: ", e.what());
    }
    // The check comes after both reports, so they still get the amount; only the running total is
    // kept free of NaN, infinite and negative values.
    if (!std::isfinite(revenue) || revenue < 0) {
        engine::Log::Warning("AdvertisementManager: revenue ", revenue, " is not added to the revenue cache");
        return;
    }
    float total = float(revenue + StoredRevenue());
    // Small amounts wait until they pass a cent: 0.004 on a stored 0.003 gives 0.007, which is
    // stored; another 0.004 gives 0.011, which is reported and leaves 0.
    if (double(total) >= 0.01) {
        ReportDailyRevenue(total);
        total = 0;
    }
    engine::Preferences::Default().SetFloat(kRevenueCacheKey, total);
}

void AdvertisementManager::ReportDailyRevenue(float total) {
    Analytics::LogEvent("Daily_Ads_Revenue", {{"revenue", total}, {"currency", "USD"}});
}

}  // namespace game

ENGINE_COMPONENT(game::AdvertisementManager)
