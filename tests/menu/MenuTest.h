#pragma once
// The game's own content arriving in the menu on a later start, on a fixed device clock and seed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "engine/data/SaveStore.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Random.h"
#include "menu/MainViewScroll.h"
#include "menu/MapCellDemo.h"
#include "menu/UIMenu.h"
#include "support/TestApp.h"

namespace menu_tests {

class MenuTest : public ::testing::Test {
protected:
    static constexpr double kFrame = engine_tests::TestApp::kFrame;

    MenuTest() {
        engine::Device::Get().SetClock(
            std::make_shared<engine::FakeDeviceClock>(engine::DateTime{2024, 5, 2, 9, 30, 0}));
        engine::Random::InitState(7);
    }

    // A record that went through the start-up, with the episode counters of maps 1, 2, 3 ...
    void Arrive(std::vector<int> mapLevels = {1, 1, 1}) {
        game::GameData record;
        record.firstTutInLoading = true;
        for (size_t m = 0; m < mapLevels.size(); ++m) {
            game::MapData d;
            d.mapIndex = int(m) + 1;
            d.currentLv = mapLevels[m];
            record.mapDatas.push_back(d);
        }
        ASSERT_TRUE(engine::SaveStore::Default().SaveFields("DataSave", record));
        ASSERT_TRUE(app.LoadFirstScene());
        app.RunFrames(1);
        ASSERT_TRUE(Settled());
        ASSERT_EQ(ActiveScene(), "SceneMenu");
        app.RunFrames(1);
    }
    // Frames until done holds, at most limit seconds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double limit = 20) {
        for (int i = 0; i < int(limit / kFrame); ++i) {
            if (done()) return true;
            app.RunFrames(1);
        }
        return done();
    }
    // Until no scene change runs.
    bool Settled() {
        return RunUntil([&] { return !game::LoadSceneManager::Instance()->IsChangingScene(); });
    }

    std::string ActiveScene() {
        return app.runtime().activeScene() ? app.runtime().activeScene()->name() : "";
    }
    game::GameData& Record() { return *game::DataManager::instance->gameData; }
    engine::Ref<game::UIMenu> Menu() { return game::UIMenu::instance; }
    engine::Ref<game::MainViewScroll> Pager() { return Menu()->mainView; }
    engine::Ref<game::MapCellDemo> Card(int map) {
        for (auto& card : Menu()->lisMapCellDemo)
            if (card && card->mapIndex == map) return card;
        return {};
    }
    int Count(const std::string& message) {
        int n = 0;
        for (auto& line : app.log().Lines()) n += line.message == message;
        return n;
    }

    engine_tests::TestApp app{HO_CONTENT_DIR};
};

}  // namespace menu_tests
