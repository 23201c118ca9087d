/*
 * Leads a player short of coins to a rewarded video or back out. The claim is made inside the
 * success callback, before the popup hides itself; a failed video only logs, so the popup stays
 * open for another try.
 */
#include "rewards/PopupOutOfCoin.h"

#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "rewards/Gift.h"
#include "rewards/PopupGetGift.h"
#include "services/AdvertisementManager.h"

namespace game {

void PopupOutOfCoin::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnBuy", btnBuy);
    f("btnClose", btnClose);
}

void PopupOutOfCoin::Awake() {
    instance = engine::Ref<PopupOutOfCoin>(this);
}

void PopupOutOfCoin::Start() {
    if (btnBuy) buyClick_ = btnBuy->onClick.Connect([this] { WatchVideo(); });
    if (btnClose) closeClick_ = btnClose->onClick.Connect([this] { Hide(); });
}

void PopupOutOfCoin::WatchVideo() {
    // The order matters: IsInternetAvailable can open the no-internet popup, so it is asked last
    // and not for a popup already hiding.
    if (hiding() || !popupController || !popupController->IsInternetAvailable()) return;
    engine::Ref<PopupOutOfCoin> self(this);
    AdvertisementManager::Instance()->ShowRewardedVideo(
        [self] {
            PopupGetGift::Claim({Gift(TypesGit::Coin, kVideoCoins)});
            if (self) self->Hide();
        },
        [] { engine::Log::Info("fail to show full ad"); });
}

ENGINE_COMPONENT(PopupOutOfCoin)

}  // namespace game
