/*
 * Checks the texts made from durations and dates, and the two countdown routines that TimeHelper
 * runs. Two fake clocks are involved: the frame clock, which the tests advance by 1/60 s, and the
 * device's local time, which stands still until SetNow changes it. TimeUpdate takes its remaining
 * time from the device clock at the start and then counts in game time, so the time scale speeds
 * it up; TimeCountDown counts in real time and ignores the scale.
 */
#include "core/TimeHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTimeUtility.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::DateTime;
using game::DateTimeUtility;
using game::TimeHelper;

TEST(TimeFormats, DurationTexts) {
    struct Case {
        const char* what;
        std::function<std::string()> text;
        const char* expected;
    };
    auto hms = [](int t) {
        std::string sb = "left over";  // cleared first
        DateTimeUtility::ToHourMinuteSecond(sb, t);
        return sb;
    };
    auto ms = [](int t) {
        std::string sb = "left over";
        DateTimeUtility::ToMinuteSecond(sb, t);
        return sb;
    };
    auto dh = [](float t) {
        std::string sb = "left over";
        DateTimeUtility::ToDayHour(sb, t);
        return sb;
    };
    // Hours and minutes are padded to two digits but may grow past them, and hours do not wrap at
    // a day: 90000 s is 25:00:00. The day text drops the remainder: 200000 s is 2 days and 27200
    // s, which is 7 full hours. UpdateTimeText changes to days strictly above 86400 s, so exactly
    // one day still reads 24:00:00.
    const Case cases[] = {
        {"hms 0", [&] { return hms(0); }, "00:00:00"},
        {"hms 59", [&] { return hms(59); }, "00:00:59"},
        {"hms 3661", [&] { return hms(3661); }, "01:01:01"},
        {"hms 86399", [&] { return hms(86399); }, "23:59:59"},
        {"hms 90000", [&] { return hms(90000); }, "25:00:00"},
        {"hms 100 h", [&] { return hms(360000); }, "100:00:00"},
        {"hms negative", [&] { return hms(-5); }, "00:00:00"},
        {"ms 75", [&] { return ms(75); }, "01:15"},
        {"ms 3600", [&] { return ms(3600); }, "60:00"},
        {"ms 100 min", [&] { return ms(6000); }, "100:00"},
        {"dh 90000", [&] { return dh(90000); }, "1d:01h"},
        {"dh 200000", [&] { return dh(200000); }, "2d:07h"},
        {"dh 10 days", [&] { return dh(864000 + 3 * 3600 + 59); }, "10d:03h"},
        {"update 86400", [] { return TimeHelper::UpdateTimeText(86400); }, "24:00:00"},
        {"update 86401", [] { return TimeHelper::UpdateTimeText(86401); }, "1d:00h"},
        {"update 59.9", [] { return TimeHelper::UpdateTimeText(59.9f); }, "00:00:59"},
        {"update 0", [] { return TimeHelper::UpdateTimeText(0); }, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

// A runtime on fake clocks: frame time and the device's local time.
class DeviceTimeTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so the device clock is ready here although
    // it is declared last.
    DeviceTimeTest() : runtime(clock) { engine::Device::Get().SetClock(device); }
    void SetNow(DateTime t) { device->Set(t); }

    engine::FakeClock clock;
    engine::Runtime runtime;
    std::shared_ptr<engine::FakeDeviceClock> device =
        std::make_shared<engine::FakeDeviceClock>(DateTime{2024, 3, 7, 18, 5, 9});
};

TEST_F(DeviceTimeTest, ClockTextsAndStoredDates) {
    EXPECT_EQ(DateTimeUtility::GetNow(), (DateTime{2024, 3, 7, 18, 5, 9}));
    // The day ends at 23:59:59, not at midnight: from 18:05:09 that leaves 05:54:50, one second
    // less than to the next day.
    EXPECT_EQ(TimeHelper::GetCountdownToEndOfDay(), "05:54:50");
    SetNow({2024, 3, 7, 23, 59, 59});
    EXPECT_EQ(TimeHelper::GetCountdownToEndOfDay(), "00:00:00");
    SetNow({2024, 3, 8, 0, 0, 0});
    EXPECT_EQ(TimeHelper::GetCountdownToEndOfDay(), "23:59:59");

    DateTime now = DateTimeUtility::GetNow();
    // The smallest date stands for "no date" and gives 0; another passed date gives a negative
    // number, as the last line shows.
    EXPECT_EQ(TimeHelper::GetRemainingTimeInSeconds(DateTime::Min()), 0);
    EXPECT_EQ(TimeHelper::GetRemainingTimeInSeconds(now.AddSeconds(90)), 90);
    EXPECT_EQ(TimeHelper::GetRemainingTimeInSeconds(now.AddSeconds(-30)), -30);

    // What the game writes parses back to the second; anything else is the smallest date.
    EXPECT_EQ(DateTimeUtility::Get(now.ToInvariantString()), now);
    EXPECT_EQ(DateTimeUtility::Get(""), DateTime::Min());
    EXPECT_EQ(DateTimeUtility::Get("08.03.2024 00:00:00"), DateTime::Min());
    // The month comes first, so 13 is out of range. The text above it fails by its separators.
    EXPECT_EQ(DateTimeUtility::Get("13/08/2024 00:00:00"), DateTime::Min());

    // The week starts on Sunday: Thursday 7 March 2024 belongs to the week of Sunday 3 March.
    EXPECT_EQ(DateTimeUtility::LastOfWeek({2024, 3, 7, 18, 5, 9}), (DateTime{2024, 3, 3}));
    EXPECT_EQ(DateTimeUtility::LastOfWeek({2024, 3, 3, 10, 0, 0}), (DateTime{2024, 3, 3}));
    EXPECT_EQ(DateTimeUtility::LastOfWeek({2024, 3, 2, 23, 59, 59}), (DateTime{2024, 2, 25}));
}

struct Shown {
    std::vector<std::string> texts;
    int completions = 0;
    // The number of texts at the moment of completion, which proves the order of the two
    // callbacks.
    size_t textsAtCompletion = 0;
};

class TimeUpdateTest : public DeviceTimeTest {
protected:
    void Start(int secondsAhead) {
        auto* helper = engine::GameObject::Create("Timer")->AddComponent<TimeHelper>();
        // A local copy, so that the callbacks own a share of the record instead of holding a
        // pointer to the fixture.
        std::shared_ptr<Shown> out = shown;
        helper->StartRoutine(helper->TimeUpdate([out](const std::string& t) { out->texts.push_back(t); },
                                                DateTimeUtility::GetNow().AddSeconds(secondsAhead),
                                                [out] {
                                                    ++out->completions;
                                                    out->textsAtCompletion = out->texts.size();
                                                }));
    }
    void RunUntil(size_t texts, int maxFrames) {
        // The frame limit ends the loop if the texts stop coming; the comparison in the test then
        // fails instead of hanging.
        for (int frame = 0; frame < maxFrames && shown->texts.size() < texts; ++frame) {
            clock.Advance(1.0 / 60);
            runtime.Frame();
        }
    }
    std::shared_ptr<Shown> shown = std::make_shared<Shown>();
};

TEST_F(TimeUpdateTest, StepsByTheHourAboveADay) {
    // 95400 s. Without the half hour the count runs from 93600 to 90000 and 86400, and from there
    // in seconds, so the fourth text is 23:59:59.
    Start(26 * 3600 + 30 * 60);
    EXPECT_EQ(shown->texts, std::vector<std::string>{"1d:02h"});  // at once, the half hour dropped
    runtime.SetTimeScale(1000);                                   // an hour of game time in 216 frames
    RunUntil(4, 2000);
    EXPECT_EQ(shown->texts, (std::vector<std::string>{"1d:02h", "1d:01h", "24:00:00", "23:59:59"}));
    EXPECT_EQ(shown->completions, 0);
}

TEST_F(TimeUpdateTest, CountsSecondsDownAndCompletesAtZero) {
    Start(3);
    // Asks for one text more than can come, so all 300 frames run and a fifth text or a second
    // completion would be caught.
    RunUntil(5, 60 * 5);
    EXPECT_EQ(shown->texts, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_EQ(shown->completions, 1);
    // The text for zero is shown before completion is reported.
    EXPECT_EQ(shown->textsAtCompletion, 4u);
}

TEST_F(DeviceTimeTest, TimeUpdateTowardsAPassedTimeShowsAndCallsNothing) {
    auto* helper = engine::GameObject::Create("Timer")->AddComponent<TimeHelper>();
    auto shown = std::make_shared<Shown>();
    helper->StartRoutine(helper->TimeUpdate([shown](const std::string& t) { shown->texts.push_back(t); },
                                            DateTimeUtility::GetNow().AddSeconds(-5),
                                            [shown] { ++shown->completions; }));
    clock.Advance(1.0 / 60);
    runtime.Frame();
    EXPECT_TRUE(shown->texts.empty());
    EXPECT_EQ(shown->completions, 0);
}

TEST_F(DeviceTimeTest, TimeCountDownTicksWholeSecondsOfRealTime) {
    auto* helper = engine::GameObject::Create("Timer")->AddComponent<TimeHelper>();
    auto ticks = std::make_shared<std::vector<float>>();
    auto done = std::make_shared<int>(0);
    runtime.SetTimeScale(0);  // real time still runs
    helper->StartRoutine(helper->TimeCountDown(
        3, [ticks](float v) { ticks->push_back(v); }, [done] { ++*done; }));
    for (int frame = 0; frame < 60 * 4; ++frame) {
        clock.Advance(1.0 / 60);
        runtime.Frame();
        // Frames count from 0, so 151 have run, about 2.52 s: the ticks at 1 s and 2 s are in, the
        // third is not.
        if (frame == 60 * 2 + 30) {
            EXPECT_EQ(ticks->size(), 2u);  // at 2.5 s
        }
    }
    // The first tick comes after one second with the value 2; the starting 3 is not reported,
    // unlike in TimeUpdate, which shows its first text at once.
    EXPECT_EQ(*ticks, (std::vector<float>{2, 1, 0}));
    EXPECT_EQ(*done, 1);
}

}  // namespace
