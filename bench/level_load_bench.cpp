// Level load to interactive for a large episode on map 1's full picture: from the spawner getting the
// record until the load has finished and the first spawn pass has shown objects, frames of the headless
// host in between. Beside it, in the same run, IMG_Load and conversion to RGBA32 of the same pictures on
// one thread. Each round starts cold: a fresh host, the resource cache emptied, so the texture cache no
// longer holds the map picture.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Timing.h"
#include "core/GameData.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/platform/AppHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "level/AllItemSaveData.h"
#include "level/JsonCreator.h"
#include "level/SpawnManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/game/LevelObjects.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::Seconds;
using engine::OrderedJson;

constexpr int kMap = 1;
constexpr int kLevel = 99;  // past the map's own episodes; the file is written below
constexpr int kLooseObjects = 300;
constexpr int kContainers = 20;
constexpr int kHeldPerContainer = 3;
constexpr int kFrameCap = 6000;  // 100 s of game time: a load that takes longer is a failure
// Map 1's picture is 3200 x 3840 pixels at 100 per world unit, centred on the origin; objects keep
// half a unit off its edges.
constexpr float kHalfWidth = 15.5f, kHalfHeight = 18.7f;

// Stems of the PNG files right inside the folder, without its subfolders. Directory order is
// unspecified, so the sort is what lets the same seed give the same episode. Write takes indexes
// modulo the list's size, so a folder must hold at least one picture.
std::vector<std::string> PictureNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

OrderedJson Vec(float x, float y, float z) {
    return OrderedJson::array({x, y, z});
}

// A content folder copied from the game's (bundles refuse folders leading outside the content root, so
// no links), with the episode's level file and container template added.
struct Episode {
    engine_tests::TempFolder folder;
    fs::path dir = folder.path();
    fs::path content = dir / "content";
    std::vector<std::string> pictureFiles;  // every distinct picture the load decodes

    Episode() {
        fs::copy(HO_CONTENT_DIR, content, fs::copy_options::recursive);
        Write();
    }

