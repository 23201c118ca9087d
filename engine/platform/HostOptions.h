#pragma once
// What the host is asked to do, from the command line (and from the test harness).
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"

namespace engine {

struct ScreenshotRequest {
    std::string path;
    double seconds = 0;  // game seconds since start
};

// A flag the app adds to the host's command line, with its line of --help.
struct AppFlag {
    std::string name;  // with its dashes: "--demo"
    std::string help;
};

struct HostOptions {
    std::string title = "Game";  // window title: the game's name
    bool headless = false;
    double runSeconds = -1;  // game seconds before quitting; negative: until the user quits
    std::string dataDir;     // empty: the default data folder, if the app names one
    std::string contentDir;  // empty: mount no content
    std::string logFile;     // empty: no log file
    std::vector<ScreenshotRequest> screenshots;
    int width = 540;   // pixels; portrait by default
    int height = 960;  // pixels
    bool help = false;
    std::vector<std::string> givenFlags;  // the app's flags that the command line gave

    // Not on the command line: set by the app or the test harness.
    std::string dataFolderName;     // the app's folder under $XDG_DATA_HOME; empty: none unless --data-dir
    std::vector<AppFlag> appFlags;  // recognised after the host's own options
    bool consoleLog = true;
    LogLevel consoleLevel = LogLevel::Info;
    bool handleSignals = true;  // SIGTERM and SIGINT quit like a closed window

    bool Given(std::string_view flag) const;
};

struct ParsedHostOptions {
    HostOptions options;
    std::string error;  // empty when the arguments were good
    bool ok() const { return error.empty(); }
};

// Parses arguments (without the program name) on top of defaults. "--opt value" and "--opt=value".
ParsedHostOptions ParseHostOptions(const std::vector<std::string>& args, HostOptions defaults);
// The host's options, then the app's flags.
std::string HostUsage(const std::string& program, const std::vector<AppFlag>& appFlags = {});

}  // namespace engine
