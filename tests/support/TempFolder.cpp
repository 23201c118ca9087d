/*
 * Makes a uniquely named folder with mkdtemp and deletes its tree at the end, reporting a failure
 * through the log and an empty path.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/runtime/Log.h"

namespace engine_tests {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "ho-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern itself.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
    else
        engine::Log::Error("Cannot make a temporary folder from ", pattern);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace engine_tests
