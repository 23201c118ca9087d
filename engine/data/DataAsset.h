#pragma once
// A data file made into an object: {"type": "GameEvent", "fields": {...}} (or the fields at top level).
// One instance per path for the life of the app, so state such as an event channel's listeners is shared.
//
//   class GameEvent : public engine::DataAsset { ... void Fields(engine::Fields& f) override; };
//   ENGINE_ASSET(GameEvent)
//   Ref<GameEvent> onWin = Resources::Load<GameEvent>("Events/OnWin");
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"

namespace engine {

class Fields;

class DataAsset : public Asset {
public:
    using ResourceBase = DataAsset;

    virtual void Fields(engine::Fields&) {}
    // The registered type name, or empty for a class no file can name.
    const std::string& TypeName() const { return typeName_; }

protected:
    // After the fields are read, once.
    virtual void OnLoaded() {}

private:
    friend class ComponentRegistry;
    static std::unique_ptr<DataAsset> FromJson(const nlohmann::ordered_json& j, const std::string& path,
                                               const std::string& source);
    static const bool loaderRegistered_;
    std::string typeName_;
};

}  // namespace engine

#define ENGINE_ASSET(Type)                                          \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(engineType_) = \
        ::engine::ComponentRegistry::RegisterAsset<Type>(#Type);
