/*
 * Runs the gift box popup, from the boxes' pop-in to the way out. A box first reserves a key
 * through TakeKeyForOpening and pays for it in Revealed, so opening_ counts the keys promised but
 * not yet spent. Every key change reaches the text through the OnKeyChanged connection, which
 * lives from OnEnable to OnDisable. The close and video buttons share one pending flag, so neither
 * acts while a video is under way.
 */
#include "level_screen/PopupGiftWin.h"

#include <functional>
#include <string>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "level_screen/ElementGiftWin.h"
#include "rewards/PopupGetGift.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
// One direction of the fade: in and out together last 3 seconds, as long as the rise.
constexpr float kToastFadeSeconds = 1.5f;
constexpr float kToastRiseSeconds = 3.0f;
constexpr float kToastRise = 3.0f;  // world units

// Without a DataManager this is 0, so no box can be opened and the way out shows the video button.
int Keys() {
    return DataManager::instance ? DataManager::instance->Key() : 0;
}
}  // namespace

void Ratio::Fields(engine::Fields& f) {
    f("type", type);
    f("ratio", ratio);
}

void PopupGiftWin::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnClose", btnClose);
    f("btnReward", btnReward);
    f("txtKey", txtKey);
    f("txtCoin", txtCoin);
    f("btnShop", btnShop);
    f("giftTransforms", giftTransforms);
    f("boosterAtractter", boosterAtractter);
    f("coinAttracter", coinAttracter);
    f("ratios", ratios);
    f("outOffKey", outOffKey);
    f("sprite_Hint", sprite_Hint);
    f("sprite_Magnet", sprite_Magnet);
    f("sprite_Compass", sprite_Compass);
    f("sprite_Coin", sprite_Coin);
}

void PopupGiftWin::OnEnable() {
    keyChanged_ = DataManager::OnKeyChanged.Connect([this](int keys) { UpdateKeyText(keys); });
}

void PopupGiftWin::OnDisable() {
    // The handler captures a bare this, so it must not outlive the enabled popup.
    keyChanged_.Disconnect();
}

void PopupGiftWin::Start() {
    // With keys in hand both buttons start hidden, and ShowWayOut brings them back.
    if (Keys() > 0) {
        if (btnClose) btnClose->gameObject().SetActive(false);
        if (btnReward) btnReward->gameObject().SetActive(false);
    }
    if (auto audio = AudioSystem::Instance())
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxWin), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
    UpdateKeyText(Keys());
    if (btnReward) rewardClick_ = btnReward->onClick.Connect([this] { OnClickReward(); });
    if (btnClose) closeClick_ = btnClose->onClick.Connect([this] { OnClickClose(); });
    if (btnShop)
        shopClick_ = btnShop->onClick.Connect([this] {
            if (popupController) popupController->ShowPopup(PopupName::PopupShop, false, 0);
        });
    for (const auto& box : giftTransforms)
        if (box) box->giftWinManager = engine::Ref<PopupGiftWin>(this);  // a tap before the pop-in counts too
    if (!giftTransforms.empty())
        engine::Tween::DelayedCall(gameObject(), kPopInDelaySeconds, [this] { InitGiftAnimations(); });
    if (!AnyClosedBox()) ShowWayOut();  // nothing to open: never trapped
}

void PopupGiftWin::UpdateKeyText(int numberOff) {
    if (txtKey) txtKey->text = std::to_string(numberOff);
}

TypesGit PopupGiftWin::RandomTypeGift() {
    return RandomTypeGift(engine::Random::Value());
}

// Walks the running sum of the weights. With weights 50, 30, 20 and r = 0.6 the pick is 60: not
// below 50, but below 80, so the second entry wins.
TypesGit PopupGiftWin::RandomTypeGift(float r) const {
    if (ratios.empty()) return TypesGit::Coin;
    int sum = 0;
    for (const Ratio& entry : ratios) sum += entry.ratio;
    float pick = static_cast<float>(sum) * r;
    int running = 0;
    for (const Ratio& entry : ratios) {
        running += entry.ratio;
        // Strictly less means an entry of weight 0 is never drawn by this loop.
        if (pick < static_cast<float>(running)) return entry.type;
    }
    return ratios.front().type;
}

engine::Ref<engine::Sprite> PopupGiftWin::TypeGiftToSprite(TypesGit type) const {
    switch (type) {
        case TypesGit::LightBulb:
            return sprite_Hint;
        case TypesGit::Magnet:
            return sprite_Magnet;
        case TypesGit::MagnifyingGlass:
            return sprite_Compass;
        case TypesGit::Coin:
            return sprite_Coin;
        default:
            // Kinds without a picture, keys among them, get an empty reference, which the caller
            // has to expect.
            engine::Log::Warning("Unknown gift type in PopupGiftWin");
            return {};
    }
}

