#pragma once
// A hidden object on the map. Built inactive by the level loader (or held by a container), shown by the
// spawner, found by the find step.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Item : public engine::Component {
public:
    int id = -1;  // level-file id; set by the loader or by the container holding the object
    engine::Ref<engine::GameObject> itemBubble;  // the name bubble, hidden; the find step shows a copy
    engine::Ref<engine::Text> itemNameBubble;
    engine::Ref<engine::Text> itemCountBubble;  // found over needed, written by the item bar
    engine::Ref<engine::Image> itemBubbleImage;
    engine::Ref<engine::GameObject> hintCircle;  // shown while the light bulb marks the object
    engine::Ref<engine::BoxCollider2D> itemCollider;
    bool isVisible = false;  // inside the camera's view at the spawner's last test
    bool isHinted = false;
    bool isEventMap = false;

    // Opaque white in 0.7 s: a found object of a black-and-white event map takes its colours.
    void ChangeColorSprite();
    // The bubble's picture becomes the object's current sprite.
    void UpdateImage();
    // The tap box takes the size of the object's picture (templates give a unit square).
    void FitTapBoxToPicture();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
