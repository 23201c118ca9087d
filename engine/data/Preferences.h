#pragma once
// Small settings by key (int, float, text), like a phone's player preferences, in their own file of the
// data folder. Every change is written at once, atomically; an unreadable file is moved aside with an
// error line. Reading a key as another kind than it was set gives the default.
#include <memory>
#include <string>

#include "engine/data/Json.h"

namespace engine {

class Preferences {
public:
    // file: full path of the file; empty: none, so nothing is read and every write fails.
    explicit Preferences(std::string file);
    // The current runtime's preferences at DataFolder()/preferences.json; new ones when the data folder
    // changes. Use within a call.
    static Preferences& Default();

    const std::string& file() const { return file_; }
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);  // non-finite values are refused
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Forgets what was read; the next call reads the file again.
    void Reload() { loaded_ = false; }

private:
    void EnsureLoaded();
    void Set(const std::string& key, OrderedJson value);
    bool Write();

    std::string file_;
    bool loaded_ = false;
    OrderedJson values_ = OrderedJson::object();
};

}  // namespace engine
