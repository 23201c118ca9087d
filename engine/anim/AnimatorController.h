#pragma once
// States, parameters and transitions of a sprite animator, read from a data asset:
//
//   {"parameters": [{"name": "open", "type": "bool"}, {"name": "hit", "type": "trigger"},
//                   {"name": "count", "type": "int", "default": 0}, {"name": "speed", "type": "float"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Anim/Door/Idle", "speed": 1, "loop": true},
//               {"name": "Open", "clip": {"length": 0.5, "curves": [...]}, "loop": false}],
//    "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"parameter": "open", "mode": "if"}]},
//                    {"from": "any", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "if"}]},
//                    {"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}
//
// A state's clip is written in place or named by resource path (an AnimationClip file). Loaded as
// Resources::Load<AnimatorController>("Anim/Door") from content/Anim/Door.json. Condition modes: "if",
// "ifNot" (bools and triggers), "greater", "less" (ints and floats, against "threshold"), "equals",
// "notEqual" (ints). Transitions switch at once: a "duration" is read and kept, but states do not blend.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;  // none: an empty state one second long
    float speed = 1;
    bool loop = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    float duration = 0;                // seconds; kept for content, states switch at once
    bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController : public Asset {
public:
    // Resolves a clip named by resource path; null when there is none. The default loads it from the
    // content folder.
    using ClipResolver = std::function<AnimationClip*(const std::string& path)>;

    std::string source;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // in content order; any-state ones are tried first
    int defaultState = 0;                         // -1 without states

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    // Bad entries are skipped with an error line each naming source and where. Null (with an error
    // line) when j is no object.
    static std::unique_ptr<AnimatorController> Parse(const nlohmann::ordered_json& j,
                                                     const std::string& source,
                                                     const ClipResolver& resolve = {});

private:
    std::vector<std::unique_ptr<AnimationClip>> ownClips_;  // the clips written in place
};

}  // namespace engine
