#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
// Steps the components that were there when the phase began; ones that wake meanwhile wait a frame.
// Destruction waits for the destroy phase, so a component stepped here lives through its step.
template <class T>
void Step(std::vector<Ref<T>>& list, float scaled, float unscaled) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i)
        if (T* c = list[i].get(); c && c->isActiveAndEnabled())
            c->Advance(c->useUnscaledTime ? unscaled : scaled);
}
}  // namespace

AnimationSystem::AnimationSystem(Runtime& rt) : rt_(rt) {
    system_ = rt.AddSystem(Phase::Animation, [this] { Advance(); });
}

AnimationSystem::~AnimationSystem() {
    rt_.RemoveSystem(system_);
}

void AnimationSystem::Add(Animator& a) {
    animators_.emplace_back(a);
}
void AnimationSystem::Add(SkeletonAnimation& s) {
    skeletons_.emplace_back(s);
}
void AnimationSystem::Add(ParticleSystem& p) {
    particles_.emplace_back(p);
}

void AnimationSystem::Advance() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    Step(animators_, scaled, unscaled);
    Step(skeletons_, scaled, unscaled);
    Step(particles_, scaled, unscaled);
}

}  // namespace engine
