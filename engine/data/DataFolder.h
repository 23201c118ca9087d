#pragma once
// The user's data folder, where saves and preferences live: the current runtime's (UserData), which the
// host sets up.
#include <string>

namespace engine {

// Empty when none is set, or without a runtime.
const std::string& DataFolder();
// Sets (and creates) the folder; tests give each case its own. An error line without a runtime.
void SetDataFolder(const std::string& path);
// $XDG_DATA_HOME/<folderName>/ (or ~/.local/share/<folderName>/): the app names its folder.
std::string DefaultDataFolder(const std::string& folderName);

}  // namespace engine
