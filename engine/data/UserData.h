#pragma once
// The user's data folder of one run and the two stores in it (save.json, preferences.json). The host sets
// the folder up from its options; until then there is none, and the stores read nothing and refuse to
// write. It goes with its runtime, so a later runtime starts without a folder.
#include <memory>
#include <string>

#include "engine/data/Preferences.h"
#include "engine/data/SaveStore.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class UserData : public RuntimeService {
public:
    explicit UserData(Runtime&) {}
    static UserData& Get() { return Runtime::Current().Service<UserData>(); }
    // The current runtime's, made on first use; null without a runtime.
    static UserData* Current();

    // Empty until set.
    const std::string& folder() const { return folder_; }
    // Sets (and creates) the folder; the stores then live there.
    void SetFolder(const std::string& path);

    SaveStore& saveStore();
    Preferences& preferences();

private:
    std::string File(const char* name) const;

    std::string folder_;
    std::unique_ptr<SaveStore> save_;
    std::unique_ptr<Preferences> preferences_;
};

}  // namespace engine
