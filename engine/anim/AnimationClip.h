#pragma once
// A clip: curves of properties of an object and its children over time, plus timed events.
//
//   {"length": 1.0,
//    "curves": [{"path": "Arm", "property": "rotation.z", "interpolation": "linear",
//                "keys": [[0, 0], [0.5, 30], [1, 0]]}],
//    "events": [{"time": 0.5, "function": "OnHit", "argument": 3}]}
//
// A key is [time, value] or {"time": t, "value": v}. Besides the single properties of ClipCurve,
// "position", "scale" and "color" take arrays ([x, y] / [x, y, z], [r, g, b] / [r, g, b, a]), "rotation"
// a number (about z) or [x, y, z], and "scale" a number for x and y. A flip-book is
// {"frames": ["Anim/Cat/idle_0", ...], "frameRate": 12, "framePath": ""}, one frame per 1/frameRate s.
// "duration" is another name for "length"; without either the clip ends at its last key or event.
// Loaded as Resources::Load<AnimationClip>("Anim/Door/Open") from content/Anim/Door/Open.json.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/ClipCurve.h"
#include "engine/data/Argument.h"
#include "engine/data/Asset.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds from the clip's start
    std::string functionName;  // the method called on the animated object
    Argument argument;         // none, an int, a float, a text or a bool
};

class AnimationClip : public Asset {
public:
    std::string source;  // where it was read from, for messages
    float length = 0;    // seconds
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // Never null for an object: bad curves, keys and events are skipped with an error line each,
    // naming source and where. Null (with an error line) when j is no object.
    static std::unique_ptr<AnimationClip> Parse(const nlohmann::ordered_json& j, const std::string& source);
};

}  // namespace engine
