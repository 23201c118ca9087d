#include "core/PopupController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/Popup.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "services/AppInterstitialAdManager_Admob_Image.h"
#include "services/InternetTracking.h"
#include "support/Files.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using game::PopupController;
using game::PopupName;
using game::StateUser;

// The game's own content: its popup controller, audio service and popup templates, with a camera, a
// fresh record, the connectivity flag and the interstitial holder.
class PopupControllerTest : public ::testing::Test {
protected:
    PopupControllerTest() {
        EXPECT_TRUE(app.LoadFirstScene());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        for (const char* path : {"Services/PopupController", "Services/AudioSystem"})
            EXPECT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Template>(path))) << path;
        tracking = game::InternetTracking::Instance();  // both are in the start-up scene
        ads = game::AppInterstitialAdManager_Admob_Image::Instance();
        engine::Device::Get().SetNetworkReachable(true);
        app.RunFrames(1);
    }

    PopupController& Controller() { return *PopupController::Instance(); }
    int Count() { return Controller().countPopupShow; }
    game::GameData& Record() { return *game::DataManager::instance->gameData; }
    engine::Transform* Popup(const std::string& name) {
        return Controller().transform().Find(name + "(Clone)");
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (auto& p : engine::AudioDevice::Get().plays()) n += p.clipName == clip;
        return n;
    }

    // Declared first so that the engine is up before the constructor body creates objects, and
    // outlives the two references below.
    engine_tests::TestApp app{
        engine_tests::TestAppOptions{HO_CONTENT_DIR, 270, 480}};  // small: it draws every frame
    engine::Ref<game::InternetTracking> tracking;
    engine::Ref<game::AppInterstitialAdManager_Admob_Image> ads;
};

TEST_F(PopupControllerTest, TheGamesPopupsCloseFromTheirButtonsOnceWithTheButtonSound) {
    for (const char* button : {"BtnClose", "BtnOk"}) {
        Controller().ShowPopup(PopupName::PopupChest, false, 0);
        Controller().ShowPopup(PopupName::PopupNoInternet, false, 0);
        app.RunFor(0.5);
        ASSERT_EQ(Count(), 2);
        engine::AudioDevice::Get().ClearPlays();
        engine::Transform* top = Popup("PopupNoInternet");
        ASSERT_NE(top, nullptr);
        engine::Transform* target = top->Find(std::string("Panel/") + button);
        ASSERT_NE(target, nullptr) << button;
        app.Tap(target->gameObject());
        app.Tap(target->gameObject());  // a double tap
        app.RunFor(1.1);
        EXPECT_EQ(Count(), 1) << button;
        EXPECT_EQ(Popup("PopupNoInternet"), nullptr) << button;
        EXPECT_EQ(Plays("sfx6"), 1) << button;

        Popup("PopupChest")->GetComponent<game::Popup>()->Hide();
        app.RunFor(1.1);
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(Controller().transform().childCount(), 0);
    }
}

TEST_F(PopupControllerTest, MenuArrivalsFollowTheIndexShowCycleForBothSegments) {
    struct Case {
        StateUser segment;
        std::vector<bool> chest;  // per arrival
    };
    // The index runs from 0 to 4 and wraps. With the key absent the first arrival acts as index 0
    // and stores 1; outside NineCountry the chest opens when the index found was 2, 3 or 4, so the
    // fifth arrival finds 4, opens it and stores 0. NineCountry opens it on each arrival, yet the
    // index still advances.
    const std::vector<int> steps = {1, 2, 3, 4, 0, 1, 2};  // stored after each arrival
    const std::vector<Case> cases = {
        {StateUser::Normal, {false, false, true, true, true, false, false}},
        {StateUser::None, {false, false, true, true, true, false, false}},
        {StateUser::NineCountry, {true, true, true, true, true, true, true}},
    };
    engine::Preferences& prefs = engine::Preferences::Default();
    for (const Case& c : cases) {
        // Without this the next segment would begin at the 2 left by the seventh arrival.
        prefs.DeleteKey(PopupController::kIndexShowKey);
        Record().stateUser = c.segment;
        for (size_t i = 0; i < steps.size(); ++i) {
            int before = Count();
            Controller().ShowPopupWhenInMenu(false);
            EXPECT_EQ(Count() - before, c.chest[i] ? 1 : 0)
                << "segment " << int(c.segment) << ", arrival " << i;
            // The fallback of -1 keeps a missing key apart from a stored 0.
            EXPECT_EQ(prefs.GetInt(PopupController::kIndexShowKey, -1), steps[i]);
        }
    }
    // The chest is what opens.
    EXPECT_NE(Popup("PopupChest"), nullptr);
    EXPECT_EQ(ads->showCalls(), 0);
}

