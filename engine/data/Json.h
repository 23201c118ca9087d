#pragma once
// The one JSON reader of the engine and the game, for content, stores and network replies alike: ordered
// JSON (key order as written), every error naming the source, line and column, with caps on size and
// nesting. Also writing and describing values.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// Past either cap a text is refused like any unreadable one. Content files are tens of KiB and nest 15
// deep; a value nested thousands deep would overflow the stack when it is later copied or written.
struct JsonLimits {
    size_t maxBytes = size_t(32) << 20;  // 32 MiB
    int maxDepth = 128;                  // open brackets at once
};

class Json {
public:
    using Limits = JsonLimits;

    struct Result {
        OrderedJson value;  // null unless ok
        bool ok = false;
        bool missing = false;  // the file does not exist (or cannot be opened)
        std::string error;     // "<source>: line 3, column 7: ..." when not ok
    };

    // Parses text from memory; source names it in the error ("PopupUi/PopupShop.json"). A network reply
    // passes its own name and a smaller cap: Parse(body, "reply from " + address, {.maxBytes = 64 << 10}).
    static Result Parse(std::string_view text, const std::string& source, const Limits& limits = {});
    // A file larger than the cap is refused before it is read.
    static Result ReadFile(const std::string& path, const std::string& source = "",
                           const Limits& limits = {});

    struct Names {
        std::vector<std::string> names;
        bool ok = false;
        bool missing = false;
        std::string error;  // when not ok
    };
    // {"<key>": ["a", "b"]} (or a bare ["a", "b"]) from a file; an entry that is not a text is an error line
    // and skipped. source names the file in messages ("Settings/Layers.json").
    static Names ReadNames(const std::string& path, const std::string& source, const std::string& key);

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
