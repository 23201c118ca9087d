/*
 * Keeps the bonus calendar's day index and claim time in the live record and draws the kinds for
 * its cells. Without a record the getters give false or 0 and the setters do nothing. Advancing
 * the index and stamping the time are separate calls, so a claim needs both.
 */
#include "daily/DailyBonusUtility.h"

#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"
#include "rewards/RewardHelper.h"

namespace game {

namespace {
GameData* Record() {
    return DataManager::Record();
}
}  // namespace

bool DailyBonusUtility::Available() {
    GameData* data = Record();
    return data && DateTimeUtility::IsAnotherDaySince(data->lastReceiveDailyBonusTime);
}

int DailyBonusUtility::GetCurrentDay() {
    GameData* data = Record();
    return data ? data->currentDailyBonusDay : 0;
}

void DailyBonusUtility::SetCurrentDay(int numberOff) {
    // Relative and not clamped: an index of 4 with numberOff 1 becomes 5.
    if (GameData* data = Record()) data->currentDailyBonusDay += numberOff;
}

void DailyBonusUtility::SaveLastReceiveTimeAsPresent() {
    if (GameData* data = Record())
        data->lastReceiveDailyBonusTime = DateTimeUtility::GetNow().ToInvariantString();
}

void DailyBonusUtility::AppendRandomKind(std::vector<TypesGit>& kinds) {
    // The size checks come first, so a list of one entry is compared with that entry alone.
    auto repeats = [&](TypesGit kind) {
        size_t n = kinds.size();
        return (n >= 1 && kinds[n - 1] == kind) || (n >= 2 && kinds[n - 2] == kind);
    };
    TypesGit kind = RewardHelper::RandomType();
    while (repeats(kind)) kind = RewardHelper::RandomType();
    kinds.push_back(kind);
}

std::vector<TypesGit> DailyBonusUtility::DrawKinds() {
    std::vector<TypesGit> kinds{RewardHelper::RandomType()};
    for (int i = 0; i < kDays; ++i) AppendRandomKind(kinds);
    return kinds;
}

}  // namespace game
