/*
 * Pays out coins by one of two routes. Watch waits for a video, tracked by videoPending_, and
 * sends its reward through PopupGetGift::Claim; Skip hides the popup and keeps its coins in a
 * PendingGrant until the particles land. Both routes return early while the popup is hiding or a
 * video is pending, so they do not overlap.
 */
#include "rewards/PopupCoinStack.h"

#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "level_screen/UIGame.h"
#include "rewards/PendingGrant.h"
#include "rewards/PopupGetGift.h"
#include "rewards/RedGift.h"
#include "services/AdvertisementManager.h"

namespace game {

void PopupCoinStack::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("watchBtn", watchBtn);
    f("skipBtn", skipBtn);
    f("imgCoin", imgCoin);
}

void PopupCoinStack::OnEnable() {
    // VideoEnded switches this button off after a watched video, so a popup that is enabled again
    // has to bring it back.
    if (watchBtn) watchBtn->gameObject().SetActive(true);
}

void PopupCoinStack::Start() {
    if (watchBtn) watchClick_ = watchBtn->onClick.Connect([this] { Watch(); });
    if (skipBtn) skipClick_ = skipBtn->onClick.Connect([this] { Skip(); });
}

void PopupCoinStack::SetButtons(bool pressable) {
    if (watchBtn) watchBtn->interactable = pressable;
    if (skipBtn) skipBtn->interactable = pressable;
}

void PopupCoinStack::Watch() {
    if (hiding() || videoPending_) return;
    if (!popupController || !popupController->IsInternetAvailable()) {
        engine::Log::Error("No Internet");
        return;
    }
    // Set before the ad call. If a callback ran at once, setting the flag afterwards would leave
    // it stuck at true and block both buttons' handlers.
    videoPending_ = true;
    SetButtons(false);
    engine::Log::Error("Show");
    engine::Ref<PopupCoinStack> self(this);
    // The coins are the player's even when this popup has gone during the video.
    AdvertisementManager::Instance()->ShowRewardedVideo(
        [self] {
            if (!self) return PopupGetGift::Claim({Gift(TypesGit::Coin, kVideoCoins)});
            self->VideoEnded(true);
        },
        [self] {
            engine::Log::Info("Fail to show RewardedVideo");
            if (self) self->VideoEnded(false);
        });
}

void PopupCoinStack::VideoEnded(bool watched) {
    videoPending_ = false;
    if (!watched) {
        SetButtons(true);
        return;
    }
    // SetButtons(true) is not called on this path, so skip stays unpressable while the claim
    // plays. The popup hides only when the claim reports that it is complete.
    if (watchBtn) watchBtn->gameObject().SetActive(false);
    engine::Ref<PopupCoinStack> self(this);
    PopupGetGift::Claim({Gift(TypesGit::Coin, kVideoCoins)}, [self] {
        if (self) self->Hide();
    });
}

void PopupCoinStack::Skip() {
    if (hiding() || videoPending_) return;
    SetButtons(false);
    Hide();  // with the button sound
    // Held before the flight starts, so a save made while the coins are in the air already
    // includes them.
    std::shared_ptr<PendingGrant> coins = PendingGrant::Hold(Gift(TypesGit::Coin, kSkipCoins));
    engine::Ref<UIGame> ui = UIGame::instance;
    if (!ui || !ui->coinImage) {
        // With no counter to fly to, the coins go in right away.
        coins->Credit();
        return;
    }
    engine::Ref<engine::Template> pop;
    if (auto res = ResManager::Get(); res && res->resources) pop = res->resources->coinPop;
    engine::Vec3 from = imgCoin ? imgCoin->transform().position() : transform().position();
    // The callback owns the grant and does not use this popup, so the arrival still pays after the
    // popup has gone. If a save credited the coins first, this Credit adds nothing.
    ui->RunParticleCoin(ui->coinImage->transform(), from, pop, [coins] { coins->Credit(); });
}

}  // namespace game

ENGINE_COMPONENT(game::PopupCoinStack)
ENGINE_METHOD(game::PopupCoinStack, Watch)
ENGINE_METHOD(game::PopupCoinStack, Skip)
