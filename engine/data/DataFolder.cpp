/*
 * Holds one process-wide folder path, chosen lazily: the first DataFolder call with nothing set
 * derives a default from the environment and runs it through SetDataFolder.
 */
#include "engine/data/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string DefaultDataFolder(const std::string& gameName) {
    namespace fs = std::filesystem;
    // A variable set to an empty string counts as unset and falls through.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / gameName).string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / gameName).string();
    return (fs::current_path() / ("." + gameName)).string();
}

const std::string& DataFolder() {
    if (Folder().empty()) SetDataFolder(DefaultDataFolder("hidden-objects"));
    return Folder();
}

void SetDataFolder(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps a filesystem failure from throwing.
    std::filesystem::create_directories(path, ec);
    Folder() = path;
}

}  // namespace engine
