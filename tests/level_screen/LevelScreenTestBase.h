/*
 * Provides the content and the fixture for tests of the level screen without loading a scene.
 * WriteContent fills a temporary folder, the app starts on it, and SetUp creates the objects that
 * the bar reaches through their static instances. A test then calls MakeBar, which sets the record
 * and builds the bar, and plays by tapping objects and coins made on demand. The find counts live
 * in the spawner's record, which found() exposes, and the player's progress in the data manager's,
 * which record() exposes.
 */
#pragma once
// The level screen's parts over a content folder written for one test: the find lists of map 1, the
// map cards, the item cell template and its art; the level objects are made by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Layers.h"
#include "engine/touch/TouchSelectable.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "support/TestApp.h"
#include "tests/level/level_objects.h"

namespace level_screen_tests {

namespace fs = std::filesystem;

// Map 1: episode 1 (Cup 1, Pen 1); episode 2 (A 2, B 1, C 3). Cards for maps 1 and 2.
inline std::string WriteContent(const engine_tests::TempFolder& dir) {
    level_tests::WriteLevelContent(dir);
    engine_tests::WriteText(dir / "Database/LevelDataBase/Map1.json", R"({"type": "LevelDatabase", "fields": {
      "mapData": [
        {"level": "Level 1", "allItemCount": 2, "listItem": [{"itemName": "Cup", "itemCount": 1},
                                                            {"itemName": "Pen", "itemCount": 1}]},
        {"level": "Level 2", "allItemCount": 6, "listItem": [{"itemName": "A", "itemCount": 2},
                                                            {"itemName": "B", "itemCount": 1},
                                                            {"itemName": "C", "itemCount": 3}]}]}})");
    for (int m = 1; m <= 2; ++m)
        engine_tests::WriteText(dir / ("Database/MapCellData/Map " + std::to_string(m) + ".json"),
                                R"({"type": "MapCellDataSO", "fields": {"mapIndex": )" + std::to_string(m) +
                                    R"(, "levelRequired": 2, "mapName": "Town"}})");
    for (const char* part : {"LevelScreen", "Sprites/LevelScreen"}) {
        // A recursive copy creates the last folder of its target but not the parents, so "Sprites"
        // has to exist first. The copy does not overwrite, so writing the same folder twice would
        // throw.
        fs::create_directories(dir / part);
        fs::copy(std::string(HO_CONTENT_DIR) + "/" + part, dir / part, fs::copy_options::recursive);
    }
    // The bar finds its list by the path "List#RecyclingList", so the child's name and the
    // component type must match it. Both sit under one canvas, which lets a test remove them
    // together.
    engine_tests::WriteText(dir / "TestBar.json",
                            R"({"name": "Canvas", "transform": {"type": "RectTransform"},
      "components": [{"type": "Canvas"}],
      "children": [
        {"name": "List", "transform": {"type": "RectTransform", "sizeDelta": [600, 250], "anchoredPosition": [0, -700]},
         "components": [{"type": "Image"}, {"type": "ScrollArea", "horizontal": true, "vertical": false},
                        {"type": "RecyclingList", "orientation": "Horizontal", "spacing": 8}]},
        {"name": "ItemBar", "components": [{"type": "ItemBarController", "scroller": "List#RecyclingList",
                                            "itemCellViewPrefab": "LevelScreen/ItemCellView",
                                            "scrollerTweenTime": 0.2}]}]})");
    return dir.path();
}

class LevelScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_tests::RegisterLevelLayers();
        game_tests::MakeCamera();
        engine::GameObject* go = engine::GameObject::Create("Spawner");
        // The object is switched off before the component is added, so the spawner is not active
        // at any time. Its instance is therefore set by hand below.
        go->SetActive(false);  // only its record is used
        spawner = engine::Ref<game::SpawnManager>(go->AddComponent<game::SpawnManager>());
        game::SpawnManager::instance = spawner;
        engine::GameObject::Create("PopupController")->AddComponent<game::PopupController>();
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    // The static instance would outlive the test and hand this spawner to the next one. The body
    // runs before the members are destroyed, so the app still exists here.
    ~LevelScreenTest() override { game::SpawnManager::instance.reset(); }

    game::GameData& record() { return *game::DataManager::instance->gameData; }
    game::ItemFoundList& found() { return spawner->currentLvItemFoundList; }

    // The bar over the given episode of map 1 and found record; it starts at the next frame.
    game::ItemBarController& MakeBar(int episode, game::ItemFoundList list = {}) {
        record().currentMap = 1;
        record().currentLevel = episode;
        // Map, episode and found list must be in place before the template is instantiated,
        // because the bar reads them when it starts. An empty list stands for a first visit.
        found() = std::move(list);
        engine::Instantiate(engine::Resources::Load<engine::Template>("TestBar"));
        app.RunFrames(1);
        bar = game::ItemBarController::instance;
        EXPECT_TRUE(bar);
        return *bar;
    }
    // This selects and deselects the object directly, without the input layer, so position and
    // camera play no part. The component's object must have a TouchSelectable.
    static void Tap(engine::Component& c) {
        auto* s = c.GetComponent<engine::TouchSelectable>();
        s->SelectSelf();
        s->DeselectSelf();
    }
    game::Item& Object(const std::string& name) {
        // Each object gets a new id, starting at 1, so several objects of the same name count as
        // separate finds.
        return *game_tests::MakeItem(name, {0, 0, 0}, ++ids_, true);
    }
    engine::TouchSelectable& Coin() {
        auto* go = engine::GameObject::Create("Coin");
        // The layer is looked up by name, so it relies on SetUp having registered the level's
        // layers.
        go->layer = engine::Layers::NameToLayer("Coin");
        go->AddComponent<engine::BoxCollider2D>();
        return *go->AddComponent<engine::TouchSelectable>();
    }
    int Logged(const std::string& part) {
        int n = 0;
        // This matches part of a message at whatever log level, so the text passed in should be
        // specific enough to leave other lines out.
        for (auto& line : app.log().Lines()) n += line.message.find(part) != std::string::npos;
        return n;
    }

    // The folder comes before the app, whose initialiser fills it. The two references come after
    // the app and so are destroyed before it.
    engine_tests::TempFolder content;
    engine_tests::TestApp app{WriteContent(content)};
    engine::Ref<game::SpawnManager> spawner;
    engine::Ref<game::ItemBarController> bar;

private:
    int ids_ = 0;
};

}  // namespace level_screen_tests
