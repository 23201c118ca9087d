#pragma once
// SHA-256 of bytes or of a file, as 64 lower-case hex digits: what download manifests list.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);
// None when the file can't be read.
std::optional<std::string> Sha256HexOfFile(const std::string& path);

}  // namespace engine
