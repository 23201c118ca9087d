// Builds a new level layout from random picks of episode layouts, headless:
//   toolrendermap [--content DIR] [--seed N] --out PATH EPISODE_LAYOUT...
// e.g. toolrendermap --seed 7 --out content/LevelLayouts/Map9level1.json LevelLayouts/Map1level1
// The same seed and layouts give the same file.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/AppHost.h"
#include "engine/runtime/Random.h"
#include "tools/ToolHost.h"
#include "tools/levelwriter/ToolRenderMap.h"

namespace {

// The fixed default seed makes a run without --seed repeatable too.
struct Options {
    engine::HostOptions host;
    uint64_t seed = 1;
    std::string out;
    std::vector<std::string> layouts;
};

const char* kUsage =
    "usage: toolrendermap [--content DIR] [--seed N] --out PATH EPISODE_LAYOUT...\n"
    "  EPISODE_LAYOUT  a layout's resource path (\"LevelLayouts/Map1level1\")\n"
    "  PATH            the new layout's file\n";

// Every argument that is neither an option nor its value is a layout, kept in the order given.
// That order affects the result, because the random numbers are drawn layout by layout.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--content" || a == "--seed" || a == "--out") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "toolrendermap: %s needs a value\n", a.c_str());
                return false;
            }
            std::string v = argv[++i];
            if (a == "--content") o.host.contentDir = v;
            if (a == "--out") o.out = v;
            if (a == "--seed") {
                // The largest 19-digit number is below 2^64, so stoull cannot overflow and throw.
                // Allowing digits only also refuses "-1", which stoull would wrap to a huge value.
                if (v.empty() || v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos) {
                    std::fprintf(stderr, "toolrendermap: bad seed '%s'\n", v.c_str());
                    return false;
                }
                o.seed = std::stoull(v);
            }
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "toolrendermap: unknown option '%s'\n", a.c_str());
            return false;
        } else {
            o.layouts.push_back(a);
        }
    }
    return !o.out.empty() && !o.layouts.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.host = tools::ToolHostOptions("Map renderer", engine::LogLevel::Info, HO_DEFAULT_CONTENT);
    o.host.width = 64;  // nothing is drawn
    o.host.height = 64;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    engine::AppHost host(o.host);
    if (!host.Open()) return 1;
    game::ToolRenderMap tool;
    bool ok = true;
    for (const std::string& path : o.layouts) {
        tool.epx.emplace_back();
        // Load stands before ok so that it runs for each layout even after a failure; the other
        // way round, the first failure would stop later layouts from being tried.
        ok = tool.epx.back().Load(path) && ok;
    }
    // One layout that fails to load means no file is written.
    if (ok) {
        // Seeding comes right before the picks, so random numbers drawn during startup or loading
        // cannot shift them.
        engine::Random::InitState(o.seed);
        tool.RenderNewMap();
        ok = tool.Save(o.out);
    }
    host.Close();
    return ok ? 0 : 1;
}
