/*
 * Fills one offer cell from what its caller passes: the texts first, then an icon loaded by a path
 * built from folder, kind name and index. Each reference may be missing, and its part is then left
 * out.
 */
#include "rewards/ElementBuy.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
// Whole prices as plain digits (100 reads "100"), others with their fraction.
std::string PriceText(float price) {
    float whole = std::round(price);
    if (whole == price) return std::to_string(static_cast<long>(whole));
    // std::to_string writes six decimals, so 1.5 becomes "1.500000" and the erase cuts it back to
    // "1.5".
    std::string s = std::to_string(price);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}
}  // namespace

void ElementBuy::Fields(engine::Fields& f) {
    f("txtPrice", txtPrice);
    f("txtNumberOff", txtNumberOff);
    f("spriteIcon", spriteIcon);
}

void ElementBuy::Init(const std::string& nameFolder, int numberOffGift, float price, TypesGit typesGit,
                      int index) {
    if (txtPrice) txtPrice->text = PriceText(price);
    if (txtNumberOff) txtNumberOff->text = "x" + std::to_string(numberOffGift);
    if (!spriteIcon) return;
    std::string path = "PopupBuy/" + nameFolder + "/" + engine::EnumNames<TypesGit>::NameOf(typesGit) + "/" +
                       std::to_string(index);
    engine::Ref<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) {
        // The texts are already set at this point; the image keeps the sprite it had.
        engine::Log::Warning("ElementBuy: no icon at '", path, "'");
        return;
    }
    spriteIcon->sprite = sprite;
    spriteIcon->SetNativeSize();
}

}  // namespace game

ENGINE_COMPONENT(game::ElementBuy)
