#pragma once
// The addresses of the services a game talks to, as settings: "Settings/Endpoints.json" in the
// content ({"name": "address", ...}), each overridable by the same key in "endpoints.json" in the
// user's data folder. Addresses may be logged; the values read here are never logged.
#include <map>
#include <string>

namespace engine {

class Endpoints {
public:
    static constexpr const char* kContentFile = "Settings/Endpoints.json";
    static constexpr const char* kOverrideFile = "endpoints.json";

    // Reads both files; a missing or broken file, or a value that is not a text, gives an error line
    // and leaves the addresses before it as they were. An override of a name the content does not
    // have is ignored with a warning (a misspelt key).
    static Endpoints Load(const std::string& contentRoot, const std::string& dataFolder);
    // From the mounted content root and the user's data folder.
    static Endpoints Load();

    // The address of name; empty when none is set.
    const std::string& Get(const std::string& name) const;
    const std::map<std::string, std::string>& all() const { return addresses_; }

private:
    void Read(const std::string& path, const std::string& source, bool isOverride);

    std::map<std::string, std::string> addresses_;
};

}  // namespace engine
