/*
 * Loads one app-open ad on request and records when it arrived, so that IsAdAvailable can judge
 * its age. LoadAppOpenAd drops the held ad first; OnLoaded sets held_ again only on success.
 */
#include "services/AppOpenAdManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/MainThreadHandoff.h"
#include "services/AdSettings.h"

namespace game {

void AppOpenAdManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    adUnitId = AdSettings::Get("appOpenAdUnitId");
    testDeviceIds = AdSettings::GetList("testDeviceIds");
    loadTime = engine::Device::Get().Now();
}

void AppOpenAdManager::LoadAppOpenAd() {
    held_ = false;
    network_.SetTestDevices(testDeviceIds);
    engine::Ref<AppOpenAdManager> self(this);
    network_.Load(adUnitId, engine::MainThreadHandoff::Wrap<bool>([self](bool loaded) {
                      if (self) self->OnLoaded(loaded);
                  }));
}

void AppOpenAdManager::OnLoaded(bool loaded) {
    if (!loaded) {
        engine::Log::Error("app open ad failed to load an ad with error : the stand-in network had none");
        return;
    }
    engine::Log::Info("App open ad loaded with response : ", network_.LoadedFrom(adUnitId));
    loadTime = engine::Device::Get().Now();
    held_ = true;
    isLoaded = true;
}

bool AppOpenAdManager::IsAdAvailable() const {
    // An ad loaded 14399 seconds ago still counts and one of 14400 does not. held_ is needed
    // beside isLoaded, which stays true while a newer load is running.
    return held_ && isLoaded && loadTime.SecondsUntil(engine::Device::Get().Now()) < kAvailableSeconds;
}

ENGINE_COMPONENT(AppOpenAdManager)

}  // namespace game
