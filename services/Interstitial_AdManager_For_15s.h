#pragma once
// The idle timer: counts game seconds without input and, at the remote idle time, asks for its ad,
// which shows nothing and only starts the count again.
#include "core/MonoSingleton.h"

namespace game {

class Interstitial_AdManager_For_15s : public MonoSingleton<Interstitial_AdManager_For_15s> {
public:
    float timer = 0;           // seconds without input
    float inactivityTime = 0;  // seconds; the remote value at start

    // Any pointer held or pressed this frame, or the back key.
    static bool IsUserInteracting();
    void ShowAd();
    void ResetTimer() { timer = 0; }

    int adsAsked() const { return adsAsked_; }  // ShowAd calls this run

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    int adsAsked_ = 0;
};

}  // namespace game
