// Writes level files and their container templates from level layouts, headless:
//   levelwriter [--content DIR] LAYOUT MAP LEVEL    e.g. LevelLayouts/Map1level1 1 1
//   levelwriter [--content DIR] --all FOLDER         every "Map<m>level<n>" and "Event<n>" layout in FOLDER
//   levelwriter --manifests FOLDER                   the manifest of every event package "Event<n>/" in
//   FOLDER
// The level files land in the content folder where the game reads them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/AppHost.h"
#include "engine/runtime/Log.h"
#include "tools/ToolHost.h"
#include "tools/levelwriter/LevelWriter.h"
#include "tools/levelwriter/PackageManifest.h"

namespace {

struct Options {
    engine::HostOptions host;
    std::string all;        // a folder of layouts, or empty
    std::string manifests;  // a folder of event packages, or empty
    std::string layout;
    int map = 0, level = 0;
};

const char* kUsage =
    "usage: levelwriter [--content DIR] LAYOUT MAP LEVEL\n"
    "       levelwriter [--content DIR] --all FOLDER\n"
    "       levelwriter --manifests PACKAGES\n"
    "  LAYOUT    a layout's resource path (\"LevelLayouts/Map1level1\"); MAP and LEVEL number the files\n"
    "  FOLDER    a folder of layouts named Map<m>level<n> or Event<n> (\"LevelLayouts\")\n"
    "  PACKAGES  a folder of event packages Event<n>/ (\"packages/events\"), each given its manifest.json\n";

// A whole positive decimal number that fits an int.
bool ParseNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoi(text);
    return out > 0;
}

bool Parse(int argc, char** argv, Options& o) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--content" || a == "--all" || a == "--manifests") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "levelwriter: %s needs a value\n", a.c_str());
                return false;
            }
            (a == "--content" ? o.host.contentDir : a == "--all" ? o.all : o.manifests) = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "levelwriter: unknown option '%s'\n", a.c_str());
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (!o.all.empty() || !o.manifests.empty())
        return positional.empty() && (o.all.empty() || o.manifests.empty());
    if (positional.size() != 3) return false;
    o.layout = positional[0];
    if (!ParseNumber(positional[1], o.map) || !ParseNumber(positional[2], o.level)) {
        std::fprintf(stderr, "levelwriter: MAP and LEVEL are positive numbers\n");
        return false;
    }
    return true;
}

// "Map<m>level<n>" gives m and n.
bool ParseEpisodeName(const std::string& name, int& map, int& level) {
    const std::string head = "Map", middle = "level";
    if (name.rfind(head, 0) != 0) return false;
    size_t at = name.find(middle, head.size());
    if (at == std::string::npos) return false;
    return ParseNumber(name.substr(head.size(), at - head.size()), map) &&
           ParseNumber(name.substr(at + middle.size()), level);
}

// "Event<n>" gives n.
bool ParseEventName(const std::string& name, int& event) {
    const std::string head = "Event";
    return name.rfind(head, 0) == 0 && ParseNumber(name.substr(head.size()), event);
}

// Every package folder Event<n> of the folder gets its manifest; false when any fails or none is there.
bool WriteManifests(const std::string& folder) {
    bool ok = true;
    int written = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        int event = 0;
        if (!it->is_directory() || !ParseEventName(it->path().filename().string(), event)) continue;
        if (game::PackageManifest::Write(it->path().string(), event))
            ++written;
        else
            ok = false;
    }
    if (ec || written == 0) {
        engine::Log::Error("levelwriter: no package manifest written in '", folder, "'",
                           ec ? ": " + ec.message() : std::string(": it holds no Event<n> folder"));
        return false;
    }
    return ok;
}

// Every layout of the folder whose name numbers its episode or event; false when any of them fails or
// none is written.
bool WriteAll(const std::string& folder) {
    std::string why;
    if (!engine::Resources::IsSafePath(folder, &why)) {
        engine::Log::Error("levelwriter: folder '", folder, "' refused: ", why);
        return false;
    }
    bool ok = true;
    int written = 0;
    for (const engine::Ref<engine::Template>& tpl : engine::Resources::LoadAll<engine::Template>(folder)) {
        std::string path = engine::Resources::PathOf(tpl.get());
        std::string name = path.substr(path.rfind('/') + 1);
        int map = 0, level = 0, event = 0;
        const bool episode = ParseEpisodeName(name, map, level);
        if (!episode && !ParseEventName(name, event)) {
            engine::Log::Warning("levelwriter: ", path, ": not named Map<m>level<n> or Event<n>; skipped");
            continue;
        }
        game::LevelWriter writer;
        if (episode ? writer.Write(path, map, level) : writer.WriteEvent(path, event))
            ++written;
        else
            ok = false;
    }
    if (written == 0) {
        engine::Log::Error("levelwriter: no layout written from '", folder,
                           "': it holds no layout named Map<m>level<n> or Event<n>");
        return false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.host = tools::ToolHostOptions("Level writer", engine::LogLevel::Info, HO_DEFAULT_CONTENT);
    o.host.width = 64;  // nothing is drawn
    o.host.height = 64;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!o.manifests.empty()) return WriteManifests(o.manifests) ? 0 : 1;  // plain files: no runtime
    engine::AppHost host(o.host);
    if (!host.Open()) return 1;
    bool ok = o.all.empty() ? game::LevelWriter().Write(o.layout, o.map, o.level) : WriteAll(o.all);
    host.Close();
    return ok ? 0 : 1;
}