TEST_F(PopupControllerTest, AnArrivalAfterTheHomeButtonAsksForAnInterstitialFirst) {
    Controller().ShowPopupWhenInMenu(true);
    EXPECT_EQ(ads->showCalls(), 1);
    app.RunFrames(2);  // no ad is ready and nothing was attached: the flow goes on
    // The same 1 that a first arrival without the interstitial stores, which shows that the index
    // step was reached.
    EXPECT_EQ(engine::Preferences::Default().GetInt(PopupController::kIndexShowKey), 1);
}

TEST_F(PopupControllerTest, TheNextEpisodesArrivalOpensTheChestOnlyForNormalPlay) {
    struct Case {
        StateUser segment;
        bool eventMap;
        int opened;
    };
    for (const Case& c : {Case{StateUser::Normal, false, 1}, Case{StateUser::Normal, true, 0},
                          Case{StateUser::NineCountry, false, 0}, Case{StateUser::NineCountry, true, 0}}) {
        Record().stateUser = c.segment;
        game::DataManager::instance->isEventMap = c.eventMap;
        int before = Count();
        Controller().OpenPopupStarted();
        EXPECT_EQ(Count() - before, c.opened) << int(c.segment) << " " << c.eventMap;
    }
}

TEST_F(PopupControllerTest, IsInternetAvailableAnswersFromThePreviousProbe) {
    engine::Device& device = engine::Device::Get();
    // Each step: the network as the platform reports it and the outcome of the probes that finish
    // next, then the answer, whether the no-internet popup opened, and the probes fired so far.
    struct Step {
        bool reachable, probeSucceeds;
        bool answer, noInternetOpened;
    };
    tracking->SetProbeResult(true);
    app.RunFrames(1);  // the probe fired at start-up has succeeded
    // Step 0 answers from this probe, so it has to have finished with success first.
    ASSERT_TRUE(tracking->InternetConnected);
    const std::vector<Step> steps = {
        {true, true, true, false},
        // The internet goes away behind a working interface: the first answer still comes from the
        // probe before; the probe it fires serves the next call.
        {true, false, true, false},
        {true, false, false, true},
        {true, true, false, true},  // back: still the failed probe's answer
        {true, true, true, false},
        {false, true, false, true},  // no network at all: false whatever the last probe said
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        device.SetNetworkReachable(s.reachable);
        // Sets the outcome of the probe that the call below starts, so it shows in the next step's
        // answer at the earliest.
        tracking->SetProbeResult(s.probeSucceeds);
        int probes = tracking->probesStarted(), before = Count();
        EXPECT_EQ(Controller().IsInternetAvailable(), s.answer) << "step " << i;
        EXPECT_EQ(Count() - before, s.noInternetOpened ? 1 : 0) << "step " << i;
        EXPECT_EQ(tracking->probesStarted(), probes + 1) << "step " << i;
        // Lets the probe finish, or the next step would still answer from an older one.
        app.RunFrames(1);
    }
    EXPECT_NE(Popup("PopupNoInternet"), nullptr);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Later starts one after another on the same data folder, each up to the menu: every arrival advances
// "indexShow", and the chest greets the player at steps 2 to 4, then the cycle begins again.
TEST(MenuArrival, LaterStartsAdvanceIndexShowAndOpenTheChestFromStepTwo) {
    engine_tests::TempFolder kept;  // the data folder carried from one start to the next
    engine_tests::WriteText(kept / "save.json", R"({"DataSave": {"firstTutInLoading": true}})");
    const std::vector<bool> chest = {false, false, true, true, true, false};
    for (size_t start = 0; start < chest.size(); ++start) {
        engine_tests::TestApp app{engine_tests::TestAppOptions{HO_CONTENT_DIR, 270, 480}};
        fs::copy(kept.path(), app.dataDir(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        engine::Preferences::Default().Reload();
        ASSERT_TRUE(app.LoadFirstScene());
        auto inMenu = [] {
            engine::Scene* scene = engine::SceneManager::GetActiveScene();
            return scene && scene->name() == "SceneMenu";
        };
        for (int frame = 0; frame < 20 * 60 && !inMenu(); ++frame) app.RunFrames(1);
        ASSERT_TRUE(inMenu()) << "start " << start;
        app.RunFor(1);
        EXPECT_EQ(engine::Preferences::Default().GetInt(PopupController::kIndexShowKey, -1),
                  int(start + 1) % 5)
            << "start " << start;
        auto controller = PopupController::Instance();
        ASSERT_TRUE(controller);
        // Opened by name: the chest's template, or its "not found" line while the game ships none.
        const bool opened = controller->transform().Find("PopupChest(Clone)") != nullptr ||
                            app.log().Contains(engine::LogLevel::Error, "not found 'PopupChest'");
        EXPECT_EQ(opened, chest[start]) << "start " << start;
        app.runtime().RequestQuit();
        app.RunFrames(1);
        fs::copy(app.dataDir(), kept.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

}  // namespace
