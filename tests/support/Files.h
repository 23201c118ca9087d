#pragma once
// Whole files read and written as bytes, for tests that set up content or read what a program wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine_tests {

// Empty when the file cannot be read.
inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the folders on the way.
inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace engine_tests
