#pragma once
// The chest ladder's day stamp: the device's local date as invariant text ("MM/dd/yyyy"). Any other
// stored text (an older day-number stamp, the record's creation-time default) counts as another day.
#include <string>

namespace game {

class ChestUtility {
public:
    static std::string GetTimeNow();
    // The record's stamp differs from today's date (ordinal comparison); true without a record.
    static bool IsNewDay();
    static void SaveDayNow();
};

}  // namespace game
