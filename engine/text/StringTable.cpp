/*
 * Reads a JSON object of texts into a map, either directly through Read or through the resource
 * loader registered here for ".json" files.
 */
#include "engine/text/StringTable.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
std::unique_ptr<StringTable> LoadTable(const ResourceFile& f) {
    return StringTable::Read(f.file);
}
// Exists for its initialiser, which registers the loader during static initialisation.
[[maybe_unused]] const bool registered = Resources::RegisterLoader<StringTable>({".json"}, LoadTable);
}  // namespace

const std::string* StringTable::Find(const std::string& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

std::unique_ptr<StringTable> StringTable::Read(const std::string& file, std::string* error) {
    // The reason goes to the caller or to the log, not both, so a caller that passes `error` has
    // to report it.
    auto fail = [&](const std::string& why) -> std::unique_ptr<StringTable> {
        if (error)
            *error = why;
        else
            Log::Error("StringTable: ", why);
        return nullptr;
    };
    std::ifstream in(file);
    if (!in) return fail("no file " + file);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail(file + ": expected an object of texts");
    auto table = std::make_unique<StringTable>();
    // A bad entry costs only itself: {"a": "x", "b": 3} gives a table with "a" alone.
    for (auto& [key, value] : j.items()) {
        if (value.is_string())
            table->entries[key] = value.get<std::string>();
        else
            Log::Error("StringTable: ", file, ": '", key, "' is not a text; skipped");
    }
    return table;
}

}  // namespace engine
