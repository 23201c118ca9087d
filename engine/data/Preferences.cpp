/*
 * Keeps ints, floats and texts by key in one JSON object, read from the file on first use. Each
 * change through a setter rewrites the whole file at once. The JSON number kind is what tells an
 * int from a float, on loading and in the getters alike. A failed write marks the copy in memory
 * as unloaded, so the next access starts from the file again.
 */
#include "engine/data/Preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/data/StoreFile.h"
#include "engine/data/UserData.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Values are plain JSON: integers (ints), numbers with a point (floats) and texts.
std::string Validate(const OrderedJson& file) {
    // Returns a message for the first value that does not fit, empty when all do; 3000000000 is
    // refused, being above 2147483647.
    for (auto it = file.begin(); it != file.end(); ++it) {
        const OrderedJson& v = it.value();
        bool ok = v.is_string() || v.is_number_float() ||
                  (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
                   v.get<long long>() <= std::numeric_limits<int>::max());
        if (!ok) return "key '" + it.key() + "' holds " + Json::Describe(v) + ", not an int, float or text";
    }
    return {};
}
}  // namespace

Preferences::Preferences(std::string file) : file_(std::move(file)) {}

Preferences& Preferences::Default() {
    return UserData::Get().preferences();
}

void Preferences::EnsureLoaded() {
    if (loaded_) return;
    bool exists = false;
    values_ = StoreFile::ReadObject(file_, "Preferences", exists, Validate);
    loaded_ = true;
}

bool Preferences::Write() {
    bool ok = StoreFile::WriteAtomically(file_, Json::Dump(values_, 1));
    if (!ok) loaded_ = false;
    return ok;
}

void Preferences::Set(const std::string& key, OrderedJson value) {
    EnsureLoaded();
    values_[key] = std::move(value);
    Write();
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    // A NaN or infinity would be written as null, which Validate refuses on the next load.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: '", key, "' cannot hold ", value);
        return;
    }
    Set(key, Json::Float(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    // No conversion between kinds: after SetInt("k", 3), GetFloat("k", 0.5f) returns 0.5.
    return it != values_.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

bool Preferences::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (values_.erase(key)) Write();
}

void Preferences::DeleteAll() {
    values_ = OrderedJson::object();
    // Counts as loaded without reading the file, so the next Set starts from the empty object and
    // writes just its own key.
    loaded_ = true;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

}  // namespace engine
