/*
 * Runs tweens on a panel's position, size, fill, alpha and colour side by side, checks the fill
 * halfway and then all the end values. Time moves only through Step, a sixtieth of a second a
 * frame, so frame counts stand for durations.
 */
#include "engine/ui/UiTween.h"

#include "UiFixture.h"

namespace engine {
namespace {

struct UiTweens : UiFixture {};

TEST_F(UiTweens, AnimateRectsImagesAndGroupsToExactEnds) {
    GameObject* go = MakeRect("Panel", root(), {100, 100});
    Image* image = go->AddComponent<Image>();
    FadingGroup* group = go->AddComponent<FadingGroup>();
    image->type = Image::Type::Filled;
    image->fillAmount = 0;
    UiTween::AnchoredPosition(Rect(go), {200, -50}, 0.5f);
    UiTween::SizeDelta(Rect(go), {300, 20}, 0.5f);
    // Linear makes the halfway check simple: 15 frames are 0.25 of 0.5 seconds, so the fill is
    // near 0.5.
    UiTween::FillAmount(*image, 1, 0.5f).SetEase(Ease::Linear);
    UiTween::Alpha(*group, 0, 0.5f);
    UiTween::Color(*image, {1, 0, 0, 1}, 0.5f);
    Step(15);
    EXPECT_GT(image->fillAmount, 0.4f);
    EXPECT_LT(image->fillAmount, 0.6f);
    // That makes 35 frames, past the 30 that the tweens last.
    Step(20);
    ExpectNear(Rect(go).anchoredPosition(), {200, -50});
    ExpectNear(Rect(go).size(), {300, 20});
    EXPECT_EQ(image->fillAmount, 1);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
    // Shake and punch end where they began.
    UiTween::ShakeAnchoredPosition(Rect(go), 0.3f, {20, 20});
    // Five of the 18 frames that 0.3 seconds take, so the shake is still under way.
    Step(5);
    EXPECT_NE(Rect(go).anchoredPosition(), (Vec2{200, -50}));
    Step(30);
    ExpectNear(Rect(go).anchoredPosition(), {200, -50});
    UiTween::PunchAnchoredPosition(Rect(go), {0, 30}, 0.3f);
    Step(5);
    EXPECT_NE(Rect(go).anchoredPosition(), (Vec2{200, -50}));
    Step(30);
    ExpectNear(Rect(go).anchoredPosition(), {200, -50});
}

}  // namespace
}  // namespace engine
