#pragma once
// The user's data folder, where saves and preferences live.
#include <string>

namespace engine {

// $XDG_DATA_HOME/<game>/ (or ~/.local/share/<game>/) unless a folder was set.
const std::string& DataFolder();
// Sets (and creates) the folder; tests give each case its own.
void SetDataFolder(const std::string& path);
std::string DefaultDataFolder(const std::string& gameName);

}  // namespace engine
