/*
 * Turns a JSON object of texts into a lookup table, both for direct callers and for Resources
 * through the loader registered here. The loader passes no error string, so its failures go to the
 * log.
 */
#include "engine/text/StringTable.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
std::unique_ptr<StringTable> LoadTable(const ResourceFile& f) {
    return StringTable::Read(f.file);
}
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
[[maybe_unused]] const bool registered = Resources::RegisterLoader<StringTable>({".json"}, LoadTable);
}  // namespace

const std::string* StringTable::Find(const std::string& key) const {
    auto it = entries.find(key);
    // The pointer refers into entries, so it dangles once that entry or the table is gone.
    return it == entries.end() ? nullptr : &it->second;
}

std::unique_ptr<StringTable> StringTable::Read(const std::string& file, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<StringTable> {
        if (error)
            *error = why;
        else
            Log::Error("StringTable: ", why);
        return nullptr;
    };
    Json::Result read = Json::ReadFile(file);
    if (read.missing) return fail("no file " + file);
    if (!read.ok) return fail(read.error);
    if (!read.value.is_object()) return fail(file + ": expected an object of texts");
    auto table = std::make_unique<StringTable>();
    for (auto& [key, value] : read.value.items()) {
        // Logged even when the caller gave error, which stays untouched: {"a": "x", "b": 3} still
        // yields a table, holding just a.
        if (value.is_string())
            table->entries[key] = value.get<std::string>();
        else
            Log::Error("StringTable: ", file, ": '", key, "' is not a text; skipped");
    }
    return table;
}

}  // namespace engine
