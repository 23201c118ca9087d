#include "engine/ui/FadingGroup.h"

#include "engine/runtime/GameObject.h"

namespace engine {

FadingGroup::State FadingGroup::Above(const GameObject& go) {
    State s;
    for (const GameObject* g = &go; g; g = g->parent())
        for (FadingGroup* f : g->GetComponents<FadingGroup>()) {
            if (!f->enabled()) continue;
            s.alpha *= Mathf::Clamp01(f->alpha);
            s.interactable = s.interactable && f->interactable;
            s.blocksTouches = s.blocksTouches && f->blocksTouches;
        }
    return s;
}

}  // namespace engine
