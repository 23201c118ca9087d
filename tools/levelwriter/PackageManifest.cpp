/*
 * Turns a package folder into its manifest in two stages: Text lists, checks and hashes the files
 * and builds the JSON in memory, and Write puts that text on disk. The output file is opened only
 * after Text has succeeded, so a refused folder keeps whatever manifest it had. The first broken
 * rule ends the work, and its reason travels through `why` into Write's error line.
 */
#include "tools/levelwriter/PackageManifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/net/Sha256.h"
#include "engine/runtime/Log.h"

namespace game {

namespace fs = std::filesystem;

// The empty test comes first because front() on an empty string is undefined. The ".." test is
// separate since single dots pass the character test: "a.b" is accepted, "a..b" is not. Explicit
// ASCII ranges keep the result independent of the locale.
bool PackageManifest::IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    if (name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

std::optional<std::string> PackageManifest::Text(const std::string& folder, int event, std::string& why) {
    std::error_code ec;
    std::vector<std::string> names;
    // With the error_code overloads, a folder that can't be opened or read further ends the loop
    // with ec set, which is checked right after it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The manifest never lists itself, so a second run over unchanged files gives the same
        // text, and it doesn't count towards kMaxFiles.
        if (name == kFileName) continue;
        if (!it->is_regular_file()) {
            why = name + " is not a plain file";
            return std::nullopt;
        }
        if (!IsSafeName(name)) {
            why = "unsafe file name '" + name + "'";
            return std::nullopt;
        }
        names.push_back(name);
    }
    if (ec) {
        why = "cannot list " + folder + ": " + ec.message();
        return std::nullopt;
    }
    if (names.empty() || names.size() > kMaxFiles) {
        why = std::to_string(names.size()) + " files (1 to " + std::to_string(kMaxFiles) + " allowed)";
        return std::nullopt;
    }
    // Directory order is unspecified; sorting makes the text repeatable. The order is by character
    // code, so "B.png" comes before "a.png".
    std::sort(names.begin(), names.end());
    engine::OrderedJson files = engine::OrderedJson::array();
    uintmax_t total = 0;
    for (const std::string& name : names) {
        const std::string path = (fs::path(folder) / name).string();
        // A failed file_size sets ec, which skips the hash and leaves sha empty, so its
        // meaningless size never reaches the cap below.
        const uintmax_t size = fs::file_size(path, ec);
        std::optional<std::string> sha = ec ? std::nullopt : engine::Sha256HexOfFile(path);
        if (!sha) {
            why = "cannot read " + name;
            return std::nullopt;
        }
        if (size > kMaxFileBytes) {
            why = name + " is " + std::to_string(size) + " bytes, over the cap of " +
                  std::to_string(kMaxFileBytes);
            return std::nullopt;
        }
        total += size;
        files.push_back({{"name", name}, {"size", size}, {"sha256", *sha}});
    }
    // Five files of 14 MiB each pass the single-file cap but are refused here at 70 MiB.
    if (total > kMaxPackageBytes) {
        why = "the files come to " + std::to_string(total) + " bytes, over the cap of " +
              std::to_string(kMaxPackageBytes);
        return std::nullopt;
    }
    return engine::Json::Dump({{"event", event}, {"files", files}}, 2) + "\n";
}

bool PackageManifest::Write(const std::string& folder, int event) {
    std::string why;
    std::optional<std::string> text = Text(folder, event, why);
    if (!text) {
        engine::Log::Error("PackageManifest: ", folder, " refused: ", why);
        return false;
    }
    const std::string path = (fs::path(folder) / kFileName).string();
    // Binary mode keeps each line break a single byte on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *text;
    // Flushing before the test brings buffered write errors to light; left to the destructor they
    // would go unnoticed.
    out.flush();
    if (!out) {
        engine::Log::Error("PackageManifest: cannot write ", path);
        return false;
    }
    engine::Log::Info("✅ manifest saved at: ", path);
    return true;
}

}  // namespace game