    // Describes the same episode twice: a level record with every object, and a template with the
    // container objects. Names, positions, scales and sorting orders of the containers and what
    // they hold go into both, so a change to one has to be made in the other.
    void Write() {
        const std::vector<std::string> objects = PictureNames(content / "ImgItem/ImgItemMap");
        const std::vector<std::string> boxes = PictureNames(content / "ImgItem/ImgContainer");
        std::mt19937 random(99);
        std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
        std::uniform_real_distribution<float> size(0.5f, 0.7f);
        std::set<std::string> usedObjects, usedBoxes;

        game::AllItemSaveData level;
        OrderedJson tpl = {{"name", "Map1level" + std::to_string(kLevel)},
                           {"children", OrderedJson::array()}};
        // Keys number the record's entries from 1: 20 containers and 300 loose objects end at 320.
        // Ids also count the held items, each container coming after its three: the first
        // container's items get 0 to 2, it gets 3, and the loose objects start at 80.
        int key = 1, id = 0, next = 0;
        auto nextObject = [&] {
            // Goes round the picture list in order: with 100 pictures the 360 calls (60 held, 300
            // loose) would use 60 of them four times and the rest three times.
            const std::string& name = objects[size_t(next++) % objects.size()];
            usedObjects.insert(name);
            return name;
        };
        for (int c = 0; c < kContainers; ++c) {
            const std::string picture = boxes[size_t(c) % boxes.size()];
            usedBoxes.insert(picture);
            // The number keeps containers that share a picture apart, since the paths below find
            // each by name.
            const std::string name = picture + std::to_string(c);
            const float cx = x(random), cy = y(random);
            OrderedJson held = OrderedJson::array(), destinations = OrderedJson::array(),
                        destinationPaths = OrderedJson::array();
            std::vector<game::ItemData> inits;
            for (int h = 0; h < kHeldPerContainer; ++h) {
                const std::string object = nextObject();
                const float s = size(random);
                // The record has map coordinates, the template local ones. The container is
                // unscaled and Items is given no offset, so with cy = 2 the held item is at 2.1 in
                // the record and at 0.1 in the template.
                inits.emplace_back(object, id++, 400, game::Vector3Data({cx, cy + 0.1f, 0}),
                                   game::Vector3Data({s, s, 1}), int(game::TypeItem::Item));
                held.push_back(
                    {{"template", "LevelObjects/Item"},
                     {"name", object},
                     {"active", false},
                     {"transform", {{"localPosition", Vec(0, 0.1f, 0)}, {"localScale", Vec(s, s, 1)}}},
                     {"components", OrderedJson::array({{{"type", "SpriteRenderer"},
                                                         {"sprite", "ImgItem/ImgItemMap/" + object},
                                                         {"sortingOrder", 400}}})}});
                const std::string d = "D" + std::to_string(h + 1);
                destinations.push_back(
                    {{"name", d}, {"transform", {{"localPosition", Vec(x(random), y(random), 0)}}}});
                // One destination per held item, by the full path from the container down; for a
                // container named Box0 the first is Box0/Destinations/D1.
                destinationPaths.push_back(name + "/Destinations/" + d);
            }
            const int layOut = 300 + c;
            level.AddItemInteractable(
                std::to_string(key++),
                game::ItemDataInteractable(name, id++, layOut, game::Vector3Data({cx, cy, 0}),
                                           game::Vector3Data({1, 1, 1}),
                                           int(game::TypeItem::ItemInteractable), inits));
            tpl["children"].push_back(
                {{"name", name},
                 {"layer", "Interactable"},
                 {"transform", {{"localPosition", Vec(cx, cy, 0)}}},
                 {"components",
                  OrderedJson::array({{{"type", "SpriteRenderer"},
                                       {"sprite", "ImgItem/ImgContainer/" + picture},
                                       {"sortingOrder", layOut}},
                                      {{"type", "BoxCollider2D"}, {"size", OrderedJson::array({1.3f, 1.3f})}},
                                      {{"type", "TouchSelectable"}},
                                      {{"type", "Animator"}, {"controller", "Animations/ContainerTap2"}},
                                      {{"type", "InteractableItem"},
                                       {"itemAnimator", name + "#Animator"},
                                       {"hasTapAnimation", true},
                                       {"items", name + "/Items"},
                                       {"itemSpawnPoint", name + "/SpawnPoint"},
                                       {"itemDestination", destinationPaths}}})},
                 {"children", OrderedJson::array({{{"name", "Items"}, {"children", held}},
                                                  {{"name", "SpawnPoint"},
                                                   {"transform", {{"localPosition", Vec(0, 0.3f, 0)}}}},
                                                  {{"name", "Destinations"}, {"children", destinations}}})}});
        }
        for (int i = 0; i < kLooseObjects; ++i) {
            // Drawn into a variable since the scale uses it twice; two draws in its place would
            // stretch the picture.
            const float s = size(random);
            level.AddItem(
                std::to_string(key++),
                game::ItemData(nextObject(), id++, 300 + i, game::Vector3Data({x(random), y(random), 0}),
                               game::Vector3Data({s, s, 1}), int(game::TypeItem::Item)));
        }
        const std::string episode = "Map" + std::to_string(kMap) + "level" + std::to_string(kLevel) + ".json";
        // Both files go by the name Map1level99.json in different folders, and into the copy, so
        // the game's content is left alone. The temporary streams close at the end of each
        // statement, so the files are complete before a round reads them.
        std::ofstream(content / "JsonDataLevel/Map" / episode) << level.ToJson().dump(1);
        std::ofstream(content / "ItemInteractable" / episode) << tpl.dump(1);

        // The bundle decodes every picture of its folder: the map picture and its decorations.
        for (const auto& e : fs::recursive_directory_iterator(content / "StreamingAssets/map1"))
            if (e.path().extension() == ".png") pictureFiles.push_back(e.path().string());
        for (const std::string& n : usedObjects)
            pictureFiles.push_back((content / "ImgItem/ImgItemMap" / (n + ".png")).string());
        for (const std::string& n : usedBoxes)
            pictureFiles.push_back((content / "ImgItem/ImgContainer" / (n + ".png")).string());
    }
};

// The level scene's parts the load touches, on a fresh headless host.
struct LevelScene {
    engine_tests::LogCapture log;
    std::unique_ptr<engine::AppHost> host;
    engine::Ref<game::SpawnManager> spawner;

    LevelScene(const Episode& episode, const fs::path& dataDir) {
        engine::HostOptions options;
        options.title = "level_load_bench";
        options.headless = true;
        options.dataDir = dataDir.string();
        options.contentDir = episode.content.string();
        options.consoleLevel = engine::LogLevel::Warning;
        options.handleSignals = false;
        host = std::make_unique<engine::AppHost>(options);
        if (!host->Open()) return;
        game_tests::RegisterLevelLayers();
        engine::Camera* cam = game_tests::MakeCamera();
        engine::GameObject* mapView = engine::GameObject::Create("MapView");
        engine::GameObject::Create("JsonCreator")->AddComponent<game::JsonCreator>();
        auto* s = engine::GameObject::Create("SpawnManager")->AddComponent<game::SpawnManager>();
        s->cam = engine::Ref<engine::Camera>(cam);
        s->mapView = engine::Ref<engine::GameObject>(mapView);
        s->maxSpawn = 5;
        s->spawnDelay = 1;
        spawner = engine::Ref<game::SpawnManager>(s);
        host->Step();  // the objects start
    }
    ~LevelScene() {
        host.reset();
        // Every sprite goes, so the texture cache lets the pictures go: the next round decodes again.
        engine::Resources::UnloadAll();
    }
    bool interactive() const {
        return spawner && spawner->loadFinished() && !spawner->spawnedItemList.empty();
    }
};

