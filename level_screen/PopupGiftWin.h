#pragma once
// The gift boxes after a won episode: each box opens for one key and reveals coins or a booster. While
// keys are held only the boxes and the shop act; with no key left, or no closed box left, close (to the
// coin multiplier) shows, and with no key the video for two more keys.
#include <vector>

#include "core/Popup.h"
#include "core/TypesGit.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Text.h"

namespace game {

class ElementGiftWin;

// One weight of the reward draw.
struct Ratio {
    TypesGit type = TypesGit::Coin;
    int ratio = 0;

    void Fields(engine::Fields& f);
};

class PopupGiftWin : public Popup {
public:
    static constexpr float kPopInDelaySeconds = 1.0f;
    static constexpr float kPopInStepSeconds = 0.1f;
    static constexpr int kVideoKeys = 2;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Text> txtKey;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Button> btnShop;
    std::vector<engine::Ref<ElementGiftWin>> giftTransforms;  // boxes not yet tapped
    std::vector<int> indexGifts;
    engine::Ref<engine::Transform> boosterAtractter;
    engine::Ref<engine::Transform> coinAttracter;
    std::vector<Ratio> ratios;
    engine::Ref<engine::FadingGroup> outOffKey;
    bool toating = false;
    // The reward pictures by kind.
    engine::Ref<engine::Sprite> sprite_Hint, sprite_Magnet, sprite_Compass, sprite_Coin;

    void UpdateKeyText(int numberOff);
    // The weighted draw with r uniform in [0, 1]; r = 1 or all weights 0 draws the first entry.
    TypesGit RandomTypeGift();
    TypesGit RandomTypeGift(float r) const;
    engine::Ref<engine::Sprite> TypeGiftToSprite(TypesGit type) const;
    void InitGiftAnimations();
    int RandomIndex();
    void PlayOutOffKey();
    void OnClickReward();
    void OnClickClose();

    // Called by the boxes: a key is free when the keys held exceed the boxes being opened.
    bool TakeKeyForOpening(ElementGiftWin& box);
    // The box has revealed: its key is spent; the way out shows when no key or no closed box is left.
    void Revealed(ElementGiftWin& box);
    void CoinGranted(int total);

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine OutOffKey();
    void ShowWayOut();
    bool AnyClosedBox() const;
    void SetVideoPending(bool pending);

    engine::Connection keyChanged_, closeClick_, rewardClick_, shopClick_;
    int opening_ = 0;  // boxes between tap and reveal
    bool videoPending_ = false;
};

}  // namespace game
