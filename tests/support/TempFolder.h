#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at destruction.
#include <string>

namespace engine_tests {

class TempFolder {
public:
    // Empty path(), with an error line, when the folder cannot be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace engine_tests
