#pragma once
// The second ad network's interstitial, shown between screens. Until that network is wired in, no
// interstitial is ever ready: each show reports failure on the next frame, so callers carry on.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// Reached through Instance(): the copy that wakes last.
class AppInterstitialAdManager_Admob_Image
    : public engine::SingletonComponent<AppInterstitialAdManager_Admob_Image> {
public:
    using Action = std::function<void()>;

    // Any action may be empty. With no ad ready, runs FailEvent on the next frame, or OnClose when there
    // is no FailEvent; the action runs even if this holder has gone by then.
    void ShowInterstitial(Action OnClose, Action SuccessEvent, Action FailEvent);

    int showCalls() const { return showCalls_; }  // every ShowInterstitial, for tests

private:
    int showCalls_ = 0;
};

}  // namespace game
