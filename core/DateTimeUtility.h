#pragma once
// Local date and time from the device clock, stored date texts, and duration texts.
// The game's culture is the invariant one: dates are written and parsed as "MM/dd/yyyy HH:mm:ss".
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace game {

class DateTimeUtility {
public:
    // The device's local time (the runtime's device clock; the machine's outside a runtime).
    static engine::DateTime GetNow();
    // Local time less the machine's current offset from UTC.
    static engine::DateTime GetUtcNow();
    // s as a date and time; the smallest date when it does not parse, the empty text included.
    static engine::DateTime Get(std::string_view s);
    // Whether a stored time stamp lies on an earlier calendar date than now: true with no stamp or one
    // that does not parse; false while the stamp is at or ahead of now (a clock set back) or on today's
    // year, month and day.
    static bool IsEarlierDay(std::string_view stamp);

    // Clear sb and write the duration (seconds; negative counts as 0):
    static void ToHourMinuteSecond(std::string& sb, int totalSecond);  // "01:01:01", hours from 100 whole
    static void ToMinuteSecond(std::string& sb, int totalSecond);      // "01:15", minutes from 100 whole
    static void ToDayHour(std::string& sb, float totalSecond);         // "1d:01h"

    // Midnight of the first day (Sunday, as the invariant culture has it) of the week that holds dt.
    static engine::DateTime LastOfWeek(const engine::DateTime& dt);
};

}  // namespace game
