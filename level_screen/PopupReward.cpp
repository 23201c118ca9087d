/*
 * Runs the coin multiplier popup from its entrance to the handover to the win popup. Start fills a
 * map from slot to multiplier, and the slot labels, the claim text and the payout all read that
 * map. Separate routines drive the entrance, the arrow's sweep and the claim text. A press on
 * claim freezes the arrow, fixes the amount and waits for the video's callback; a paid reward and
 * the close button both end in Continue.
 */
#include "level_screen/PopupReward.h"

#include <functional>
#include <limits>
#include <string>

#include "core/AudioSystem.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "rewards/PopupGetGift.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
constexpr float kSlideFadeSeconds = 1.0f;
constexpr float kButtonScaleSeconds = 0.5f;
constexpr float kCloseOwnDelaySeconds = 1.0f;
}  // namespace

// The strings stand apart from the member names, so renaming a member leaves the name it is
// registered under unchanged.
void PopupReward::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("frame", frame);
    f("arrow", arrow);
    f("pontStart", pontStart);
    f("pointEnd", pointEnd);
    f("speedMove", speedMove);
    f("valueTransforms", valueTransforms);
    f("txtValue", txtValue);
    f("btnRewardX", btnRewardX);
    f("txtBtnValue", txtBtnValue);
    f("btnClose", btnClose);
    f("slide", slide);
}

// Five slots give 2, 3, 4, 3, 2: for k = 3, h is 2 and the result is 2 * 2 + 2 - 3 = 3. An even
// count ends one step higher, as four slots give 2, 3, 4, 3.
int PopupReward::Multiplier(int k, int n) {
    int h = n / 2;
    return k <= h ? k + 2 : 2 * h + 2 - k;
}

void PopupReward::Show(PopupController& controller) {
    Popup::Show(controller);
    StartRoutine(SetUp());
}

void PopupReward::Hide() {
    if (!BeginHide()) return;
    ShowBackScreen(false);
    engine::Destroy(&gameObject());
}

engine::Routine PopupReward::SetUp() {
    co_await engine::WaitSeconds(kSweepStartSeconds);
    ArrowMove();
}

void PopupReward::Start() {
    if (auto audio = AudioSystem::Instance())
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxWin), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
    if (btnRewardX) rewardClick_ = btnRewardX->onClick.Connect([this] { OnClickReward(); });
    if (btnClose) closeClick_ = btnClose->onClick.Connect([this] { Continue(); });
    // The map has to be filled first, because SetText and the claim text look their multipliers up
    // in it.
    SetDictionary();
    SetText();
    txtRoutine_ = StartRoutine(SetTxtBtnValue());
    StartRoutine(SetAnimation());
}

// An empty slot gets no entry but still uses up its k, so the other slots keep their multipliers.
void PopupReward::SetDictionary() {
    _dictionaryValue.clear();
    int n = static_cast<int>(valueTransforms.size());
    for (int k = 0; k < n; ++k)
        if (valueTransforms[k]) _dictionaryValue[valueTransforms[k].get()] = Multiplier(k, n);
}

void PopupReward::SetText() {
    for (size_t i = 0; i < txtValue.size() && i < valueTransforms.size(); ++i) {
        if (!txtValue[i]) continue;
        // A label finds its slot through its parent transform, not its index, so it must be a
        // direct child of that slot.
        auto slot = _dictionaryValue.find(txtValue[i]->transform().parent());
        if (slot != _dictionaryValue.end()) txtValue[i]->text = "x" + std::to_string(slot->second);
    }
}

engine::Routine PopupReward::SetTxtBtnValue() {
    while (true) {
        // Read again each frame because the arrow moves: near a x4 slot the text is "Claim +120",
        // from 4 * 30.
        if (txtBtnValue) txtBtnValue->text = "Claim +" + std::to_string(GetValueNearest() * kCoinsPerStep);
        co_await engine::NextFrame();
    }
}

