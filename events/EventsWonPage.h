#pragma once
// The events screen's second tab: the names of the events won at least once ("MapEvent<n>" is 1), one
// a line in card order, or a line saying none is yet. Refilled each time the page is shown.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Text.h"

namespace game {

class EventsWonPage : public engine::Component {
public:
    static constexpr int kWon = 1;  // the unlock key's value once the event was won

    engine::Ref<engine::Text> list;
    std::string pathToEventData = "Database/EventCellData";
    engine::LocalizedString noneWon;  // shown when no event was won

    // The won events' names, one a line; empty when none.
    std::string WonNames() const;

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
};

}  // namespace game
