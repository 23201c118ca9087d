/*
 * Drives a calendar of daily bonuses: which cell is due, whether it can be claimed today, and what
 * it pays. DailyBonusUtility holds the day index and the availability, while the list of gift
 * kinds is kept in the game record. Awake binds the cells and buttons, Start loads or draws the
 * kinds, and from then on Show is the one place that brings buttons, countdown and cells into line
 * with the current state. Both claim paths meet in Claim, which pays, stores the time, moves the
 * day on and shows the result.
 */
#include "daily/PopupDailyBonus.h"

#include <algorithm>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "core/TypeTask.h"
#include "daily/DailyBonusUtility.h"
#include "daily/DailyTaskManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "rewards/PopupGetGift.h"
#include "rewards/RewardHelper.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
constexpr float kSpriteDelay = 0.01f;  // seconds of real time after the first show

GameData* Record() {
    return DataManager::Record();
}
}  // namespace

void PopupDailyBonus::Fields(engine::Fields& f) {
    f("packTransform", packTransform);
    f("nextRewardTime", nextRewardTime);
    f("claimBtn", claimBtn);
    f("claimBtnX2", claimBtnX2);
}

void PopupDailyBonus::Awake() {
    // Cells and buttons are bound here once, however often the panel is shown.
    dailyBonusUIPack.clear();
    // The order in which the cells are found is the day order: the cell at index 0 is labelled day
    // 1 and shows the first kind. The argument true takes in inactive cells as well.
    if (packTransform)
        for (UIDailyBonusPack* cell :
             packTransform->gameObject().GetComponentsInChildren<UIDailyBonusPack>(true))
            dailyBonusUIPack.emplace_back(cell);
    engine::Ref<PopupDailyBonus> self(this);
    for (size_t i = 0; i < dailyBonusUIPack.size(); ++i) {
        // A tap on any cell claims the current day, not the day of the cell that was tapped.
        dailyBonusUIPack[i]->SetEventOnclick([self] {
            if (self) self->ClaimButtonPressed();
        });
        dailyBonusUIPack[i]->SetTextDay(int(i) + 1);
    }
    if (claimBtn)
        clicks_.push_back(claimBtn->onClick.Connect([self] {
            if (self) self->ClaimButtonPressed();
        }));
    if (claimBtnX2)
        clicks_.push_back(claimBtnX2->onClick.Connect([self] {
            if (self) self->X2BonusPressed();
        }));
}

void PopupDailyBonus::OnEnable() {
    // The rises are staggered by index: cell 0 starts at once, cell 4 after 4 * 0.05 = 0.2
    // seconds.
    for (size_t i = 0; i < dailyBonusUIPack.size(); ++i)
        if (dailyBonusUIPack[i]) StartRoutine(dailyBonusUIPack[i]->AminMoveBoxUp(kBoxUpStep * float(i)));
    // The first enable comes before Start, when no kinds are loaded yet, so Start makes that first
    // call to Show itself.
    if (started_) Show();
}

void PopupDailyBonus::Start() {
    if (GameData* data = Record(); data && !data->typesGitsDailyBonus.empty()) {
        // Kinds already in the record are reused, so the calendar keeps the same gifts from one
        // run to the next.
        _listTypeGift = data->typesGitsDailyBonus;
    } else {
        // One random kind begins the list and the loop then appends kDays times. The result is
        // stored in the record at once; without a record it lasts only as long as this panel.
        _listTypeGift = {RewardHelper::RandomType()};
        for (int i = 0; i < DailyBonusUtility::kDays; ++i) RandomTypeGitToList();
        if (data) data->typesGitsDailyBonus = _listTypeGift;
    }
    started_ = true;
    Show();
    engine::Ref<PopupDailyBonus> self(this);
    engine::Tween::DelayedCall(
        gameObject(), kSpriteDelay,
        [self] {
            if (self) self->SetUpSpriteGift();
        },
        true);
}

void PopupDailyBonus::Update() {
    // A claim elsewhere, or a date that moved on without a countdown to say so.
    if (started_ && available_ != DailyBonusUtility::Available()) Show();
}

void PopupDailyBonus::OnApplicationFocus(bool focus) {
    if (focus && started_) Show();
}

void PopupDailyBonus::OnApplicationPause(bool paused) {
    if (!paused && started_) Show();
}

void PopupDailyBonus::RandomTypeGitToList() {
    DailyBonusUtility::AppendRandomKind(_listTypeGift);
}

// The day must index both the cells and the kinds, since a claim reads both. Past the last day
// this is false even when the date itself would allow a claim.
bool PopupDailyBonus::CanClaim() const {
    int day = DailyBonusUtility::GetCurrentDay();
    return day >= 0 && day < int(dailyBonusUIPack.size()) && day < int(_listTypeGift.size()) &&
           DailyBonusUtility::Available();
}

UIDailyBonusPack* PopupDailyBonus::Cell(int index) const {
    if (index < 0 || index >= int(dailyBonusUIPack.size())) return nullptr;
    return dailyBonusUIPack[size_t(index)].get();
}

