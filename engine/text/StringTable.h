#pragma once
// The texts of one table in one locale: "Localization/<table>/<code>.json", {"key": "text", ...}.
// Resources::Load<StringTable>("Localization/Interface/en"), or Read for any file.
#include <map>
#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace engine {

class StringTable : public Asset {
public:
    std::map<std::string, std::string> entries;

    // Null when the text is not there.
    const std::string* Find(const std::string& key) const;

    // None when the file is missing or not an object: one error line, or the reason in `error` when given.
    // An entry that is not a text is an error line and left out.
    static std::unique_ptr<StringTable> Read(const std::string& file, std::string* error = nullptr);
};

}  // namespace engine
