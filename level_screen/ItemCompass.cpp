/*
 * Runs one use of the compass, from the button press to the fade of the needle. InitCompass spends
 * a compass, shows the needle and starts TweenCompassIcon, which waits for the first-use overlay
 * to go, then shows the timer and locks the booster buttons. DisableFindItem waits out
 * compassDura, undoes both and fades the needle. isFinding is true from the spend until that wait
 * ends and keeps a second run from starting.
 */
#include "level_screen/ItemCompass.h"

#include <functional>

#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemHint.h"
#include "level_screen/ItemMagnet.h"

namespace game {

namespace {
// Gives an empty reference when the scene has no such booster; SetButtonsInteractable then skips
// that button.
template <class T>
engine::Ref<engine::Button> ButtonOf() {
    T* booster = engine::FindObjectOfType<T>();
    return booster ? booster->button() : engine::Ref<engine::Button>();
}
}  // namespace

void ItemCompass::Fields(engine::Fields& f) {
    BoosterFields(f, "btnCompass", "compassNumText");
    f("loupeIcon", loupeIcon);
    f("hintButton", hintButton);
    f("magButton", magButton);
    f("NavButton", NavButton);
    f("navTimer", navTimer);
    f("compassDura", compassDura);
}

void ItemCompass::updateTextItemCompass() {
    for (ItemCompass* compass : engine::FindObjectsOfType<ItemCompass>(true)) compass->UpdateCompassNum();
}

void ItemCompass::LoadData(GameData& data) {
    firstTime = data.firstUseCompass;
}

void ItemCompass::SaveData(GameData& data) {
    data.firstUseCompass = firstTime;
}

void ItemCompass::Start() {
    Booster::Start();
    // References already set through Fields are kept; only the empty ones are searched for.
    if (!loupeIcon)
        if (auto needles = engine::FindObjectsOfType<Compass>(true); !needles.empty())
            loupeIcon = engine::Ref<Compass>(needles.front());
    if (!hintButton) hintButton = ButtonOf<ItemHint>();
    if (!magButton) magButton = ButtonOf<ItemMagnet>();
    if (!NavButton) NavButton = button_;
    if (loupeIcon && !loupeIcon->navTimerText && navTimer)
        loupeIcon->navTimerText =
            engine::Ref<engine::Text>(navTimer->GetComponentInChildren<engine::Text>(true));
    if (GameData* data = Record()) numberOff = data->compassNum;
    ShowCount(numberOff, false);
}

void ItemCompass::UpdateCompassNum() {
    GameData* data = Record();
    if (!data) return;
    numberOff = data->compassNum;
    ShowCount(numberOff, true);
}

void ItemCompass::InitCompass() {
    GameData* data = Record();
    // With none left the press leads to the purchase, and nothing below runs.
    if (!data || data->compassNum <= 0) return OpenPurchase(TypesGit::MagnifyingGlass);
    ReportUse();
    auto spawner = SpawnManager::instance;
    // The list is pruned first, so the empty test below sees what is left. That test returns
    // before the decrement, so a press with nothing to find costs no compass.
    if (spawner) Prune(spawner->spawnedItemList);
    if (isFinding || !spawner || spawner->spawnedItemList.empty() || !loupeIcon || !loupeIcon->LoupeObject())
        return ShowNothingToFind();
    isFinding = true;
    // The record is lowered first and the label takes the result: 3 becomes 2 in both.
    numberOff = --data->compassNum;
    data->isFreeAds = true;
    ShowCount(numberOff, false);
    loupeIcon->SetDuration(compassDura);
    engine::Tween::Kill(loupeIcon->gameObject());  // a fade still under way would hide the new run
    // White also brings alpha back to 1, which the fade of an earlier run left at 0.
    if (auto* sprite = loupeIcon->GetComponent<engine::SpriteRenderer>())
        sprite->color = engine::Color::White();
    loupeIcon->LoupeObject()->SetActive(true);
    if (firstTime) {
        if (loupeIcon->blackBG) loupeIcon->blackBG->SetActive(true);
        // SaveData carries this into the record, so the overlay is shown for the first use only.
        firstTime = false;
    }
    StartRoutine(TweenCompassIcon());
}

// A missing needle or overlay counts as gone, so the wait in TweenCompassIcon cannot hang on it.
bool ItemCompass::OverlayGone() const {
    return !loupeIcon || !loupeIcon->blackBG || !loupeIcon->blackBG->activeInHierarchy();
}

void ItemCompass::SetButtonsInteractable(bool on) {
    for (auto* b : {&hintButton, &magButton, &NavButton})
        if (*b) (*b)->interactable = on;
}

engine::Routine ItemCompass::TweenCompassIcon() {
    std::function<bool()> overlayGone = [this] { return OverlayGone(); };
    co_await engine::WaitUntil(overlayGone);
    if (navTimer) navTimer->SetActive(true);
    SetButtonsInteractable(false);
    // The run's time starts here, so reading the overlay takes nothing from compassDura.
    StartRoutine(DisableFindItem());
}

engine::Routine ItemCompass::DisableFindItem() {
    co_await engine::WaitSeconds(compassDura);
    isFinding = false;
    if (navTimer) navTimer->SetActive(false);
    SetButtonsInteractable(true);
    if (loupeIcon) {
        // The callback holds its own reference and tests it, as the needle may be gone when the
        // fade ends.
        engine::Ref<Compass> needle = loupeIcon;
        if (auto* sprite = needle->GetComponent<engine::SpriteRenderer>()) {
            engine::Tween::To(
                *sprite, [](engine::SpriteRenderer& s) { return s.color.a; },
                [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.0f, kFadeSeconds)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([needle] {
                    if (auto loupe = needle ? needle->LoupeObject() : engine::Ref<engine::GameObject>())
                        loupe->SetActive(false);
                });
        } else if (auto loupe = needle->LoupeObject()) {
            // Without a sprite there is nothing to fade, so the loupe is hidden at once.
            loupe->SetActive(false);
        }
    }
    co_await engine::WaitSeconds(kFreeAdsAfter);
    // The flag set at the spend stays on through the run and for kFreeAdsAfter seconds more; the
    // record is fetched again after the waits.
    if (GameData* data = Record()) data->isFreeAds = false;
}

}  // namespace game

ENGINE_COMPONENT(game::ItemCompass)
ENGINE_METHOD(game::ItemCompass, InitCompass)
