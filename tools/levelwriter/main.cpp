// Writes level files and their container templates from level layouts, headless:
//   levelwriter [--content DIR] LAYOUT MAP LEVEL    e.g. LevelLayouts/Map1level1 1 1
//   levelwriter [--content DIR] --all FOLDER         every "Map<m>level<n>" layout in FOLDER
// The files land in the content folder where the game reads them.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/AppHost.h"
#include "engine/runtime/Log.h"
#include "tools/ToolHost.h"
#include "tools/levelwriter/LevelWriter.h"

namespace {

struct Options {
    engine::HostOptions host;
    std::string all;  // a folder of layouts, or empty
    std::string layout;
    int map = 0, level = 0;
};

const char* kUsage =
    "usage: levelwriter [--content DIR] LAYOUT MAP LEVEL\n"
    "       levelwriter [--content DIR] --all FOLDER\n"
    "  LAYOUT  a layout's resource path (\"LevelLayouts/Map1level1\"); MAP and LEVEL number the files\n"
    "  FOLDER  a folder of layouts named Map<m>level<n> (\"LevelLayouts\")\n";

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
        if (a == "--content" || a == "--all") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "levelwriter: %s needs a value\n", a.c_str());
                return false;
            }
            (a == "--content" ? o.host.contentDir : o.all) = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "levelwriter: unknown option '%s'\n", a.c_str());
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (!o.all.empty()) return positional.empty();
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

// Every layout of the folder whose name numbers its episode; false when any of them fails or none is
// written.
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
        int map = 0, level = 0;
        if (!ParseEpisodeName(name, map, level)) {
            engine::Log::Warning("levelwriter: ", path, ": not named Map<m>level<n>; skipped");
            continue;
        }
        game::LevelWriter writer;
        if (writer.Write(path, map, level))
            ++written;
        else
            ok = false;
    }
    if (written == 0) {
        engine::Log::Error("levelwriter: no layout written from '", folder,
                           "': it holds no layout named Map<m>level<n>");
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
    engine::AppHost host(o.host);
    if (!host.Open()) return 1;
    bool ok = o.all.empty() ? game::LevelWriter().Write(o.layout, o.map, o.level) : WriteAll(o.all);
    host.Close();
    return ok ? 0 : 1;
}
