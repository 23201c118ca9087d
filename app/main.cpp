// The game's entry point: a window on the desktop, or headless for tests and tools.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/AppHost.h"
#include "engine/platform/HostOptions.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "level/AutoPlayer.h"
#include "level/SpawnManager.h"

int main(int argc, char** argv) {
    engine::HostOptions defaults;
    defaults.title = "Hidden Objects";
    defaults.contentDir = HO_DEFAULT_CONTENT;
    auto parsed = engine::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), defaults);
    if (!parsed.ok()) {
        std::fprintf(stderr, "game: %s\nTry 'game --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::HostUsage("game").c_str(), stdout);
        return 0;
    }
    // A fresh draw every run (tests seed their own): backgrounds, tips, shuffles.
    engine::Random::InitState((uint64_t(std::random_device{}()) << 32) | std::random_device{}());
    engine::AppHost host(parsed.options);
    if (!host.Open()) return 1;
    engine::Connection autoplay;
    if (parsed.options.autoplay)
        autoplay = host.runtime().sceneLoaded.Connect([](engine::Scene&, engine::LoadSceneMode) {
            // Only the level scene has a spawner. The player goes under it: on a first start the level
            // scene loads beside the start-up scene, which is still the active one.
            if (auto spawner = game::SpawnManager::instance) {
                engine::GameObject* player = engine::GameObject::Create("AutoPlayer");
                player->transform().SetParent(&spawner->transform(), false);
                player->AddComponent<game::AutoPlayer>();
            }
        });
    return host.Run();
}
