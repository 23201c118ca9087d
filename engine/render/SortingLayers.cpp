/*
 * Translates layer names to draw-order indices through a table kept in the current runtime's
 * ContentService. LoadFromContent and LoadFile both end in Set, which replaces the table, while
 * IndexOf may extend it. Both raise the version, which makes each Lookup resolve its name again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/ContentService.h"
#include "engine/data/Json.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Without a runtime there is just "Default".
const std::vector<std::string>& DefaultOnly() {
    static const std::vector<std::string> names{SortingLayers::kDefault};
    return names;
}
}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    ContentService* content = ContentService::Current();
    if (!content) return 0;
    std::vector<std::string>& names = content->sortingLayers;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    // Logged before the push so that names.back() is still the previous last layer; this needs a
    // table that is not empty, which Set ensures by adding "Default".
    Log::Warning("Sorting layer '", name,
                 "' is not declared in Settings/SortingLayers.json; it draws after '", names.back(), "'");
    // Appending keeps the indices already handed out valid: with {"Default", "UI"}, an unknown
    // "Fx" becomes 2.
    names.push_back(name);
    ++content->sortingVersion;
    return int(names.size() - 1);
}

std::string SortingLayers::NameOf(int index) {
    const std::vector<std::string>& names = Names();
    return index >= 0 && index < int(names.size()) ? names[size_t(index)] : std::string();
}

std::vector<std::string> SortingLayers::Names() {
    ContentService* content = ContentService::Current();
    return content ? content->sortingLayers : DefaultOnly();
}

void SortingLayers::Set(const std::vector<std::string>& names) {
    // Empty names and repeats are dropped, the first occurrence keeping its place: {"Back", "",
    // "Back", "UI"} becomes {"Default", "Back", "UI"}.
    std::vector<std::string> list;
    for (auto& n : names)
        if (!n.empty() && std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    if (std::find(list.begin(), list.end(), kDefault) == list.end()) list.insert(list.begin(), kDefault);
    ContentService* content = ContentService::Current();
    if (!content) {
        Log::Error("Sorting layers: no runtime to set them on");
        return;
    }
    content->sortingLayers = std::move(list);
    ++content->sortingVersion;
}

bool SortingLayers::LoadFile(const std::string& path) {
    Json::Names read = Json::ReadNames(path, "", "layers");
    if (!read.ok && !read.missing) Log::Error("Sorting layers: ", read.error, "; using \"Default\" only");
    // Runs after a failed read too, so the earlier table does not survive it.
    Set(read.names);
    return read.ok || read.missing;
}

bool SortingLayers::LoadFromContent(const std::string& contentRoot) {
    return LoadFile((std::filesystem::path(contentRoot) / "Settings" / "SortingLayers.json").string());
}

uint64_t SortingLayers::version() {
    ContentService* content = ContentService::Current();
    return content ? content->sortingVersion : 0;
}

}  // namespace engine
