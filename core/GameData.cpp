/*
 * Sets up, serialises and repairs the player's save record. The constructor gives a fresh record
 * its date texts, Fields passes the members through one visitor that serves reading and writing
 * alike, and Repair belongs after a read, where it replaces numbers out of range and drops map
 * records that have no card. MapRecord finds the progress of one map, or starts it.
 */
#include "core/GameData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/DateTimeUtility.h"
#include "core/EnumNumberField.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
constexpr size_t kItemCollectionCapacity = 107;  // about the number of object pictures
constexpr int kDailyBonusDays = 21;              // 21 once every day is paid

// Sets value to fallback, with a warning, when it lies outside [low, high]; true when it did.
bool Clamp(const char* field, int& value, int low, int high, int fallback) {
    if (value >= low && value <= high) return false;
    engine::Log::Warning("GameData: ", field, " ", value, " is out of range; set to ", fallback);
    // The fallback need not be the nearer bound: currentMap 12 with 10 cards becomes 1, not 10.
    value = fallback;
    return true;
}

bool NotNegative(const char* field, int& value) {
    return Clamp(field, value, 0, std::numeric_limits<int>::max(), 0);
}
}  // namespace

// The smallest date in dateTask lies before today, so DateTimeUtility::IsEarlierDay counts it as
// an earlier day.
GameData::GameData()
    : dayChest(DateTimeUtility::GetNow().ToInvariantString()),
      dateTask(engine::DateTime::Min().ToInvariantString()) {
    itemCollection.reserve(kItemCollectionCapacity);
}

// Searches by mapIndex, not by position, so the order of the records does not matter here. The
// reference points into the vector: a later call that appends may move the records and leave it
// dangling.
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
    // Stored as numbers, so renumbering the enumerators of TypesGit would change what existing
    // records mean.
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

bool GameData::Repair(int mapCards) {
    // The test for 1 comes first because no value lies in [1, 0]: with mapCards 0, a currentMap of
    // 1 would otherwise be warned about and reported as changed.
    bool changed = currentMap != 1 && Clamp("currentMap", currentMap, 1, mapCards, 1);
    // The |= evaluates its right side even when changed is already true; a || would skip the
    // remaining fields after the first repair.
    changed |= Clamp("currentLevel", currentLevel, 1, std::numeric_limits<int>::max(), 1);
    for (auto [field, value] : {std::pair<const char*, int*>{"coin", &coin},
                                {"hintNum", &hintNum},
                                {"magNum", &magNum},
                                {"compassNum", &compassNum},
                                {"key", &key},
                                {"currentIndexChest", &currentIndexChest}})
        changed |= NotNegative(field, *value);
    changed |= Clamp("currentDailyBonusDay", currentDailyBonusDay, 0, kDailyBonusDays, 0);

    std::string dropped;
    // Captures by reference, so copies of the predicate made inside erase_if add to the same text.
    // With 10 cards, records 0 and 12 give "0, 12"; a text still empty afterwards means that
    // nothing was removed.
    auto noCard = [&](const MapData& d) {
        if (d.mapIndex >= 1 && d.mapIndex <= mapCards) return false;
        dropped += (dropped.empty() ? "" : ", ") + std::to_string(d.mapIndex);
        return true;
    };
    std::erase_if(mapDatas, noCard);
    if (dropped.empty()) return changed;
    engine::Log::Warning("GameData: mapDatas: records of maps without a card dropped: ", dropped);
    return true;
}

}  // namespace game
