#pragma once
// The analytics facility as the desktop has it: every event is an info line and one JSON line appended
// to analytics.jsonl in the data folder (the info line only, when the run has no data folder).
#include <string>

namespace game {

class Analytics {
public:
    static void LogEvent(const std::string& name);
    // analytics.jsonl in the data folder.
    static std::string FilePath();
};

}  // namespace game
