/*
 * Runs a daily ladder of chests, each opened by a rewarded video. The position lives in the game
 * record; _currentIndex is a copy that SetUi refreshes for the button and the cells. Enabling the
 * popup starts the countdown, resets the ladder on a new date and draws it. A tap asks for a
 * video, and its success callback pays from the record and advances it, then redraws if the popup
 * still exists. Midnight goes through the same reset and redraw.
 */
#include "daily/PopupChest.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "daily/ChestUtility.h"
#include "daily/MidnightCountdown.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "rewards/PopupGetGift.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
constexpr int kChestKinds = 7;  // LightBulb to SpecialGift3

GameData* Record() {
    return DataManager::Record();
}
}  // namespace

void PopupChest::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("elementGiftChests", elementGiftChests);
    f("spriteGift", spriteGift);
    f("btnFree", btnFree);
    f("btnClose", btnClose);
    f("txtTime", txtTime);
    f("_localizedTime", _localizedTime);
}

void PopupChest::Awake() {
    instance = engine::Ref<PopupChest>(this);
}

int PopupChest::Limit() const {
    return std::min(kMaxChestsPerDay, static_cast<int>(elementGiftChests.size()));
}

// StartDay comes before SetUi so that the drawing reads an index already reset for the new date.
// The Connected tests keep one handler a button, however often the popup is enabled.
void PopupChest::OnEnable() {
    StartCountdown();
    StartDay();
    SetUi();
    if (btnFree && !freeClick_.Connected()) freeClick_ = btnFree->onClick.Connect([this] { FreeOnClick(); });
    if (btnClose && !closeClick_.Connected()) closeClick_ = btnClose->onClick.Connect([this] { Hide(); });
}

void PopupChest::OnDisable() {
    localizedTime_.Disconnect();
    if (txtTime)
        if (auto* countdown = txtTime->gameObject().GetComponent<MidnightCountdown>()) countdown->Stop();
}

// The date is saved along with the reset, so a later call on the same date returns early and keeps
// the progress made since.
void PopupChest::StartDay() {
    if (!ChestUtility::IsNewDay()) return;
    ChestUtility::SaveDayNow();
    if (GameData* data = Record()) data->currentIndexChest = 0;
    _currentIndex = 0;
    for (auto& cell : elementGiftChests)
        if (cell) cell->Init(false);
}

void PopupChest::SetUi() {
    const GameData* data = Record();
    _currentIndex = data ? data->currentIndexChest : 0;
    if (btnFree) btnFree->gameObject().SetActive(_currentIndex < Limit());
    // Cells before the index get true: with an index of 3, cells 0, 1 and 2 do and cell 3 is the
    // next to open.
    for (size_t i = 0; i < elementGiftChests.size(); ++i)
        if (elementGiftChests[i]) elementGiftChests[i]->Init(static_cast<int>(i) < _currentIndex);
}

engine::Ref<engine::Sprite> PopupChest::TypeGiftToSprite(TypesGit kind) const {
    int i = static_cast<int>(kind);
    if (i < 0 || i >= kChestKinds || size_t(i) >= spriteGift.size()) {
        engine::Log::Info("Error in popupChest ");
        return {};
    }
    return spriteGift[size_t(i)];
}

void PopupChest::UpdateTime(const std::string& text) {
    if (txtTime) txtTime->text = text;
}

void PopupChest::StartCountdown() {
    if (!txtTime) return;
    // Dropping the old subscription makes the first step of the new run subscribe again.
    localizedTime_.Disconnect();
    auto* countdown = txtTime->gameObject().GetOrAddComponent<MidnightCountdown>();
    engine::Ref<PopupChest> self(this);
    countdown->Run(
        [self](const std::string& left) {
            if (!self) return;
            self->_localizedTime.SetArguments(left);
            // The first step subscribes; later steps only refresh the string with the new
            // argument.
            if (self->localizedTime_.Connected()) {
                self->_localizedTime.RefreshString();
                return;
            }
            self->UpdateTime("Available in: " + left);  // until the localisation answers
            self->localizedTime_ = self->_localizedTime.Subscribe([self](const std::string& text) {
                // An empty answer is ignored, so the text already on the label stays.
                if (self && !text.empty()) self->UpdateTime(text);
            });
        },
        [self] {
            if (!self) return;
            self->StartDay();  // midnight: a new ladder
            self->SetUi();
            self->StartCountdown();
        });
}

void PopupChest::FreeOnClick() {
    if (hiding() || videoPending_ || _currentIndex >= Limit()) return;
    auto popups = PopupController::Instance();
    auto ads = AdvertisementManager::Instance();
    if (!popups || !ads || !popups->IsInternetAvailable()) return;
    // Set before the request, so a second tap is refused until one of the two callbacks clears it.
    videoPending_ = true;
    // The cells' lists as they are now: the grant reads the index again, and may come after this
    // popup has gone.
    std::vector<GiftList> lists;
    // A missing cell still adds an empty list, which keeps list positions equal to ladder indexes.
    for (int i = 0; i < Limit(); ++i)
        lists.push_back(elementGiftChests[size_t(i)] ? elementGiftChests[size_t(i)]->giftChest : GiftList{});
    engine::Ref<PopupChest> self(this);
    ads->ShowRewardedVideo(
        [self, lists] {
            if (auto manager = AdvertisementManager::Instance())
                manager->forceAdsCountdown += kForceAdsDelaySeconds;
            GameData* data = Record();
            int index = data ? data->currentIndexChest : 0;
            // The index is the one in the record at this moment: if midnight reset it during the
            // video, the first list is paid. An index past the last list pays nothing.
            if (data && index >= 0 && index < static_cast<int>(lists.size())) {
                PopupGetGift::Claim(lists[size_t(index)]);
                data->currentIndexChest = index + 1;
            }
            // Payment and progress are done by now; what follows only touches the popup.
            if (!self) return;
            self->videoPending_ = false;
            self->SetUi();
        },
        [self] {
            engine::Log::Info("Fail to show full ad");
            if (self) self->videoPending_ = false;
        });
}

}  // namespace game

ENGINE_COMPONENT(game::PopupChest)
