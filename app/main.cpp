// The game's entry point: a window on the desktop, or headless for tests and tools.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/AppHost.h"
#include "engine/platform/HostOptions.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "level/AutoPlayer.h"
#include "menu/MenuAutoPlayer.h"

// Fills in the game's own defaults, lets the command line change them, and hands the result to a
// host whose Run gives the exit code. A command line that fails to parse ends with 2, a request
// for help with 0, and a host that can't open with 1.
int main(int argc, char** argv) {
    engine::HostOptions defaults;
    defaults.title = "Hidden Objects";
    defaults.contentDir = HO_DEFAULT_CONTENT;
    defaults.dataFolderName = "hidden-objects";
    defaults.appFlags.push_back({game::AutoPlayer::kFlag, game::AutoPlayer::kFlagHelp});
    auto parsed = engine::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), defaults);
    if (!parsed.ok()) {
        std::fprintf(stderr, "game: %s\nTry 'game --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::HostUsage("game", parsed.options.appFlags).c_str(), stdout);
        return 0;
    }
    // A fresh draw every run (tests seed their own): backgrounds, tips, shuffles.
    engine::Random::InitState((uint64_t(std::random_device{}()) << 32) | std::random_device{}());
    engine::AppHost host(parsed.options);
    if (!host.Open()) return 1;
    // Declared after the host, so they are destroyed before it. They live until Run returns, and
    // without the flag they stay default-built and nothing joins.
    engine::Connection autoplay, autoplayMenu;
    if (parsed.options.Given(game::AutoPlayer::kFlag)) {
        autoplay = game::AutoPlayer::JoinEachLevel(host.runtime());
        autoplayMenu = game::MenuAutoPlayer::JoinEachMenu(host.runtime());
    }
    return host.Run();
}
