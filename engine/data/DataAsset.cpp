/*
 * Turns a JSON file into an object of the class its "type" names. The registered loader parses the
 * file, and FromJson creates the object, fills its fields and calls OnLoaded last. Unreadable JSON
 * or a missing or unknown type gives null; wrong fields only write error lines, and the asset is
 * still made.
 */
#include "engine/data/DataAsset.h"

#include "engine/data/Fields.h"
#include "engine/data/JsonLoader.h"
#include "engine/runtime/Log.h"

namespace engine {

// The asset knows its resource path before OnLoaded, so its messages can name it.
const bool DataAsset::loaderRegistered_ = Resources::RegisterLoader<DataAsset>(
    {".json"}, [](const ResourceFile& file) -> std::unique_ptr<DataAsset> {
        std::optional<OrderedJson> value = ReadJsonResource(file);
        if (!value) return nullptr;
        return FromJson(*value, file.path, file.path + file.extension);
    });

std::unique_ptr<DataAsset> DataAsset::FromJson(const OrderedJson& j, const std::string& path,
                                               const std::string& source) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        Log::Error(source, ": expected {\"type\": \"<asset type>\", \"fields\": {...}}");
        return nullptr;
    }
    const std::string& type = j["type"].get_ref<const std::string&>();
    std::unique_ptr<DataAsset> asset = ComponentRegistry::CreateAsset(type);
    if (!asset) {
        Log::Error(source, ": unknown asset type '", type, "'");
        return nullptr;
    }
    asset->path_ = path;
    engine::Fields::Context context;
    context.file = source;
    bool nested = j.contains("fields");
    const OrderedJson& values = nested ? j["fields"] : j;
    // The context has no scope, so a reference to a tree object is an error here, while references
    // to assets load.
    engine::Fields f(engine::Fields::Mode::Read, context, &values, nullptr);
    if (!values.is_object()) {
        f.TypeError("an object of fields", values);
    } else {
        asset->Fields(f);
        // At top level "type" sits among the fields and must be reserved; inside "fields" it is
        // reported unless the class reads it.
        f.ReportUnknown(nested ? std::initializer_list<std::string_view>{}
                               : std::initializer_list<std::string_view>{"type"});
    }
    if (nested)
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "type" && it.key() != "fields")
                Log::Error(source, ": unknown key '", it.key(), "' beside \"fields\"");
    asset->OnLoaded();
    return asset;
}

}  // namespace engine
