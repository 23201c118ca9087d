#pragma once
// The booster tutorial after its introduction popup: the highlight closes on the booster's button, the
// player's tap opens it again from the light bulb's button, and the booster is used once, as its own
// press would (one spent, or the offer when none is left).
#include "core/TypesGit.h"
#include "level_screen/ItemCompass.h"
#include "level_screen/ItemHint.h"
#include "level_screen/ItemMagnet.h"
#include "level_screen/UIGame.h"
#include "tutorial/Tut.h"

namespace game {

class TutBoosterLightBulb : public Tut {
public:
    static constexpr float kButtonScale = 0.04f, kMoveSeconds = 0.7f;

    engine::Ref<UIGame> _uiGame;
    game::TypesGit typesGit = game::TypesGit::LightBulb;  // the kind introduced
    engine::Ref<ItemHint> iemHint;
    engine::Ref<ItemMagnet> iemHMagnet;
    engine::Ref<ItemCompass> itemCompass;

    void Init(game::TypesGit typesGit);
    void Step1();
    void InteractableButton();
    void OnClickStep1();
    void OutTut() override;

    void Fields(engine::Fields& f) override;

private:
    engine::Vec3 ButtonPosition(game::TypesGit kind) const;
};

}  // namespace game
