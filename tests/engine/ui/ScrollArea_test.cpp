#include "engine/ui/ScrollArea.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct Scrolling : UiFixture {
    ScrollArea* area = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        GameObject* view = MakeRect("View", root(), {400, 400});
        view->AddComponent<Image>();
        area = view->AddComponent<ScrollArea>();
        GameObject* c = MakeRect("Content", &view->transform(), {0, 1200});
        content = &Rect(c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        area->content = content;
        area->horizontal = false;
        Step();
    }
    // Drags from the view's centre by steps of canvas units, one frame each, then lifts.
    void Drag(Vec2 step, int frames, bool lift = true) {
        Vec2 at{0, 0};
        Press(ScreenOf(at));
        Step();
        for (int i = 0; i < frames; ++i) {
            at += step;
            MoveTo(ScreenOf(at));
            Step();
        }
        if (lift) {
            Lift(ScreenOf(at));
            Step();
        }
    }
    float y() const { return content->anchoredPosition().y; }
};

TEST_F(Scrolling, GlidesAfterReleaseAndSlowsDownToAStop) {
    Drag({0, 40}, 8);
    float released = y();
    EXPECT_GT(released, 250);
    EXPECT_GT(area->velocity().y, 1500);  // 40 units a frame is 2400 a second
    float previousSpeed = area->velocity().y;
    for (int i = 0; i < 30 && y() < 800; ++i) {  // past the bottom edge the spring takes over
        Step();
        EXPECT_LE(area->velocity().y, previousSpeed);
        previousSpeed = area->velocity().y;
    }
    EXPECT_GT(y(), released + 300);
    Step(600);
    EXPECT_EQ(area->velocity().y, 0);
    EXPECT_NEAR(y(), 800, 1e-3f);  // ran into the bottom edge and sprang back to it
    EXPECT_NEAR(area->normalizedPosition().y, 0, 1e-4f);
    // Pressing stops a glide at once.
    area->SetVerticalNormalizedPosition(0.5f);
    area->SetVelocity({0, 500});
    Step();
    Press(ScreenOf({0, 0}));
    Step();
    EXPECT_EQ(area->velocity().y, 0);
}

TEST_F(Scrolling, PulledPastAnEdgeStretchesLessAndSpringsBack) {
    Drag({0, -50}, 4, false);
    EXPECT_LT(y(), -20);
    EXPECT_GT(y(), -200);  // the pull shows less than the finger's travel
    Lift(ScreenOf({0, -200}));
    Step(2);
    EXPECT_LT(y(), 0);
    Step(60);  // a second is plenty for an elasticity of 0.1 s
    EXPECT_NEAR(y(), 0, 0.5f);
    EXPECT_NEAR(area->normalizedPosition().y, 1, 1e-3f);

    area->movementType = ScrollArea::Movement::Clamped;
    Drag({0, -50}, 4, false);
    EXPECT_NEAR(y(), 0, 1e-3f);
}

TEST_F(Scrolling, AxisSwitchesNormalizedPositionAndButtonsInside) {
    Drag({40, 0}, 4);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    area->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 600, 1e-3f);
    EXPECT_NEAR(area->normalizedPosition().y, 0.25f, 1e-4f);
    area->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(y(), 0, 1e-3f);

    GameObject* b = MakeRect("Button", &content->transform(), {200, 100});
    Rect(b).SetAnchors({0.5f, 1}, {0.5f, 1});
    Rect(b).SetAnchoredPosition({0, -200});  // at the view's centre
    b->AddComponent<Image>();
    int clicks = 0;
    auto c = b->AddComponent<Button>()->onClick.Connect([&] { ++clicks; });
    Drag({0, 0}, 1);
    EXPECT_EQ(clicks, 1);
    Drag({0, 30}, 3);  // a drag scrolls the list and is no click
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 50);
}

}  // namespace
}  // namespace engine
