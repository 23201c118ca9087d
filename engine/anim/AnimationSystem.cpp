#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
// Steps the components that were there when the phase began; ones that wake meanwhile wait a frame.
template <class T>
void Step(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Ref<T> r = list[i];
        if (T* c = r.get(); c && c->isActiveAndEnabled())
            c->Advance(c->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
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
    Step(animators_);
    Step(skeletons_);
    Step(particles_);
}

}  // namespace engine
