/*
 * Fills one chest of the ladder from its scene fields: PopupChest supplies the picture for the
 * shown kind, and the place among its siblings gives the number. Without a popup the picture and
 * amount stay as they were; unset parts are skipped.
 */
#include "daily/ElementGiftChest.h"

#include <string>

#include "daily/PopupChest.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void ElementGiftChest::Fields(engine::Fields& f) {
    f("image", image);
    f("spriteGitChest", spriteGitChest);
    f("numberOff", numberOff);
    f("txtNumberOff", txtNumberOff);
    f("index", index);
    f("giftChest", giftChest);
    f("imgLock", imgLock);
}

void ElementGiftChest::Init(bool isLock) {
    if (auto popup = PopupChest::instance) SetSprite(popup->TypeGiftToSprite(spriteGitChest));
    // Sibling indices start at 0, so the first chest reads 1.
    if (index) index->text = std::to_string(transform().GetSiblingIndex() + 1);
    if (imgLock) imgLock->SetActive(isLock);
}

void ElementGiftChest::SetSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
    if (txtNumberOff) txtNumberOff->text = numberOff == 0 ? "" : "X" + std::to_string(numberOff);
}

}  // namespace game

ENGINE_COMPONENT(game::ElementGiftChest)
