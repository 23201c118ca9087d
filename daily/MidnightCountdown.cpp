#include "daily/MidnightCountdown.h"

#include <cmath>

#include "core/DateTimeUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "rewards/DailyGiftUtility.h"

namespace game {

void MidnightCountdown::Run(std::function<void(const std::string&)> show, std::function<void()> atMidnight) {
    Stop();
    show_ = std::move(show);
    atMidnight_ = std::move(atMidnight);
    midnight_ = DateTimeUtility::GetNow().Date().AddDays(1);
    routine_ = StartRoutine(Tick());  // none on an inactive label
}

void MidnightCountdown::Stop() {
    StopRoutine(routine_);
}

engine::Routine MidnightCountdown::Tick() {
    while (true) {
        engine::DateTime now = DateTimeUtility::GetNow();
        double left = now < midnight_ ? DailyGiftUtility::SecondsToMidnight(now) : 0;
        std::string text;
        DateTimeUtility::ToHourMinuteSecond(text, static_cast<int>(std::ceil(left)));
        if (show_) show_(text);
        if (left <= 0) {
            std::function<void()> done = atMidnight_;  // it may start a new countdown here
            if (done) done();
            co_return;
        }
        co_await engine::WaitRealtime(1);
    }
}

}  // namespace game

ENGINE_COMPONENT(game::MidnightCountdown)
