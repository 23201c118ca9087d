#pragma once
// The standard easing functions: linear progress in [0, 1] to eased progress.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far the back eases pull past their ends (about 10 % of the way).
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress of t, clamped to [0, 1]; 0 and 1 map to exactly 0 and 1.
float EaseValue(Ease ease, float t);

// The enumerator's name, e.g. "OutBack".
const char* EaseName(Ease ease);
// Reads a name from content: "OutBack", "outBack" and "out-back" all work; none when unknown.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
