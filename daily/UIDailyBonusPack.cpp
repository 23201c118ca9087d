/*
 * Switches a calendar cell between its three looks and animates its reward picture. SetAsCurrent,
 * SetLock and SetUnLock go through Look for the visible parts, while the pulse and the rise both
 * act on the box that Box finds. Enabling the cell parks that box above its place, and
 * AminMoveBoxUp or StopPulse brings it down to y = 0.
 */
#include "daily/UIDailyBonusPack.h"

#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTween.h"

namespace game {

void UIDailyBonusPack::Fields(engine::Fields& f) {
    f("cellType", type);  // "type" names the component in data
    f("selectImage", selectImage);
    f("currentImage", currentImage);
    f("normalImage", normalImage);
    f("dayText", dayText);
    f("rewardBox", rewardBox);
    f("Claimbg", Claimbg);
    f("rewardObjects", rewardObjects);
    f("tagVip", tagVip);
    f("spGiftVip", spGiftVip);
    f("localStringDay", localStringDay);
    f("rewardBoxRectTransform", rewardBoxRectTransform);
}

void UIDailyBonusPack::Awake() {
    Box();
}

void UIDailyBonusPack::OnEnable() {
    if (engine::RectTransform* box = Box()) box->SetAnchoredPosition({box->anchoredPosition().x, kBoxStartY});
}

// Looks the transform up on first use and keeps it, so a cell whose data names only rewardBox
// works too. Null when there is neither, which callers check.
engine::RectTransform* UIDailyBonusPack::Box() {
    if (!rewardBoxRectTransform && rewardBox)
        rewardBoxRectTransform =
            engine::Ref<engine::RectTransform>(rewardBox->gameObject().GetComponent<engine::RectTransform>());
    return rewardBoxRectTransform.get();
}

void UIDailyBonusPack::Look(bool current, bool claimed) {
    if (currentImage) currentImage->SetActive(current);
    if (normalImage) normalImage->SetActive(!current);
    if (rewardBox) rewardBox->gameObject().SetActive(true);
    if (rewardObjects) rewardObjects->SetActive(claimed);
    if (Claimbg) Claimbg->SetActive(claimed);
    if (tagVip) tagVip->SetActive(vip());
}

void UIDailyBonusPack::SetAsCurrent(const engine::Ref<engine::Sprite>& sprite) {
    Look(true, false);
    if (sprite) SetSprite(sprite);  // without the reward pictures the scene's stays
    engine::RectTransform* box = Box();
    if (!box) return;
    // A pulse stopped midway can leave the box enlarged, so the scale goes back to 1 before the
    // new punch takes it as its base.
    engine::Tween::Kill(*box);
    box->SetLocalScale({1, 1, 1});
    engine::Tween::PunchScale(*box, {0.1f, 0.1f, 0.1f}, kPulseSeconds, 1, 1)
        .SetDelay(kPulseDelay)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIDailyBonusPack::SetLock() {
    Look(false, false);
    // A plain later cell, or a vip one without this picture, keeps the sprite it already has.
    if (vip() && spGiftVip) SetSprite(spGiftVip);
}

void UIDailyBonusPack::SetUnLock() {
    Look(false, true);
}

void UIDailyBonusPack::SetSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (rewardBox) rewardBox->sprite = sprite;
}

void UIDailyBonusPack::SetTextDay(int day) {
    localStringDay.SetArguments(day);
    engine::Ref<UIDailyBonusPack> self(this);
    // Holding the connection in day_ means a later call replaces this handler. The refresh comes
    // after it so that the handler gets the text for the new day.
    day_ = localStringDay.Subscribe([self](const std::string& text) {
        if (self) self->SetTxtDay(text);
    });
    localStringDay.RefreshString();
}

void UIDailyBonusPack::SetTxtDay(const std::string& text) {
    if (dayText) dayText->text = text;
}

void UIDailyBonusPack::SetEventOnclick(std::function<void()> action) {
    auto* button = selectImage ? selectImage->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button) click_ = button->onClick.Connect(std::move(action));
}

void UIDailyBonusPack::StopPulse() {
    engine::RectTransform* box = Box();
    if (!box) return;
    engine::Tween::Kill(*box);
    box->SetLocalScale({1, 1, 1});
    box->SetAnchoredPosition({box->anchoredPosition().x, 0});
}

engine::Routine UIDailyBonusPack::AminMoveBoxUp(float time) {
    engine::Ref<UIDailyBonusPack> self(this);  // the routine runs on the panel, which may outlive the cell
    engine::RectTransform* box = Box();
    if (!box) co_return;
    engine::Tween::Kill(*box);
    // Set again although OnEnable did so, because the box may have moved since, for example
    // through StopPulse.
    box->SetAnchoredPosition({box->anchoredPosition().x, kBoxStartY});
    co_await engine::WaitSeconds(time);
    // The cell or its box may be gone after the wait, so both are looked up anew and the old
    // pointer is not reused.
    if (!self || !(box = self->Box())) co_return;
    engine::UiTween::AnchoredPosition(*box, {box->anchoredPosition().x, 0}, kBoxRiseSeconds)
        .SetEase(engine::Ease::OutElastic);
}

ENGINE_COMPONENT(UIDailyBonusPack)

}  // namespace game
