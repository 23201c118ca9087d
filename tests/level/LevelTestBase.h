#pragma once
// A level scene over a content folder made for one test: the fixture (scenes, pictures, a container
// template, tap animations) plus the game's own level-object templates; tests write level files into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/IDataPersistence.h"
#include "engine/data/Json.h"
#include "engine/runtime/Runtime.h"
#include "level/ItemData.h"
#include "level/SpawnManager.h"
#include "support/TestApp.h"

namespace level_tests {

namespace fs = std::filesystem;
using engine::OrderedJson;

// A content folder: the fixture, then the game's templates and the pictures they use.
class LevelContent {
public:
    LevelContent() {
        fs::copy(engine_tests::Fixture("level/fixtures/content"), dir_.path(), fs::copy_options::recursive);
        for (const char* part : {"LevelObjects", "Sprites/UI", "Particles"}) {
            fs::create_directories(dir_ / part);
            fs::copy(std::string(HO_CONTENT_DIR) + "/" + part, dir_ / part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    const std::string& path() const { return dir_.path(); }
    // A file under the content root; path without extension gets ".json".
    void Write(const std::string& path, const std::string& text) const {
        std::string file = dir_ / (path + ".json");
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(file) << text;
    }
    void Copy(const std::string& from, const std::string& to) const {
        fs::copy_file(dir_ / (from + ".json"), dir_ / (to + ".json"));
    }

private:
    engine_tests::TempFolder dir_;
};

inline OrderedJson Rec(const std::string& name, int id, int type, float x = 0, float y = 0) {
    return game::ItemData(name, id, 5, game::Vector3Data({x, y, 0}), game::Vector3Data({1, 1, 1}), type)
        .ToJson();
}

inline OrderedJson Container(const std::string& name, int id, const std::vector<int>& initIds) {
    OrderedJson j = Rec(name, id, 0);
    j["itemInits"] = OrderedJson::array();
    for (int i : initIds) j["itemInits"].push_back(Rec("Cup", i, 2));
    return j;
}

// Tables as the writer numbers them: keys "1", "2", ... over the three tables.
inline OrderedJson LevelFile(const std::vector<OrderedJson>& containers,
                             const std::vector<OrderedJson>& items, const std::vector<OrderedJson>& keys) {
    OrderedJson j = OrderedJson::object();
    int k = 1;
    for (auto [member, list] :
         {std::pair{"itemsInteractable", &containers}, std::pair{"items", &items}, std::pair{"key", &keys}}) {
        j[member] = OrderedJson::object();
        for (const OrderedJson& r : *list) j[member][std::to_string(k++)] = r;
    }
    return j;
}

// The episode with every kind: two items, a coin, a coin stack, a key, and the fixture's containers
// (Nameless has no record on purpose).
inline OrderedJson FullLevel() {
    return LevelFile(
        {Container("Box", 12, {10, 11}), Container("Chest", 14, {13}), Container("Vase", 15, {15})},
        {Rec("Cup", 0, 2, 1, 1), Rec("Teapot", 1, 2), Rec("Coin", 2, 3), Rec("CoinStack", 3, 4)},
        {Rec("Key", 4, 5, 2, 3)});
}

class LevelTestBase : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(app.LoadFirstScene());
        // Only its lists and record are used: it never wakes, so nothing of its own runs.
        engine::GameObject* go = engine::GameObject::Create("Spawner");
        go->SetActive(false);
        spawner = engine::Ref<game::SpawnManager>(go->AddComponent<game::SpawnManager>());
        game::SpawnManager::instance = spawner;
    }
    ~LevelTestBase() override { game::SpawnManager::instance.reset(); }

    bool Logged(const std::string& part) {
        for (auto& line : app.log().Lines())
            if (line.level != engine::LogLevel::Info && line.message.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> Names(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<std::string> out;
        for (auto& o : objects) out.push_back(o ? o->name : "<gone>");
        return out;
    }
    template <class T>
    std::vector<std::string> Names(const std::vector<engine::Ref<T>>& list) {
        std::vector<std::string> out;
        for (auto& c : list) out.push_back(c ? c->gameObject().name : "<gone>");
        return out;
    }

    LevelContent content;
    engine_tests::TestApp app{content.path()};
    engine::Ref<game::SpawnManager> spawner;
};

}  // namespace level_tests
