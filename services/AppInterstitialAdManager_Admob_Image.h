#pragma once
// The second ad network's interstitial, shown between screens over a stand-in network that draws it
// as a full-screen overlay (Services/AdStandIn). Nothing is loaded in advance: the first call of a run
// finds no ad, answers its caller and starts the load that a later call shows. One load at a time.
//
// Network events may arrive on another thread; each is handed to the main thread before it runs a
// caller's action or touches the holder.
#include <functional>
#include <string>

#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/sdk/AdNetwork.h"

namespace game {

// The first copy is the instance and lives for the whole run; a later one destroys its own object.
class AppInterstitialAdManager_Admob_Image
    : public engine::SingletonComponent<AppInterstitialAdManager_Admob_Image,
                                        engine::SingletonPolicy{
                                            .secondCopy = engine::SecondCopy::DestroysItself,
                                            .keptAcrossLoads = true}> {
public:
    using Action = std::function<void()>;

    static inline std::string adUnitId;  // Settings/Ads.json "interstitialAdUnitId"

    // Any action may be empty. With an ad held: SuccessEvent when it opens, OnClose when it closes
    // (then the next load), FailEvent alone when it fails to open. With none held: a load starts and,
    // on the next frame, FailEvent runs, or OnClose when there is no FailEvent, so a caller passing
    // one continuation as both hears it once; it runs even if this holder has gone by then.
    void ShowInterstitial(Action OnClose, Action SuccessEvent, Action FailEvent);
    void LoadAd();
    // A paid event of the held ad: analytics and attribution (amount in millionths of currency).
    void OnPaid(long long micros, const std::string& currency, const std::string& precision,
                const std::string& adSource);

    bool adHeld() const { return held_; }
    bool loading() const { return loading_; }
    int showCalls() const { return showCalls_; }  // every ShowInterstitial, for tests
    engine::AdNetwork& network() { return network_; }

protected:
    void Awake() override;

private:
    void OnLoaded(bool loaded);
    engine::AdEvents ShowEvents(Action OnClose, Action SuccessEvent, Action FailEvent);

    engine::AdNetwork network_;
    engine::Ref<engine::Template> overlay_;
    bool held_ = false;
    bool loading_ = false;
    int showCalls_ = 0;
};

}  // namespace game
