/*
 * Runs one gift box from its pop-in to the reward reaching the record. A tap starts a routine that
 * takes a key from the popup, shakes the box and reveals a random gift. The gift is first held as
 * a pending grant, and whichever comes first, the end of its flight, an application pause or the
 * destruction of the box, pays it out. The grant's done flag keeps the later ones from paying
 * again.
 */
#include "level_screen/ElementGiftWin.h"

#include <string>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "level_screen/PopupGiftWin.h"
#include "level_screen/UIGame.h"
#include "rewards/RewardHelper.h"
#include "services/Analytics.h"

namespace game {

namespace {
constexpr float kRevealVolume = 0.7f;

}  // namespace

void ElementGiftWin::Fields(engine::Fields& f) {
    f("btn", btn);
    f("particleSystem", particleSystem);
    f("rectTransform", rectTransform);
    f("imageGift", imageGift);
    f("txtNumberOff", txtNumberOff);
    f("giftWinManager", giftWinManager);
    f("numberOff", numberOff);
    f("typesGit", typesGit);
    f("shakeDuration", shakeDuration);
    f("shakeStrength", shakeStrength);
    f("shakeVibrato", shakeVibrato);
    f("particleScale", particleScale);
}

void ElementGiftWin::Start() {
    if (btn) click_ = btn->onClick.Connect([this] { OnClickButtonHandler(); });
}

void ElementGiftWin::OnDestroy() {
    // The click handler captures a bare this, so it must be cut off before the object goes. The
    // grant then saves a reward whose flight hasn't landed.
    click_.Disconnect();
    GrantPending();
}

void ElementGiftWin::OnApplicationPause(bool paused) {
    // The application may be ended while in the background, so the reward doesn't wait for its
    // flight.
    if (paused) GrantPending();
}

void ElementGiftWin::AnimInit(float timeDelay, PopupGiftWin& popupGiftWin) {
    giftWinManager = engine::Ref<PopupGiftWin>(&popupGiftWin);
    // Stays at zero scale through the delay, so the box is unseen until its turn; the burst starts
    // together with the growth.
    transform().SetLocalScale(engine::Vec3{0, 0, 0});
    engine::Tween::Scale(transform(), 1.0f, kPopInSeconds)
        .SetEase(engine::Ease::OutElastic)
        .SetDelay(timeDelay)
        .OnStart([this] { Burst(); });
}

void ElementGiftWin::Burst() {
    if (!particleSystem) return;
    engine::Transform* at = rectTransform ? &rectTransform->transform() : &transform();
    // Made under the parent and not under the box, whose scale is still near zero when the pop-in
    // starts.
    engine::GameObject* burst = engine::Instantiate(particleSystem, transform().parent());
    if (!burst) return;
    burst->transform().SetPosition(at->position());
    burst->transform().SetLocalScale(particleScale);
    engine::Destroy(burst, kBurstLifeSeconds);
}

void ElementGiftWin::OnClickButtonHandler() {
    if (tapped_) return;  // one opening per box
    // Set before the routine starts, so a second tap during the waits can't take another key. It
    // is cleared again only when no key was taken.
    tapped_ = true;
    StartRoutine(OnclickButton(1, 4, 10, 50));
}

engine::Routine ElementGiftWin::OnclickButton(int rangeMinBooster, int rangeMaxBooster, int rangeMinCoin,
                                              int rangeMaxCoin) {
    // This bare pointer is used only before the first wait. Reveal fetches the popup again, since
    // it may be gone by then.
    PopupGiftWin* popup = giftWinManager.get();
    if (popup) std::erase(popup->giftTransforms, engine::Ref<ElementGiftWin>(this));
    if (!popup || !popup->TakeKeyForOpening(*this)) {
        engine::Log::Error("Play");
        if (popup) popup->PlayOutOffKey();
        tapped_ = false;  // no key was taken: the box stays closed and may be tried again
        co_return;
    }
    opening_ = true;
    Analytics::LogEvent("Open GifWin");
    if (rectTransform)
        engine::UiTween::ShakeAnchoredPosition(
            *rectTransform, shakeDuration, engine::Vec2{shakeStrength, shakeStrength}, shakeVibrato, 0, true);
    co_await engine::WaitSeconds(kBurstDelaySeconds);
    Burst();
    co_await engine::WaitSeconds(kRevealDelaySeconds);
    Reveal(rangeMinBooster, rangeMaxBooster, rangeMinCoin, rangeMaxCoin);
}

void ElementGiftWin::Reveal(int rangeMinBooster, int rangeMaxBooster, int rangeMinCoin, int rangeMaxCoin) {
    if (auto audio = AudioSystem::Instance())
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxBurst), engine::Vec3{}, kRevealVolume, 1);
    if (btn) btn->gameObject().SetActive(false);
    if (imageGift) imageGift->gameObject().SetActive(true);
    PopupGiftWin* popup = giftWinManager.get();
    // Without a popup to draw the type the gift falls back to coins, and the picture keeps the
    // sprite it has.
    typesGit = popup ? popup->RandomTypeGift() : TypesGit::Coin;
    if (imageGift && popup) imageGift->sprite = popup->TypeGiftToSprite(typesGit);
    numberOff = typesGit == TypesGit::Coin ? engine::Random::Range(rangeMinCoin, rangeMaxCoin)
                                           : engine::Random::Range(rangeMinBooster, rangeMaxBooster);
    if (txtNumberOff) txtNumberOff->text = "X" + std::to_string(numberOff);

    // Stored before the flight starts, so a pause or destruction at any moment from here on finds
    // the reward and pays it.
    pending_ = std::make_shared<PendingGrant>(PendingGrant{typesGit, numberOff, false});
    // The landing may come after the box is gone, so it holds the grant weakly and tests the box
    // first; by then OnDestroy has paid.
    std::weak_ptr<PendingGrant> weak = pending_;
    engine::Ref<ElementGiftWin> self(this);
    auto land = [self, weak] {
        if (self && weak.lock()) self->GrantPending();
    };
    engine::Transform* target = AttracterTarget(typesGit);
    engine::Ref<UIGame> ui = UIGame::Instance();
    if (ui && target)
        ui->RunParticleCoin(*target, transform().position(), {}, land);
    else
        GrantPending();  // nowhere to fly: granted at once

    // Both flags change before the popup is told, so it finds the box in its final state if it
    // looks at them.
    opening_ = false;
    revealed_ = true;
    if (popup) popup->Revealed(*this);
}

void ElementGiftWin::GrantPending() {
    if (!pending_ || pending_->done) return;
    // Marked before paying, so a call that comes back here during SetData pays nothing more.
    pending_->done = true;
    SetData(pending_->type, pending_->number);
}

void ElementGiftWin::SetData(TypesGit type, int number) {
    if (type == TypesGit::key || !RewardHelper::AddToRecord(type, number)) return;  // boxes give no keys
    // The popup is handed the record's coin total, read after the grant, not the number won.
    if (type == TypesGit::Coin && giftWinManager && DataManager::instance)
        giftWinManager->CoinGranted(DataManager::instance->gameData->coin);
}

engine::Transform* ElementGiftWin::AttracterTarget(TypesGit type) const {
    PopupGiftWin* popup = giftWinManager.get();
    if (!popup) return nullptr;
    // Coins have a target of their own and every other type shares the booster one. Null, from a
    // missing popup or target, makes Reveal pay at once.
    const auto& target = type == TypesGit::Coin ? popup->coinAttracter : popup->boosterAtractter;
    return target ? target.get() : nullptr;
}

}  // namespace game

ENGINE_COMPONENT(game::ElementGiftWin)
