// The tutorials in the shipped level scene, from a fresh start: the finding tutorial on map 1,
// episode 1, the container and key tutorials on episode 2, and the three booster introductions.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Tween.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"
#include "level/SpawnManager.h"
#include "level_screen/CameraInputLock.h"
#include "level_screen/ItemHint.h"
#include "level_screen/UIGame.h"
#include "rewards/PopupNotif.h"
#include "support/OfflineEndpoints.h"
#include "support/RunUntil.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "tutorial/PopupTutBooster.h"
#include "tutorial/Popupkey.h"
#include "tutorial/TutBoosterLightBulb.h"
#include "tutorial/TutInteractable.h"
#include "tutorial/TutItem.h"
#include "tutorial/TutKey.h"

namespace {

namespace fs = std::filesystem;
using engine_tests::TestApp;
using engine_tests::TestAppOptions;

class Tutorials : public ::testing::Test {
protected:
    explicit Tutorials(const std::string& content = HO_CONTENT_DIR) : app(TestAppOptions{content, 270, 480}) {
        engine_tests::WriteOfflineEndpoints(app.dataDir());
    }

    // A fresh start: the loading bar, then map 1, episode 1 with its tutorial overlay.
    void FreshStart() {
        ASSERT_TRUE(app.LoadFirstScene());
        // The start-up sequence has ended once it has marked the loading tips shown.
        ASSERT_TRUE(Loaded(
            [] {
                auto dm = game::DataManager::instance;
                return dm && dm->gameData && dm->gameData->firstTutInLoading && game::UIGame::instance;
            },
            30));
    }
    // The level scene again, on episode n of map 1, with the finding tutorial done.
    void PlayEpisode(int n, bool containersTaught) {
        record().tutItem = true;
        record().tutItemInteractable = containersTaught;
        record().currentLevel = n;
        engine::Ref<game::SpawnManager> before = game::SpawnManager::instance;
        // As the win popup's next episode does: the tutorials are checked once the scene is in.
        game::LoadSceneManager::Instance()->LoadScene(game::LoadSceneManager::kScenePlay, 1.5f, false, [] {
            if (auto ui = game::UIGame::Instance()) ui->CheckTut();
        });
        ASSERT_TRUE(Loaded(
            [n, before] {
                auto s = game::SpawnManager::instance;
                return s && s != before && s->loadFinished() && s->currentLevelIndex == n &&
                       game::UIGame::instance && !game::LoadSceneManager::instance->IsChangingScene();
            },
            30));
    }

    // Scene and picture loads finish on worker threads: their waits are bounded in real time.
    bool Loaded(const std::function<bool()>& done, double seconds) {
        engine_tests::RunUntil(app, done, seconds);
        return done();
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += TestApp::kFrame) app.RunFrames(1);
        return done();
    }

    game::GameData& record() { return *game::DataManager::instance->gameData; }
    engine::GameObject& overlay() { return *game::UIGame::instance->tut; }
    bool overlayShown() { return overlay().activeSelf(); }
    template <class T>
    T& tutorial() {
        return *overlay().GetComponent<T>();
    }
    engine::Button& target() { return *tutorial<game::TutItem>().btn; }
    bool targetReady() { return target().interactable && target().gameObject().activeInHierarchy(); }
    void TapTarget() { app.Tap(target().gameObject()); }
    bool mapTouch() { return app.Find("TouchInput")->activeSelf(); }
    int cameraLocks() { return game::CameraInputLock::For(engine::Camera::main())->count(); }
    bool screenTakesTaps() { return app.FindComponent<engine::FadingGroup>("Canvas")->interactable; }
    game::SpawnManager& spawner() { return *game::SpawnManager::instance; }

    // Every way in is back: the map's touch, the drag and pinch, the level screen's buttons.
    void ExpectInputBack() {
        EXPECT_TRUE(mapTouch());
        EXPECT_EQ(cameraLocks(), 0);
        EXPECT_TRUE(screenTakesTaps());
        EXPECT_TRUE(app.FindComponent<engine::DragCamera>("Main Camera")->enabled());
    }

    TestApp app;
};

