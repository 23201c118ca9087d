#include "engine/ui/Graphic.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vec3 world) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(world);
}

void Graphic::Fields(engine::Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

ENGINE_COMPONENT(Graphic)

}  // namespace engine
