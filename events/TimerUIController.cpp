/*
 * Draws the event panel from values pushed to it. OnEnable loads the event's time limit and object
 * total and draws the progress once; later changes come through UpdateProgress and UpdateTimer,
 * which are registered by name at the end. Counts and clock text come from Timer's static helpers,
 * so both classes follow the same rules.
 */
#include "events/TimerUIController.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "events/Timer.h"

namespace game {

void TimerUIController::Fields(engine::Fields& f) {
    f("progressSlider", progressSlider);
    f("timeSlider", timeSlider);
    f("progressText", progressText);
    f("timeRemaining", timeRemaining);
    f("findIcon", findIcon);
}

void TimerUIController::OnEnable() {
    currentMapIndex = DataManager::instance ? DataManager::instance->eventMapIndex : 0;
    currentLevelInfo = ResManager::GetMapCellEventTimeLimitDataSOByIndex(currentMapIndex);
    if (currentLevelInfo) {
        if (findIcon && currentLevelInfo->eventIcon) findIcon->sprite = currentLevelInfo->eventIcon;
        // Without a record on the first enable the cap stays 0, and Fraction then keeps the time
        // bar empty.
        timeLimitCap = currentLevelInfo->timeLimitBySecond;
    }
    levelDatabase = ResManager::GetLevelDatabaseEventByIndex(currentMapIndex);
    totalAmountOfEveryObject = Timer::ObjectsToFind(currentMapIndex);
    // Shows the count before the first find; the time is not drawn until a tick arrives.
    UpdateProgress();
}

void TimerUIController::UpdateProgress() {
    // Read afresh instead of counted up, so repeated calls do no harm.
    const int found = Timer::ObjectsFound();
    if (progressText)
        progressText->text = std::to_string(found) + "/" + std::to_string(totalAmountOfEveryObject);
    // The casts keep the fraction: 7 of 25 fills 0.28, where integer division would give 0.
    if (progressSlider) progressSlider->fillAmount = Fraction(float(found), float(totalAmountOfEveryObject));
}

void TimerUIController::UpdateTimer(engine::Vec2 timeLeft) {
    if (timeSlider) timeSlider->SetValue(Fraction(timeLeft.x, float(timeLimitCap)));
    if (timeRemaining) timeRemaining->text = PanelTimeText(timeLeft.x);
}

float TimerUIController::Fraction(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

std::string TimerUIController::PanelTimeText(float seconds) {
    return "0" + Timer::ClockText(seconds);
}

}  // namespace game

ENGINE_COMPONENT(game::TimerUIController)
ENGINE_METHOD(game::TimerUIController, UpdateProgress)
ENGINE_METHOD(game::TimerUIController, UpdateTimer)
