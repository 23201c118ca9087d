/*
 * Computes eased progress for each Ease value and converts between the values and their names.
 * EaseValue settles the two ends itself and leaves the open range between them to Evaluate, which
 * picks a formula. Many out and in-out curves are derived from their "in" curve by Out and InOut;
 * the rest have formulas of their own. kNames is indexed by the enum's integer value, so the table
 * and the enum must keep the same order.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/data/EnumNames.h"
#include "engine/runtime/Math.h"

namespace engine {

namespace {

// clang-format off
constexpr const char* kNames[] = {
    "Linear",
    "InSine",    "OutSine",    "InOutSine",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InBack",    "OutBack",    "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// clang-format on
constexpr int kEaseCount = int(sizeof(kNames) / sizeof(kNames[0]));

// Content names eases by these names ("itemEase": "OutQuad").
[[maybe_unused]] const bool kNamesRegistered = [] {
    // The index is cast straight to Ease, so a name out of place would register under the wrong
    // curve.
    for (int i = 0; i < kEaseCount; ++i) EnumNames<Ease>::Register({{kNames[i], Ease(i)}});
    return true;
}();

float Pow(float base, float e) {
    return std::pow(base, e);
}

// In, out and in-out built from one "in" curve.
float Out(float (*in)(float), float t) {
    // The "in" curve turned half a circle: for InQuad at t = 0.25 this is 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // Each half runs the whole "in" curve at half height, the second one turned round. InQuad
    // gives 0.125 at t = 0.25 and 0.875 at 0.75, and the halves meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0.
    return t <= 0 ? 0 : Pow(2, 10 * t - 10);
}
float InCirc(float t) {
    // The floor of 0 keeps the square root real should t * t exceed 1.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}

float InBack(float t) {
    // One more than the overshoot, so the two terms differ by exactly 1 at t = 1. The curve is
    // below 0 until t is about 0.63.
    const float c3 = kBackOvershoot + 1;
    return c3 * t * t * t - kBackOvershoot * t * t;
}
float InOutBack(float t) {
    // Each half is drawn at half height, which would also halve the pull-back; the larger
    // constant, about 2.595, makes up for it. At t = 0.25 the value is about -0.1.
    const float c2 = kBackOvershoot * 1.525f;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c2 + 1) * 2 * t - c2) / 2;
    float u = 2 * t - 2;
    return (u * u * ((c2 + 1) * u + c2) + 2) / 2;
}

float InElastic(float t) {
    const float c4 = 2 * kPi / 3;
    // A sine with a period of 0.3 in t, growing as the power rises to 1. The 10.75 shift puts the
    // sine at -1 when t = 1, so the result there is 1.
    return -Pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
}
float OutElastic(float t) {
    const float c4 = 2 * kPi / 3;
    // The 0.75 shift puts the sine at -1 when t = 0, which cancels the + 1. At t = 1 the formula
    // is still about 0.0005 too high, which EaseValue's end check hides.
    return Pow(2, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}
float InOutElastic(float t) {
    const float c5 = 2 * kPi / 4.5f;
    // Both halves share this sine. At t = 0.5 it is -1, and each branch then gives 0.5, so they
    // join without a jump.
    float s = std::sin((20 * t - 11.125f) * c5);
    return t < 0.5f ? -(Pow(2, 20 * t - 10) * s) / 2 : Pow(2, -20 * t + 10) * s / 2 + 1;
}

float OutBounce(float t) {
    // n1 is d1 squared, so the first parabola reaches 1 exactly at t = 1 / d1.
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        // Shifting t centres each later arc on its lowest point, and the added constant is that
        // point's height. For t = 0.5 the arc gives about 0.0156 + 0.75 = 0.766. Neighbouring arcs
        // meet at 1, so a change to one constant needs matching changes to the others.
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    // The first half is the bounce reversed and the second the bounce itself, each at half height:
    // about 0.117 at t = 0.25 and 0.883 at 0.75.
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

float Evaluate(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

// Folds case and drops separators, so "out-back" and "OutBack" both become "outback". The cast to
// unsigned char matters because std::tolower is undefined for negative values.
std::string Canonical(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '-' && c != '_' && c != ' ') out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN too
    // The ends are returned outright because some formulas miss them slightly. In between, the
    // back and elastic curves may leave [0, 1], so callers must not assume that range.
    if (t >= 1) return 1;
    return Evaluate(ease, t);
}

const char* EaseName(Ease ease) {
    int i = int(ease);
    // The range check keeps a bad cast from reading outside the table; its fallback name agrees
    // with Evaluate's linear fallback.
    return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    std::string wanted = Canonical(name);
    // Both sides go through Canonical, so the table can keep its display spelling. An empty name
    // matches nothing.
    for (int i = 0; i < kEaseCount; ++i)
        if (Canonical(kNames[i]) == wanted) return Ease(i);
    return std::nullopt;
}

}  // namespace engine
