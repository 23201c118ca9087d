/*
 * Saves images, sounds and JSON below one root folder. Each writer first gets a full path from
 * Prepare, then adds one to written_ on success or goes through Report, which counts the failure
 * and prints it, so one bad file doesn't stop the rest.
 */
#include "tools/artgen/Output.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/artgen/Image.h"
#include "tools/artgen/Sound.h"

namespace artgen {

namespace fs = std::filesystem;

// An empty result means the failure is already reported and counted, so callers just return.
std::string Output::Prepare(const std::string& path) {
    const fs::path full = fs::path(root_) / path;
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    if (ec) {
        Report(path, "cannot make folder " + full.parent_path().string() + ": " + ec.message());
        return {};
    }
    return full.string();
}

void Output::Report(const std::string& path, const std::string& why) {
    ++failed_;
    std::cerr << "artgen: " << (fs::path(root_) / path).string() << ": " << why << "\n";
}

void Output::Png(const std::string& path, const Image& image) {
    const std::string full = Prepare(path);
    if (full.empty()) return;
    std::string error;
    if (image.SavePng(full, error))
        ++written_;
    else
        Report(path, error);
}

void Output::Wav(const std::string& path, const Sound& sound) {
    const std::string full = Prepare(path);
    if (full.empty()) return;
    std::string error;
    if (sound.SaveWav(full, error))
        ++written_;
    else
        Report(path, error);
}

void Output::Json(const std::string& path, const nlohmann::ordered_json& value) {
    const std::string full = Prepare(path);
    if (full.empty()) return;
    std::ofstream file(full, std::ios::trunc);
    file << value.dump(2) << "\n";
    // Closing flushes buffered text, so the test must come after it to catch a full disk. A failed
    // open also leaves the stream bad and lands here.
    file.close();
    if (file)
        ++written_;
    else
        Report(path, "cannot write");
}

}  // namespace artgen
