#pragma once
// The booster purchase popup ("PopupBuy"): one booster of a kind for coins, or one for a rewarded
// video, granted through the claim popup. It stays open after a purchase and closes by its button.
//
//   popups->ShowPopup(PopupName::PopupBuy, false, 0);
//   PopupBuy::instance->Init(TypesGit::Magnet);
#include <vector>

#include "core/Popup.h"
#include "core/TypesGit.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ElementBuy.h"

namespace game {

class PopupBuy : public Popup {
public:
    static constexpr int kBuyForCoins = 4, kBuyForVideo = 3;  // the offer buttons' indices
    static constexpr const char* kTitleTable = "LanguageTable";

    // The purchase popup made last.
    static engine::Ref<PopupBuy> instance;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtTitle, txtIntro;
    engine::LocalizedString localizeSLogan;  // one argument: the booster's name
    std::vector<engine::Ref<ElementBuy>> elementBuys2;
    std::vector<int> numberOffContend2;                                       // the amount each cell shows
    int priceLightBulb = 100, priceMagnet = 100, priceMagnifyingGlass = 100;  // coins
    TypesGit _typesGift = TypesGit::LightBulb;
    engine::Ref<engine::GameObject> adsRewards;  // the video offer

    using Popup::Init;
    // Sets the popup up for a booster kind: cells, texts, and the video offer's visibility.
    void Init(TypesGit typesGit);
    // The coin price of the kind on offer; 0 for other kinds or without cells.
    int GetPriceByTypeGift() const;
    // The offer buttons: kBuyForCoins or kBuyForVideo; other indices do nothing.
    void GetGiftContend2(int index);
    void GetGiftOffTile(int index, int price);
    // Pays price coins and grants amount of kind through the claim popup; too few coins opens the
    // out-of-coins popup and pays nothing. Touches no purchase popup, so a video's late success is safe.
    static void BuyItem(int price, int amount, TypesGit typesGit);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetTexts();

    engine::LocalizedString title_;
    engine::Connection titleChanged_, introChanged_, closeClick_;
};

}  // namespace game
