#include "services/Analytics.h"

#include <fstream>

#include "engine/data/DataFolder.h"
#include "engine/runtime/Log.h"

namespace game {

std::string Analytics::FilePath() {
    return engine::DataFolder() + "/analytics.jsonl";
}

bool Analytics::AppendLine(const std::string& file, const engine::OrderedJson& line) {
    if (engine::DataFolder().empty()) return false;  // a run without a data folder keeps only the info line
    std::string path = engine::DataFolder() + "/" + file;
    std::ofstream out(path, std::ios::app);
    // Through the JSON writer, so a name cannot break the line.
    if (out) out << engine::Json::Dump(line) << '\n';
    if (!out) {
        engine::Log::Warning("analytics: cannot append to ", path);
        return false;
    }
    return true;
}

void Analytics::LogEvent(const std::string& name) {
    engine::Log::Info("analytics: ", name);
    AppendLine("analytics.jsonl", engine::OrderedJson{{"event", name}});
}

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    engine::Log::Info("analytics: ", name);
    engine::OrderedJson params = engine::OrderedJson::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    AppendLine("analytics.jsonl", engine::OrderedJson{{"event", name}, {"params", params}});
}

}  // namespace game
