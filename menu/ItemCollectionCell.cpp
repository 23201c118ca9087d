/*
 * Fills an album cell view from its info and runs the timed name bubble. Waking, being disabled
 * and being configured anew each go through HideInfo, so a view never carries a bubble or a
 * pending timer over to its next use. A tap on the open button shows the bubble and starts the
 * timer that hides it.
 */
#include "menu/ItemCollectionCell.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"

namespace game {

void ItemCollectionCell::Fields(engine::Fields& f) {
    f("OpenBtn", OpenBtn);
    f("itemImage", itemImage);
    f("itemInfo", itemInfo);
    f("itemInfoText", itemInfoText);
}

void ItemCollectionCell::Awake() {
    if (OpenBtn) openClick_ = OpenBtn->onClick.Connect([this] { ItemInfoPopup(); });
    HideInfo();
}

void ItemCollectionCell::OnDisable() {
    HideInfo();
}

void ItemCollectionCell::ConfigureCell(const ItemCollectionCellInfo& cellInfo, int cellIndex) {
    HideInfo();  // the bubble and its timer belonged to the cell this view showed before
    _cellIndex = cellIndex;
    _cellInfo = cellInfo;
    if (itemImage) {
        itemImage->sprite = _cellInfo.ItemImage;
        itemImage->SetEnabled(bool(_cellInfo.ItemImage));
    }
    if (OpenBtn) OpenBtn->gameObject().SetActive(_cellInfo.isOpen);
    if (itemInfoText) itemInfoText->text = _cellInfo.isOpen ? _cellInfo.ItemName : std::string();
}

void ItemCollectionCell::ItemInfoPopup() {
    engine::Log::Info("Popup Item Info: ", _cellInfo.ItemName, " ", _cellIndex);
    if (!itemInfo) return;
    itemInfo->SetActive(true);
    // Restarts the wait: a second tap 0.8 s after the first keeps the name up until 1.8 s, where
    // the old timer would have hidden it at 1 s.
    hideInfo_.Kill();
    engine::Ref<ItemCollectionCell> self(this);
    hideInfo_ = engine::Tween::DelayedCall(gameObject(), kInfoSeconds, [self] {
        if (self && self->itemInfo) self->itemInfo->SetActive(false);
    });
}

void ItemCollectionCell::HideInfo() {
    hideInfo_.Kill();
    if (itemInfo) itemInfo->SetActive(false);
}

ENGINE_COMPONENT(ItemCollectionCell)

}  // namespace game
