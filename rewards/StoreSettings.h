#pragma once
// The app's store page as settings: "Settings/Store.json" in the content, {"storePagePrefix": ...,
// "packageId": ...}, each overridable by the same key in "store.json" in the user's data folder.
#include <string>

namespace game {

class StoreSettings {
public:
    static constexpr const char* kContentFile = "Settings/Store.json";
    static constexpr const char* kOverrideFile = "store.json";

    // The text under key, the data folder's first; empty when neither file has one.
    static std::string Get(const std::string& key);
    // The prefix followed by the package id; empty when either is missing.
    static std::string StorePage();
};

}  // namespace game
