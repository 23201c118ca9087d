#pragma once
// The level end's popups on the game's own content: the start-up scene's services (record, resources,
// scene loader, daily tasks) without its splash, the popup controller, sound, connectivity, the
// interstitial holder and the rewarded video.
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Button.h"
#include "services/AdvertisementManager.h"
#include "services/AppInterstitialAdManager_Admob_Image.h"
#include "engine/sdk/AdNetwork.h"
#include "services/InternetTracking.h"
#include "support/TestApp.h"

namespace level_end_tests {

using engine::GameObject;
using game::PopupName;

class LevelEndTest : public ::testing::Test {
protected:
    LevelEndTest() {
        engine::Random::InitState(11);
        EXPECT_TRUE(app.LoadFirstScene());
        if (auto splash = app.Find("Splash")) splash->SetActive(false);  // stay in this scene
        for (const char* path : {"Services/PopupController", "Services/AudioSystem"})
            EXPECT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Template>(path))) << path;
        // The start-up scene's own services; the probe is scripted online.
        tracking = game::InternetTracking::instance;
        interstitial = game::AppInterstitialAdManager_Admob_Image::instance;
        EXPECT_TRUE(tracking && interstitial);
        engine::Device::Get().SetNetworkReachable(true);
        if (tracking) tracking->SetProbeResult(true);
        app.RunFrames(1);
    }

    game::GameData& Record() { return *game::DataManager::instance->gameData; }
    game::PopupController& Controller() { return *game::PopupController::Instance(); }
    game::AdvertisementManager& Ads() { return *game::AdvertisementManager::Instance(); }
    // Rewarded videos the stand-in network was asked to show.
    int VideoShows() {
        int n = 0;
        for (const std::string& call : Ads().network().calls()) n += call.rfind("Show ", 0) == 0;
        return n;
    }
    // Log lines of level that read exactly text.
    int Lines(engine::LogLevel level, const std::string& text) {
        int n = 0;
        for (const std::string& m : app.log().Messages(level)) n += m == text;
        return n;
    }
    void SetKeys(int keys) { game::DataManager::instance->SetKey(keys); }

    // The open popup's object, or none; parts by path below it, "." for the popup itself.
    engine::Ref<GameObject> Popup(PopupName name) {
        engine::Transform* t = Controller().transform().Find(game::PopupNameText(name) + "(Clone)");
        return t ? engine::Ref<GameObject>(&t->gameObject()) : engine::Ref<GameObject>();
    }
    int Open(PopupName name) {
        int n = 0;
        std::string clone = game::PopupNameText(name) + "(Clone)";
        engine::Transform& root = Controller().transform();
        for (int i = 0; i < root.childCount(); ++i) n += root.GetChild(i)->gameObject().name == clone;
        return n;
    }
    template <class T>
    T* Part(PopupName name, const std::string& path) {
        engine::Ref<GameObject> popup = Popup(name);
        if (!popup) return nullptr;
        engine::Transform* t = path == "." ? &popup->transform() : popup->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    bool Shown(PopupName name, const std::string& path) {
        engine::Ref<GameObject> popup = Popup(name);
        engine::Transform* t = popup ? popup->transform().Find(path) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
    void Click(PopupName name, const std::string& path) {
        engine::Button* button = Part<engine::Button>(name, path);
        ASSERT_TRUE(button) << path;
        button->Click();
    }

    engine_tests::TestApp app{engine_tests::TestAppOptions{HO_CONTENT_DIR, 270, 480}};
    engine::Ref<game::InternetTracking> tracking;
    engine::Ref<game::AppInterstitialAdManager_Admob_Image> interstitial;
};

}  // namespace level_end_tests
