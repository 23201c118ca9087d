/*
 * Answers requests for an interstitial, either with an ad it already holds or by starting a load
 * and running the caller's continuation on a later frame. LoadAd and OnLoaded fill held_, which
 * ShowInterstitial spends; ShowEvents binds the caller's actions to the network events, and
 * closing an ad loads the next one. loading_ is set from a request to its answer, held_ from a
 * good answer to the show.
 */
#include "services/AppInterstitialAdManager_Admob_Image.h"

#include <exception>
#include <memory>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/runtime/LaterFrame.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/MainThreadHandoff.h"
#include "services/AdSettings.h"
#include "services/Analytics.h"
#include "services/Attribution.h"

namespace game {

void AppInterstitialAdManager_Admob_Image::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    adUnitId = AdSettings::Get("interstitialAdUnitId");
    overlay_ = engine::Resources::Load<engine::Template>("Services/AdStandIn");
}

void AppInterstitialAdManager_Admob_Image::LoadAd() {
    if (loading_) return;
    if (held_) {
        engine::Log::Info("Destroying interstitial ad.");
        held_ = false;
    }
    // Set before the request goes out and cleared in OnLoaded alone, so calls that come while the
    // network is working do not start a second load.
    loading_ = true;
    engine::Ref<AppInterstitialAdManager_Admob_Image> self(this);
    network_.Load(adUnitId, engine::MainThreadHandoff::Wrap<bool>([self](bool loaded) {
                      if (self) self->OnLoaded(loaded);
                  }));
}

void AppInterstitialAdManager_Admob_Image::OnLoaded(bool loaded) {
    // Cleared on failure as well, or LoadAd would return at once from then on. A failed load is
    // not retried here; the next ShowInterstitial without an ad asks again.
    loading_ = false;
    if (!loaded) {
        engine::Log::Error("Interstitial ad failed to load an ad with error : the stand-in network had none");
        return;
    }
    engine::Log::Info("Interstitial ad loaded with response : stand-in");
    held_ = true;
}

engine::AdEvents AppInterstitialAdManager_Admob_Image::ShowEvents(Action OnClose, Action SuccessEvent,
                                                                  Action FailEvent) {
    engine::Ref<AppInterstitialAdManager_Admob_Image> self(this);
    engine::AdEvents events;
    events.displayed = engine::MainThreadHandoff::Wrap<>([SuccessEvent] {
        engine::Log::Error("Interstitial Admob ad full screen content opened.");
        if (SuccessEvent) SuccessEvent();
    });
    // The caller's action is captured apart from the Ref, so OnClose runs even if this holder has
    // gone; only the next load needs it.
    events.hidden = engine::MainThreadHandoff::Wrap<>([self, OnClose] {
        engine::Log::Info("Interstitial Admob ad full screen content closed.");
        if (OnClose) OnClose();
        if (self) self->LoadAd();
    });
    events.displayFailed = engine::MainThreadHandoff::Wrap<>([FailEvent] {
        engine::Log::Error("Interstitial Admob ad fail.");
        if (FailEvent) FailEvent();
    });
    events.paid = engine::MainThreadHandoff::Wrap<const engine::AdPaid&>([self](const engine::AdPaid& paid) {
        if (self) self->OnPaid(paid.micros, paid.currency, paid.precision, paid.adSource);
    });
    return events;
}

void AppInterstitialAdManager_Admob_Image::ShowInterstitial(Action OnClose, Action SuccessEvent,
                                                            Action FailEvent) {
    ++showCalls_;
    // The continuation of a call without an ad, run once whatever happens below.
    auto continuation = std::make_shared<Action>(FailEvent ? FailEvent : OnClose);
    try {
        if (held_ && network_.IsReady(adUnitId)) {
            // Given up before Show, so an action that calls back in here during the show finds no
            // ad and does not show this one twice.
            held_ = false;  // shown once
            // From here the ad's events answer the caller; keeping the continuation would answer a
            // second time.
            continuation.reset();
            network_.Show(adUnitId, overlay_, ShowEvents(OnClose, SuccessEvent, FailEvent));
            return;
        }
        engine::Log::Error("Interstitial Admob ad is not ready yet.");
        LoadAd();
    } catch (const std::exception& e) {
        engine::Log::Error("crash report: ", e.what());
        engine::Log::Error("Exception occurred in AdmobInterstitialAd_show 100%");
        // An exception from Show comes after the continuation was dropped. ShowEvents was given
        // copies, so the actions are still whole here and the answer can be rebuilt.
        if (!continuation) continuation = std::make_shared<Action>(FailEvent ? FailEvent : OnClose);
    }
    // Posted to the runtime and not run here, so the caller has returned before it is answered;
    // nothing is posted when both actions are empty.
    if (continuation && *continuation)
        engine::LaterFrame::Post(engine::Runtime::Current(), std::move(*continuation));
}

void AppInterstitialAdManager_Admob_Image::OnPaid(long long micros, const std::string& currency,
                                                  const std::string& precision, const std::string& adSource) {
    engine::Log::Info("Interstitial admob paid ", micros, " ", currency, ".");
    // Millionths to whole units of the currency: 2500000 micros give 2.5.
    float value = float(micros) * 0.000001f;
    try {
        Analytics::LogEvent("ad_impression", {{"ad_platform", "admob"},
                                              {"ad_format", "interstitial"},
                                              {"currency", currency},
                                              {"value", value},
                                              {"ad_unit_name", adUnitId},
                                              {"ad_unit_id", adUnitId},
                                              {"ad_source", "admob"},
                                              {"placement", "idle_Ads_15s"},
                                              {"revenue_precision", precision}});
    } catch (const std::exception& e) {
        engine::Log::Error("crash report: ", e.what());
        engine::Log::Error("Exception occurred in ad_impression interstitial for play");
    }
    try {
        Attribution::TrackAdRevenue("admob_sdk", value, currency, adSource, "", "");
    } catch (const std::exception& e) {
        engine::Log::Error("crash report: ", e.what());
        engine::Log::Error("Exception occurred in ad_impression interstitial for play");
    }
    engine::Log::Error("value ads 15s : ", value);
}

ENGINE_COMPONENT(AppInterstitialAdManager_Admob_Image)

}  // namespace game
