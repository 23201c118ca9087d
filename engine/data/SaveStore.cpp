/*
 * Keeps the save file as one JSON object in memory, read on first use and written whole after each
 * change to a key. Reading, replacing and moving a bad file aside are left to StoreFile.
 */
#include "engine/data/SaveStore.h"

#include <filesystem>

#include "engine/data/StoreFile.h"
#include "engine/data/UserData.h"

namespace engine {

SaveStore::SaveStore(std::string file) : file_(std::move(file)) {}

SaveStore& SaveStore::Default() {
    return UserData::Get().saveStore();
}

void SaveStore::EnsureLoaded() {
    if (loaded_) return;
    records_ = StoreFile::ReadObject(file_, "SaveStore", exists_);
    loaded_ = true;
}

bool SaveStore::Write() {
    bool ok = StoreFile::WriteAtomically(file_, Json::Dump(records_));
    // The change is already in records_ when the write fails. Clearing loaded_ makes the next call
    // read the file again, which drops it.
    if (ok)
        exists_ = true;
    else
        loaded_ = false;  // back to what the file holds
    return ok;
}

bool SaveStore::FileExists() {
    EnsureLoaded();
    return exists_;
}

bool SaveStore::KeyExists(const std::string& key) {
    EnsureLoaded();
    return records_.contains(key);
}

bool SaveStore::Save(const std::string& key, const OrderedJson& record) {
    EnsureLoaded();
    records_[key] = record;
    return Write();
}

OrderedJson SaveStore::Load(const std::string& key) {
    EnsureLoaded();
    auto it = records_.find(key);
    return it == records_.end() ? OrderedJson() : *it;
}

bool SaveStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // Deleting a missing key succeeds without a write.
    if (!records_.contains(key)) return true;
    records_.erase(key);
    return Write();
}

bool SaveStore::DeleteAll() {
    records_ = OrderedJson::object();
    loaded_ = true;
    exists_ = false;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return !ec;
}

}  // namespace engine
