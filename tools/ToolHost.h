#pragma once
// The host settings every command-line tool starts from: headless, the repository's content (the
// program's HO_DEFAULT_CONTENT), no signal handlers of its own.
#include "engine/platform/HostOptions.h"

namespace tools {

inline engine::HostOptions ToolHostOptions(const char* title, engine::LogLevel consoleLevel,
                                           const char* content) {
    engine::HostOptions o;
    o.title = title;
    o.headless = true;
    o.contentDir = content;
    o.consoleLevel = consoleLevel;
    o.handleSignals = false;
    return o;
}

}  // namespace tools
