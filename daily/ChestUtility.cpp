/*
 * Stamps the chest ladder's day in the live record; IsNewDay only reads, so it stays true until
 * SaveDayNow writes today's date.
 */
#include "daily/ChestUtility.h"

#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"

namespace game {

namespace {
constexpr size_t kDateLength = 10;  // "MM/dd/yyyy" of the invariant date and time
}  // namespace

std::string ChestUtility::GetTimeNow() {
    // "03/09/2025 14:05:00" becomes "03/09/2025", so the hour never matters.
    return DateTimeUtility::GetNow().ToInvariantString().substr(0, kDateLength);
}

bool ChestUtility::IsNewDay() {
    auto dm = DataManager::instance;
    return !dm || !dm->gameData || dm->gameData->dayChest != GetTimeNow();
}

void ChestUtility::SaveDayNow() {
    auto dm = DataManager::instance;
    if (dm && dm->gameData) dm->gameData->dayChest = GetTimeNow();
}

}  // namespace game
