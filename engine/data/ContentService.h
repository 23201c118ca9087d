#pragma once
// What one runtime has mounted: the resource folder and the assets loaded from it, the object layers' names
// and the sorting-layer table. Made on first use and gone with its runtime, which unloads every asset, so
// a later runtime starts with nothing mounted. Resources, Layers and SortingLayers are its interface.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Layers.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class ContentService : public RuntimeService {
public:
    using AssetKey = std::pair<std::type_index, std::string>;  // loader type, resource path

    explicit ContentService(Runtime& runtime);
    ~ContentService() override;
    // The current runtime's, made on first use; null without a runtime.
    static ContentService* Current();
    // The current runtime's when it has one already; null otherwise.
    static ContentService* Find();

    // Destroys every loaded asset: handles to them test false.
    void UnloadAll();

    std::string root = "content";
    std::map<std::string, std::string> mounts;  // content path -> folder on disk that serves it
    std::map<AssetKey, std::unique_ptr<Object>> assets;
    std::unordered_map<const Object*, std::string> paths;
    std::set<AssetKey> loading;  // guards against assets that reference themselves

    Layers::NameTable layers;                // by layer number; empty: no name
    std::vector<std::string> sortingLayers;  // in draw order
    uint64_t sortingVersion = 1;             // bumped on every change of sortingLayers
};

}  // namespace engine
