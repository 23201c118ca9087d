#pragma once
// What the host is asked to do, from the command line (and from the test harness).
#include <string>
#include <vector>

#include "engine/runtime/Log.h"

namespace engine {

struct ScreenshotRequest {
    std::string path;
    double seconds = 0;  // game seconds since start
};

struct HostOptions {
    std::string title = "Game";  // window title: the game's name
    bool headless = false;
    double runSeconds = -1;  // game seconds before quitting; negative: until the user quits
    std::string dataDir;     // empty: the default data folder
    std::string contentDir;  // empty: mount no content
    std::string logFile;     // empty: no log file
    std::vector<ScreenshotRequest> screenshots;
    int width = 540;   // pixels; portrait by default
    int height = 960;  // pixels
    bool help = false;
    bool autoplay = false;  // the app's scripted player, for tests and benchmarks

    // Not on the command line: set by the app or the test harness.
    bool consoleLog = true;
    LogLevel consoleLevel = LogLevel::Info;
    bool handleSignals = true;  // SIGTERM and SIGINT quit like a closed window
};

struct ParsedHostOptions {
    HostOptions options;
    std::string error;  // empty when the arguments were good
    bool ok() const { return error.empty(); }
};

// Parses arguments (without the program name) on top of defaults. "--opt value" and "--opt=value".
ParsedHostOptions ParseHostOptions(const std::vector<std::string>& args, HostOptions defaults);
std::string HostUsage(const std::string& program);

}  // namespace engine
