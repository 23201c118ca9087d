// The level scene's side of the event content: an event whose map can't be built doesn't play.
#include <gtest/gtest.h>

#include <functional>

#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "engine/ui/Text.h"
#include "events/AddressableManager.h"
#include "level/SpawnManager.h"
#include "menu/UIMenu.h"
#include "support/game/FirstStart.h"

namespace {

// The whole game from its first scene (a first start goes into the level), then an event whose
// package is not on the device.
TEST(EventMapFailure, WithoutItsMapAnEventTellsThePlayerAndGoesBackToTheEventsScreen) {
    engine_tests::FirstStart start;
    engine_tests::TestApp& app = start.app;
    ASSERT_TRUE(start.IntoTheLevel());
    auto loader = game::LoadSceneManager::Instance();
    auto until = [&](const std::function<bool()>& done) { return start.RunUntil(done); };
    ASSERT_TRUE(game::AddressableManager::instance) << "the start-up scene's content service";

    auto dm = game::DataManager::instance;
    // Both fields are set before the scene change, so the level scene finds them when it starts;
    // the index comes back in the error text as "event map 1".
    dm->isEventMap = true;
    dm->eventMapIndex = 1;
    // Kept only to compare addresses and never dereferenced, since the first level's spawner goes
    // away with its scene.
    const game::SpawnManager* firstLevel = game::SpawnManager::instance.get();
    loader->LoadScene(game::LoadSceneManager::kScenePlay, 1, false);
    // The old spawner may still be the instance, and already finished, when this is first asked.
    // Requiring a different one keeps the wait from ending on the first level.
    auto eventLevel = [&] {
        auto spawner = game::SpawnManager::instance;
        return spawner && spawner.get() != firstLevel && spawner->loadFinished();
    };
    ASSERT_TRUE(until(eventLevel));
    EXPECT_NE(game::SpawnManager::instance->loadError().find("event map 1"), std::string::npos)
        << game::SpawnManager::instance->loadError();

    // The menu can be the active scene while the change is still running, so both conditions are
    // needed before its views are read.
    ASSERT_TRUE(until([&] {
        auto* scene = app.runtime().activeScene();
        return scene && scene->buildIndex() == game::LoadSceneManager::kSceneMenu &&
               !loader->IsChangingScene();
    }));
    app.RunFor(1);  // the pager's slide
    auto menu = game::UIMenu::instance;
    ASSERT_TRUE(menu && menu->mainView);
    EXPECT_EQ(menu->mainView->currentNumber, 3) << "the events screen";

    auto popups = game::PopupController::Instance();
    // Instantiated popups carry a "(Clone)" suffix in the hierarchy, so the lookup has to spell it
    // out; the click path below goes without it.
    auto* notice = popups->transform().Find("PopupNotification(Clone)/Panel/Message");
    ASSERT_NE(notice, nullptr) << "the player is told";
    EXPECT_NE(notice->GetComponent<engine::Text>()->text.find("could not be loaded"), std::string::npos)
        << notice->GetComponent<engine::Text>()->text;
    // The failed event must not go on to its normal opening: no start popup exists, and the log
    // doesn't mention one.
    EXPECT_EQ(popups->transform().Find("PopupEventStart(Clone)"), nullptr) << "the clock's start never shows";
    EXPECT_FALSE(app.log().Contains("PopupEventStart"));

    ASSERT_TRUE(app.Click("PopupNotification/Panel/BtnContinue"));
    app.RunFor(1);
    EXPECT_EQ(popups->transform().Find("PopupNotification(Clone)"), nullptr);
    // Closing the notice leaves the player in the menu and sets off no further scene change.
    EXPECT_EQ(app.runtime().activeScene()->buildIndex(), game::LoadSceneManager::kSceneMenu);
}

}  // namespace
