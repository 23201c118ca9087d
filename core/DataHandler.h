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

    // The stored record; none when the store has no file or nothing under the key. What is stored but
    // not a record is none too: an error line, the file moved aside and written again without the key.
    // Fields that cannot be read keep their defaults, with one error line naming them; the file as it
    // was is moved aside (once) and the record as read written in its place.
    std::unique_ptr<GameData> Load();
    // Replaces what the store holds under the key; false when the file could not be written (the
    // store's error line says why), the record then left to the next save.
    bool Save(GameData& data);

private:
    bool keptAside_ = false;  // the file with wrong-kind fields was copied aside once already
};

}  // namespace game
