#pragma once
// A runtime on a fake clock with one canvas under a fixed camera view (540 x 960 pixels, orthographic
// size 5 at the origin), and helpers to build rect objects and press the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

struct UiFixture : ::testing::Test {
    UiFixture() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    FakeClock clock;
    Runtime rt{clock};
    View camera{{0, 0}, 5, 540, 960};
    UiSystem& ui = InstallUi();
    Canvas* canvas = MakeCanvas("Canvas");

    UiSystem& InstallUi() {
        UiSystem& s = rt.Service<UiSystem>();
        s.viewSource = [this] { return camera; };
        return s;
    }

    static GameObject* MakeRect(const std::string& name, Transform* parent, Vec2 size = {100, 100}) {
        GameObject* go = Runtime::Current().Attach(
            GameObject::CreateDetached(name, std::make_unique<RectTransform>()), parent);
        Rect(go).SetSizeDelta(size);
        return go;
    }
    static RectTransform& Rect(GameObject* go) { return static_cast<RectTransform&>(go->transform()); }

    Canvas* MakeCanvas(const std::string& name) {
        GameObject* go = MakeRect(name, nullptr);
        Canvas* c = go->AddComponent<Canvas>();
        ui.UpdateLayout();
        return c;
    }
    Transform* root() const { return &canvas->transform(); }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60.0);
            rt.Frame();
        }
    }
    InputSystem& input() { return rt.Service<InputSystem>(); }
    void Press(Vec2 p, int id = 0) { input().Inject({PointerPhase::Down, id, p}); }
    void MoveTo(Vec2 p, int id = 0) { input().Inject({PointerPhase::Move, id, p}); }
    void Lift(Vec2 p, int id = 0) { input().Inject({PointerPhase::Up, id, p}); }
    // Screen pixels of a canvas point (canvas units from the canvas centre, y up).
    Vec2 ScreenOf(Vec2 canvasPoint) const {
        float k = float(camera.height) / canvas->referenceResolution.y;  // pixels per canvas unit
        return {float(camera.width) * 0.5f + canvasPoint.x * k,
                float(camera.height) * 0.5f - canvasPoint.y * k};
    }
};

inline void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}
inline void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace engine
