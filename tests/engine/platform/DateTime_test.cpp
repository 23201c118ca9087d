/*
 * Checks calendar dates with a time of day: their fixed text form, validation, weekday, arithmetic
 * in days and seconds, and ordering. Text is written and parsed back, malformed or impossible
 * dates are refused, and a walk over every day of the range compares the arithmetic with a plain
 * calendar step. Results that would leave the range stop at Min or Max instead of wrapping.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace engine_tests {
namespace {

using engine::DateTime;
using engine::DayOfWeek;

TEST(DateTime, InvariantTextRoundTrips) {
    struct Case {
        DateTime value;
        std::string text;
    };
    const Case cases[] = {
        {{2024, 3, 7, 18, 5, 9}, "03/07/2024 18:05:09"},    {{2024, 2, 29, 0, 0, 0}, "02/29/2024 00:00:00"},
        {{2000, 2, 29, 23, 59, 59}, "02/29/2000 23:59:59"}, {{1999, 12, 31, 12, 0, 0}, "12/31/1999 12:00:00"},
        {DateTime::Min(), "01/01/0001 00:00:00"},           {DateTime::Max(), "12/31/9999 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToInvariantString(), c.text);
        // The parser returns an optional, and an empty one compares unequal, so a refused text
        // fails here too.
        EXPECT_EQ(DateTime::ParseInvariant(c.text), c.value);
    }
}

TEST(DateTime, ParseRefusesAnythingButTheExactFormInRange) {
    const char* bad[] = {
        "",
        "3/07/2024 18:05:09",  // one-digit month
        "03/07/24 18:05:09",   // two-digit year
        "2024-03-07 18:05:09",
        "03/07/2024T18:05:09",
        " 03/07/2024 18:05:09",
        "03/07/2024 18:05:09 ",
        "03/07/2024 18:05",
        "0a/07/2024 18:05:09",
        "+3/07/2024 18:05:09",
        "13/01/2024 00:00:00",
        "00/01/2024 00:00:00",
        "01/00/2024 00:00:00",
        "04/31/2024 00:00:00",
        "02/29/2023 00:00:00",  // not a leap year
        "02/29/1900 00:00:00",  // centuries are not, unless divisible by 400
        "01/01/0000 00:00:00",
        "12/31/2024 24:00:00",
        "12/31/2024 23:60:00",
        "12/31/2024 23:59:60",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseInvariant(text));
    }
    // Make applies the same calendar rules to numbers: 2023 has no 29 February, 2024 has.
    EXPECT_FALSE(DateTime::Make(2023, 2, 29));
    EXPECT_EQ(DateTime::Make(2024, 2, 29), (DateTime{2024, 2, 29}));
}

TEST(DateTime, DayByDayTheCalendarAndTheWeekAgreeFromYearOneToTheEnd) {
    // Walks every day by AddDays and checks it against a plain calendar step.
    DateTime t = DateTime::Min();
    int weekday = int(DayOfWeek::Monday);  // 01/01/0001 was a Monday
    int64_t days = 0;
    bool ok = true;
    // The walk stays at midnight, so it has to end at the date of Max: Max itself is 23:59:59 and
    // would never be met. The ok flag stops at the first mismatch instead of reporting millions.
    while (t != DateTime::Max().Date() && ok) {
        DateTime next = t.AddDays(1);
        DateTime expected = t;
        // The month length is taken from t, since expected is already being changed.
        if (++expected.day > DateTime::DaysInMonth(t.year, t.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
        weekday = (weekday + 1) % 7;
        ++days;
        // Seconds count from Min, so after n days they must be n * 86400 exactly.
        ok = next == expected && int(next.dayOfWeek()) == weekday && next.ToSeconds() == days * 86400 &&
             t < next;
        if (!ok) ADD_FAILURE() << t.ToInvariantString() << " -> " << next.ToInvariantString();
        t = next;
    }
    // 9999 years of 365 days plus 2424 leap days are 3652059 days. The walk starts on the first,
    // so it takes one step fewer.
    EXPECT_EQ(days, 3652058);  // days from 0001-01-01 to 9999-12-31
}

TEST(DateTime, KnownWeekdaysAndArithmetic) {
    EXPECT_EQ((DateTime{1970, 1, 1}).dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ((DateTime{2000, 1, 1}).dayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ((DateTime{2024, 2, 29}).dayOfWeek(), DayOfWeek::Thursday);

    DateTime eve{2023, 12, 31, 23, 59, 30};
    EXPECT_EQ(eve.AddSeconds(45), (DateTime{2024, 1, 1, 0, 0, 15}));
    // 2023 has 365 days, so this lands on the same date a year earlier.
    EXPECT_EQ(eve.AddSeconds(-86400 * 365), (DateTime{2022, 12, 31, 23, 59, 30}));
    // Adding a day and dropping the time gives 2024-01-01 00:00:00, which is 30 seconds after eve.
    EXPECT_EQ(eve.SecondsUntil(eve.AddDays(1).Date()), 30);  // to the next midnight
    EXPECT_EQ(eve.AddDays(1).SecondsUntil(eve), -86400);
    EXPECT_EQ(eve.secondsOfDay(), 86370);
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    // A plain sum would overflow the 64-bit integer here, so the limit has to be applied without
    // forming it.
    EXPECT_EQ(DateTime::Max().AddSeconds(INT64_MAX), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(INT64_MAX), DateTime::Max());

    // The larger unit decides first: day 31 is greater than day 1, but January comes before
    // February.
    EXPECT_LT((DateTime{2024, 1, 31}), (DateTime{2024, 2, 1}));
    EXPECT_LT((DateTime{2024, 1, 1, 23, 59, 59}), (DateTime{2024, 1, 2}));
    EXPECT_GT((DateTime{2024, 1, 1, 0, 0, 1}), (DateTime{2024, 1, 1}));
}

}  // namespace
}  // namespace engine_tests
