/*
 * Sells one booster of the kind set by Init, from which the cells, texts and price all follow. A
 * press on an offer enters GetGiftContend2, which takes the coin route or shows a video first.
 * Both routes end in the static BuyItem, which charges the save record and passes the gift to
 * PopupGetGift::Claim.
 */
#include "rewards/PopupBuy.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "rewards/Gift.h"
#include "rewards/PopupGetGift.h"
#include "services/AdvertisementManager.h"
#include "services/RemoteConfig.h"

namespace game {

namespace {
// Keys looked up in kTitleTable. MagnifyingGlass has no case of its own and takes the default.
const char* TitleKey(TypesGit kind) {
    switch (kind) {
        case TypesGit::LightBulb:
            return "Light Bulb";
        case TypesGit::Magnet:
            return "Magnet";
        default:
            return "Compass";
    }
}

// Tested on both purchase routes. GetPriceByTypeGift gives 0 for other kinds, so without this test
// the coin route would hand them out for nothing.
bool IsBooster(TypesGit kind) {
    return kind == TypesGit::LightBulb || kind == TypesGit::Magnet || kind == TypesGit::MagnifyingGlass;
}
}  // namespace

engine::Ref<PopupBuy> PopupBuy::instance;

void PopupBuy::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnClose", btnClose);
    f("txtTitle", txtTitle);
    f("txtIntro", txtIntro);
    f("localizeSLogan", localizeSLogan);
    f("elementBuys2", elementBuys2);
    f("numberOffContend2", numberOffContend2);
    f("priceLightBulb", priceLightBulb);
    f("priceMagnet", priceMagnet);
    f("priceMagnifyingGlass", priceMagnifyingGlass);
    f("_typesGift", _typesGift);
    f("adsRewards", adsRewards);
}

void PopupBuy::Awake() {
    instance = engine::Ref<PopupBuy>(this);
}

void PopupBuy::Start() {
    if (btnClose) closeClick_ = btnClose->onClick.Connect([this] { Hide(); });
}

void PopupBuy::Init(TypesGit typesGit) {
    // Stored before the cells and texts are filled, since GetPriceByTypeGift and SetTexts read the
    // kind from here.
    _typesGift = typesGit;
    // A cell beyond the end of numberOffContend2 shows 1: two cells with the amounts {3} read "x3"
    // and "x1".
    for (size_t i = 0; i < elementBuys2.size(); ++i)
        if (elementBuys2[i])
            elementBuys2[i]->Init("Contend2", i < numberOffContend2.size() ? numberOffContend2[i] : 1,
                                  float(GetPriceByTypeGift()), typesGit, 0);
    SetTexts();
    if (adsRewards && (typesGit == TypesGit::Magnet || typesGit == TypesGit::MagnifyingGlass))
        adsRewards->SetActive(RemoteConfig::isHideBoosterAds);
}

void PopupBuy::SetTexts() {
    title_.SetReference(kTitleTable, TitleKey(_typesGift));
    // The booster's name serves twice, as the title and as the slogan's argument, so a change of
    // name has to refresh the slogan as well.
    titleChanged_ = title_.Subscribe([this](const std::string& name) {
        if (txtTitle) txtTitle->text = name;
        localizeSLogan.SetArguments(name);
        localizeSLogan.RefreshString();
    });
    introChanged_ = localizeSLogan.Subscribe([this](const std::string& text) {
        if (txtIntro) txtIntro->text = text;
    });
}

int PopupBuy::GetPriceByTypeGift() const {
    if (elementBuys2.empty()) return 0;
    switch (_typesGift) {
        case TypesGit::LightBulb:
            return priceLightBulb;
        case TypesGit::Magnet:
            return priceMagnet;
        case TypesGit::MagnifyingGlass:
            return priceMagnifyingGlass;
        default:
            return 0;
    }
}

void PopupBuy::GetGiftContend2(int index) {
    // A press that comes while the popup is closing buys nothing.
    if (hiding()) return;
    if (index == kBuyForCoins) {
        GetGiftOffTile(0, GetPriceByTypeGift());
        return;
    }
    if (index != kBuyForVideo) return;
    if (!popupController || !popupController->IsInternetAvailable()) return;
    // Copied so that the success callback captures the kind alone and never touches this popup.
    TypesGit kind = _typesGift;
    // The booster is the player's even when this popup has closed during the video.
    AdvertisementManager::Instance()->ShowRewardedVideo(
        [kind] {
            // The price is 0 because the video was the payment.
            if (IsBooster(kind)) BuyItem(0, 1, kind);
        },
        [] { engine::Log::Info("Fail to show full ad"); });
}

// The index is ignored; the kind on offer decides what is bought.
void PopupBuy::GetGiftOffTile(int, int price) {
    if (IsBooster(_typesGift)) BuyItem(price, 1, _typesGift);
}

void PopupBuy::BuyItem(int price, int amount, TypesGit typesGit) {
    auto& dm = DataManager::instance;
    if (!dm || !dm->gameData) {
        engine::Log::Warning("PopupBuy: no save record, nothing bought");
        return;
    }
    GameData& data = *dm->gameData;
    engine::Ref<PopupController> popups = PopupController::Instance();
    // Having exactly the price is enough: 100 coins pay for a booster at 100 and leave 0, while 99
    // open the out-of-coins popup.
    if (data.coin < price) {
        if (popups) popups->ShowPopup(PopupName::PopupOutOfCoin, false, 0);
        return;
    }
    // Nothing returns between the charge and the claim, so coins taken here are followed by their
    // booster.
    data.coin -= price;
    PopupGetGift::Claim({Gift(typesGit, amount)});
}

}  // namespace game

ENGINE_COMPONENT(game::PopupBuy)
ENGINE_METHOD(game::PopupBuy, GetGiftContend2)
