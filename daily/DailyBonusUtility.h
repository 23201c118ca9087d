#pragma once
// The 21-day bonus calendar's rule and counters over the live record. The claim time is kept as
// invariant text ("MM/dd/yyyy HH:mm:ss"), so a change of culture or language reads it back the same.
#include <vector>

#include "core/TypesGit.h"

namespace game {

class DailyBonusUtility {
public:
    static constexpr int kDays = 21;  // cells of the calendar

    // Whether the calendar date allows a claim now: true with no claim time (or one that does not
    // parse), false on the claim's own date or while the claim time is ahead of the clock.
    static bool Available();
    // The index of the next day to pay (0 to 20), 21 once every day is paid.
    static int GetCurrentDay();
    // Adds numberOff to the day index.
    static void SetCurrentDay(int numberOff);
    static void SaveLastReceiveTimeAsPresent();

    // Appends one drawn kind that equals neither the last entry nor the one before it.
    static void AppendRandomKind(std::vector<TypesGit>& kinds);
    // A fresh draw of the day kinds: one kind, then one per cell by the rule above (22 entries).
    static std::vector<TypesGit> DrawKinds();
};

}  // namespace game
