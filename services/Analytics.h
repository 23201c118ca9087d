#pragma once
// The analytics facility as the desktop has it: every event is an info line and one JSON line appended
// to analytics.jsonl in the data folder, its parameters in the order they were given (the info line
// only, when the run has no data folder).
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

namespace game {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, engine::OrderedJson>>;

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const Parameters& parameters);
    // analytics.jsonl in the data folder.
    static std::string FilePath();
    // One JSON line appended to file in the data folder; false with a warning when it cannot.
    static bool AppendLine(const std::string& file, const engine::OrderedJson& line);
};

}  // namespace game
