#pragma once
// Reading and writing JSON files as ordered JSON, keeping key order as written.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

class Json {
public:
    struct Result {
        OrderedJson value;  // null unless ok
        bool ok = false;
        bool missing = false;  // the file does not exist (or cannot be opened)
        std::string error;     // "<source>: line 3, column 7: ..." when not ok
    };

    // Parses text; source names it in the error ("PopupUi/PopupShop.json").
    static Result Parse(std::string_view text, const std::string& source);
    static Result ReadFile(const std::string& path, const std::string& source = "");
    // Writes in place (not atomic); false with an error line when it cannot.
    static bool WriteFile(const std::string& path, const OrderedJson& value, int indent = 2);
    // Never throws: invalid UTF-8 in texts is replaced.
    static std::string Dump(const OrderedJson& value, int indent = -1);
    // The shortest number that reads back as the same float, so 0.1f writes as 0.1.
    static OrderedJson Float(float v);
    // "a number", "a text", ... for messages; values are shown short.
    static std::string Describe(const OrderedJson& value);
};

}  // namespace engine
