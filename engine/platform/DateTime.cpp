/*
 * Converts between calendar fields and a count of seconds since 0001-01-01, and between fields and
 * fixed-width text. Arithmetic goes through the count: AddSeconds turns the fields into seconds,
 * adds the step, and FromSeconds clamps the sum and splits it back into fields. Make and
 * ParseInvariant check the fields with IsValid and return none on failure, while ToSeconds and
 * dayOfWeek take the fields as they are.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Days from 0001-01-01 to y-m-d: the civil-date algorithm over 400-year eras, shifted to start in March.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, so a leap day falls last and
    // shifts no other month.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 January has month index 10, so (153 * 10 + 2) / 5 + 1
    // - 1 = 306.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t kDaysTo0001 = 306;  // 0000-03-01 to 0001-01-01
    return era * 146097 + doe - kDaysTo0001;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 306;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365; the last term keeps day 146096, the era's
    // last, in year 399 instead of 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// Does no bounds check, so the caller must have tested the length first.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

std::optional<DateTime> DateTime::Make(int y, int mo, int d, int h, int mi, int s) {
    DateTime t{y, mo, d, h, mi, s};
    if (!t.IsValid()) return std::nullopt;
    return t;
}

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + secondsOfDay();
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    // Clamping first keeps the count non-negative, so / and % below split it without negative
    // remainders.
    seconds = std::clamp<int64_t>(seconds, 0, Max().ToSeconds());
    DateTime t;
    CivilFromDays(seconds / 86400, t.year, t.month, t.day);
    int64_t rest = seconds % 86400;
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Bounding the step keeps the sum from overflowing int64_t before FromSeconds clamps it.
    constexpr int64_t kRange = 9999LL * 366 * 86400;  // beyond any distance between two valid values
    return FromSeconds(ToSeconds() + std::clamp(seconds, -kRange, kRange));
}

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return DayOfWeek(int((DaysFromCivil(year, month, day) + 1) % 7));
}

std::string DateTime::ToInvariantString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute,
                  second);
    return buffer;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    DateTime t;
    if (!Digits(text, 0, 2, t.month) || !Digits(text, 3, 2, t.day) || !Digits(text, 6, 4, t.year) ||
        !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) || !Digits(text, 17, 2, t.second))
        return std::nullopt;
    // Digits alone would let 02/30/2024 through.
    if (!t.IsValid()) return std::nullopt;
    return t;
}

}  // namespace engine
