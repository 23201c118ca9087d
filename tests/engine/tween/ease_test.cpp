/*
 * Checks the easing functions and the keyed animation curve as pure calculations, with no runtime
 * or clock. One table of reference values drives the tests of the eases, their end points and
 * their names, so a row added there is covered by all three. The curve tests work from small sets
 * of keys whose results can be computed by hand, then cover times outside the keys, unsorted keys,
 * steps and an empty curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/EnumNames.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using engine::AnimationCurve;
using engine::Ease;
using engine::EaseValue;

struct EaseCase {
    Ease ease;
    float at[5];  // the ease at 0.1, 0.3, 0.5, 0.7, 0.9, worked out from the standard formulas
};

// InQuad at 0.3 is 0.3 * 0.3 = 0.09, and OutQuad is 1 - 0.7 * 0.7 = 0.51. Between the ends an ease
// may leave the range 0 to 1: OutBack reaches 1.0876975 at 0.5 and InBack goes below 0.
const EaseCase kEaseTable[] = {
    {Ease::Linear, {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}},
    {Ease::InSine, {0.01231166f, 0.1089935f, 0.2928932f, 0.5460095f, 0.8435655f}},
    {Ease::OutSine, {0.1564345f, 0.4539905f, 0.7071068f, 0.8910065f, 0.9876883f}},
    {Ease::InOutSine, {0.02447174f, 0.2061074f, 0.5f, 0.7938926f, 0.9755283f}},
    {Ease::InQuad, {0.01f, 0.09f, 0.25f, 0.49f, 0.81f}},
    {Ease::OutQuad, {0.19f, 0.51f, 0.75f, 0.91f, 0.99f}},
    {Ease::InOutQuad, {0.02f, 0.18f, 0.5f, 0.82f, 0.98f}},
    {Ease::InCubic, {0.001f, 0.027f, 0.125f, 0.343f, 0.729f}},
    {Ease::OutCubic, {0.271f, 0.657f, 0.875f, 0.973f, 0.999f}},
    {Ease::InOutCubic, {0.004f, 0.108f, 0.5f, 0.892f, 0.996f}},
    {Ease::InQuart, {0.0001f, 0.0081f, 0.0625f, 0.2401f, 0.6561f}},
    {Ease::OutQuart, {0.3439f, 0.7599f, 0.9375f, 0.9919f, 0.9999f}},
    {Ease::InOutQuart, {0.0008f, 0.0648f, 0.5f, 0.9352f, 0.9992f}},
    {Ease::InQuint, {1e-05f, 0.00243f, 0.03125f, 0.16807f, 0.59049f}},
    {Ease::OutQuint, {0.40951f, 0.83193f, 0.96875f, 0.99757f, 0.99999f}},
    {Ease::InOutQuint, {0.00016f, 0.03888f, 0.5f, 0.96112f, 0.99984f}},
    {Ease::InExpo, {0.001953125f, 0.0078125f, 0.03125f, 0.125f, 0.5f}},
    {Ease::OutExpo, {0.5f, 0.875f, 0.96875f, 0.9921875f, 0.9980469f}},
    {Ease::InOutExpo, {0.001953125f, 0.03125f, 0.5f, 0.96875f, 0.9980469f}},
    {Ease::InCirc, {0.005012563f, 0.0460608f, 0.1339746f, 0.2858572f, 0.5641101f}},
    {Ease::OutCirc, {0.4358899f, 0.7141428f, 0.8660254f, 0.9539392f, 0.9949874f}},
    {Ease::InOutCirc, {0.01010205f, 0.1f, 0.5f, 0.9f, 0.9898979f}},
    {Ease::InBack, {-0.01431422f, -0.08019954f, -0.0876975f, 0.09286774f, 0.591172f}},
    {Ease::OutBack, {0.408828f, 0.9071323f, 1.0876975f, 1.0802f, 1.014314f}},
    {Ease::InOutBack, {-0.03751855f, -0.07883348f, 0.5f, 1.078833f, 1.037519f}},
    {Ease::InElastic, {0.001953125f, -0.00390625f, -0.015625f, 0.125f, -0.25f}},
    {Ease::OutElastic, {1.25f, 0.875f, 1.015625f, 1.003906f, 0.9980469f}},
    {Ease::InOutElastic, {0.0003391566f, 0.02393889f, 0.5f, 0.9760611f, 0.9996608f}},
    {Ease::InBounce, {0.011875f, 0.069375f, 0.234375f, 0.319375f, 0.924375f}},
    {Ease::OutBounce, {0.075625f, 0.680625f, 0.765625f, 0.930625f, 0.988125f}},
    {Ease::InOutBounce, {0.03f, 0.045f, 0.5f, 0.955f, 0.97f}},
};

TEST(Ease, MatchesTheStandardFormulasAtReferencePoints) {
    // Has to keep the order of EaseCase::at, since the two arrays are compared index by index.
    const float ts[5] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (const EaseCase& c : kEaseTable)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseValue(c.ease, ts[i]), c.at[i], 2e-6f)
                << engine::EaseName(c.ease) << " at " << ts[i];
}

TEST(Ease, EndsAreExactAndInputIsClamped) {
    for (const EaseCase& c : kEaseTable) {
        const char* name = engine::EaseName(c.ease);
        // Compared exactly, without a tolerance. Some formulas do not meet the ends by themselves:
        // InExpo, 2^(10t - 10), would give about 0.001 at 0, so the ends need their own handling.
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f) << name;
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f) << name;
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(EaseValue(c.ease, 3), 1.0f) << name;
        // NaN fails every ordered comparison, so a plain range check can let it through. Here it
        // has to give 0 like an input below the range.
        EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << name;
    }
}

TEST(Ease, NamesFromContent) {
    for (const EaseCase& c : kEaseTable) EXPECT_EQ(engine::EaseFromName(engine::EaseName(c.ease)), c.ease);
    // Case, hyphens and underscores make no difference to the lookup. An unknown or empty name
    // gives no value instead of a default ease.
    EXPECT_EQ(engine::EaseFromName("outBack"), Ease::OutBack);
    EXPECT_EQ(engine::EaseFromName("in-out-quad"), Ease::InOutQuad);
    EXPECT_EQ(engine::EaseFromName("OUT_BOUNCE"), Ease::OutBounce);
    EXPECT_FALSE(engine::EaseFromName("OutWobble").has_value());
    // Fields of components read the same names.
    for (const EaseCase& c : kEaseTable)
        EXPECT_EQ(engine::EnumNames<Ease>::Find(engine::EaseName(c.ease)), c.ease) << engine::EaseName(c.ease);
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat tangents at both ends: smoothstep, 3s^2 - 2s^3.
    AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // Tangents matching the chord give the straight line; times need not start at 0.
    AnimationCurve line = AnimationCurve::Linear(2, 10, 4, 20);
    // The chord rises 10 over 2 units of time, a slope of 5, so time 3 gives 10 + 5 = 15 and time
    // 2.5 gives 12.5.
    EXPECT_NEAR(line.Evaluate(3), 15, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.5f), 12.5f, 1e-5f);

    // A rising out-tangent overshoots the later key before settling: the shape a content "pop" uses.
    AnimationCurve pop({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // h00 = 0.5, h10 = 0.125, h01 = 0.5 at s = 0.5: 0.125 * 4 + 0.5.
    EXPECT_NEAR(pop.Evaluate(0.5f), 1.0f, 1e-6f);
    // By the same formula the curve is about 0.93 at 0.4 and 0.62 at 0.2, so it is still rising
    // there.
    EXPECT_GT(pop.Evaluate(0.4f), pop.Evaluate(0.2f));
}

TEST(AnimationCurve, OutsideTheKeysUnsortedAndStepped) {
    AnimationCurve curve({{1, 5, 0, 0}, {0, 2, 0, 0}});  // given out of order
    // The constructor sorts the keys by time. Evaluate then holds the first value, 2, before time
    // 0 and the last value, 5, after time 1.
    EXPECT_EQ(curve.keys().front().time, 0);
    EXPECT_EQ(curve.Evaluate(-3), 2);
    EXPECT_EQ(curve.Evaluate(9), 5);
    EXPECT_EQ(curve.Evaluate(1), 5);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent marks a step: the left key's value holds right up to the next key, whose
    // own value applies from its exact time. Putting infinity into the Hermite sum would not give
    // a usable number.
    AnimationCurve stepped({{0, 1, 0, inf}, {1, 3, inf, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 3);

    curve.AddKey({0.5f, 7, 0, 0});
    // AddKey puts the key at its place in time order, so 0.5 lands between the keys at 0 and 1.
    EXPECT_EQ(curve.keys()[1].value, 7);
    EXPECT_NEAR(curve.Evaluate(0.5f), 7, 1e-6f);

    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

}  // namespace
