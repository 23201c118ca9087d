/*
 * Drives the one Vignette that Vignette::Get() hands out and reads its darkening back as numbers.
 * The first test combines the enabled switch, intensity and smoothness into an alpha at points of
 * a unit square whose centre is 0.5, 0.5. The second steps frames to move an intensity fade along
 * and then interrupts it.
 */
#include "engine/anim/Vignette.h"

#include "AnimFixture.h"

namespace engine {
namespace {

using VignetteFixture = AnimFixture;

TEST_F(VignetteFixture, OffDrawsNothingAndOnDarkensTowardsTheCorners) {
    Vignette& v = Vignette::Get();
    EXPECT_FALSE(v.enabled());
    EXPECT_EQ(v.AlphaAt({0, 0}), 0);
    v.SetIntensity(0.8f);
    EXPECT_EQ(v.effectiveIntensity(), 0);
    v.SetEnabled(true);
    EXPECT_FLOAT_EQ(v.effectiveIntensity(), 0.8f);
    EXPECT_EQ(v.AlphaAt({0.5f, 0.5f}), 0);
    EXPECT_FLOAT_EQ(v.AlphaAt({0, 0}), 0.8f);
    EXPECT_FLOAT_EQ(v.AlphaAt({1, 1}), 0.8f);
    // Smoothness sets how far in the darkening starts: a third of the way to a corner stays clear at 0.5.
    v.SetSmoothness(0.5f);
    EXPECT_EQ(v.AlphaAt({0.5f + 1.0f / 6, 0.5f + 1.0f / 6}), 0);
    v.SetSmoothness(1);
    EXPECT_GT(v.AlphaAt({0.5f + 1.0f / 6, 0.5f + 1.0f / 6}), 0);
    // The middle of an edge is 0.5 from the centre and a corner about 0.71, so its alpha lies
    // between clear and full.
    float edge = v.AlphaAt({0, 0.5f});
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 0.8f);

    v.SetIntensity(1.5f);
    EXPECT_EQ(v.intensity(), 1);
    v.SetIntensity(-1);
    EXPECT_EQ(v.intensity(), 0);
    v.SetEnabled(false);
    EXPECT_EQ(v.AlphaAt({0, 0}), 0);
    v.placement = Vignette::Placement::AboveInterface;
    EXPECT_EQ(Vignette::Get().placement, Vignette::Placement::AboveInterface);
}

TEST_F(VignetteFixture, FadesInRealTimeAndASetStopsTheFade) {
    Vignette& v = Vignette::Get();
    v.SetIntensity(0);
    v.SetEnabled(true);
    rt.SetTimeScale(0);  // a paused game still fades
    v.FadeIntensity(1, 0.5f);
    // These 15 steps cover half of the 0.5 s fade, so a linear rise from 0 to 1 stands at 0.5.
    Step(15);
    EXPECT_NEAR(v.intensity(), 0.5f, 1e-4);
    EXPECT_TRUE(v.fading());
    Step(20);
    EXPECT_EQ(v.intensity(), 1);
    EXPECT_FALSE(v.fading());
    v.FadeIntensity(0, 1);
    Step(6);
    v.SetIntensity(0.7f);
    // Left running, the fade to 0 would have ended within these steps.
    Step(60);
    EXPECT_FLOAT_EQ(v.intensity(), 0.7f);
}

}  // namespace
}  // namespace engine
