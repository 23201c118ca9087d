/*
 * Shows a list of gifts and pays each one into the record. Claim or ClaimWithBox opens the popup,
 * Begin holds the gifts as PendingGrants, FlyIn moves the items in, and Bursts plays an effect per
 * gift whose last particle credits its grant. listGifts and pending_ match by index and must be
 * filled together. While granting_ is set, a further list goes to the record without a show.
 */
#include "rewards/PopupGetGift.h"

#include <functional>
#include <string>

#include "core/AudioSystem.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/UiTween.h"
#include "level_screen/UIGame.h"
#include "rewards/RewardHelper.h"

namespace game {

namespace {
void PlayEffect(int index) {
    if (auto audio = AudioSystem::Instance()) audio->Play(audio->Sfx(index), 1);
}

}  // namespace

engine::Ref<PopupGetGift> PopupGetGift::instance;

void PopupGetGift::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("giftBox", giftBox);
    f("giftBoxIn", giftBoxIn);
    f("giftBoxOpen", giftBoxOpen);
    f("itemGroup", itemGroup);
    f("targetMove", targetMove);
    f("timeDoFade", timeDoFade);
    f("magnet", magnet);
    f("lightBulb", lightBulb);
    f("coin", coin);
    f("magnifyingGlass", magnifyingGlass);
    f("key", key);
    f("txNumberOffMagnet", txNumberOffMagnet);
    f("txtNumberOffLightBulb", txtNumberOffLightBulb);
    f("txtNumberOffCoin", txtNumberOffCoin);
    f("txtNumberOffMagnifyingGlass", txtNumberOffMagnifyingGlass);
    f("txtKey", txtKey);
    f("pImageMagnet", pImageMagnet);
    f("pImageLightBulb", pImageLightBulb);
    f("pImageCoin", pImageCoin);
    f("pImageMagnifyingGlass", pImageMagnifyingGlass);
    f("pImageKey", pImageKey);
    f("attractorCoin", attractorCoin);
    f("attractorKey", attractorKey);
}

void PopupGetGift::Claim(const std::vector<Gift>& gifts, std::function<void()> actionComplete) {
    if (auto popups = PopupController::Instance()) popups->ShowPopup(PopupName::PopupClaim, false, 0);
    // Tested after ShowPopup, because a popup made by that call sets instance in its Awake.
    if (instance && !instance->granting()) {
        instance->GetItemNoGift(gifts, std::move(actionComplete));
        return;
    }
    engine::Log::Error("PopupGetGift: no claim popup, the rewards go into the record at once");
    // Hold comes before Credit so that a grant that cannot be credited yet, with no record held,
    // stays registered for the save hook.
    for (const Gift& g : gifts) PendingGrant::Hold(g)->Credit();
    // Callers may be waiting for this to go on, as PopupCoinStack does to hide itself, so it runs
    // without a show too.
    if (actionComplete) actionComplete();
}

void PopupGetGift::ClaimWithBox(engine::Component& host, const std::vector<Gift>& gifts) {
    // The box sequence runs as a routine on the host, so an inactive host gets the plain claim
    // instead.
    if (!host.gameObject().activeInHierarchy()) {
        Claim(gifts);
        return;
    }
    if (auto popups = PopupController::Instance()) popups->ShowPopup(PopupName::PopupClaim, false, 0);
    // When this popup cannot take the gifts, Claim is the fallback, and at worst it credits them
    // directly.
    if (instance && !instance->granting())
        host.StartRoutine(instance->GetGift(gifts));
    else
        Claim(gifts);
}

void PopupGetGift::Awake() {
    instance = engine::Ref<PopupGetGift>(this);
    // GetGift switches the box on again, so a plain claim shows the items alone.
    if (giftBox) giftBox->gameObject().SetActive(false);
}

void PopupGetGift::OnDestroy() {
    // A popup destroyed before its particles land still pays here; grants already credited are not
    // paid twice.
    CreditRemaining();
}

void PopupGetGift::Show(PopupController& controller) {
    popupController = engine::Ref<PopupController>(&controller);
    transform().SetLocalScale(engine::Vec3{1, 1, 1});
    ShowBackScreen(true);
}

