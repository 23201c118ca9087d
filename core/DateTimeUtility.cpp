/*
 * Reads the clock, compares stored time stamps with it and writes durations as text. The current
 * time comes through GetNow, so the day check and the UTC time follow the same device clock. The
 * text methods clear the caller's string before filling it and treat negative durations as zero.
 */
#include "core/DateTimeUtility.h"

#include <cmath>
#include <ctime>

#include "engine/platform/Device.h"

namespace game {

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// At least two digits.
void AppendTwoDigits(std::string& sb, long long value) {
    if (value < 10) sb += '0';
    sb += std::to_string(value);
}

// Seconds the machine's local time is ahead of UTC now.
long long LocalOffsetSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    auto asDate = [](const std::tm& t) {
        return engine::DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
    };
    // Both are the same instant, so the difference is the offset, also across midnight: 23:30 UTC
    // against 01:30 the next day gives 7200.
    return asDate(utc).SecondsUntil(asDate(local));
}
}  // namespace

engine::DateTime DateTimeUtility::GetNow() {
    // Without a running Runtime there is no Device to ask, so the real clock answers.
    if (engine::Runtime::TryCurrent()) return engine::Device::Get().Now();
    return engine::RealDeviceClock().Now();
}

engine::DateTime DateTimeUtility::GetUtcNow() {
    return GetNow().AddSeconds(-LocalOffsetSeconds());
}

// Text that cannot be parsed becomes the earliest date, which IsEarlierDay then takes as long
// past.
engine::DateTime DateTimeUtility::Get(std::string_view s) {
    return engine::DateTime::ParseInvariant(s).value_or(engine::DateTime::Min());
}

bool DateTimeUtility::IsEarlierDay(std::string_view stamp) {
    if (stamp.empty()) return true;
    engine::DateTime t = Get(stamp);
    engine::DateTime now = GetNow();
    // A stamp in the future, as after the clock was set back, does not count as an earlier day.
    // Otherwise dates decide, not elapsed hours: 23:59 seen at 00:01 is already earlier.
    if (t >= now) return false;
    return t.Date() != now.Date();
}

// 3725 gives 01:02:05. Hours do not roll over into days, so 360000 gives 100:00:00.
void DateTimeUtility::ToHourMinuteSecond(std::string& sb, int totalSecond) {
    long long t = totalSecond < 0 ? 0 : totalSecond;
    sb.clear();
    AppendTwoDigits(sb, t / kSecondsPerHour);
    sb += ':';
    AppendTwoDigits(sb, t % kSecondsPerHour / 60);
    sb += ':';
    AppendTwoDigits(sb, t % 60);
}

// Minutes run on past 59: 3725 gives 62:05.
void DateTimeUtility::ToMinuteSecond(std::string& sb, int totalSecond) {
    long long t = totalSecond < 0 ? 0 : totalSecond;
    sb.clear();
    AppendTwoDigits(sb, t / 60);
    sb += ':';
    AppendTwoDigits(sb, t % 60);
}

// Rounds down to whole hours: 93600 gives 1d:02h, and so does 97199.
void DateTimeUtility::ToDayHour(std::string& sb, float totalSecond) {
    double t = totalSecond < 0 ? 0 : totalSecond;
    auto days = static_cast<long long>(std::floor(t / kSecondsPerDay));
    auto hours = static_cast<long long>(std::floor((t - double(days) * kSecondsPerDay) / kSecondsPerHour));
    sb.clear();
    sb += std::to_string(days);
    sb += "d:";
    AppendTwoDigits(sb, hours);
    sb += 'h';
}

// Gives the date of the Sunday on or before dt; a Sunday gives its own date, and a Wednesday goes
// back three days.
engine::DateTime DateTimeUtility::LastOfWeek(const engine::DateTime& dt) {
    int sinceFirstDay =
        (static_cast<int>(dt.dayOfWeek()) - static_cast<int>(engine::DayOfWeek::Sunday) + 7) % 7;
    return dt.Date().AddDays(-sinceFirstDay);
}

}  // namespace game
