#include "core/GameData.h"

#include "core/DateTimeUtility.h"
#include "core/EnumNumberField.h"

namespace game {

namespace {
constexpr size_t kItemCollectionCapacity = 107;  // about the number of object pictures
}

GameData::GameData()
    : dayChest(DateTimeUtility::GetNow().ToInvariantString()),
      dateTask(engine::DateTime::Min().ToInvariantString()) {
    itemCollection.reserve(kItemCollectionCapacity);
}

MapData& GameData::MapRecord(int mapIndex) {
    for (MapData& m : mapDatas)
        if (m.mapIndex == mapIndex) return m;
    MapData& made = mapDatas.emplace_back();
    made.mapIndex = mapIndex;
    made.currentLv = 1;
    return made;
}

void GameData::Fields(engine::Fields& f) {
    f("itemFoundLists", itemFoundLists);
    f("itemCollection", itemCollection);
    f("mapDatas", mapDatas);
    EnumNumberField(f, "typesGitsDailyBonus", typesGitsDailyBonus);
    f("finishedEventDay", finishedEventDay);
    f("currentMap", currentMap);
    f("currentLevel", currentLevel);
    f("coin", coin);
    f("hintNum", hintNum);
    f("magNum", magNum);
    f("compassNum", compassNum);
    f("firstUseCompass", firstUseCompass);
    f("lastReceiveDailyBonusTime", lastReceiveDailyBonusTime);
    f("lastReceiveDailyGiftTime", lastReceiveDailyGiftTime);
    f("lastReceiveSpinTime", lastReceiveSpinTime);
    f("dayChest", dayChest);
    f("spinFreeCount", spinFreeCount);
    f("spinAdCount", spinAdCount);
    f("currentDailyBonusDay", currentDailyBonusDay);
    f("currentIndexChest", currentIndexChest);
    f("indexLanguage", indexLanguage);
    f("rewardedVideoCount", rewardedVideoCount);
    f("isFreeAds", isFreeAds);
    f("isPopupRate", isPopupRate);
    f("isMuteMusic", isMuteMusic);
    f("isMuteSound", isMuteSound);
    f("isMuteVibrate", isMuteVibrate);
    f("firstTutLightBulb", firstTutLightBulb);
    f("firstTutMagnet", firstTutMagnet);
    f("firstTutCompass", firstTutCompass);
    f("tutItem", tutItem);
    f("tutItemInteractable", tutItemInteractable);
    f("firstGame", firstGame);
    EnumNumberField(f, "stateSpin", stateSpin);
    EnumNumberField(f, "stateUser", stateUser);
    f("dateTask", dateTask);
    f("dailyTasks", dailyTasks);
    f("isCompleteAllTask", isCompleteAllTask);
    f("key", key);
    f("firstTutInLoading", firstTutInLoading);
}

}  // namespace game
