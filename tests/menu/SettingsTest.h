#pragma once
// The game's popup controller and audio service with a camera, a fresh record and a scripted
// connectivity probe, no scene loaded: the settings popups open from their templates over it.
#include <gtest/gtest.h>

#include <string>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/PopupController.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "services/InternetTracking.h"
#include "support/TestApp.h"

namespace menu_tests {

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        for (const char* path : {"Services/PopupController", "Services/AudioSystem"})
            EXPECT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Template>(path))) << path;
        tracking = engine::Ref<game::InternetTracking>(
            engine::GameObject::Create("InternetTracking")->AddComponent<game::InternetTracking>());
        SetOnline(true);
    }

    // The network and the probes' answer from the next frame on.
    void SetOnline(bool online) {
        engine::Device::Get().SetNetworkReachable(online);
        tracking->SetProbeResult(online);
        app.RunFrames(2);
    }
    game::PopupController& Controller() { return *game::PopupController::Instance(); }
    game::AudioSystem& Audio() { return *game::AudioSystem::Instance(); }
    game::GameData& Record() { return *game::DataManager::instance->gameData; }
    int Count() { return Controller().countPopupShow; }
    // The open copy of a popup template, or null.
    engine::Transform* Popup(const std::string& name) {
        return Controller().transform().Find(name + "(Clone)");
    }
    // Opens it and waits until it has scaled in.
    engine::Transform* Open(game::PopupName name) {
        Controller().ShowPopup(name, false, 0);
        app.RunFor(0.6);
        return Popup(game::PopupNameText(name));
    }

    engine_tests::TestApp app{engine_tests::TestAppOptions{HO_CONTENT_DIR, 270, 480}};
    engine::Ref<game::InternetTracking> tracking;
};

}  // namespace menu_tests
