#pragma once
// One offer cell of the booster purchase popup: price, amount and the kind's icon.
#include <string>

#include "core/TypesGit.h"
#include "engine/runtime/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ElementBuy : public engine::Component {
public:
    engine::Ref<engine::Text> txtPrice;  // optional
    engine::Ref<engine::Text> txtNumberOff;
    engine::Ref<engine::Image> spriteIcon;

    // The icon is the sprite "PopupBuy/<nameFolder>/<kind>/<index>" at its own size.
    void Init(const std::string& nameFolder, int numberOffGift, float price, TypesGit typesGit, int index);

    void Fields(engine::Fields& f) override;
};

}  // namespace game
