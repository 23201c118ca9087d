/*
 * Checks when the daily gift can be claimed and how long it is until the next one. A claim is
 * stored as invariant text in the player's record, and availability compares that stamp's calendar
 * date with the clock's, so the hours between them do not matter. The countdown goes to local
 * midnight and therefore depends on the machine's time zone, which is set for that test and put
 * back afterwards.
 */
#include "rewards/DailyGiftUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <locale>
#include <optional>
#include <string>

#include "engine/text/Localization.h"
#include "rewards/ShopTest.h"

namespace {

using engine::DateTime;
using game::DailyGiftUtility;

class DailyGiftTest : public shop_tests::ShopTest {};

TEST_F(DailyGiftTest, AvailabilityFollowsTheCalendarDateOfTheStampAndTheClock) {
    struct Case {
        const char* stamp;
        DateTime now;
        bool available;
        const char* why;
    };
    const Case cases[] = {
        {"", {2024, 3, 7, 10}, true, "never claimed"},
        {"not a date", {2024, 3, 7, 10}, true, "a stamp that does not parse"},
        {"03/07/2024 09:00:00", {2024, 3, 7, 23, 59, 59}, false, "later the same day"},
        {"03/07/2024 23:59:59", {2024, 3, 8, 0, 0, 0}, true, "one second later, on the next date"},
        {"03/07/2023 10:00:00", {2024, 3, 7, 10, 0, 1}, true, "the same day and month a year on"},
        {"03/07/2024 10:00:00", {2024, 3, 6, 12}, false, "the clock set back before the claim"},
        {"03/07/2024 10:00:00", {2024, 3, 7, 10}, false, "exactly the stamp"},
        {"03/07/2024 10:00:00", {2024, 4, 7, 10}, true, "the same day of another month"},
    };
    for (const Case& c : cases) {
        // The stamp is written straight into the record, so no case depends on what an earlier one
        // left there.
        Record().lastReceiveDailyGiftTime = c.stamp;
        SetNow(c.now);
        EXPECT_EQ(DailyGiftUtility::Available(), c.available) << c.why;
    }
}

// A culture whose numbers group with dots and decimal with commas.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: under this locale a stream prints the number 2024 as 2.024, which
    // would spoil a stamp written with it.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(DailyGiftTest, TheStampIsInvariantTextAcrossACultureAndLanguageChange) {
    SetNow({2024, 11, 28, 21, 4, 5});
    DailyGiftUtility::SaveLastReceiveTimeAsPresent();
    EXPECT_EQ(Record().lastReceiveDailyGiftTime, "11/28/2024 21:04:05");

    // The locale owns the facet and deletes it, so the bare new needs no matching delete. The
    // locale is global to the process, so the old one is kept and restored at the end.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    engine::Localization::Get().SelectLocale("fr");
    app.RunFrames(1);
    EXPECT_FALSE(DailyGiftUtility::Available()) << "read back the same day in another culture";
    SetNow({2024, 11, 29, 0, 0, 0});
    EXPECT_TRUE(DailyGiftUtility::Available());
    DailyGiftUtility::SaveLastReceiveTimeAsPresent();
    EXPECT_EQ(Record().lastReceiveDailyGiftTime, "11/29/2024 00:00:00");
    std::locale::global(before);
}

// The machine's zone for one test: a zone with summer time, no zone files needed.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied into a string, because the pointer from getenv may no longer hold after setenv.
        if (const char* was = std::getenv("TZ")) before_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        // An unset TZ and an empty one are different settings, so the optional keeps them apart
        // and the variable is removed if it was not there.
        if (before_)
            setenv("TZ", before_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before_;
};

TEST(DailyGiftCountdown, SecondsToTheNextLocalMidnightAreRightWhenTheClocksChangeAndNeverNegative) {
    // Clocks go from 02:00 to 03:00 in March and from 03:00 back to 02:00 in October. Midnight to
    // midnight is then 23 * 3600 = 82800 or 25 * 3600 = 90000 seconds, and from 04:00 on the
    // spring day 20 hours remain, 72000.
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time from the last Sunday of March
    struct Case {
        DateTime now;
        double seconds;
    };
    const Case cases[] = {
        {{2024, 3, 7, 0, 0, 0}, 86400},    {{2024, 3, 7, 12, 0, 0}, 43200}, {{2024, 3, 7, 23, 59, 59}, 1},
        {{2024, 12, 31, 23, 0, 0}, 3600},  {{2024, 3, 31, 0, 0, 0}, 82800},  // the spring day lasts 23 hours
        {{2024, 3, 31, 4, 0, 0}, 72000},                                     // after the change
        {{2024, 10, 27, 0, 0, 0}, 90000},                                    // the autumn day lasts 25 hours
        {{2024, 10, 27, 12, 0, 0}, 43200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyGiftUtility::SecondsToMidnight(c.now), c.seconds) << c.now.ToInvariantString();
    EXPECT_GE(DailyGiftUtility::SecondsToMidnight(DateTime::Max()), 0);
}

}  // namespace
