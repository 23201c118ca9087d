/*
 * Compares the record's day stamp with today's text. IsNewDay changes nothing, so it stays true
 * until SaveDayNow writes the stamp.
 */
#include "daily/TaskDailyUtility.h"

#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"

namespace game {

namespace {
constexpr size_t kDateLength = 10;  // "MM/dd/yyyy" of the invariant "MM/dd/yyyy HH:mm:ss"

GameData* Record() {
    return DataManager::Record();
}
}  // namespace

std::string TaskDailyUtility::GetTimeNow() {
    return DateTimeUtility::GetNow().ToInvariantString().substr(0, kDateLength);
}

bool TaskDailyUtility::IsNewDay() {
    GameData* data = Record();
    // Equality only, since month-first text does not sort by date.
    return !data || data->dateTask != GetTimeNow();
}

void TaskDailyUtility::SaveDayNow() {
    if (GameData* data = Record()) data->dateTask = GetTimeNow();
}

}  // namespace game