TEST_F(Tutorials, AFreshStartPlaysTheFindingTutorialThroughItsStepsAndGivesTheInputBack) {
    FreshStart();
    ASSERT_TRUE(Until([&] { return overlayShown(); }, 5));
    game::TutItem& finding = tutorial<game::TutItem>();
    EXPECT_TRUE(finding.enabled());
    app.RunFrames(2);
    EXPECT_FALSE(mapTouch()) << "the tutorial leads";
    EXPECT_EQ(cameraLocks(), 1);
    EXPECT_FALSE(screenTakesTaps());

    // The flight, then the highlight on the nearest object.
    ASSERT_TRUE(Until([&] { return targetReady() && finding._countStep == 1; }, 20));
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().z, game::Tut::kCameraZ);
    EXPECT_TRUE(finding.handEndLog->activeSelf());
    target().Click();  // out of step: a tap now and then does nothing twice
    TapTarget();
    EXPECT_EQ(spawner().currentLvItemFoundList.totalItemFound, 1) << "the tutorial collects it";

    // The item bar, then the note; touch comes back at the second tap.
    ASSERT_TRUE(Until([&] { return targetReady() && finding._countStep == 3; }, 10));
    EXPECT_FALSE(mapTouch());
    TapTarget();
    EXPECT_TRUE(mapTouch());
    ASSERT_TRUE(Until([&] { return targetReady() && finding._countStep == 6; }, 10));
    EXPECT_TRUE(finding.logStep3->activeSelf());
    TapTarget();

    // The pinch check: 10 is not enough, below it is.
    ASSERT_TRUE(Until([&] { return finding.step3->activeSelf(); }, 10));
    EXPECT_FALSE(target().gameObject().activeSelf());
    finding.camZoom->SetZoom(10);
    app.RunFor(2);
    EXPECT_FALSE(record().tutItem);
    finding.camZoom->SetZoom(8);
    app.RunFor(0.2);
    EXPECT_TRUE(record().tutItem);
    EXPECT_FALSE(finding.step3->activeSelf());
    EXPECT_TRUE(finding.arrow->gameObject().activeSelf());
    EXPECT_EQ(cameraLocks(), 0) << "the drag is back for the arrow phase";

    // The arrow marks one object; two finds of the player's end the tutorial.
    app.RunFor(0.2);
    int hinted = 0;
    for (auto& item : spawner().spawnedItemList) hinted += item && item->isHinted;
    EXPECT_EQ(hinted, 1);
    for (int found = 0; found < 2 && overlayShown(); ++found) {
        ASSERT_FALSE(spawner().spawnedItemList.empty());
        auto* selectable = spawner().spawnedItemList.front()->GetComponent<engine::TouchSelectable>();
        selectable->SelectSelf();
        selectable->DeselectSelf();
        app.RunFor(0.1);
    }
    EXPECT_FALSE(overlayShown());
    for (auto& item : spawner().spawnedItemList) EXPECT_FALSE(item && item->isHinted) << "no stray mark";
    EXPECT_EQ(finding.mash->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(finding.handEndLog->activeSelf());
    ExpectInputBack();
}

TEST_F(Tutorials, EndingATutorialStopsItsFlightAndHighlight) {
    FreshStart();
    engine::Transform& cam = engine::Camera::main()->transform();
    ASSERT_TRUE(Until([&] { return engine::Tween::IsTweening(cam); }, 20));
    game::TutItem& finding = tutorial<game::TutItem>();
    finding.OutTut();
    const engine::Vec3 at = cam.position();
    app.RunFor(2.5);
    EXPECT_EQ(cam.position(), at);
    EXPECT_FALSE(target().interactable) << "no settling zoom ran on";
    EXPECT_EQ(finding.mash->localScale(), (engine::Vec3{1, 1, 1}));
    ExpectInputBack();
}

