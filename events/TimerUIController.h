#pragma once
// The event panel of the level screen (shown on event maps only): the time bar and time left, and the
// found-objects bar and count. Fed by the clock's ticks and the item bar's finds, bound in the scene.
#include "core/LevelDatabase.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class TimerUIController : public engine::Component {
public:
    engine::Ref<engine::Image> progressSlider;  // filled by the found fraction
    engine::Ref<engine::Slider> timeSlider;
    engine::Ref<engine::Text> progressText;   // "7/25"
    engine::Ref<engine::Text> timeRemaining;  // "03:0"
    engine::Ref<engine::Image> findIcon;
    int timeLimitCap = 0;  // seconds
    int totalAmountOfEveryObject = 0;
    engine::Ref<MapCellEventTimeLimitDataSO> currentLevelInfo;
    engine::Ref<LevelDatabase> levelDatabase;
    int currentMapIndex = 0;

    void UpdateProgress();
    void UpdateTimer(engine::Vec2 timeLeft);

    // part / whole, 0 when there is no whole (an empty bar, never a division by zero).
    static float Fraction(float part, float whole);
    // "0" and the minutes, ":", the unpadded seconds: 65 -> "01:5", 180 -> "03:0".
    static std::string PanelTimeText(float seconds);

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
};

}  // namespace game
