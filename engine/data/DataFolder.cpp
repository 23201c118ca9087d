/*
 * Derives a default user data folder from the environment, and passes reads and changes of the
 * folder in use to the current runtime's UserData.
 */
#include "engine/data/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/data/UserData.h"
#include "engine/runtime/Log.h"

namespace engine {

std::string DefaultDataFolder(const std::string& folderName) {
    namespace fs = std::filesystem;
    // A variable set to nothing counts as unset. For "Game", HOME=/home/u gives
    // /home/u/.local/share/Game; with neither variable it is .Game in the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / folderName).string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / folderName).string();
    return (fs::current_path() / ("." + folderName)).string();
}

const std::string& DataFolder() {
    static const std::string none;
    UserData* data = UserData::Current();
    return data ? data->folder() : none;
}

void SetDataFolder(const std::string& path) {
    if (UserData* data = UserData::Current())
        data->SetFolder(path);
    else
        Log::Error("Data folder: no runtime to set ", path, " on");
}

}  // namespace engine