engine::Routine PopupReward::SetAnimation() {
    if (slide) slide->alpha = 0;
    if (btnRewardX) btnRewardX->transform().SetLocalScale(engine::Vec3{0, 0, 0});
    if (btnClose) btnClose->transform().SetLocalScale(engine::Vec3{0, 0, 0});
    if (frame && !frame->skeletonData) frame.reset();  // a frame without animations stays still
    if (frame) frame->SetAnimation(0, "in", false);
    co_await engine::WaitSeconds(kAnimationDelaySeconds);
    engine::Sequence seq = engine::Tween::NewSequence(gameObject());
    if (slide) seq.Append(engine::UiTween::Alpha(*slide, 1, kSlideFadeSeconds));
    if (btnRewardX)
        seq.Append(engine::Tween::Scale(btnRewardX->transform(), 1.0f, kButtonScaleSeconds)
                       .SetEase(engine::Ease::OutBack));
    if (btnClose)
        seq.Append(engine::Tween::Scale(btnClose->transform(), 1.0f, kButtonScaleSeconds)
                       .SetEase(engine::Ease::OutBack)
                       .SetDelay(kCloseOwnDelaySeconds));
    if (!frame) co_return;
    // The wait holds its own reference and counts a vanished skeleton as finished, so it cannot
    // hang on one; frame is tested again afterwards.
    engine::Ref<engine::SkeletonAnimation> anim = frame;
    std::function<bool()> inDone = [anim] { return !anim || anim->IsComplete(0); };
    co_await engine::WaitUntil(inDone);
    if (frame) frame->SetAnimation(0, "idle", true);
}

void PopupReward::ArrowMove() {
    if (!arrow || !pontStart || !pointEnd) return;
    engine::Transform& t = arrow->transform();
    engine::Vec3 at = t.position();
    // Only x is swept: y stays as placed, and the tween runs back and forth until Stop kills it.
    t.SetPosition(engine::Vec3{pontStart->position().x, at.y, 0});
    engine::Tween::MoveX(t, pointEnd->position().x, speedMove)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

int PopupReward::GetValueNearest() const {
    if (!arrow) return 0;
    engine::Vec3 at = arrow->transform().position();
    const engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& slot : valueTransforms) {
        if (!slot) continue;
        engine::Vec3 p = slot->position();
        float dx = p.x - at.x, dy = p.y - at.y;
        // Squared distances order the slots just as real ones would, so no square root is needed.
        float d = dx * dx + dy * dy;
        if (d < best) {  // strictly: on a tie the earlier slot stays
            best = d;
            nearest = slot.get();
        }
    }
    // With no usable slot nearest is still null, which SetDictionary never stores, so the lookup
    // misses and the result is 0.
    auto found = _dictionaryValue.find(nearest);
    return found == _dictionaryValue.end() ? 0 : found->second;
}

void PopupReward::Stop() {
    if (arrow) engine::Tween::Kill(arrow->transform());
    StopRoutine(txtRoutine_);
    if (btnRewardX) btnRewardX->interactable = false;
}

void PopupReward::OnClickReward() {
    if (hiding() || !popupController || !popupController->IsInternetAvailable()) return;
    // The arrow must stand still before the amount is read, or the payout could belong to another
    // slot than the one it stops at.
    Stop();
    if (btnClose) btnClose->interactable = false;  // back when the video fails or none is ready
    int coins = GetValueNearest() * kCoinsPerStep;
    // The callbacks may outlive the popup. The coins are captured by value and paid even then,
    // while the popup itself is touched only if it still exists.
    engine::Ref<PopupReward> self(this);
    AdvertisementManager::Instance()->ShowRewardedVideo(
        [self, coins] {
            PopupGetGift::Claim({Gift(TypesGit::Coin, coins)});
            if (self) self->Continue();
        },
        [self] {
            if (self && self->btnClose) self->btnClose->interactable = true;
        });
}

void PopupReward::Continue() {
    // Reached from the close button and from the video's callback; the flag keeps the win popup
    // from being opened twice.
    if (continued_) return;
    continued_ = true;
    Stop();
    if (popupController) popupController->ShowPopup(PopupName::PopupWin, false, 0);
    Hide();
}

}  // namespace game

ENGINE_COMPONENT(game::PopupReward)
