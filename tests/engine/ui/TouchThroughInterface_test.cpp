// The map's touch layer and the interface share the screen: a finger on a button never selects the
// map object under it.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// Taps twice: first where the button covers an object, then on an object in the open. The second
// tap is the control: without it, a touch layer that never selects anything would pass the first
// half.
TEST(TouchThroughInterface, ATapOnAButtonOverAMapObjectClicksAndSelectsNothing) {
    engine_tests::TestApp app;
    Runtime& rt = app.runtime();
    TouchSystem& touch = rt.Service<TouchSystem>();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = Camera::kMainCameraTag;
    cam->transform().SetPosition({0, 0, -10});
    // Half the view's height in world units: y from -5 to 5 is visible, so the open object at y =
    // -3 is on screen, three tenths of the screen height below the centre.
    cam->AddComponent<Camera>()->orthographicSize = 5;
    GameObject::Create("Touch")->AddComponent<TouchInput>();

    // Two map objects: one at the centre of the screen, under the button, one lower down, in the open.
    auto makeItem = [](const char* name, Vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        // The collider gives the object an area for a finger to hit.
        go->AddComponent<BoxCollider2D>();
        return go->AddComponent<TouchSelectable>();
    };
    TouchSelectable* covered = makeItem("Covered", {0, 0, 0});
    TouchSelectable* open = makeItem("Open", {0, -3, 0});

    GameObject* canvasObj =
        rt.Attach(GameObject::CreateDetached("Canvas", std::make_unique<RectTransform>()), nullptr);
    canvasObj->AddComponent<Canvas>();
    GameObject* btnObj = rt.Attach(GameObject::CreateDetached("Button", std::make_unique<RectTransform>()),
                                   &canvasObj->transform());
    static_cast<RectTransform&>(btnObj->transform()).SetSizeDelta({300, 300});
    btnObj->AddComponent<Image>();
    int clicks = 0;
    auto c = btnObj->AddComponent<Button>()->onClick.Connect([&] { ++clicks; });
    int selections = 0;
    auto s = touch.onAnySelected.Connect([&](TouchSelectable&) { ++selections; });
    // Everything made above goes through one frame before the first press.
    app.RunFrames(1);

    Vec2 centre = app.ScreenPoint(covered->gameObject());
    app.Press(centre);
    app.RunFrames(1);
    // Checked while the finger is still down, because selection comes with the press, as the open
    // object shows below. The counter checked after the release also catches a selection that was
    // undone in between.
    EXPECT_FALSE(covered->isSelected());
    app.Release(centre);
    app.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selections, 0);

    // No release follows: the press alone must select. The click count staying at 1 shows that
    // this press did not reach the button.
    app.Press(app.ScreenPoint(open->gameObject()));
    app.RunFrames(1);
    EXPECT_TRUE(open->isSelected());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
