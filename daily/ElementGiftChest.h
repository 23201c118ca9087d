#pragma once
// One chest of the ladder: its picture, the kind and amount it shows, its number, the rewards it pays
// and the mark of a chest already opened today. The shown kind and amount are independent of the list.
#include "core/TypesGit.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Gift.h"

namespace game {

class ElementGiftChest : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    TypesGit spriteGitChest = TypesGit::Coin;  // the kind whose picture shows
    int numberOff = 0;                         // the amount shown; 0 shows none
    engine::Ref<engine::Text> txtNumberOff;
    engine::Ref<engine::Text> index;  // the chest's number, from its place among its siblings
    GiftList giftChest;               // what it pays
    engine::Ref<engine::GameObject> imgLock;

    // Picture, number and amount; the opened mark exactly when isLock.
    void Init(bool isLock);
    void SetSprite(const engine::Ref<engine::Sprite>& sprite);

    void Fields(engine::Fields& f) override;
};

}  // namespace game