TEST_F(Tutorials, EpisodeTwoTeachesTheContainerThenTheKeyWhichBlocksNothing) {
    FreshStart();
    PlayEpisode(2, false);
    ASSERT_TRUE(Until([&] { return overlayShown(); }, 5));
    game::TutInteractable& containers = tutorial<game::TutInteractable>();
    EXPECT_TRUE(containers.enabled());
    EXPECT_FALSE(tutorial<game::TutItem>().enabled());

    ASSERT_TRUE(Until([&] { return targetReady() && containers.handEndLog->activeSelf(); }, 20));
    ASSERT_TRUE(containers.objectZoom && containers.item);
    // The first highlight and the hand stand half a unit above the hidden object.
    const engine::Vec3 above = containers.item->transform().position() + containers.offsetPos;
    // (The overlay follows the camera's settling zoom, a few hundredths of a unit.)
    EXPECT_NEAR(containers.mash->position().x, above.x, 0.05);
    EXPECT_NEAR(containers.mash->position().y, above.y, 0.05);
    EXPECT_NEAR(containers.handEndLog->transform().position().y, above.y, 0.05);
    TapTarget();
    EXPECT_TRUE(containers.objectZoom->isTapping) << "the container opened";
    ASSERT_TRUE(Until([&] { return targetReady(); }, 20));
    TapTarget();
    EXPECT_TRUE(record().tutItemInteractable);
    EXPECT_EQ(spawner().currentLvItemFoundList.totalItemFound, 1);

    // The key tutorial follows on the same overlay, with the input all the player's.
    app.RunFrames(2);
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(tutorial<game::TutKey>().enabled());
    EXPECT_FALSE(containers.enabled());
    ExpectInputBack();
    ASSERT_TRUE(Until([&] { return targetReady(); }, 20));
    const int keys = record().key;
    TapTarget();
    ASSERT_TRUE(Until([] { return bool(engine::FindObjectOfType<game::Popupkey>()); }, 5));
    EXPECT_FALSE(overlayShown());
    ASSERT_TRUE(Until([&] { return record().key == keys + 1; }, 3)) << "the key counts when it lands";
    ASSERT_TRUE(app.Click("PopupKey/Panel/BtnClose"));
    ASSERT_TRUE(Until([] { return !engine::FindObjectOfType<game::Popupkey>(); }, 3));
    EXPECT_FALSE(overlayShown());
    ExpectInputBack();
}

TEST_F(Tutorials, EachBoosterIsIntroducedOnceInOrderAndEndsByOneUse) {
    FreshStart();
    PlayEpisode(4, true);
    auto screen = game::UIGame::instance;
    const game::TypesGit order[] = {game::TypesGit::LightBulb, game::TypesGit::Magnet,
                                    game::TypesGit::MagnifyingGlass};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        screen->timeCountShowTutBooster = 1;
        ASSERT_TRUE(Until([] { return bool(game::PopupTutBooster::instance); }, 3));
        EXPECT_EQ(game::PopupTutBooster::instance->typesGit, order[k]);
        const int hints = record().hintNum, magnets = record().magNum, compasses = record().compassNum;
        app.RunFor(game::Popup::kShowSeconds);
        ASSERT_TRUE(app.Click("PopupTutBooster/Panel/BtnOk"));
        ASSERT_TRUE(Until([&] { return overlayShown(); }, 3)) << "once the icon has landed";
        auto& booster = tutorial<game::TutBoosterLightBulb>();
        app.RunFrames(2);
        // Only the first tutorial of the scene blocks the input.
        EXPECT_EQ(mapTouch(), k > 0);
        ASSERT_TRUE(Until([&] { return targetReady(); }, 3));
        EXPECT_EQ(cameraLocks(), 1) << "no drag while the button is asked for";
        TapTarget();
        ASSERT_TRUE(Until([&] { return !overlayShown(); }, 3));
        EXPECT_EQ(booster.typesGit, order[k]);
        EXPECT_EQ(record().hintNum, hints - (k == 0));
        EXPECT_EQ(record().magNum, magnets - (k == 1));
        EXPECT_EQ(record().compassNum, compasses - (k == 2));
        EXPECT_TRUE(mapTouch());
        app.RunFor(4);  // the booster's own flight or pull ends
    }
    EXPECT_TRUE(record().firstTutLightBulb && record().firstTutMagnet && record().firstTutCompass);
    screen->timeCountShowTutBooster = 1;
    app.RunFor(2);
    EXPECT_FALSE(game::PopupTutBooster::instance) << "each once";
}

