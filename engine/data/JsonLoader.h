#pragma once
// A loader for an asset type made from one JSON file:
//
//   const bool registered = RegisterJsonLoader<SkeletonData>(SkeletonData::Parse);
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace engine {

// The file's JSON through the one reader; none, with one error line naming the file, when it is unreadable.
std::optional<OrderedJson> ReadJsonResource(const ResourceFile& file);

// Registers a ".json" loader of T: parse(value, source) makes the asset from the file's JSON, source being
// its resource name ("Anim/Walk.json") for messages. A file that cannot be read gives none.
template <class T, class F>
bool RegisterJsonLoader(F parse) {
    return Resources::RegisterLoader<T>({".json"}, [parse](const ResourceFile& file) -> std::unique_ptr<T> {
        std::optional<OrderedJson> value = ReadJsonResource(file);
        if (!value) return nullptr;
        return parse(std::move(*value), file.path + file.extension);
    });
}

}  // namespace engine
