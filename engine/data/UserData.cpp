/*
 * Makes the two stores on first request from the current folder and keeps them until the folder
 * changes.
 */
#include "engine/data/UserData.h"

#include <filesystem>

namespace engine {

UserData* UserData::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? &rt->Service<UserData>() : nullptr;
}

void UserData::SetFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The folder is created even when the path is unchanged; a new path drops both stores, so
    // references from saveStore() and preferences() must be fetched again.
    if (path == folder_) return;
    folder_ = path;
    save_.reset();
    preferences_.reset();
}

std::string UserData::File(const char* name) const {
    return folder_.empty() ? std::string() : (std::filesystem::path(folder_) / name).string();
}

SaveStore& UserData::saveStore() {
    if (!save_) save_ = std::make_unique<SaveStore>(File("save.json"));
    return *save_;
}

Preferences& UserData::preferences() {
    if (!preferences_) preferences_ = std::make_unique<Preferences>(File("preferences.json"));
    return *preferences_;
}

}  // namespace engine