void PopupGiftWin::InitGiftAnimations() {
    indexGifts.clear();
    // Counted now, not in Start, because boxes tapped during the delay may have left the list.
    int n = static_cast<int>(giftTransforms.size());
    for (int i = 0; i < n; ++i) indexGifts.push_back(i);
    for (int i = 0; i < n; ++i) {
        int index = RandomIndex();
        if (index < 0) break;
        if (index < static_cast<int>(giftTransforms.size()) && giftTransforms[index])
            giftTransforms[index]->AnimInit(static_cast<float>(i) * kPopInStepSeconds, *this);
    }
}

// Draws without replacement, so each index comes up once per filling of indexGifts; -1 means none
// is left.
int PopupGiftWin::RandomIndex() {
    if (indexGifts.empty()) return -1;
    int at = engine::Random::Range(0, static_cast<int>(indexGifts.size()));
    int value = indexGifts[at];
    indexGifts.erase(indexGifts.begin() + at);
    return value;
}

void PopupGiftWin::PlayOutOffKey() {
    // A second toast during the first would take the raised position for its resting place and
    // leave the toast too high.
    if (!toating && outOffKey) StartRoutine(OutOffKey());
}

engine::Routine PopupGiftWin::OutOffKey() {
    toating = true;
    engine::Transform& toast = outOffKey->transform();
    engine::Vec3 rest = toast.position();
    engine::Ref<engine::FadingGroup> group = outOffKey;
    engine::UiTween::Alpha(*outOffKey, 1, kToastFadeSeconds).OnComplete([group] {
        if (group) engine::UiTween::Alpha(*group, 0, kToastFadeSeconds);
    });
    engine::TweenHandle rise = engine::Tween::MoveY(toast, rest.y + kToastRise, kToastRiseSeconds);
    std::function<bool()> rising = [rise] { return rise.IsActive(); };
    co_await engine::WaitWhile(rising);
    // The toast may have been destroyed during the wait, so it is looked up again instead of using
    // the earlier reference.
    if (outOffKey) outOffKey->transform().SetPosition(rest);
    toating = false;
}

bool PopupGiftWin::TakeKeyForOpening(ElementGiftWin&) {
    // Keys already promised to opening boxes don't count as free: with 2 keys two taps succeed,
    // and a third is refused even before the first box reveals.
    if (hiding() || Keys() <= opening_) return false;
    ++opening_;
    return true;
}

void PopupGiftWin::Revealed(ElementGiftWin&) {
    // The reservation ends as the key is spent, so the number of free keys stays the same: 2 held
    // with 2 opening becomes 1 with 1.
    if (opening_ > 0) --opening_;
    if (DataManager::instance) DataManager::instance->SetKey(std::max(0, Keys() - 1));
    if (Keys() == 0 || !AnyClosedBox()) ShowWayOut();
}

void PopupGiftWin::CoinGranted(int total) {
    if (txtCoin) txtCoin->text = std::to_string(total);
}

// Looks through the popup's children, since giftTransforms lists just the untapped boxes. A box
// that is opening no longer counts as closed.
bool PopupGiftWin::AnyClosedBox() const {
    for (ElementGiftWin* box : gameObject().GetComponentsInChildren<ElementGiftWin>(true))
        if (!box->opening() && !box->revealed()) return true;
    return false;
}

void PopupGiftWin::ShowWayOut() {
    if (btnClose) btnClose->gameObject().SetActive(true);
    // Sets the video button either way, so it is hidden again if keys remain while no closed box
    // is left.
    if (btnReward) btnReward->gameObject().SetActive(Keys() == 0);
}

void PopupGiftWin::SetVideoPending(bool pending) {
    videoPending_ = pending;
    if (btnClose) btnClose->interactable = !pending;
    if (btnReward) btnReward->interactable = !pending;
}

void PopupGiftWin::OnClickReward() {
    if (videoPending_ || hiding()) return;
    // Locked before the call, so that a callback arriving at once isn't overwritten by a later
    // lock. Both callbacks must unlock, or the buttons would stay dead.
    SetVideoPending(true);
    engine::Ref<PopupGiftWin> self(this);
    AdvertisementManager::Instance()->ShowRewardedVideo(
        [self] {
            // The keys are the player's even when the popup has gone meanwhile.
            PopupGetGift::Claim({Gift(TypesGit::key, kVideoKeys)});
            if (self) self->SetVideoPending(false);
        },
        [self] {
            engine::Log::Info("Fail to show rewarded ad");
            if (self) self->SetVideoPending(false);
        });
}

void PopupGiftWin::OnClickClose() {
    if (videoPending_ || hiding()) return;
    if (btnClose) btnClose->gameObject().SetActive(false);
    // Copied before Hide, so that opening the next popup doesn't depend on this one's members
    // afterwards.
    engine::Ref<PopupController> controller = popupController;
    Hide();
    if (controller) controller->ShowPopup(PopupName::PopupReward, false, 0);
}

}  // namespace game

ENGINE_COMPONENT(game::PopupGiftWin)