// Decodes the files one after another. A file that fails to load leaves both pointers null, which
// SDL_FreeSurface accepts. Freeing is inside the measured time here.
double DecodeBaseline(const std::vector<std::string>& files) {
    auto t0 = Clock::now();
    for (const std::string& f : files) {
        SDL_Surface* raw = IMG_Load(f.c_str());
        SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        benchmark::DoNotOptimize(rgba);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(raw);
    }
    return Seconds(t0, Clock::now());
}

void BM_LevelLoadToInteractive(benchmark::State& state) {
    Episode episode;
    double timed = 0, baseline = 0, firstPass = 0, longestFrame = 0, longestRecordCall = 0, mapFrame = 0, mapArrives = 0,
           loaded = 0;
    long frames = 0, decoded = 0, errors = 0, round = 0, longestRound = 0;
    int emptyFirstPasses = 0, longestFrameAt = 0;
    std::map<long, int> mapFrameAt;  // per round: the frame the map picture arrived in
    for (auto _ : state) {
        LevelScene scene(episode, episode.dir / ("data" + std::to_string(round++)));
        if (!scene.spawner) {
            state.SkipWithError("the headless host did not open");
            break;
        }
        const int decodedBefore = engine::Texture::filesDecoded();
        game::GameData data;
        data.currentMap = kMap;
        data.currentLevel = kLevel;

        auto t0 = Clock::now();
        scene.spawner->LoadData(data);  // in the game, part of a frame: the level file is read and built here
        auto tRecord = Clock::now();
        longestRecordCall = std::max(longestRecordCall, Seconds(t0, tRecord));
        bool sawMap = false, sawFirstPass = false;
        int f = 0;
        for (; f < kFrameCap && !scene.interactive(); ++f) {
            auto f0 = Clock::now();
            scene.host->Step();
            auto f1 = Clock::now();
            if (scene.spawner->loadFinished() && !sawFirstPass) {
                sawFirstPass = true;  // the first spawn pass has run in this frame
                firstPass += Seconds(t0, f1);
            }
            const double frame = Seconds(f0, f1);
            if (frame > longestFrame) longestFrame = frame, longestFrameAt = f, longestRound = round;
            if (scene.spawner->mapObject && !sawMap) {
                sawMap = true;
                mapFrame += frame;
                mapArrives += Seconds(t0, f0);
                loaded += Seconds(t0, f1);
                mapFrameAt[round] = f;
                // A pass stops at the first object in view, so the first may show nothing: then the next
                // comes a spawn delay (60 frames) later.
                if (scene.spawner->spawnedItemList.empty()) ++emptyFirstPasses;
            }
        }
        auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        timed += Seconds(t0, t1);
        frames += f;
        decoded += engine::Texture::filesDecoded() - decodedBefore;
        errors += scene.log->Count(engine::LogLevel::Error);
        for (const std::string& line : scene.log->Messages(engine::LogLevel::Error))
            std::fprintf(stderr, "error during the load: %s\n", line.c_str());
        if (!scene.interactive()) {
            state.SkipWithError(
                ("not interactive after the frame cap: " + scene.spawner->loadError()).c_str());
            break;
        }
        baseline += DecodeBaseline(episode.pictureFiles);
    }
    const double rounds = double(std::max<int64_t>(1, state.iterations()));
    state.counters["load_ms"] = timed / rounds * 1e3;
    state.counters["img_load_ms"] = baseline / rounds * 1e3;
    state.counters["ratio_to_img_load"] = baseline > 0 ? timed / baseline : 0;
    // The goal's figure: from the record to the first spawn pass (whether or not it showed anything).
    state.counters["to_first_pass_ms"] = firstPass / rounds * 1e3;
    state.counters["first_pass_ratio"] = baseline > 0 ? firstPass / baseline : 0;
    // The longest frame, the record's call counted as one.
    state.counters["longest_frame_or_call_ms"] = std::max(longestFrame, longestRecordCall) * 1e3;
    state.counters["longest_frame_ms"] = longestFrame * 1e3;
    state.counters["record_call_ms"] = longestRecordCall * 1e3;
    // Frames from the one the map picture arrived in to the longest (0: that very frame).
    state.counters["longest_frame_after_map"] = longestFrameAt - mapFrameAt[longestRound];
    state.counters["to_map_shown_ms"] = loaded / rounds * 1e3;
    state.counters["empty_first_passes"] = emptyFirstPasses;
    state.counters["map_frame_ms"] = mapFrame / rounds * 1e3;
    state.counters["map_frame_starts_ms"] = mapArrives / rounds * 1e3;
    state.counters["frames"] = double(frames) / rounds;
    state.counters["pictures"] = double(episode.pictureFiles.size());
    state.counters["decoded_per_round"] = double(decoded) / rounds;
    state.counters["error_lines"] = double(errors);
}

}  // namespace

// Each round builds a host and decodes every picture again for the baseline, hence a small fixed
// count; manual time leaves that work out of the result.
BENCHMARK(BM_LevelLoadToInteractive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
