/*
 * Starts the game from its first scene with its real content and walks the side panel: open the
 * tab, open and spin the wheel, close it, open the chest ladder. Each step depends on the state
 * the one before it left, so failed preconditions end the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "daily/PopupChest.h"
#include "daily/PopupSpin.h"
#include "engine/ui/Button.h"
#include "level_screen/UIGame.h"
#include "support/OfflineEndpoints.h"
#include "support/RunUntil.h"
#include "support/TestApp.h"

namespace {

// The level screen of a fresh start: its side panel opens the wheel and the chest ladder.
class SidePanelTest : public ::testing::Test {
protected:
    // The app member already exists here, and the endpoints are in its data folder before the
    // first scene loads.
    SidePanelTest() { engine_tests::WriteOfflineEndpoints(app.dataDir()); }

    bool Until(const std::function<bool()>& done, double seconds) {
        engine_tests::RunUntil(app, done, seconds);
        // Asks once more after the wait, so a timeout returns false. done must therefore be free
        // of side effects.
        return done();
    }
    engine::Button& PanelButton(const std::string& name) {
        return *app.FindComponent<engine::Button>("Canvas/UISpin/" + name);
    }
    void Shot(const char* name) {
        // Pictures are written just when this environment variable names a folder; a normal run
        // leaves none.
        if (const char* dir = std::getenv("HO_SIDE_PANEL_SHOTS"))
            app.Screenshot(std::string(dir) + "/" + name);
    }

    engine_tests::TestApp app{engine_tests::TestAppOptions{HO_CONTENT_DIR, 540, 960}};
};

TEST_F(SidePanelTest, TheSidePanelOpensTheWheelAndTheChestLadder) {
    ASSERT_TRUE(app.LoadFirstScene());
    ASSERT_TRUE(Until(
        [] {
            // The order matters: each pointer is tested before it is followed, as the managers
            // appear while loading.
            auto dm = game::DataManager::instance;
            return dm && dm->gameData && dm->gameData->firstTutInLoading && game::UIGame::instance;
        },
        60));  // real seconds: the loads run on worker threads
    if (auto tut = game::UIGame::instance->tut) tut->SetActive(false);  // the first tutorial waits
    app.RunFor(1);
    ASSERT_TRUE(app.Click("Canvas/UISpin/Tab"));
    app.RunFor(0.5);
    ASSERT_TRUE(PanelButton("BtnSpin").interactable) << "the open panel's spin button";

    ASSERT_TRUE(app.Click("Canvas/UISpin/BtnSpin"));
    app.RunFor(1);
    ASSERT_TRUE(game::PopupSpin::instance);
    EXPECT_TRUE(game::PopupSpin::instance->btnSpin->interactable) << "a new record's free spin";
    Shot("spin.png");
    game::PopupSpin::instance->SpinButtonPressed();
    app.RunFor(2);
    Shot("spin-turning.png");
    // With the 2 seconds above this makes 5, past the turn of about 4.6.
    app.RunFor(3);
    Shot("spin-granted.png");
    app.RunFor(8);
    game::PopupSpin::instance->Close();
    app.RunFor(2);
    EXPECT_FALSE(game::PopupSpin::instance);

    ASSERT_TRUE(app.Click("Canvas/UISpin/BtnChest"));
    app.RunFor(1);
    ASSERT_TRUE(game::PopupChest::instance);
    EXPECT_EQ(game::PopupChest::instance->currentIndex(), 0);
    Shot("chest.png");
}

}  // namespace
