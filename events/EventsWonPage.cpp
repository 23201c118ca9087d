/*
 * Fills a text with the names of the won events. OnEnable asks WonNames, which reads the unlock
 * key that EventMenuInfor defines for each card, and falls back to the localised line and then to
 * a fixed one.
 */
#include "events/EventsWonPage.h"

#include "core/MapCellEventTimeLimitDataSO.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "events/EventMenuInfor.h"

namespace game {

namespace {
constexpr const char* kNoneWonFallback = "No event won yet";  // before the localisation is ready
}  // namespace

void EventsWonPage::Fields(engine::Fields& f) {
    f("list", list);
    f("pathToEventData", pathToEventData);
    f("noneWon", noneWon);
}

std::string EventsWonPage::WonNames() const {
    std::string names;
    engine::Preferences& prefs = engine::Preferences::Default();
    for (const auto& card : engine::Resources::LoadAll<MapCellEventTimeLimitDataSO>(pathToEventData)) {
        // A missing key reads as 0 and is skipped, like a key with a value other than 1.
        if (prefs.GetInt(EventMenuInfor::UnlockKey(card->mapIndex), 0) != kWon) continue;
        if (!names.empty()) names += "\n";
        names += card->mapName;
    }
    return names;
}

void EventsWonPage::OnEnable() {
    if (!list) return;
    std::string names = WonNames();
    if (names.empty()) names = noneWon.GetLocalizedString();
    list->text = names.empty() ? kNoneWonFallback : names;
}

ENGINE_COMPONENT(EventsWonPage)

}  // namespace game
