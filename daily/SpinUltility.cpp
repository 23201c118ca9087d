/*
 * Reads and renews the spin counts in the shared record. UpdateSpinCount compares dates but does
 * not stamp one, so SaveLastReceiveTimeAsPresent has to follow a spin or the next update refills
 * the counts. Without a record the counts read as 0.
 */
#include "daily/SpinUltility.h"

#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"

namespace game {

namespace {
GameData* Record() {
    return DataManager::Record();
}
}  // namespace

void SpinUltility::UpdateSpinCount() {
    GameData* data = Record();
    if (!data || !DateTimeUtility::IsAnotherDaySince(data->lastReceiveSpinTime)) return;
    // Assigned, not added: unused spins do not carry over to the next day.
    data->spinFreeCount = kFreeSpins;
    data->spinAdCount = kAdSpins;
}

bool SpinUltility::AvailableFreeSpin() {
    return GetFreeSpinCount() > 0;
}

bool SpinUltility::AvailableAdSpin() {
    return GetAdsSpinCount() > 0;
}

StateSpin SpinUltility::GetStateSpin() {
    const GameData* data = Record();
    return data ? data->stateSpin : StateSpin::SpinNormal;
}

int SpinUltility::GetFreeSpinCount() {
    const GameData* data = Record();
    return data ? data->spinFreeCount : 0;
}

int SpinUltility::GetAdsSpinCount() {
    const GameData* data = Record();
    return data ? data->spinAdCount : 0;
}

void SpinUltility::SaveLastReceiveTimeAsPresent() {
    if (GameData* data = Record()) data->lastReceiveSpinTime = DateTimeUtility::GetNow().ToInvariantString();
}

}  // namespace game
