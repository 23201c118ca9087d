#include "rewards/DailyGiftUtility.h"

#include <algorithm>
#include <ctime>

#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"

namespace game {

namespace {
constexpr double kSecondsPerDay = 86400;
constexpr double kLongestDay = kSecondsPerDay + 3600;  // the day the clocks go back

GameData* Record() {
    return DataManager::Record();
}

// The local wall time t in seconds since the epoch, by the machine's zone; none when it has no such time.
bool ToEpoch(const engine::DateTime& t, std::time_t& out) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;  // let the zone say
    out = std::mktime(&tm);
    return out != static_cast<std::time_t>(-1);
}
}  // namespace

bool DailyGiftUtility::Available() {
    GameData* data = Record();
    return !data || DateTimeUtility::IsAnotherDaySince(data->lastReceiveDailyGiftTime);
}

void DailyGiftUtility::SaveLastReceiveTimeAsPresent() {
    if (GameData* data = Record())
        data->lastReceiveDailyGiftTime = DateTimeUtility::GetNow().ToInvariantString();
}

double DailyGiftUtility::SecondsToMidnight(const engine::DateTime& now) {
    engine::DateTime midnight = now.Date().AddDays(1);
    double left = static_cast<double>(now.SecondsUntil(midnight));
    std::time_t from = 0, to = 0;
    if (ToEpoch(now, from) && ToEpoch(midnight, to)) left = std::difftime(to, from);
    return std::clamp(left, 0.0, kLongestDay);
}

}  // namespace game