void PopupDailyBonus::Show() {
    available_ = DailyBonusUtility::Available();
    // This must come before the countdown is run, because Run starts nothing on a label that is
    // inactive in the hierarchy.
    if (nextRewardTime) nextRewardTime->SetActive(!available_);
    engine::Text* label =
        nextRewardTime ? nextRewardTime->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (label) {
        auto* countdown = label->gameObject().GetOrAddComponent<MidnightCountdown>();
        if (available_) {
            countdown->Stop();
        } else {
            engine::Ref<PopupDailyBonus> self(this);
            engine::Ref<engine::Text> text(label);
            countdown->Run(
                [text](const std::string& shown) {
                    if (text) text->text = shown;
                },
                [self] {
                    // Showing again at midnight tests availability afresh: it either brings the
                    // buttons back or starts another countdown.
                    if (self) self->Show();
                });
        }
    }
    // CanClaim and not available_ decides here, so that no button appears once the calendar has
    // run out of cells.
    bool buttons = CanClaim();
    if (claimBtn) claimBtn->gameObject().SetActive(buttons);
    if (claimBtnX2) claimBtnX2->gameObject().SetActive(buttons);
    UpdateDailyBonusUIPack();
}

void PopupDailyBonus::UpdateDailyBonusUIPack() {
    int current = DailyBonusUtility::GetCurrentDay();
    if (current < 0 || current >= int(dailyBonusUIPack.size())) return;
    for (int i = 0; i < int(dailyBonusUIPack.size()); ++i) {
        UIDailyBonusPack* cell = Cell(i);
        if (!cell) continue;
        if (i < current)
            cell->SetUnLock();
        else if (i == current)
            cell->SetAsCurrent(i < int(_listTypeGift.size())
                                   ? ChangeTypeGiftToSprite(_listTypeGift[size_t(i)])
                                   : engine::Ref<engine::Sprite>());
        else
            cell->SetLock();
    }
}

void PopupDailyBonus::SetUpSpriteGift() {
    // Only past days and the current one get a picture. The minimum keeps the index on a cell:
    // with 21 cells and a current day of 21, last is 20.
    int last = std::min(DailyBonusUtility::GetCurrentDay(), int(dailyBonusUIPack.size()) - 1);
    for (int i = 0; i <= last && i < int(_listTypeGift.size()); ++i)
        if (UIDailyBonusPack* cell = Cell(i))
            cell->SetSprite(ChangeTypeGiftToSprite(_listTypeGift[size_t(i)]));
}

engine::Ref<engine::Sprite> PopupDailyBonus::ChangeTypeGiftToSprite(TypesGit type) {
    auto res = ResManager::Instance();
    return res ? RewardHelper::ChangeTypeGiftToSprite(type, *res) : engine::Ref<engine::Sprite>();
}

void PopupDailyBonus::ClaimButtonPressed() {
    if (!CanClaim()) return;
    Claim(1);
    DailyTaskManager::Report(TypeTask::ClaimDailyReward);
}

void PopupDailyBonus::X2BonusPressed() {
    auto popups = PopupController::Instance();
    if (!popups || !popups->IsInternetAvailable()) return;  // the no-internet popup is open
    // Tested before the video is requested, so that nobody watches one for a day already claimed;
    // OnVideoRewarded tests once more.
    if (!CanClaim()) return;
    auto ads = AdvertisementManager::Instance();
    if (!ads) return;
    engine::Ref<PopupDailyBonus> self(this);
    // The second callback is null, so a failed video changes nothing and the day stays claimable.
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->OnVideoRewarded();
        },
        nullptr, self);
}

void PopupDailyBonus::OnVideoRewarded() {
    // Another claim may have been made while the video played, or the last day paid.
    if (CanClaim()) Claim(2);
}

void PopupDailyBonus::Claim(int multiplier) {
    // The order matters: stopping the pulse and paying both read the current day, so the day may
    // move on only after them. The final Show then finds the new availability.
    if (UIDailyBonusPack* cell = Cell(DailyBonusUtility::GetCurrentDay())) cell->StopPulse();
    ReceiveDailyBonus(multiplier);
    DailyBonusUtility::SaveLastReceiveTimeAsPresent();
    DailyBonusUtility::SetCurrentDay(1);
    UpdateDailyBonusUIPack();
    Show();
}

void PopupDailyBonus::ReceiveDailyBonus(int multiplier) {
    int day = DailyBonusUtility::GetCurrentDay();
    UIDailyBonusPack* cell = Cell(day);
    if (!cell || day >= int(_listTypeGift.size())) return;
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
    TypesGit kind = _listTypeGift[size_t(day)];
    // Coins pay 50 whether the claim is plain or doubled; other kinds pay 1 or 2. A VIP cell
    // triples that: 150 coins, or 2 * 3 = 6 of another kind on a doubled claim.
    int amount = kind == TypesGit::Coin ? kCoinAmount : multiplier;
    if (cell->vip()) amount *= kVipFactor;
    std::vector<Gift> gifts{Gift(kind, amount)};
    // The size test makes sure that index 10 exists; with a shorter list the tenth day pays its
    // single gift.
    if (day == kTwoGiftDay && _listTypeGift.size() > size_t(kTwoGiftDay + 1)) {
        gifts.emplace_back(_listTypeGift[size_t(kTwoGiftDay + 1)], amount);
        cell->SetUnLock();
    }
    PopupGetGift::ClaimWithBox(*this, gifts);
}

void PopupDailyBonus::Close() {
    // Only the pulse is stopped here; the panel itself is not hidden.
    if (!gameObject().activeInHierarchy()) return;
    if (UIDailyBonusPack* cell = Cell(DailyBonusUtility::GetCurrentDay())) cell->StopPulse();
}

ENGINE_COMPONENT(PopupDailyBonus)

}  // namespace game

ENGINE_METHOD(game::PopupDailyBonus, ClaimButtonPressed)
ENGINE_METHOD(game::PopupDailyBonus, X2BonusPressed)
ENGINE_METHOD(game::PopupDailyBonus, Close)
