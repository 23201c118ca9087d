#pragma once
// Countdown texts for the daily features and the shop, and two countdown routines. The text functions
// are static; the routines run on the TimeHelper component that starts them:
//   helper->StartRoutine(helper->TimeUpdate(setLabel, end, onDone));
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace game {

class TimeHelper : public engine::Component {
public:
    // Time left until 23:59:59 today as "HH:mm:ss"; "00:00:00" from then on.
    static std::string GetCountdownToEndOfDay();
    // Seconds from now to timeEnd (negative once passed); 0 for the smallest date.
    static float GetRemainingTimeInSeconds(const engine::DateTime& timeEnd);
    // "1d:02h" above one day, else "HH:mm:ss" of the whole seconds.
    static std::string UpdateTimeText(float remainingTime);

    // Shows the time left to timeEnd through text, every second (every hour above a day, scaled game
    // time), then calls actionComplete at 00:00:00. A time already passed shows and calls nothing.
    engine::Routine TimeUpdate(std::function<void(const std::string&)> text, engine::DateTime timeEnd,
                               std::function<void()> actionComplete);
    // From timeStart down in whole seconds of real time: onTick with each new value, then onComplete.
    engine::Routine TimeCountDown(float timeStart, std::function<void(float)> onTick,
                                  std::function<void()> onComplete);
};

}  // namespace game
