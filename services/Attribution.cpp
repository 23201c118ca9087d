/*
 * Builds one JSON record for the start and one for each ad revenue report, and hands both to
 * Analytics::AppendLine under the same file name.
 */
#include "services/Attribution.h"

#include <cmath>

#include "engine/data/Json.h"
#include "engine/runtime/Log.h"
#include "services/Analytics.h"

namespace game {

void Attribution::Start() {
    engine::Log::Info("attribution: started in its production environment");
    Analytics::AppendLine(kFile, engine::OrderedJson{{"event", "start"}, {"environment", "production"}});
}

void Attribution::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                 const std::string& network, const std::string& adUnit,
                                 const std::string& placement) {
    // This JSON type keeps keys in the order they are added, so the assignments below fix the
    // field order in the file; moving one changes the record's layout.
    engine::OrderedJson line = engine::OrderedJson::object();
    line["event"] = "ad_revenue";
    line["source"] = source;
    // A JSON line cannot hold a non-finite number: it is written as null.
    line["revenue"] = std::isfinite(revenue) ? engine::OrderedJson(revenue) : engine::OrderedJson();
    line["currency"] = currency;
    line["network"] = network;
    line["adUnit"] = adUnit;
    line["placement"] = placement;
    Analytics::AppendLine(kFile, line);
}

}  // namespace game
