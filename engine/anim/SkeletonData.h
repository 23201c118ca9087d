#pragma once
// The named animations of a skeletal-animation stand-in, read from a data asset:
//
//   {"animations": {"idle": {"frames": ["Anim/Cat/idle_0", "Anim/Cat/idle_1"], "frameRate": 8},
//                   "wave": {"duration": 1, "curves": [{"path": "Arm", "property": "rotation",
//                                                       "keys": [[0, 0], [0.5, 40], [1, 0]]}]}}}
//
// Each animation is a clip (see AnimationClip.h): a flip-book or curves of named parts. Loaded as
// Resources::Load<SkeletonData>("Anim/Cat") from content/Anim/Cat.json.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class SkeletonData : public Asset {
public:
    std::string source;

    // Null when there is no such animation.
    AnimationClip* FindAnimation(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    void AddAnimation(const std::string& name, std::unique_ptr<AnimationClip> clip);

    // Bad animations are skipped with an error line each; null (with an error line) when j is no object.
    static std::unique_ptr<SkeletonData> Parse(const nlohmann::ordered_json& j, const std::string& source);

private:
    std::map<std::string, std::unique_ptr<AnimationClip>> animations_;
};

}  // namespace engine
