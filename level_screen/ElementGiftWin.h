#pragma once
// One gift box of the gift boxes popup: pops in, opens for a key (checked at the tap, spent at the
// reveal 0.85 s later), shows the drawn reward and grants it when its flight lands. A reward in flight is
// granted exactly once: on landing, or earlier when the box goes or the app goes to the background.
#include <memory>

#include "core/TypesGit.h"
#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class PopupGiftWin;

class ElementGiftWin : public engine::Component {
public:
    static constexpr float kPopInSeconds = 0.7f;
    static constexpr float kBurstDelaySeconds = 0.7f;    // from the tap
    static constexpr float kRevealDelaySeconds = 0.15f;  // after the burst
    static constexpr float kBurstLifeSeconds = 2.0f;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Template> particleSystem;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> imageGift;
    engine::Ref<engine::Text> txtNumberOff;
    engine::Ref<PopupGiftWin> giftWinManager;
    int numberOff = 0;
    TypesGit typesGit = TypesGit::Coin;
    float shakeDuration = 3;  // seconds
    float shakeStrength = 8;  // canvas units
    int shakeVibrato = 15;
    engine::Vec3 particleScale{57.8f, 57.8f, 57.8f};

    // Pop-in after timeDelay seconds; the box belongs to popupGiftWin from now on.
    void AnimInit(float timeDelay, PopupGiftWin& popupGiftWin);
    void OnClickButtonHandler();
    // Adds numberOff of the kind to the record; other kinds grant nothing.
    void SetData(TypesGit type, int number);

    // Between the tap and the reveal.
    bool opening() const { return opening_; }
    bool revealed() const { return revealed_; }

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct PendingGrant {
        TypesGit type = TypesGit::Coin;
        int number = 0;
        bool done = false;
    };

    engine::Routine OnclickButton(int rangeMinBooster, int rangeMaxBooster, int rangeMinCoin,
                                  int rangeMaxCoin);
    void Reveal(int rangeMinBooster, int rangeMaxBooster, int rangeMinCoin, int rangeMaxCoin);
    void Burst();
    void GrantPending();
    engine::Transform* AttracterTarget(TypesGit type) const;

    engine::Connection click_;
    std::shared_ptr<PendingGrant> pending_;
    bool tapped_ = false;
    bool opening_ = false;
    bool revealed_ = false;
};

}  // namespace game
