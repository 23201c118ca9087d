#pragma once
// A curve from keyframes with tangents (cubic Hermite between keys), e.g. a custom ease from content.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent =
        0;  // slope arriving at the key (value per unit of time); infinite holds the previous value
    float outTangent = 0;  // slope leaving the key; infinite holds this key's value up to the next
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time, equal times kept in order

    // A straight line between two keys.
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // The value at time; before the first key and after the last the end values hold. 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
