/*
 * Makes a uniquely named folder and deletes it again; if it cannot be made, a test failure is
 * recorded and the path stays empty.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace engine_tests {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "ho-test-XXXXXX").string();
    // mkdtemp rewrites the X's in place.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
    else
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace engine_tests
