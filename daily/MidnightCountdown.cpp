#include "daily/MidnightCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/DateTimeUtility.h"
#include "engine/runtime/GameObject.h"
#include "rewards/DailyGiftUtility.h"

namespace game {

void MidnightCountdown::Start(engine::Component& host, engine::Ref<engine::Text> label,
                              std::function<void()> onMidnight) {
    Stop();
    if (!host.gameObject().activeInHierarchy()) return;
    host_ = engine::Ref<engine::Component>(&host);
    routine_ = host.StartRoutine(Run(std::move(label), std::move(onMidnight)));
}

void MidnightCountdown::Stop() {
    if (host_) host_->StopRoutine(routine_);
    host_ = {};
    routine_ = {};
}

int MidnightCountdown::SecondsShown(const engine::DateTime& now) {
    double left = std::ceil(DailyGiftUtility::SecondsToMidnight(now)) - 1;
    return static_cast<int>(std::max(0.0, left));
}

engine::Routine MidnightCountdown::Run(engine::Ref<engine::Text> label, std::function<void()> onMidnight) {
    int left = SecondsShown(DateTimeUtility::GetNow());
    std::string text;
    while (true) {
        DateTimeUtility::ToHourMinuteSecond(text, left);
        if (label) label->text = text;
        co_await engine::WaitRealtime(1);
        if (left == 0) break;
        --left;
    }
    if (onMidnight) onMidnight();
}

}  // namespace game
