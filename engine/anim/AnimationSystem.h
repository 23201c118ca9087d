#pragma once
// Advances sprite animators, skeletal animations and particle systems in the animation phase, in that
// order, each kind in the order its components woke. Components join by themselves in Awake.
#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {

class Animator;
class SkeletonAnimation;
class ParticleSystem;

class AnimationSystem : public RuntimeService {
public:
    explicit AnimationSystem(Runtime& rt);
    ~AnimationSystem() override;
    static AnimationSystem& Get() { return Runtime::Current().Service<AnimationSystem>(); }

    void Add(Animator& a);
    void Add(SkeletonAnimation& s);
    void Add(ParticleSystem& p);

private:
    void Advance();

    Runtime& rt_;
    int system_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
