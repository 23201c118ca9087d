#pragma once
// The content folder being written: makes sub-folders, reports each failed file once on stderr.
#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

class Image;
class Sound;

class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}

    // Paths are relative to the root, with '/' separators ("Sprites/UI/Panel.png").
    void Png(const std::string& path, const Image& image);
    void Wav(const std::string& path, const Sound& sound);
    void Json(const std::string& path, const nlohmann::ordered_json& value);

    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    // The full path with its folder made, or empty after reporting why not.
    std::string Prepare(const std::string& path);
    void Report(const std::string& path, const std::string& why);

    std::string root_;
    int written_ = 0;
    int failed_ = 0;
};

}  // namespace artgen
