#pragma once
// The popups by name: each value's name is also its template, "PopupUi/" + name. The numbers are the
// ones templates and callers use; the numbers missing here belong to popups the game does not open.
#include <string>

namespace game {

enum class PopupName {
    PopupNotification = 0,
    PopupBuy = 1,
    PopupChest = 2,
    PopupClaim = 3,
    PopupCoinStack = 4,
    PopupDownloadContent = 5,
    PopupEventLose = 6,
    PopupEventStart = 7,
    PopupEventWin = 8,
    PopupNoInternet = 10,
    PopupOutOfCoin = 11,
    PopupRate = 13,
    PopupReward = 14,
    PopupSpin = 15,
    PopupSettingMenu = 17,
    PopupSettingGame = 18,
    PopupShop = 19,
    PopupUnlockEvent = 23,
    PopupWin = 24,
    PopupLanguage = 31,
    PopupTutBooster = 32,
    PopupExitGame = 33,
    PopupGiftWin = 34,
    PopupKey = 35,
};

// The value's name, or its number when it has none.
std::string PopupNameText(PopupName name);

}  // namespace game
