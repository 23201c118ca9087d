#pragma once
// One album cell: the picture of a found object, and over an open cell a button that shows the object's
// name in a bubble for a second after the latest tap. A cell view is reused for other cells as the list
// scrolls, so configuring it (or disabling it) hides the bubble and cancels its pending hide.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Signal.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/ItemCollectionCellInfo.h"

namespace game {

class ItemCollectionCell : public engine::Component {
public:
    static constexpr float kInfoSeconds = 1;  // game time the name stays up after a tap

    engine::Ref<engine::Button> OpenBtn;  // shown over an open cell only
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::GameObject> itemInfo;  // the name bubble
    engine::Ref<engine::Text> itemInfoText;

    void ConfigureCell(const ItemCollectionCellInfo& cellInfo, int cellIndex);
    // The open button's action: logs the cell and shows its name until kInfoSeconds after this tap.
    void ItemInfoPopup();

    const ItemCollectionCellInfo& cellInfo() const { return _cellInfo; }
    int cellIndex() const { return _cellIndex; }
    bool infoShown() const { return itemInfo && itemInfo->activeSelf(); }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HideInfo();

    ItemCollectionCellInfo _cellInfo;
    int _cellIndex = -1;
    engine::Connection openClick_;
    engine::TweenHandle hideInfo_;
};

}  // namespace game
