#pragma once
// The second network's app-open ad: loaded once the network has started and held, never shown.
#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/platform/DateTime.h"
#include "engine/sdk/AdNetwork.h"

namespace game {

class AppOpenAdManager : public MonoSingleton<AppOpenAdManager> {
public:
    static constexpr int64_t kAvailableSeconds = 4 * 3600;  // a held ad counts this long after its load

    static inline std::string adUnitId;                    // Settings/Ads.json "appOpenAdUnitId"
    static inline std::vector<std::string> testDeviceIds;  // Settings/Ads.json "testDeviceIds"

    bool isLoaded = false;
    engine::DateTime loadTime;  // device clock; the creation time until an ad loads

    // Drops the held ad, applies the test devices to the network's requests and loads one.
    void LoadAppOpenAd();
    bool IsAdAvailable() const;
    // Shows nothing.
    void ShowAppOpenAd() {}

    bool adHeld() const { return held_; }
    engine::AdNetwork& network() { return network_; }

protected:
    void Awake() override;

private:
    void OnLoaded(bool loaded);

    engine::AdNetwork network_;
    bool held_ = false;
};

}  // namespace game
