#pragma once
// Too few coins: a rewarded video pays 40 coins through the claim popup, or the player closes it.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"

namespace game {

class PopupOutOfCoin : public Popup {
public:
    static constexpr int kVideoCoins = 40;
    static inline engine::Ref<PopupOutOfCoin> instance;  // the one made last

    engine::Ref<engine::Button> btnBuy;  // watch a video
    engine::Ref<engine::Button> btnClose;

    // Offline: the no-internet popup on top. Online: the video; its success grants even when this popup
    // has gone meanwhile, and then touches nothing of it.
    void WatchVideo();

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Connection buyClick_, closeClick_;
};

}  // namespace game
