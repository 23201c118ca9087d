/*
 * Combines the fading groups from an object up to its root into one alpha and two flags.
 */
#include "engine/ui/FadingGroup.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"

namespace engine {

FadingGroup::State FadingGroup::Above(const GameObject& go) {
    State s;
    for (const GameObject* g = &go; g; g = g->parent())
        for (FadingGroup* f : g->GetComponents<FadingGroup>()) {
            if (!f->enabled()) continue;
            // Each alpha is clamped before it is multiplied in, so two groups at 0.5 give 0.25 and
            // a value of 2 counts as 1.
            s.alpha *= Mathf::Clamp01(f->alpha);
            s.interactable = s.interactable && f->interactable;
            s.blocksTouches = s.blocksTouches && f->blocksTouches;
        }
    return s;
}

void FadingGroup::Fields(engine::Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksTouches", blocksTouches);
}

ENGINE_COMPONENT(FadingGroup)

}  // namespace engine
