#pragma once
// The wheel's daily allowance: one free spin and two extra spins per calendar date of the device's
// local clock. The last spin's time is kept in the record as invariant text ("MM/dd/yyyy HH:mm:ss").
#include "core/StateSpin.h"

namespace game {

class SpinUltility {
public:
    static constexpr int kFreeSpins = 1;
    static constexpr int kAdSpins = 2;

    // Renews the allowance when the last spin was on an earlier date (or never, or its time does not
    // parse); a last spin ahead of the clock (the clock set back) renews nothing until the clock passes it.
    static void UpdateSpinCount();
    static bool AvailableFreeSpin();
    static bool AvailableAdSpin();
    static StateSpin GetStateSpin();
    static int GetFreeSpinCount();
    static int GetAdsSpinCount();
    static void SaveLastReceiveTimeAsPresent();
};

}  // namespace game
