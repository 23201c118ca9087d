#pragma once
// The manifest of an event package, the flat folder Event{n}/ that the game downloads file by file:
//
//   {"event": n, "files": [{"name": "Event3.json", "size": 1234, "sha256": "<64 hex>"}, ...]}
//
// listing every other file of the folder in name order. The writer refuses a folder the game's download
// would refuse: a file name outside letters, digits, '_', '-' and '.', with a leading dot or "..", or
// longer than 64 characters; a sub-folder; more than 64 files; a file over 16 MiB; over 64 MiB in all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace game {

class PackageManifest {
public:
    static constexpr const char* kFileName = "manifest.json";
    static constexpr size_t kMaxFiles = 64;
    static constexpr size_t kMaxNameLength = 64;
    static constexpr uintmax_t kMaxFileBytes = 16u << 20;
    static constexpr uintmax_t kMaxPackageBytes = 64u << 20;

    // The manifest's text (indented JSON, a line break at the end) for the folder's files as they stand;
    // none, with why, when the folder breaks a rule above or a file cannot be read.
    static std::optional<std::string> Text(const std::string& folder, int event, std::string& why);
    // Writes folder/manifest.json; false with an error line when the folder is refused or the write fails.
    static bool Write(const std::string& folder, int event);

    // Whether a package file name is in the safe set.
    static bool IsSafeName(const std::string& name);
};

}  // namespace game
