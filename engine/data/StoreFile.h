#pragma once
// Files of the stores in the data folder: written atomically (temporary file, flush to disk, rename),
// and moved aside when they cannot be read.
#include <functional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace engine {

class StoreFile {
public:
    // Writes bytes to path through "<path>.tmp", fsync and rename; false with an error line on failure, the
    // old file then untouched.
    static bool WriteAtomically(const std::string& path, std::string_view bytes);
    // Renames path to the first free "<path>.corrupt-<n>" and returns that name (empty on failure).
    static std::string MoveAside(const std::string& path);
    // The JSON object in path. A missing file gives an empty object; an unreadable one (bad JSON, not an
    // object, or refused by valid) is moved aside with an error line from label and gives an empty object.
    // exists tells whether a usable file was there.
    static OrderedJson ReadObject(const std::string& path, const char* label, bool& exists,
                                  const std::function<std::string(const OrderedJson&)>& valid = nullptr);

    // Tests: stop every atomic write after the flush, before the rename, as a crash there would.
    static void SimulateCrashBeforeRename(bool on);
};

}  // namespace engine
