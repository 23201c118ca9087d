/*
 * Shows one booster and hands over to its tutorial. SetTypeGift stores the kind and sets picture,
 * frame and slogan from it; Claim later reads that stored kind, so SetTypeGift has to come first
 * for any kind but the default. The handover lives in a free function that takes its values as
 * arguments, because it can run after the popup has been hidden.
 */
#include "tutorial/PopupTutBooster.h"

#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "level_screen/UIGame.h"
#include "tutorial/TutBoosterLightBulb.h"

namespace game {

engine::Ref<PopupTutBooster> PopupTutBooster::instance;

namespace {
// Gives 0 to 2 for the three kinds that have a slogan and -1 for anything else, which the callers
// turn into no picture and an empty slogan.
int KindIndex(TypesGit kind) {
    const int k = int(kind);
    return k >= 0 && k < 3 ? k : -1;
}

// The booster tutorial on the level screen's overlay, when the level screen is still there.
void StartTutorial(TypesGit kind, const engine::Ref<engine::Transform>& target) {
    // The screen is looked up again here, since it may have closed during the icon's flight.
    auto screen = UIGame::instance;
    if (!screen) return;
    // The button is switched on even when the screen has no tutorial overlay.
    if (target) target->gameObject().SetActive(true);
    if (!screen->tut) return;
    screen->tut->SetActive(true);
    if (auto* tutorial = screen->tut->GetComponent<TutBoosterLightBulb>()) {
        // Enabling comes before Init: Tut::OnEnable clears the button's click handlers, and would
        // remove the one that Init binds.
        tutorial->SetEnabled(true);
        tutorial->Init(kind);
    }
}
}  // namespace

void PopupTutBooster::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("itemHint", itemHint);
    f("btnOke", btnOke);
    f("imgItem", imgItem);
    f("typesGit", typesGit);
    f("txtSlogan", txtSlogan);
    f("animFrame", animFrame);
    f("sprites", sprites);
}

void PopupTutBooster::Awake() {
    instance = engine::Ref<PopupTutBooster>(this);
}

void PopupTutBooster::Start() {
    if (btnOke) ok_ = btnOke->onClick.Connect([this] { Claim(); });
}

void PopupTutBooster::SetTypeGift(TypesGit kind) {
    typesGit = kind;
    const int k = KindIndex(kind);
    // The sprite list is filled from data and may be short: with two sprites, kind 2 gets no
    // picture instead of reading past the end.
    engine::Ref<engine::Sprite> picture = k >= 0 && size_t(k) < sprites.size() ? sprites[size_t(k)] : nullptr;
    if (imgItem) imgItem->sprite = picture;
    if (itemHint) itemHint->sprite = picture;
    ActiveAnimFrame(kind);
    SetTexSLogan(kind);
}

// Sets the slogan as plain text with no table lookup; SetTypeGift uses SetTexSLogan instead.
void PopupTutBooster::SetSlogan(TypesGit kind) {
    const int k = KindIndex(kind);
    if (txtSlogan) txtSlogan->text = k >= 0 ? slogan[size_t(k)] : "";
}

// Compares with the raw kind value, so a kind without a frame switches them all off.
void PopupTutBooster::ActiveAnimFrame(TypesGit kind) {
    for (size_t i = 0; i < animFrame.size(); ++i)
        if (animFrame[i]) animFrame[i]->SetActive(int(i) == int(kind));
}

// The slogan's sentence itself is passed along with the table name, so rewording it also changes
// what is asked of the table.
void PopupTutBooster::SetTexSLogan(TypesGit kind) {
    const int k = KindIndex(kind);
    if (txtSlogan) txtSlogan->Localize(engine::LocalizedString(kTable, k >= 0 ? slogan[size_t(k)] : ""));
}

void PopupTutBooster::Claim() {
    auto screen = UIGame::instance;
    engine::Ref<engine::Transform> target =
        screen ? screen->GetGiftPosition(typesGit) : engine::Ref<engine::Transform>{};
    // Copied so that the landing callback needs nothing from the popup.
    const TypesGit kind = typesGit;
    if (itemHint && target) {
        engine::Transform& icon = itemHint->transform();
        // The icon outlives the popup: it flies under the popup host.
        if (auto host = PopupController::instance) icon.SetParent(&host->transform(), true);
        engine::Ref<engine::GameObject> flying(itemHint->gameObject());
        // Both tweens start together; the scale ends after 0.12 s, and only the end of the 1.2 s
        // move starts the tutorial.
        engine::Tween::Scale(icon, 1.0f, kIconScaleSeconds);
        engine::Tween::Move(icon, target->position(), kIconFlightSeconds)
            .SetEase(engine::Ease::InBack)
            .OnComplete([kind, target, flying] {
                if (flying) engine::Destroy(flying.get());
                StartTutorial(kind, target);
            });
    } else {
        // With no icon or no target there is nothing to fly, so the tutorial starts at once.
        StartTutorial(kind, target);
    }
    Hide();
}

}  // namespace game

ENGINE_COMPONENT(game::PopupTutBooster)
ENGINE_METHOD(game::PopupTutBooster, Claim)
