/*
 * Reads local time from the system, with DateTime::Min() for a failed or invalid reading, or from
 * a settable count of seconds.
 */
#include "engine/platform/DeviceClock.h"

#include <cmath>
#include <ctime>

namespace engine {

DateTime RealDeviceClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return DateTime::Min();
    DateTime t{local.tm_year + 1900, local.tm_mon + 1,
               local.tm_mday,        local.tm_hour,
               local.tm_min,         local.tm_sec > 59 ? 59 : local.tm_sec};  // a leap second reads as :59
    return t.IsValid() ? t : DateTime::Min();
}

DateTime FakeDeviceClock::Now() const {
    // Rounds down to whole seconds: from a whole second, two Advance(0.5) calls move the reading
    // by one.
    return DateTime::FromSeconds(int64_t(std::floor(seconds_)));
}

void FakeDeviceClock::Set(const DateTime& t) {
    seconds_ = double(t.ToSeconds());
}

}  // namespace engine
