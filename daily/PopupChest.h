#pragma once
// The chest ladder ("PopupChest"): up to 15 chests a day, opened one after another, each after a
// rewarded video, each paying its own list through the claim popup. The ladder starts again at its
// first chest on another local date (ChestUtility). A countdown to midnight shows below.
#include <string>
#include <vector>

#include "core/Popup.h"
#include "daily/ElementGiftChest.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Signal.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PopupChest : public Popup {
public:
    static constexpr int kMaxChestsPerDay = 15;
    static constexpr float kForceAdsDelaySeconds = 20;  // added to the forced-interstitial countdown

    static inline engine::Ref<PopupChest> instance;  // the one made last

    std::vector<engine::Ref<ElementGiftChest>> elementGiftChests;  // in ladder order
    // LightBulb, Magnet, MagnifyingGlass, Coin, SpecialGift1, SpecialGift2, SpecialGift3.
    std::vector<engine::Ref<engine::Sprite>> spriteGift;
    engine::Ref<engine::Button> btnFree, btnClose;
    engine::Ref<engine::Text> txtTime;
    engine::LocalizedString _localizedTime;  // one argument: the time left

    // Chests a day can open: the smaller of 15 and the number of cells.
    int Limit() const;
    int currentIndex() const { return _currentIndex; }

    // Offline: the no-internet popup. Online: a rewarded video; its success pays the cell at the
    // record's index (read again then) even when this popup has gone meanwhile. A failed video spends
    // nothing. Taps while a video is asked for are ignored.
    void FreeOnClick();
    void SetUi();
    engine::Ref<engine::Sprite> TypeGiftToSprite(TypesGit kind) const;
    void UpdateTime(const std::string& text);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartDay();
    void StartCountdown();

    int _currentIndex = 0;
    bool videoPending_ = false;
    engine::Connection freeClick_, closeClick_, localizedTime_;
};

}  // namespace game
