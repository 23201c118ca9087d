#pragma once
// Reads and writes the whole record under one key of the engine's save store (its default file).
#include <memory>
#include <string>

#include "core/GameData.h"

namespace game {

class DataHandler {
public:
    std::string key;

    explicit DataHandler(std::string key);

    // The stored record; none when the store has no file or nothing under the key, and none (with an
    // error line) when what is stored is not a record.
    std::unique_ptr<GameData> Load();
    // Replaces what the store holds under the key.
    void Save(GameData& data);
};

}  // namespace game
