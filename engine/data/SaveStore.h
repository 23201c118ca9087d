#pragma once
// The save file: several records by key in one JSON file in the data folder. Every change rewrites the
// file atomically; a file that cannot be read is moved aside with an error line and counts as absent.
//
//   SaveStore::Default().SaveFields("progress", progress);   // a struct with Fields
//   if (!SaveStore::Default().LoadFields("progress", progress)) { /* first run */ }
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace engine {

class SaveStore {
public:
    // file: full path of the save file; empty: none, so nothing is read and every write fails.
    explicit SaveStore(std::string file);
    // The current runtime's store at DataFolder()/save.json; a new one when the data folder changes. Use
    // within a call.
    static SaveStore& Default();

    const std::string& file() const { return file_; }
    // A readable save file is there.
    bool FileExists();
    bool KeyExists(const std::string& key);
    // Replaces the record under key and writes the file; false (with an error line) when it cannot, the
    // store then holding what the file holds.
    bool Save(const std::string& key, const OrderedJson& record);
    // The record, or null when there is none.
    OrderedJson Load(const std::string& key);
    bool DeleteKey(const std::string& key);
    // Every key; the file goes.
    bool DeleteAll();
    // Forgets what was read; the next call reads the file again.
    void Reload() { loaded_ = false; }

    // Any struct or object with Fields.
    template <class T>
    bool SaveFields(const std::string& key, T& object) {
        return Save(key, WriteFields(object));
    }
    // False when there is no record; fields the record lacks keep their values.
    template <class T>
    bool LoadFields(const std::string& key, T& object) {
        if (!KeyExists(key)) return false;
        ReadFields(Load(key), object, file_ + ": key '" + key + "'");
        return true;
    }

private:
    void EnsureLoaded();
    bool Write();

    std::string file_;
    bool loaded_ = false;
    bool exists_ = false;
    OrderedJson records_ = OrderedJson::object();
};

}  // namespace engine
