#pragma once
// The coin stack's popup ("PopupCoinStack"): a rewarded video for 65 coins through the claim popup, or
// skip for 5 coins at once, flown to the level screen's coin counter. Skip pays once; after a failed or
// missing video both buttons work again, so the popup can always be left.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class PopupCoinStack : public Popup {
public:
    static constexpr int kVideoCoins = 65, kSkipCoins = 5;

    engine::Ref<engine::Button> watchBtn, skipBtn;
    engine::Ref<engine::Image> imgCoin;  // where the skip's coins start

    void Watch();
    void Skip();

    bool videoPending() const { return videoPending_; }

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void SetButtons(bool pressable);
    void VideoEnded(bool watched);

    engine::Connection watchClick_, skipClick_;
    bool videoPending_ = false;
};

}  // namespace game
