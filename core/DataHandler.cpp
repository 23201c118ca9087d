/*
 * Load builds a new GameData and reads the stored fields over its defaults; Save writes a record
 * back under the same key. The caller owns what Load returns and must handle null.
 */
#include "core/DataHandler.h"

#include <utility>

#include "engine/data/Json.h"
#include "engine/data/SaveStore.h"
#include "engine/runtime/Log.h"

namespace game {

DataHandler::DataHandler(std::string key) : key(std::move(key)) {}

std::unique_ptr<GameData> DataHandler::Load() {
    engine::SaveStore& store = engine::SaveStore::Default();
    if (!store.FileExists() || !store.KeyExists(key)) return nullptr;
    engine::OrderedJson stored = store.Load(key);
    if (!stored.is_object()) {
        engine::Log::Error("DataHandler: ", store.file(), ": key '", key, "' holds ",
                           engine::Json::Describe(stored), ", not a record");
        // The caller sees the same null as for an absent record; DataManager answers both with a
        // new game.
        return nullptr;
    }
    auto data = std::make_unique<GameData>();
    // A field of the wrong kind is an error line and keeps its default.
    engine::ReadFields(stored, *data, store.file() + ": key '" + key + "'");
    engine::Log::Info("Save key: ", key);
    return data;
}

void DataHandler::Save(GameData& data) {
    engine::SaveStore::Default().SaveFields(key, data);
}

}  // namespace game
