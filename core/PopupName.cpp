/*
 * Links the popup values to their text, which PopupController::ShowPopup turns into a template
 * path.
 */
#include "core/PopupName.h"

#include "engine/data/EnumNames.h"

namespace game {

using P = PopupName;
// The text must equal the template's name exactly, since it becomes part of the path. A value
// added to the enum needs an entry here too, or its popup is looked up by number.
ENGINE_ENUM(PopupName, {"PopupNotification", P::PopupNotification}, {"PopupBuy", P::PopupBuy},
            {"PopupChest", P::PopupChest}, {"PopupClaim", P::PopupClaim},
            {"PopupCoinStack", P::PopupCoinStack}, {"PopupDownloadContent", P::PopupDownloadContent},
            {"PopupEventLose", P::PopupEventLose}, {"PopupEventStart", P::PopupEventStart},
            {"PopupEventWin", P::PopupEventWin}, {"PopupNoInternet", P::PopupNoInternet},
            {"PopupOutOfCoin", P::PopupOutOfCoin}, {"PopupRate", P::PopupRate},
            {"PopupReward", P::PopupReward}, {"PopupSpin", P::PopupSpin},
            {"PopupSettingMenu", P::PopupSettingMenu}, {"PopupSettingGame", P::PopupSettingGame},
            {"PopupShop", P::PopupShop}, {"PopupUnlockEvent", P::PopupUnlockEvent}, {"PopupWin", P::PopupWin},
            {"PopupLanguage", P::PopupLanguage}, {"PopupTutBooster", P::PopupTutBooster},
            {"PopupExitGame", P::PopupExitGame}, {"PopupGiftWin", P::PopupGiftWin}, {"PopupKey", P::PopupKey})

std::string PopupNameText(PopupName name) {
    // A value without an entry, such as 9, gives "9"; ShowPopup then looks for "PopupUi/9" and its
    // error line shows the number.
    std::string text = engine::EnumNames<PopupName>::NameOf(name);
    return text.empty() ? std::to_string(static_cast<int>(name)) : text;
}

}  // namespace game
