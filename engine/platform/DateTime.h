#pragma once
// A local date and time to the second (proleptic Gregorian, years 1 to 9999), with the invariant text
// form "MM/dd/yyyy HH:mm:ss" that saves and settings use.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // 01/01/0001 00:00:00, the smallest value and the result of a failed parse by convention.
    static DateTime Min() { return {}; }
    static DateTime Max() { return {9999, 12, 31, 23, 59, 59}; }
    // None when a field is out of range (February 30th, hour 24 ...).
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    bool IsValid() const;

    DayOfWeek dayOfWeek() const;
    DateTime Date() const { return {year, month, day}; }  // midnight of the same day
    int64_t secondsOfDay() const { return hour * 3600 + minute * 60 + second; }

    // Clamped to Min()..Max().
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
    // Seconds from this to `later` (negative when `later` is earlier).
    int64_t SecondsUntil(const DateTime& later) const { return later.ToSeconds() - ToSeconds(); }

    // Seconds since Min().
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);

    // "MM/dd/yyyy HH:mm:ss", e.g. "03/07/2024 18:05:09".
    std::string ToInvariantString() const;
    // Exactly that form, every field in range; none otherwise.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Fields compare in order, so valid values compare in time order.
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
