#include "services/Analytics.h"

#include <fstream>

#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/runtime/Log.h"

namespace game {

std::string Analytics::FilePath() {
    return engine::DataFolder() + "/analytics.jsonl";
}

void Analytics::LogEvent(const std::string& name) {
    engine::Log::Info("analytics: ", name);
    if (engine::DataFolder().empty()) return;  // a run without a data folder keeps only the info line
    std::ofstream out(FilePath(), std::ios::app);
    if (!out) {
        engine::Log::Warning("analytics: cannot append to ", FilePath());
        return;
    }
    // Through the JSON writer, so a name cannot break the line.
    out << nlohmann::json{{"event", name}}.dump() << '\n';
}

}  // namespace game