int PopupGetGift::pendingCount() const {
    int n = 0;
    // Null entries stand for kinds without a row and are not counted.
    for (const auto& g : pending_) n += g && !g->credited() ? 1 : 0;
    return n;
}

void PopupGetGift::CreditRemaining() {
    for (const auto& g : pending_)
        if (g) g->Credit();
}

// False means the gifts have already been dealt with and the caller must not start the show.
bool PopupGetGift::Begin(const std::vector<Gift>& gifts) {
    if (granting_) {
        engine::Log::Error("PopupGetGift: already granting, the rewards go into the record at once");
        for (const Gift& g : gifts) PendingGrant::Hold(g)->Credit();
        return false;
    }
    granting_ = true;
    // Has to come before the loop below, which looks up each kind in the map.
    BuildMap();
    listGifts = gifts;
    pending_.clear();
    // A kind without a row gets a null entry instead of being left out, so that pending_[i] always
    // belongs to listGifts[i]. Coin, an unmapped kind and key give grant, null, grant.
    for (const Gift& g : listGifts)
        pending_.push_back(_giftUiMap.contains(g.type) ? PendingGrant::Hold(g) : nullptr);
    ShowGifts();
    return true;
}

void PopupGetGift::BuildMap() {
    _giftUiMap.clear();
    // Rows hold icon, label and effect in that order; ShowGifts unpacks them so, and Burst takes
    // the effect by its position, 2.
    _giftUiMap[TypesGit::Coin] = Row{coin, txtNumberOffCoin, pImageCoin};
    _giftUiMap[TypesGit::LightBulb] = Row{lightBulb, txtNumberOffLightBulb, pImageLightBulb};
    _giftUiMap[TypesGit::Magnet] = Row{magnet, txNumberOffMagnet, pImageMagnet};
    _giftUiMap[TypesGit::MagnifyingGlass] =
        Row{magnifyingGlass, txtNumberOffMagnifyingGlass, pImageMagnifyingGlass};
    _giftUiMap[TypesGit::key] = Row{key, txtKey, pImageKey};
    // The level screen's counters, when it is there; else the template's own targets.
    if (engine::Ref<UIGame> ui = UIGame::instance) {
        if (ui->coinImage) attractorCoin = engine::Ref<engine::Transform>(&ui->coinImage->transform());
        if (ui->imgKey) attractorKey = engine::Ref<engine::Transform>(&ui->imgKey->transform());
    }
}

void PopupGetGift::ShowGifts() {
    for (const Gift& g : listGifts) {
        auto row = _giftUiMap.find(g.type);
        if (row == _giftUiMap.end()) {
            engine::Log::Error("Error: Gift type not recognized");
            continue;
        }
        auto& [icon, label, effect] = row->second;
        if (icon) icon->SetActive(true);
        if (label) label->text = "x " + std::to_string(g.numberOff);
    }
}

void PopupGetGift::GetItemNoGift(const std::vector<Gift>& gifts, std::function<void()> actionComplete) {
    if (!Begin(gifts)) {
        if (actionComplete) actionComplete();
        return;
    }
    Action = std::move(actionComplete);
    FlyIn();
}

// The list is taken by value, since a coroutine can outlive the caller's vector; its frame keeps a
// copy of its own.
engine::Routine PopupGetGift::GetGift(std::vector<Gift> gifts) {
    if (!Begin(gifts)) co_return;
    Action = nullptr;
    if (giftBox) giftBox->gameObject().SetActive(true);
    // OpenBox runs on this popup, while ClaimWithBox runs the present routine on the host, which
    // may live longer.
    engine::RoutineHandle box = StartRoutine(OpenBox());
    // Only the handle is read from here on: this popup may be gone when the wait ends.
    co_await box;
}

engine::Routine PopupGetGift::OpenBox() {
    engine::Ref<engine::SkeletonAnimation> box = giftBox;
    // Without skeleton data there is no animation to wait for, but the sound, the hold and the
    // fly-in still follow.
    if (box && box->skeletonData) {
        box->SetAnimation(0, giftBoxIn, false);
        co_await box->WaitForComplete(0);
    }
    PlayEffect(AudioSystem::kSfxGiftOpen);
    if (box && box->skeletonData) box->SetAnimation(0, giftBoxOpen, false);
    co_await engine::WaitSeconds(kOpenHoldSeconds);
    FlyIn();
}