// The items-left reminder counts, like the booster prompts, from the moment the loading screen is gone.
TEST_F(Tutorials, TheItemsLeftReminderOpensAMinuteAfterTheLevelArrivedBehindItsLoadingScreen) {
    FreshStart();
    record().firstTutLightBulb = record().firstTutMagnet = record().firstTutCompass = true;
    PlayEpisode(4, true);
    app.RunFor(55);
    EXPECT_FALSE(engine::FindObjectOfType<game::PopupNotif>()) << "not before its minute";
    ASSERT_TRUE(Until([] { return bool(engine::FindObjectOfType<game::PopupNotif>()); }, 10))
        << "counted " << game::UIGame::instance->timeShowPopup << " s";
}

TEST_F(Tutorials, AContainerTutorialWithNothingToShowEndsAsDoneAndTheKeyTutorialTakesTheFirstLiveKey) {
    FreshStart();
    PlayEpisode(2, true);
    struct Case {
        const char* what;
        std::function<void(game::SpawnManager&)> empty;
    };
    const Case cases[] = {
        {"no container", [](game::SpawnManager& s) { s.interactableList.clear(); }},
        {"an empty container", [](game::SpawnManager& s) { s.interactableList.front()->itemList.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(spawner().interactableList.empty());
        ASSERT_FALSE(spawner().keyList.empty());
        c.empty(spawner());
        spawner().keyList.insert(spawner().keyList.begin(), engine::Ref<game::Key>{});  // one gone already
        record().tutItemInteractable = false;
        game::UIGame::instance->CheckTut();
        ASSERT_TRUE(Until([&] { return record().tutItemInteractable; }, 5));
        app.RunFrames(2);
        EXPECT_TRUE(overlayShown()) << "the key tutorial follows";
        EXPECT_TRUE(tutorial<game::TutKey>().enabled());
        ExpectInputBack();
        ASSERT_TRUE(Until([&] { return targetReady(); }, 10));
        const engine::Vec3 key = spawner().keyList[1]->transform().position();
        EXPECT_NEAR(engine::Camera::main()->transform().position().x, key.x, 1e-3);
        EXPECT_NEAR(engine::Camera::main()->transform().position().y, key.y, 1e-3);
        // Ended by hand here, so the next case starts from a fresh scene's state.
        tutorial<game::TutKey>().OutTut();
        PlayEpisode(2, true);
    }
}

TEST_F(Tutorials, ABoosterIconThatLandsAfterTheLevelScreenWentStartsNothing) {
    FreshStart();
    PlayEpisode(4, true);
    game::UIGame::instance->timeCountShowTutBooster = 1;
    ASSERT_TRUE(Until([] { return bool(game::PopupTutBooster::instance); }, 3));
    app.RunFor(game::Popup::kShowSeconds);
    ASSERT_TRUE(app.Click("PopupTutBooster/Panel/BtnOk"));
    engine::Ref<engine::GameObject> tut = game::UIGame::instance->tut;
    engine::Destroy(&game::UIGame::instance->gameObject());
    app.RunFor(2);
    EXPECT_FALSE(tut->activeSelf());
    EXPECT_TRUE(mapTouch());
}

// A copy of the shipped content without the level file of map 1, episode 1.
std::string ContentWithoutFirstEpisode(const engine_tests::TempFolder& dir) {
    fs::copy(HO_CONTENT_DIR, dir.path(), fs::copy_options::recursive);
    fs::remove(fs::path(dir.path()) / "JsonDataLevel/Map/Map1level1.json");
    return dir.path();
}

class TutorialsWithoutLevel : public Tutorials {
protected:
    TutorialsWithoutLevel() : Tutorials(ContentWithoutFirstEpisode(content)) {}
    static inline engine_tests::TempFolder content;
};

TEST_F(TutorialsWithoutLevel, TheFindingTutorialEndsAtOnceWhenTheEpisodeFailedToLoad) {
    FreshStart();
    ASSERT_TRUE(Loaded([&] { return spawner().loadFinished(); }, 30));
    app.RunFor(0.5);
    EXPECT_FALSE(overlayShown());
    ExpectInputBack();
}

}  // namespace
