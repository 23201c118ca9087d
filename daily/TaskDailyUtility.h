#pragma once
// The day stamp of the daily tasks: the device's local date in the invariant form "MM/dd/yyyy". Any
// other stored text (a bare day number, the record's smallest-date default with its time) differs
// from every stamp this writes, so it counts as another day.
#include <string>

namespace game {

class TaskDailyUtility {
public:
    // Today's local date, e.g. "02/29/2024".
    static std::string GetTimeNow();
    // True when the record's stamp is not today's (also when the clock was set back); true with no record.
    static bool IsNewDay();
    // Stamps the record with today's date.
    static void SaveDayNow();
};

}  // namespace game