void PopupGetGift::FlyIn() {
    // A second run would play the bursts again over the same list.
    if (flying_) return;
    flying_ = true;
    engine::Ref<PopupGetGift> self(this);
    auto startBursts = [self] {
        if (self) self->sequence_ = self->StartRoutine(self->Bursts());
    };
    // With nothing to move, the show goes straight to the bursts, which still have to credit the
    // gifts.
    if (!itemGroup) {
        startBursts();
        return;
    }
    engine::RectTransform& group = *itemGroup;
    if (giftBox) group.transform().SetPosition(giftBox->transform().position());
    engine::FadingGroup& fade = *group.gameObject().GetOrAddComponent<engine::FadingGroup>();
    fade.alpha = 0;
    // Read after the group has been moved to the box, so without targetMove it fades in at that
    // height and does not rise.
    float riseTo = targetMove ? targetMove->position().y : group.transform().position().y;
    engine::Ref<engine::FadingGroup> fadeRef(&fade);
    engine::Sequence seq = engine::Tween::NewSequence(gameObject());
    // Fade and rise run together for timeDoFade, then come the hold and the drop to the anchored
    // origin. The bursts therefore start timeDoFade + kRiseHoldSeconds + kDropSeconds after the
    // beginning, with the group already made transparent.
    seq.Append(engine::UiTween::Alpha(fade, 1, timeDoFade))
        .Join(engine::Tween::MoveY(group.transform(), riseTo, timeDoFade))
        .AppendInterval(kRiseHoldSeconds)
        .Append(engine::UiTween::AnchoredPosition(group, engine::Vec2{0, 0}, kDropSeconds)
                    .SetEase(engine::Ease::InBack))
        .AppendCallback([fadeRef] {
            if (fadeRef) fadeRef->alpha = 0;
        })
        .OnComplete(startBursts);
}

engine::Routine PopupGetGift::Bursts() {
    for (size_t i = 0; i < listGifts.size(); ++i) {
        PlayEffect(AudioSystem::kSfxBurst);
        // A gift without a burst costs no gap: of three gifts where the second has no effect, only
        // the first and third are followed by a wait.
        if (!Burst(i)) continue;
        co_await engine::WaitSeconds(kBurstGapSeconds);
    }
    if (Action) {
        co_await engine::WaitSeconds(kActionWaitSeconds);
        // Moved into a local first, because the action may destroy this popup and its members with
        // it. The check of self afterwards decides whether Hide can still be called.
        std::function<void()> action = std::move(Action);
        Action = nullptr;
        engine::Ref<PopupGetGift> self(this);
        action();
        if (!self) co_return;
    }
    Hide();
}

bool PopupGetGift::Burst(size_t index) {
    const Gift& gift = listGifts[index];
    auto row = _giftUiMap.find(gift.type);
    if (row == _giftUiMap.end()) return false;
    // The arrival callback keeps this copy, so it does not depend on pending_ or on the popup.
    std::shared_ptr<PendingGrant> grant = pending_[index];
    engine::Ref<engine::ParticleSystem> effect = std::get<2>(row->second);
    if (!effect) {
        // Paid for all the same: it goes in now rather than never.
        engine::Log::Warning("PopupGetGift: no burst for a reward, it goes into the record at once");
        if (grant) grant->Credit();
        return false;
    }
    effect->gameObject().SetActive(true);
    if (gift.type == TypesGit::key && attractorKey) effect->attractor = attractorKey;
    if (gift.type == TypesGit::Coin && attractorCoin) effect->attractor = attractorCoin;
    effect->Stop();
    effect->Play();
    // Makes this connection act on one arrival only. Two gifts of the same kind share an effect,
    // so a later burst can signal the earlier gift's connection again.
    auto fired = std::make_shared<bool>(false);
    arrivals_.push_back(effect->onLastParticleArrived.Connect([grant, fired] {
        if (*fired) return;
        *fired = true;
        if (grant) grant->Credit();
    }));
    return true;
}

void PopupGetGift::SetData(TypesGit typesGit, int numberOff) {
    // Goes straight to the record, with no grant held and nothing shown.
    RewardHelper::AddToRecord(typesGit, numberOff);
}

}  // namespace game

ENGINE_COMPONENT(game::PopupGetGift)
