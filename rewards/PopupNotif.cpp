/*
 * Shows how many objects are left, or a missing-event notice, and closes through an ad or
 * directly. OnEnable fills in the count and subscribes the label; Init may then switch the text to
 * the notice. Both ways out of Hide end in Finish, which restarts the countdown for a reminder
 * only.
 */
#include "rewards/PopupNotif.h"

#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/UIGame.h"
#include "services/AppInterstitialAdManager_Admob_Image.h"
#include "services/RemoteConfig.h"

namespace game {

void PopupNotif::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("txtNotif", txtNotif);
    f("btnContinue", btnContinue);
    f("localStringTxt", localStringTxt);
}

int PopupNotif::ItemsLeft() {
    auto bar = ItemBarController::instance;
    auto spawner = SpawnManager::instance;
    if (!bar || !spawner) return 0;
    return bar->totalItem - spawner->currentLvItemFoundList.totalItemFound;
}

void PopupNotif::Init(int value) {
    if (value != kEventMapMissing) return;
    notice_ = true;
    localStringTxt.SetReference(localStringTxt.table(), kEventMapMissingKey);
    localStringTxt.RefreshString();  // the popup is already enabled: the text follows at once
}

void PopupNotif::OnEnable() {
    // With 12 objects in the episode and 5 found, the argument is 7; a notice keeps its text
    // without a count.
    if (!notice_) localStringTxt.SetArguments(ItemsLeft());
    engine::Ref<engine::Text> label = txtNotif;
    textChanged_ = localStringTxt.Subscribe([label](const std::string& text) {
        if (label) label->text = text;
    });
    localStringTxt.RefreshString();
}

void PopupNotif::OnDisable() {
    textChanged_.Disconnect();
}

void PopupNotif::Start() {
    if (btnContinue) continueClick_ = btnContinue->onClick.Connect([this] { Hide(); });
}

void PopupNotif::Hide() {
    // When BeginHide refuses, no further ad is requested.
    if (!BeginHide()) return;
    auto ads = AppInterstitialAdManager_Admob_Image::Instance();
    if (notice_ || !ads || !PopupController::IsOnline()) {
        Finish();
        return;
    }
    engine::Ref<PopupNotif> self(this);
    // One callback serves all three outcomes: finished_ absorbs a second one, and self tests false
    // once the popup is gone.
    auto once = [self] {
        if (self) self->Finish();
    };
    ads->ShowInterstitial(once, once, once);
}

void PopupNotif::Finish() {
    if (finished_) return;
    // Set before RunHide, so a call arriving during the hide returns at once.
    finished_ = true;
    RunHide();
    if (notice_) return;
    if (auto game = UIGame::instance) game->StartCountDownShowNotiff(RemoteConfig::countDown_show_popupNotif);
}

ENGINE_COMPONENT(PopupNotif)

}  // namespace game
