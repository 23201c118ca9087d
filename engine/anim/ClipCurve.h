#pragma once
// One animated property of one object in a clip: keys in time, held (step) or blended (linear) between.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a clip curve drives. Positions, rotations (Euler degrees) and scales are local to the parent.
enum class ClipProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Sprite,  // a sprite frame, by resource path; always held
    Active,  // the object's own active flag; always held
};

enum class ClipInterpolation { Linear, Step };

struct ClipKey {
    float time = 0;  // seconds from the clip's start
    float value = 0;
    std::string text;  // sprite keys: the sprite's resource path
};

class ClipCurve {
public:
    std::string path;  // child path from the animated object ("Body/Arm"); empty for the object itself
    ClipProperty property = ClipProperty::PositionX;
    ClipInterpolation interpolation = ClipInterpolation::Linear;
    std::vector<ClipKey> keys;  // by time

    // Held properties never blend, whatever the interpolation says.
    bool held() const {
        return interpolation == ClipInterpolation::Step || property == ClipProperty::Sprite ||
               property == ClipProperty::Active;
    }
    // The value at time: exact at key times, the end values before the first and after the last key.
    float Evaluate(float time) const;
    // The key in force at time (the last at or before it, else the first); null without keys.
    const ClipKey* KeyAt(float time) const;

    // "position.x", "rotation.z", "scale.y", "color.a", "alpha", "sprite", "active" ...
    static std::optional<ClipProperty> ParseProperty(std::string_view name);
    static const char* PropertyName(ClipProperty p);
};

}  // namespace engine
