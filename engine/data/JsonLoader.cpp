/*
 * Reads a resource's JSON under the default caps, naming it in errors by its resource path plus
 * extension.
 */
#include "engine/data/JsonLoader.h"

#include "engine/runtime/Log.h"

namespace engine {

std::optional<OrderedJson> ReadJsonResource(const ResourceFile& file) {
    Json::Result read = Json::ReadFile(file.file, file.path + file.extension);
    if (!read.ok) {
        Log::Error(read.error);
        return std::nullopt;
    }
    return std::move(read.value);
}

}  // namespace engine
