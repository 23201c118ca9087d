/*
 * Answers a request for an ad with failure: one callback goes through the main-thread queue to a
 * later frame.
 */
#include "services/AppInterstitialAdManager_Admob_Image.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
// Runs fn in the queue phase of a later frame than this one.
void PostNextFrame(std::function<void()> fn) {
    engine::Runtime& rt = engine::Runtime::Current();
    long frame = rt.timing().frame;
    // Posts itself again while the frame number is unchanged, so a caller has returned before its
    // callback runs.
    rt.mainThreadQueue().Post([fn = std::move(fn), frame]() mutable {
        if (engine::Runtime::Current().timing().frame == frame)
            PostNextFrame(std::move(fn));
        else
            fn();
    });
}
}  // namespace

void AppInterstitialAdManager_Admob_Image::ShowInterstitial(Action OnClose, Action, Action FailEvent) {
    ++showCalls_;
    engine::Log::Info("Interstitial Admob ad is not ready yet.");
    // FailEvent wins over OnClose; the success action is dropped, and with both empty nothing is
    // posted.
    Action outcome = FailEvent ? std::move(FailEvent) : std::move(OnClose);
    if (!outcome) return;
    PostNextFrame(std::move(outcome));
}

ENGINE_COMPONENT(AppInterstitialAdManager_Admob_Image)

}  // namespace game
