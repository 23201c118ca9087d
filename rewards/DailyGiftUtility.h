#pragma once
// The shop's free gift: one per calendar day of the device's local clock. Its time stamp is kept in
// the record as invariant text ("MM/dd/yyyy HH:mm:ss"), so a change of language or culture reads it
// back the same.
#include "engine/platform/DateTime.h"

namespace game {

class DailyGiftUtility {
public:
    // True with no time stamp (or one that does not parse); false while the stamp is still ahead of
    // the clock (a clock set back) or on the stamp's own day and month; true on another date.
    static bool Available();
    // Stamps the record with the device's local time now.
    static void SaveLastReceiveTimeAsPresent();
    // Seconds from now to the next local midnight, between 0 and one day (and an hour on a day the
    // clocks go back); the machine's time zone gives the length of days when the clocks change.
    static double SecondsToMidnight(const engine::DateTime& now);
};

}  // namespace game
