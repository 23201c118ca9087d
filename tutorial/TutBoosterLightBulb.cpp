/*
 * Leads the player to one booster button and then sets that booster off. Init closes the highlight
 * on the button, the end of that move enables the tap, the tap opens the highlight again, and the
 * end of the opening calls OutTut. OutTut starts the booster and marks its tutorial as done in the
 * save record. typesGit, set by Init, decides the button, the booster and the flag.
 */
#include "tutorial/TutBoosterLightBulb.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
template <class T>
void FindBooster(engine::Ref<T>& booster, const engine::Ref<T>& onScreen) {
    // A booster assigned in the data wins, then the screen's own, then a search of the scene; the
    // result may still be empty.
    if (booster) return;
    booster = onScreen ? onScreen : engine::Ref<T>(engine::FindObjectOfType<T>());
}
}  // namespace

void TutBoosterLightBulb::Fields(engine::Fields& f) {
    Tut::Fields(f);
    f("iemHint", iemHint);
    f("iemHMagnet", iemHMagnet);
    f("itemCompass", itemCompass);
}

// The screen and the kind are stored first because Step1 reads both to find the button. Binding
// replaces the previous handler, so a repeated Init leaves one click action.
void TutBoosterLightBulb::Init(game::TypesGit typesGit) {
    _uiGame = UIGame::instance;
    this->typesGit = typesGit;
    BindButton([this] { OnClickStep1(); });
    Step1();
}

// Without a button the highlight closes where it already is, or at this component when there is no
// cut-out.
engine::Vec3 TutBoosterLightBulb::ButtonPosition(game::TypesGit kind) const {
    engine::Ref<engine::Transform> button =
        _uiGame ? _uiGame->GetGiftPosition(kind) : engine::Ref<engine::Transform>{};
    if (button) return button->position();
    return mash ? mash->position() : transform().position();
}

// The button stays off until the highlight has closed, so an early tap can't start the opening
// halfway.
void TutBoosterLightBulb::Step1() {
    SetButtonInteractable(false);
    ZoomCircleToObject(ButtonPosition(typesGit), kButtonScale, kMoveSeconds,
                       [this] { InteractableButton(); });
}

void TutBoosterLightBulb::InteractableButton() {
    SetButtonInteractable(true);
    HoldCamera();  // no drag while the player is asked for the button
}

void TutBoosterLightBulb::OnClickStep1() {
    // A second tap during the opening would start it over.
    SetButtonInteractable(false);
    // Every kind opens from the light bulb's button.
    ZoomCircleToObject(ButtonPosition(game::TypesGit::LightBulb), 1, kMoveSeconds, [this] { OutTut(); });
}

void TutBoosterLightBulb::OutTut() {
    // The base goes first: input is given back and the overlay is off before the booster starts.
    Tut::OutTut();
    GameData* data = Record();
    auto screen = _uiGame ? _uiGame : UIGame::instance;
    switch (typesGit) {
        case game::TypesGit::LightBulb:
            FindBooster(iemHint, screen ? screen->itemHint : engine::Ref<ItemHint>{});
            if (iemHint) iemHint->InitHint();
            // The flag is set whether or not a booster was found, and only in the live record;
            // nothing is saved to disk here.
            if (data) data->firstTutLightBulb = true;
            break;
        case game::TypesGit::Magnet:
            FindBooster(iemHMagnet, screen ? screen->itemMagnet : engine::Ref<ItemMagnet>{});
            if (iemHMagnet) iemHMagnet->InitMagnet();
            if (data) data->firstTutMagnet = true;
            break;
        case game::TypesGit::MagnifyingGlass:
            FindBooster(itemCompass, screen ? screen->itemCompass : engine::Ref<ItemCompass>{});
            if (itemCompass) itemCompass->InitCompass();
            if (data) data->firstTutCompass = true;
            break;
        default:
            break;
    }
}

}  // namespace game

ENGINE_COMPONENT(game::TutBoosterLightBulb)
