#pragma once
// The events screen's list: one cell per event card under pathToEventData, built once per menu load in
// the resource folder's order (natural: Event2 before Event10), the first card's cell at the top. Each
// time the screen is shown it marks the play as an event map, scrolls back to the top and pops the
// cells in from the top down.
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

class DailyEventsManagerTemp : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.5f;       // each cell's scale-in, ease out-back
    static constexpr float kPopStepSeconds = 0.12f;  // between two cells

    engine::Ref<engine::Template> eventItem;  // carries an EventMenuInfor
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<engine::Transform>> element;  // in creation order: the last card's cell first
    engine::Ref<engine::RectTransform> contend;
    std::string pathToEventData = "Database/EventCellData";
    // Canvas units of one cell row (cell and gap) and of the margins above and below, for the content's
    // height.
    float rowHeight = 380;
    float margin = 30;

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Build();
    engine::Routine PopIn();
};

}  // namespace game
