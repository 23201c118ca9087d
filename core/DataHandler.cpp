#include "core/DataHandler.h"

#include <utility>

#include "engine/data/Json.h"
#include "engine/data/SaveStore.h"
#include "engine/data/StoreFile.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
std::string AsideNote(const std::string& aside) {
    return aside.empty() ? "; it could not be moved aside" : "; kept aside as " + aside;
}

// Reads the record field by field, so each field of the wrong kind is known by name. The fields are
// independent, so this reads the same as one pass.
std::string ReadByField(const engine::OrderedJson& stored, GameData& data, const std::string& source) {
    std::string wrong;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        engine::OrderedJson one = engine::OrderedJson::object();
        one[it.key()] = it.value();
        if (engine::ReadFields(one, data, source) > 0) wrong += (wrong.empty() ? "" : ", ") + it.key();
    }
    return wrong;
}
}  // namespace

DataHandler::DataHandler(std::string key) : key(std::move(key)) {}

std::unique_ptr<GameData> DataHandler::Load() {
    engine::SaveStore& store = engine::SaveStore::Default();
    if (!store.FileExists() || !store.KeyExists(key)) return nullptr;
    engine::OrderedJson stored = store.Load(key);
    std::string source = store.file() + ": key '" + key + "'";
    if (!stored.is_object()) {
        // Kept aside, and the file written again without it (other keys stay), so the next start does
        // not meet it again.
        std::string aside = engine::StoreFile::MoveAside(store.file());
        engine::Log::Error("DataHandler: ", source, " holds ", engine::Json::Describe(stored),
                           ", not a record", AsideNote(aside));
        store.DeleteKey(key);
        return nullptr;
    }
    auto data = std::make_unique<GameData>();
    std::string wrong = ReadByField(stored, *data, source);
    if (!wrong.empty()) {
        std::string note;
        if (!keptAside_) {
            // Moved aside as it was; the file gets the record as read, so the sound fields stay on disk
            // and a reload does not meet the bad ones again.
            note = AsideNote(engine::StoreFile::MoveAside(store.file()));
            store.SaveFields(key, *data);
            keptAside_ = true;
        }
        engine::Log::Error("DataHandler: ", source,
                           ": fields that could not be read kept at their defaults: ", wrong, note);
    }
    engine::Log::Info("Save key: ", key);
    return data;
}

bool DataHandler::Save(GameData& data) {
    return engine::SaveStore::Default().SaveFields(key, data);
}

}  // namespace game
