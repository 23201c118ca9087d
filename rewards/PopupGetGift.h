#pragma once
// The claim popup ("PopupClaim"): one icon with its count per reward kind, optionally a gift box that
// opens first, the icons' fly-in, then one burst per reward toward its counter; each reward enters the
// record when its burst arrives. It has no close button: it hides by itself after the last burst.
//
//   popups->ShowPopup(PopupName::PopupClaim, false, 0);
//   PopupGetGift::instance->GetItemNoGift(gifts, onDone);           // no box
//   StartRoutine(PopupGetGift::instance->GetGift(gifts));           // with the box
//
// The whole sequence runs on this popup, so a caller that goes away early leaves it to finish. Every
// reward is held as pending from the call on and credited exactly once (see PendingGrant).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Popup.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/Gift.h"
#include "rewards/PendingGrant.h"

namespace game {

class PopupGetGift : public Popup {
public:
    static constexpr float kOpenHoldSeconds = 0.75f;  // after the box starts opening
    static constexpr float kRiseHoldSeconds = 0.7f;   // the icons wait risen
    static constexpr float kDropSeconds = 0.5f;       // the icons drop back to the middle
    static constexpr float kBurstGapSeconds = 1;      // between bursts, and after the last
    static constexpr float kActionWaitSeconds = 1;    // before the completion action

    // The claim popup made last.
    static engine::Ref<PopupGetGift> instance;

    engine::Ref<engine::SkeletonAnimation> giftBox;
    std::string giftBoxIn = "in", giftBoxOpen = "open";
    engine::Ref<engine::RectTransform> itemGroup;  // carries a fading group
    engine::Ref<engine::Transform> targetMove;     // the height the icons rise to
    float timeDoFade = 0.5f;                       // seconds of the fade in and rise
    engine::Ref<engine::GameObject> magnet, lightBulb, coin, magnifyingGlass, key;
    engine::Ref<engine::Text> txNumberOffMagnet, txtNumberOffLightBulb, txtNumberOffCoin,
        txtNumberOffMagnifyingGlass, txtKey;
    engine::Ref<engine::ParticleSystem> pImageMagnet, pImageLightBulb, pImageCoin, pImageMagnifyingGlass,
        pImageKey;
    // Given to the coin and key bursts at run time: the screen's counters when there are some.
    engine::Ref<engine::Transform> attractorCoin, attractorKey;

    std::vector<Gift> listGifts;
    std::function<void()> Action;

    // Opens the claim popup and grants gifts without the box; when no claim popup can be made the
    // gifts go into the record at once and actionComplete runs.
    static void Claim(const std::vector<Gift>& gifts, std::function<void()> actionComplete = {});
    // The same with the gift box first, its part run on host; without the box (Claim) while host is
    // inactive, e.g. hidden during a video.
    static void ClaimWithBox(engine::Component& host, const std::vector<Gift>& gifts);

    void Show(PopupController& controller) override;
    // Grant without the gift box; actionComplete may be empty. A second grant on one popup is refused.
    void GetItemNoGift(const std::vector<Gift>& gifts, std::function<void()> actionComplete = {});
    // Grant with the gift box first; the box part runs on this popup, the caller's routine waits for it.
    engine::Routine GetGift(std::vector<Gift> gifts);
    // The grant of one reward into the record.
    void SetData(TypesGit typesGit, int numberOff);

    // Set once a grant has begun.
    bool granting() const { return granting_; }
    // The rewards of this popup not yet in the record.
    int pendingCount() const;

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Row = std::tuple<engine::Ref<engine::GameObject>, engine::Ref<engine::Text>,
                           engine::Ref<engine::ParticleSystem>>;

    // False when this popup already grants.
    bool Begin(const std::vector<Gift>& gifts);
    void BuildMap();
    void ShowGifts();
    void FlyIn();
    engine::Routine OpenBox();
    engine::Routine Bursts();
    // False when the gift has no burst: its step takes no time.
    bool Burst(size_t index);
    void CreditRemaining();

    std::map<TypesGit, Row> _giftUiMap;
    std::vector<std::shared_ptr<PendingGrant>> pending_;  // one per gift, null for a kind without a row
    std::vector<engine::Connection> arrivals_;
    engine::RoutineHandle sequence_;
    bool granting_ = false;
    bool flying_ = false;
};

}  // namespace game
