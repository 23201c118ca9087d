#pragma once
// The game's remotely tunable values: static fields with built-in defaults that readers read when they
// act. The first holder of a run restores the built-in values, draws the two switches and fetches a
// JSON object of key to value from the "remoteConfig" endpoint once; a good reply replaces the values
// it sets. An empty endpoint is the service's dependencies unresolved: the values stay as they are.
#include <string>

#include "engine/data/Json.h"
#include "engine/net/Http.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The first copy is the holder and is kept across scene loads; a later one destroys its own object.
class RemoteConfig
    : public engine::SingletonComponent<RemoteConfig, engine::SingletonPolicy{
                                                          .secondCopy = engine::SecondCopy::DestroysItself,
                                                          .keptAcrossLoads = true}> {
public:
    static constexpr double kFetchTimeout = 10;      // seconds of real time
    static constexpr int kHideBoosterAdsBelow = 54;  // of a whole number drawn from 0 to 99
    static constexpr int kShowFullAdsBelow = 55;

    static inline float forceAdsCountdown = 90;  // seconds
    static inline int ZPT_level_Show_Collapse = 100;
    static inline bool isShowAds = true;
    static inline bool isHideBoosterAds = true;                 // drawn by each run's holder
    static inline bool ShowFullAds = true;                      // drawn by each run's holder
    static inline float countDown_15s_interstitial_admob = 20;  // seconds
    static inline float countDown_show_popupNotif = 0;          // seconds
    static inline int index_ads_move = 0;

    // The built-in values of the fixed keys, as at the start of a run.
    static void RestoreBuiltIn();
    // Draws isHideBoosterAds, then ShowFullAds, from the engine's random source.
    static void SetDefaultValue();
    // Copies the values that reply sets into the static fields, in the keys' order; a value of the
    // wrong kind keeps the current one with a warning, a duration below 0 is taken as 0.
    static void GetData(const engine::OrderedJson& reply);

    void LoadRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(const engine::HttpResponse& reply);

protected:
    void Awake() override;
};

}  // namespace game
