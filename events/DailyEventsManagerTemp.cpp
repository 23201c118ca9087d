/*
 * Builds the list of event cells from the card assets and plays their entrance. Start has Build
 * clone the template per card and record the clones' transforms in element, which PopIn then walks
 * to scale them up. OnEnable starts PopIn too, so a later showing replays the entrance on the
 * cells already built.
 */
#include "events/DailyEventsManagerTemp.h"

#include <string>

#include "core/DataManager.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "events/EventMenuInfor.h"

namespace game {

void DailyEventsManagerTemp::Fields(engine::Fields& f) {
    f("eventItem", eventItem);
    f("container", container);
    f("contend", contend);
    f("pathToEventData", pathToEventData);
    f("rowHeight", rowHeight);
    f("margin", margin);
}

void DailyEventsManagerTemp::OnEnable() {
    if (DataManager::instance) DataManager::instance->isEventMap = true;
    if (contend) contend->SetAnchoredPosition({0, 0});
    // Before Build has run, PopIn finds element empty and ends; Start starts it again.
    StartRoutine(PopIn());
}

void DailyEventsManagerTemp::Start() {
    Build();
    StartRoutine(PopIn());
}

void DailyEventsManagerTemp::Build() {
    if (!eventItem || !container) {
        engine::Log::Error("DailyEventsManagerTemp: no cell template or no container, so no event list");
        return;
    }
    std::vector<engine::Ref<MapCellEventTimeLimitDataSO>> cards =
        engine::Resources::LoadAll<MapCellEventTimeLimitDataSO>(pathToEventData);
    if (cards.empty())
        engine::Log::Warning("DailyEventsManagerTemp: no event cards under '", pathToEventData, "'");
    // Each new cell moves to the front, so building from the last card leaves the first card on top.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        engine::GameObject* cell = engine::Instantiate(eventItem, container.get());
        if (!cell) continue;
        cell->name = "Event" + std::to_string((*it)->mapIndex);
        if (EventMenuInfor* info = cell->GetComponent<EventMenuInfor>())
            info->InitData(*it);
        else
            engine::Log::Error("DailyEventsManagerTemp: the cell template has no EventMenuInfor");
        element.emplace_back(&cell->transform());
    }
    // 5 cells at the default sizes give 2 * 30 + 380 * 5 = 1960; cells that failed to clone don't
    // count.
    if (contend)
        contend->SetSizeDelta({contend->sizeDelta().x, 2 * margin + rowHeight * float(element.size())});
}

engine::Routine DailyEventsManagerTemp::PopIn() {
    if (element.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    // Zeroed before the first wait, so no cell shows at full size ahead of its turn.
    for (auto& cell : element) {
        if (!cell) continue;
        engine::Tween::Kill(*cell);  // a run cut short by leaving the screen
        cell->SetLocalScale(engine::Vec3{0, 0, 0});
    }
    // element ends with the first card's cell, so the reverse walk starts at the top. The tweens
    // overlap: 3 cells start at about 0, 0.12 and 0.24 s, and the last ends near 0.74 s.
    for (auto it = element.rbegin(); it != element.rend(); ++it) {
        if (*it) engine::Tween::Scale(**it, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
        co_await engine::WaitSeconds(kPopStepSeconds);
    }
}

ENGINE_COMPONENT(DailyEventsManagerTemp)

}  // namespace game
