#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>

#include "engine/data/Json.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
struct Table {
    std::mutex mutex;
    std::vector<std::string> names{SortingLayers::kDefault};
    std::atomic<uint64_t> version{1};  // read without the lock on every draw
};
Table& table() {
    static Table* t = new Table;  // outlives every static that may sort at exit
    return *t;
}
}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    for (size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return int(i);
    Log::Warning("Sorting layer '", name,
                 "' is not declared in Settings/SortingLayers.json; it draws after '", t.names.back(), "'");
    t.names.push_back(name);
    ++t.version;
    return int(t.names.size() - 1);
}

std::string SortingLayers::NameOf(int index) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return index >= 0 && index < int(t.names.size()) ? t.names[size_t(index)] : std::string();
}

std::vector<std::string> SortingLayers::Names() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.names;
}

void SortingLayers::Set(const std::vector<std::string>& names) {
    std::vector<std::string> list;
    for (auto& n : names)
        if (!n.empty() && std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    if (std::find(list.begin(), list.end(), kDefault) == list.end()) list.insert(list.begin(), kDefault);
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.names = std::move(list);
    ++t.version;
}

bool SortingLayers::LoadFile(const std::string& path) {
    Json::Names read = Json::ReadNames(path, "", "layers");
    if (!read.ok && !read.missing) Log::Error("Sorting layers: ", read.error, "; using \"Default\" only");
    Set(read.names);
    return read.ok || read.missing;
}

bool SortingLayers::LoadFromContent(const std::string& contentRoot) {
    return LoadFile((std::filesystem::path(contentRoot) / "Settings" / "SortingLayers.json").string());
}

uint64_t SortingLayers::version() {
    return table().version.load(std::memory_order_acquire);
}

}  // namespace engine
