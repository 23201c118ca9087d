#pragma once
// Writes a clip's values at a time onto an object and its named children: transforms, active flags, and
// the sprite and colour of a sprite renderer, or of an interface image or graphic.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Transform.h"

namespace engine {

class ClipSampler {
public:
    // Targets are looked up again for the new clip; owner names the animating object in messages.
    void Bind(AnimationClip* clip, Transform& root);
    void Unbind() { *this = ClipSampler(); }
    AnimationClip* clip() const { return clip_.get(); }

    // Applies every curve at time (seconds, clamped to the keys). A missing child is one warning line.
    void Sample(float time);

private:
    Transform* Target(size_t curve);
    Sprite* Frame(size_t curve, const ClipKey& key);

    Ref<AnimationClip> clip_;
    Ref<Transform> root_;
    std::vector<Ref<Transform>> targets_;  // per curve
    std::vector<bool> warned_;
    std::vector<std::vector<Ref<Sprite>>> frames_;  // sprite curves: the loaded sprite of each key
};

}  // namespace engine
