/*
 * Keeps a hidden object's visible parts in step with its flags and its sprite. OnEnable and Start
 * ask DataManager whether an event map is played, and Update shows or hides the hint circle from
 * isHinted, so other code sets just the flag. UpdateImage, FitTapBoxToPicture and
 * ChangeColorSprite read the SpriteRenderer on the same object and do nothing without one.
 */
#include "level/Item.h"

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float kColourSeconds = 0.7f;  // a found black-and-white object takes its colours

// Without a DataManager the caller's own value stands, so a preset isEventMap keeps its effect.
bool PlayingEventMap(bool fallback) {
    engine::Ref<DataManager> data = DataManager::instance;
    return data ? data->isEventMap : fallback;
}

// Update comes here every frame; comparing first keeps SetActive for real changes.
void ShowIfChanged(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}
}  // namespace

void Item::ChangeColorSprite() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    engine::Tween::To(
        *sprite, [](engine::SpriteRenderer& s) { return s.color; },
        [](engine::SpriteRenderer& s, engine::Color c) { s.color = c; }, engine::Color::White(),
        kColourSeconds);
}

void Item::UpdateImage() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (itemBubbleImage && sprite) itemBubbleImage->sprite = sprite->sprite;
}

// Call it after the sprite is assigned, since the size is taken from the picture.
void Item::FitTapBoxToPicture() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (itemCollider && sprite && sprite->sprite) itemCollider->size = sprite->sprite->size();
}

void Item::OnEnable() {
    // The bubble of an event-map object shows no name.
    if (PlayingEventMap(isEventMap) && itemNameBubble) itemNameBubble->gameObject().SetActive(false);
}

void Item::Start() {
    isEventMap = PlayingEventMap(isEventMap);
    UpdateImage();
    ShowIfChanged(hintCircle, isHinted);
}

void Item::Update() {
    ShowIfChanged(hintCircle, isHinted);
}

void Item::Fields(engine::Fields& f) {
    f("id", id);
    f("itemBubble", itemBubble);
    f("itemNameBubble", itemNameBubble);
    f("itemCountBubble", itemCountBubble);
    f("itemBubbleImage", itemBubbleImage);
    f("hintCircle", hintCircle);
    f("itemCollider", itemCollider);
    f("isVisible", isVisible);
    f("isHinted", isHinted);
    f("isEventMap", isEventMap);
}

}  // namespace game

ENGINE_COMPONENT(game::Item)
ENGINE_METHOD(game::Item, UpdateImage)
ENGINE_METHOD(game::Item, ChangeColorSprite)
